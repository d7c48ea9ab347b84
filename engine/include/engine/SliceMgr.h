#pragma once
// Entry of the slicing road for the task thread: one request at a time,
// aborted from the GUI thread.
#include <QImage>
#include <QObject>
#include <QString>
#include <memory>
#include <mutex>

#include "engine/ModelSource.h"
#include "engine/SliceProfile.h"
#include "singleton/Singleton.h"

namespace engine {
class EngineFactory;
class Slicer;
} // namespace engine

class SliceMgr : public QObject {
    Q_OBJECT
public:
    // Created on first use, never deleted.
    static SliceMgr* inst();

    int slice(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
              const QImage& smallThumb, const QImage& normalThumb, const QString& path,
              engine::ProgressCallback cb, void* user);
    int slice(const engine::ModelPtrs& models, const engine::SliceProfile& profile,
              QImage* thumb, const QString& path, engine::ProgressCallback cb, void* user);
    void abortSlice();
    QString errorString() const;

private:
    friend class singleton::Singleton<SliceMgr>;
    SliceMgr();
    ~SliceMgr() override;
    int run(const engine::ModelPtrs& models, const engine::SliceProfile& profile, QImage* small,
            QImage* normal, const QString& path, engine::ProgressCallback cb, void* user);

    std::unique_ptr<engine::EngineFactory> m_factory;
    std::unique_ptr<engine::Slicer> m_slicer;
    mutable std::mutex m_errorMutex;
    QString m_error;
};
