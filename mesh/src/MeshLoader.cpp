/*
 * Picks a reader or writer by the file extension, which MeshUtils::getFileExt hands over in lower
 * case, so "PART.STL" and "part.stl" take the same branch. Parser calls run inside guarded(),
 * which turns an exception into the failure code -1. Loaders give back a filled object only when
 * the parser returned 0 and nullptr otherwise; savers return an int where 0 means success. No
 * state is kept between calls.
 */
#include "qvmesh/MeshLoader.h"

#include <cstdio>
#include <exception>

#include "qvmesh/MeshUtils.h"
#include "qvmesh/ObjParser.h"
#include "qvmesh/base/QVAssert.h"
#include "qvmesh/QVMParser.h"
#include "qvmesh/STLParser.h"
#include "qvmesh/SlcParser.h"

namespace qvmesh {

namespace {

// Runs one reader or writer call; an exception (out of memory, a stream
// error) is a failure like any other and does not leave the library.
template <class F>
int guarded(const char* what, F&& f)
{
    try {
        // The lambdas passed in have several return statements, which must agree on one type, so
        // every parser call made in them has to return int like the plain -1.
        return f();
    } catch (const std::exception& e) {
        std::printf("%s: %s\n", what, e.what());
    } catch (...) {
        std::printf("%s: unknown error\n", what);
    }
    return -1;
}

} // namespace

std::shared_ptr<Mesh> MeshLoader::loadMesh(const std::string& path, ProgressCallback cb, void* user)
{
    const std::string ext = MeshUtils::getFileExt(path);
    std::shared_ptr<Mesh> mesh;
    // The mesh is created inside the guarded call so that running out of memory there is also
    // caught, but declared outside so that it outlives the lambda.
    const int rc = guarded("loadMesh", [&] {
        if (ext == "stl") {
            mesh = std::make_shared<Mesh>(path);
            return STLParser(user).loadMesh(*mesh, path, cb);
        }
        if (ext == "obj") {
            mesh = std::make_shared<Mesh>(path);
            return ObjParser(user).loadMesh(path, *mesh, cb);
        }
        if (ext == "qvm") {
            mesh = std::make_shared<Mesh>(path);
            return QVMParser().load(*mesh, path, cb, user);
        }
        return -1;  // unknown extension: no message
    });
    // A parser that fails halfway leaves mesh non-null and partly filled, so rc has to be tested
    // as well as the pointer.
    if (rc != 0 || !mesh)
        return nullptr;
    // ObjParser::loadMesh does not set the bounding box, so it is computed here for every format.
    mesh->updateBoundingBox();
    return mesh;
}

int MeshLoader::saveMesh(const std::string& path, const MeshMatrixList& meshes, bool binary,
                         ProgressCallback cb, void* user)
{
    // An empty path or list counts as success: nothing is opened or written.
    if (path.empty() || meshes.empty())
        return 0;
    const std::string ext = MeshUtils::getFileExt(path);
    return guarded("saveMesh", [&] {
        if (ext == "stl")
            return STLParser(user).saveMesh(path, meshes, binary, cb);
        if (ext == "obj")
            return ObjParser(user).saveMesh(path, meshes, cb);
        if (ext == "qvm")
            return QVMParser().save(path, meshes, cb, user);
        std::printf("File(%s) Is Not STL/OBJ File!", path.c_str());  // no line feed, as the log has it
        return -1;
    });
}

std::shared_ptr<slc_data_t> MeshLoader::loadSlcModel(const std::string& path, ProgressCallback cb, void* user)
{
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        std::printf("Unsupport slc file ext (%s)\n", ext.c_str());  // sic: the log's wording
        return nullptr;
    }
    auto data = std::make_shared<slc_data_t>();
    // The parser fills *data in place; on a failure the partly filled object is dropped with the
    // local pointer.
    if (guarded("loadSlcModel", [&] { return SlcParser().loadSlc(*data, path, cb, user); }) != 0) {
        std::printf("load slc model fail!\n");
        return nullptr;
    }
    return data;
}

int MeshLoader::saveSlcModel(std::shared_ptr<slc_data_t> slcData, const std::string& path, const Matrix4& m,
                             ProgressCallback cb, void* user)
{
    QV_ASSERT(slcData, "slcData", "src/MeshLoader");
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "slc") {
        std::printf("Unsupport slc file ext (%s)\n", ext.c_str());
        return -1;
    }
    return guarded("saveSlcModel", [&] { return SlcParser().saveSlc(path, *slcData, m, cb, user); });
}

// The callback and user parameters are unnamed because this reader reports no progress.
std::shared_ptr<JxgData> MeshLoader::loadJxgModel(const std::string& path, ProgressCallback, void*)
{
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "jxg") {
        std::printf("unsupport jxg file ext (%s)\n", ext.c_str());
        return nullptr;
    }
    std::shared_ptr<JxgData> data;
    const int rc = guarded("loadJxgModel", [&] {
        data = std::make_shared<JxgData>();
        return JxgParser().loadJxg(path, *data);
    });
    return rc == 0 ? data : nullptr;
}

// Unlike the jxg loader, a wrong extension gives nullptr without a message.
std::shared_ptr<JxsData> MeshLoader::loadJxsModel(const std::string& path, ProgressCallback, void*)
{
    if (MeshUtils::getFileExt(path) != "jxs")
        return nullptr;
    std::shared_ptr<JxsData> data;
    const int rc = guarded("loadJxsModel", [&] {
        data = std::make_shared<JxsData>();
        // loadFile takes the shared_ptr itself, so data is tied to rc below rather than tested for
        // null.
        return JxsParser().loadFile(data, path);
    });
    return rc == 0 ? data : nullptr;
}

int MeshLoader::saveJxgModel(const std::string& path, std::shared_ptr<JxgData> data, ProgressCallback, void*)
{
    QV_ASSERT(data, "data", "src/MeshLoader");
    const std::string ext = MeshUtils::getFileExt(path);
    if (ext != "jxg") {
        std::printf("unsupport jxg file ext (%s)\n", ext.c_str());
        return -1;
    }
    return -1;  // no jxg writer in this library: nothing was written
}

} // namespace qvmesh
