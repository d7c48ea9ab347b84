#pragma once
// The slicer behind SliceMgr: one fresh engine per request.
#include <QMap>
#include <QString>
#include <memory>
#include <mutex>

#include "engine/Engine.h"
#include "engine/ModelSource.h"

class QImage;

namespace engine {

class Slicer {
public:
    virtual ~Slicer() = default;
    virtual int slice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
                      QImage* smallThumb, QImage* normalThumb, ProgressCallback cb,
                      void* user) = 0;
    virtual int stopSlice() = 0;
    virtual QString getErrorString(int code) = 0;
};

class SlicerImpl : public Slicer {
public:
    SlicerImpl();
    ~SlicerImpl() override;

    int slice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
              QImage* smallThumb, QImage* normalThumb, ProgressCallback cb, void* user) override;
    // Raises the stop flag of the running request's engine (any thread).
    int stopSlice() override;
    QString getErrorString(int code) override;

    static QMap<int, QString> errorMap;

private:
    static void initErrorMap();

    // Guards the engine pointer only: a stop from another thread never meets
    // an engine that a new request is replacing.
    std::mutex m_engineMutex;
    std::unique_ptr<Engine> m_engine;
};

class EngineFactory {
public:
    // A new SlicerImpl, or null (with a message) when it cannot be made.
    Slicer* createSlicer();
};

} // namespace engine
