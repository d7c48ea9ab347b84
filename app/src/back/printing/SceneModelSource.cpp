#include "back/printing/SceneModelSource.h"

#include "back/facade/GraphManagerFactory.h"
#include "engine/ManagerFactory.h"
#include "graph/ModelManager.h"

#include <QFile>
#include <QString>

#include <exception>

namespace {

// The engine passes native 8-bit paths.
QString fromNative(const std::string& path) { return QFile::decodeName(QByteArray::fromStdString(path)); }

// Binary STL for the temporary files: the writer is chosen by the extension
// (the engine asks for qvm), binary only matters for STL.
constexpr bool kBinary = true;

} // namespace

SceneModelSource::SceneModelSource()
    : m_factory(graphManagerFactory()), m_models(m_factory->createModelManager())
{
}

SceneModelSource::~SceneModelSource() { m_factory->destroyModelManager(m_models); }

int SceneModelSource::getModelType(const engine::ModelPtr& model)
{
    return m_models->getModelType(model);
}

int SceneModelSource::getMeshExtruder(const engine::ModelPtr& model)
{
    return int(m_models->getMeshExtruder(model));
}

std::wstring SceneModelSource::getModelName(const engine::ModelPtr& model)
{
    QString name;
    bool picked = false;
    if (!model)
        return std::wstring();
    // The result is the picked flag, not success: every model has its name.
    m_models->getModelInfo(model, name, picked);
    return name.toStdWString();
}

int SceneModelSource::saveSlc(const std::string& path, const engine::ModelPtr& model)
{
    return m_models->saveSlc(fromNative(path), model, nullptr, nullptr);
}

int SceneModelSource::saveMesh(const std::string& path, const engine::ModelPtrs& models)
{
    return m_models->saveMesh(fromNative(path), models, false, kBinary, nullptr, nullptr);
}

void SceneModelSource::getSupportPartCount(const engine::ModelPtr& model, int& tips,
                                           int& bottomTips, int& others)
{
    tips = bottomTips = others = 0;
    m_models->getSupportPartCount(tips, bottomTips, others, model);
}

int SceneModelSource::saveSupport(const std::string& others, const std::string& tips,
                                  const std::string& bottomTips, const engine::ModelPtrs& models)
{
    return m_models->saveSupport(others.empty() ? QString() : fromNative(others),
                                 tips.empty() ? QString() : fromNative(tips),
                                 bottomTips.empty() ? QString() : fromNative(bottomTips), models,
                                 kBinary, nullptr, nullptr);
}

int SceneModelSource::getHoleCount(const engine::ModelPtr& model)
{
    return int(m_models->getHoleCount(model));
}

int SceneModelSource::saveHole(const std::string& path, const engine::ModelPtrs& models)
{
    return m_models->saveHole(fromNative(path), models, kBinary, nullptr, nullptr);
}

void SceneModelSource::install()
{
    // Made on first use and never destroyed: an engine may still run on the
    // task thread while the process ends. A manager that cannot be made
    // (its message is printed) leaves the engine without a source: a run
    // then fails with the driver's own error.
    static SceneModelSource* source = [] () -> SceneModelSource* {
        try {
            return new SceneModelSource;
        } catch (const std::exception&) {
            return nullptr;
        }
    }();
    engine::setModelSource(source);
    engine::setManagerFactory(graphManagerFactory());
}
