/*
 * Stands in for a real scene in engine tests: model handles are opaque one-byte blocks, and the
 * mesh writer puts out a fixed cube whichever handles it gets. The profile builder joins the
 * folders of PathMgr with the machine record, then loads the default configuration on top.
 */
#include "support/CubeEngineSource.h"

#include "base/PathMgr.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/Simple3DObject.h"
#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

#include <QDir>
#include <QFile>

#include <exception>
#include <memory>

namespace enginetest {

engine::ModelPtr makeModel()
{
    // The deleter casts back to char before delete[], matching new char[1], so no Model destructor
    // ever runs on the fake object.
    return engine::ModelPtr(reinterpret_cast<graph::Model*>(new char[1]),
                           [](graph::Model* p) { delete[] reinterpret_cast<char*>(p); });
}

int CubeSource::saveMesh(const std::string& path, const engine::ModelPtrs&)
{
    qvmesh::QVMParser writer;
    const qvmesh::MeshMatrixList meshes = {
        {qvmesh::Simple3DObject::makeCube(10), qvmesh::Matrix4::identity}};
    return writer.save(path, meshes, nullptr, nullptr) == 0 ? 0 : -1;
}

bool baseProfile(const DatMachine& machine, engine::SliceProfile& p)
{
    PathMgr* paths = PathMgr::inst();
    p.exePath = QDir(paths->engineDir()).filePath("qvslicer-dlp");
    p.appDir = paths->appDir();
    p.configPath = QDir(paths->engineDir()).filePath("default-dlp.cfg");
    p.tempPath = paths->tempDir();
    p.buildSizeX = machine.sizeX;
    p.buildSizeY = machine.sizeY;
    p.buildSizeZ = machine.sizeZ;
    p.screenWidth = machine.pixelX;
    p.screenHeight = machine.pixelY;
    p.platHoles.assign(machine.platHoles.begin(), machine.platHoles.end());
    p.supportExtruder = 1;
    p.materialName = "Grey Resin";
    try {
        qvslicer::ConfigParser parser;
        // A parser exception becomes false; by then the paths and sizes in p are already set.
        parser.load(std::make_shared<qvslicer::DiskFile>(QFile::encodeName(p.configPath).toStdString()),
                    p.config);
    } catch (const std::exception&) {
        return false;
    }
    // Set after the load, which could otherwise replace it.
    p.config.dlpBaseParam.color = machine.color.toStdString();
    return true;
}

} // namespace enginetest
