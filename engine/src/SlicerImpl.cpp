/*
 * Runs every slice in a fresh QVEngine, so the temporary paths and model list of one run do not
 * reach the next, and translates result codes into texts. m_engineMutex guards the m_engine
 * pointer, through which stopSlice() reaches the current run from another thread.
 */
#include "engine/Slicer.h"

#include <cstdio>
#include <new>

#include "engine/QVEngine.h"
#include "engine/SliceResult.h"

namespace engine {

QMap<int, QString> SlicerImpl::errorMap;

namespace {
std::mutex g_errorMapMutex;
}

SlicerImpl::SlicerImpl() { initErrorMap(); }

SlicerImpl::~SlicerImpl() = default;

void SlicerImpl::initErrorMap()
{
    std::lock_guard<std::mutex> lock(g_errorMapMutex);
    for (int code : {ResultDone, ResultUnknownFail, ResultProcessOperationFail, ResultConverterFail,
                     ResultParseConfigFail, ResultFileOperationFail})
        errorMap.insert(code, QString::fromLatin1(sliceResultText(code)));
}

int SlicerImpl::slice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
                      QImage* smallThumb, QImage* normalThumb, ProgressCallback cb, void* user)
{
    Engine* engine = nullptr;
    {
        auto fresh = std::make_unique<QVEngine>();
        fresh->setUserData(user);
        fresh->setCallback(cb);
        engine = fresh.get();
        std::unique_ptr<Engine> previous;
        {
            std::lock_guard<std::mutex> lock(m_engineMutex);
            previous = std::move(m_engine);
            m_engine = std::move(fresh);
        }
        // The previous engine goes once no stop can reach it any more.
    }
    // Called without the lock, or stopSlice() would wait for the run to end. The raw pointer holds
    // until the next slice() replaces m_engine, so runs on one SlicerImpl must not overlap.
    return engine->slice(path, models, profile, smallThumb, normalThumb);
}

int SlicerImpl::stopSlice()
{
    std::lock_guard<std::mutex> lock(m_engineMutex);
    if (m_engine)
        m_engine->terminal();
    return 0;
}

QString SlicerImpl::getErrorString(int code)
{
    std::lock_guard<std::mutex> lock(g_errorMapMutex);
    // An unlisted code, such as ResultAborted, yields an empty QString.
    return errorMap.value(code);
}

// The caller owns the returned object; null means that construction threw.
Slicer* EngineFactory::createSlicer()
{
    try {
        return new SlicerImpl();
    } catch (...) {
        std::puts("Fail To Create Slicer Instance!");
        std::fflush(stdout);
        return nullptr;
    }
}

} // namespace engine
