#pragma once

#include <QString>

#include <algorithm>
#include <cstdint>

#include <memory>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "graph/MeshModel.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

struct PackageSize; // what a package's build resolves to
namespace package3mf {
class PackageWriter; // the package the library reads
}

// Reads 3MF files into mesh models, writes (mesh, matrix) lists as 3MF files
// and tests meshes for being closed and consistently oriented, all through
// lib3mf's C interface. Made on the stack for one call; one thread at a time.
// Prints its failures on standard output. The class name is kept as the
// interface gives it.
class _3mfParser {
public:
    // Bounds of one file: objects resolved (every build item and component,
    // so nesting cannot multiply past it) and triangles of all its models. A
    // file beyond them is refused as a whole (result 3).
    static constexpr unsigned kMaxObjects = 10000;
    static constexpr uint64_t kMaxTriangles = 50000000;

    // True when the library's interface is 1.8 or later within major 1.
    bool checkInterface();
    // 0 ok (models appended in build order), 1 library version, 2 file not
    // read, 3 no model converted. On failure models are left as they were.
    int loadModels(std::vector<std::shared_ptr<MeshModel>>& models, const QString& path);
    // 0 ok, 1 library version, 2 conversion failed, 3 write failed. The file
    // is written beside the target and renamed over it only when complete.
    int saveModels(const qvmesh::MeshMatrixList& meshes, const QString& path);
    // 0 answered (ok set), 1 library version, 2 model not created, 3 mesh not
    // converted or not checked; ok is false whenever no answer could be had.
    int isManifoldAndOriented(const std::shared_ptr<qvmesh::Mesh>& mesh, bool& ok);
    // False when a corner is not finite or lies farther than the library
    // takes (checkRangeMm on an axis): isManifoldAndOriented cannot answer
    // then.
    static bool withinCheckRange(const qvmesh::Mesh& mesh);
    static constexpr long long checkRangeMm = 1000000000;

    // The placement of a build item or component in millimetres: the stored
    // transform (3 rows of 4) under the scale of the file's unit, translation
    // included.
    static qvmesh::Matrix4 convertMatrix(const float (&transform)[3][4], unsigned unit);

private:
    // lib3mf handles (the C interface's PLib3MFBase*), kept opaque here.
    using Handle = void**;
    struct CachedMesh {
        std::shared_ptr<qvmesh::Mesh> mesh;
        bool sound = true;
    };

    bool readModel(Handle model, const package3mf::PackageWriter& package);
    bool convertModel(Handle model, std::vector<std::shared_ptr<MeshModel>>& models);
    bool convertModel(Handle model, const qvmesh::MeshMatrixList& meshes);
    bool convertObject(Handle object, const qvmesh::Matrix4& matrix,
                       std::vector<std::shared_ptr<MeshModel>>& models, int depth);
    unsigned convertObject(Handle model, const qvmesh::Mesh& mesh, Handle* object, bool filter);
    bool convertMesh(Handle object, CachedMesh& out);
    // The bounds above, of what the package scan measured.
    bool withinBounds(const PackageSize& size);
    const qvmesh::Vector3* convertVertex(const qvmesh::Mesh& mesh, unsigned& count, bool filter);
    const uint32_t* convertIndex(const qvmesh::Mesh& mesh, unsigned& count, bool filter);
    bool writeModel(Handle model, const QString& path);
    bool checkVersion();

    std::vector<qvmesh::Vector3> filteredVertices;
    std::vector<unsigned> filteredIndices;
    std::unordered_set<int> badVertices;
    std::unordered_map<unsigned, CachedMesh> meshCache;
    unsigned m_unit = 1; // of the file being read
};

} // namespace graph
