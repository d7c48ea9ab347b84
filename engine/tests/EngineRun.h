/*
 * Saves test models to disk and runs one slicing job to its end, reduced to a plain success flag,
 * so that a test can set the engine's own output against other results.
 */
#pragma once
// Runs the real engine on qvm models through QVCaller (test helper).
#include <QFile>
#include <QString>
#include <vector>

#include "engine/QVCaller.h"
#include "qvmesh/QVMParser.h"

namespace enginetest {

inline bool saveQvm(const QString& path, const qvmesh::MeshMatrixList& meshes)
{
    qvmesh::QVMParser writer;
    return writer.save(QFile::encodeName(path).toStdString(), meshes, nullptr, nullptr) == 0;
}

inline bool runEngine(const engine::SliceProfile& profile, const QString& model,
                      const QString& output, const QString& commandFile,
                      const QString& small = {}, const QString& normal = {})
{
    engine::QVCaller caller;
    const std::vector<engine::QVModel> models = {{model, {}, engine::QVModelGeneral, 0}};
    if (caller.start(output, commandFile, models, profile, 0, small, normal) != 0)
        return false;
    // Polls until the job has ended, because isNormalExit is asked about the finished run; value
    // is needed for the call and otherwise ignored.
    float value = 0;
    while (caller.isRunning(value)) {
    }
    return caller.isNormalExit();
}

} // namespace enginetest
