#pragma once
#include <cstdint>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvmesh/Progress.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

class VertexWelder;

// Reads binary or ASCII STL into one welded mesh (vertices merged by exact
// equality, one unit normal per face from the vertices) and writes placed
// meshes as binary or ASCII STL. Results: 0 success, -1 failure.
class STLParser {
public:
    // The sum of the coordinates' bit patterns.
    struct HashFunc {
        size_t operator()(const Vector3& v) const
        {
            uint32_t b[3];
            std::memcpy(b, &v, sizeof b);
            return size_t(uint64_t(b[0]) + uint64_t(b[1]) + uint64_t(b[2]));
        }
    };

    explicit STLParser(void* user = nullptr);
    ~STLParser();
    STLParser(const STLParser&) = delete;
    STLParser& operator=(const STLParser&) = delete;

    int loadMesh(Mesh& mesh, const std::string& path, ProgressCallback cb);
    int saveMesh(const std::string& path, const MeshMatrixList& meshes, bool binary,
                 ProgressCallback cb);

    bool isSTLFile(const std::string& path) const;
    bool isBinary(const std::string& path);
    bool openStream(const std::string& path, bool binary, bool write);
    void closeStream();
    int loadAsciiMesh(Mesh& mesh, ProgressCallback cb);
    int loadBinaryMesh(Mesh& mesh, ProgressCallback cb);
    size_t getAsciiFacetNumber();
    int writeAsciiMesh(const MeshMatrixList& meshes, ProgressCallback cb);
    int writeBinaryMesh(const MeshMatrixList& meshes, ProgressCallback cb);
    static void generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& in,
                                const Matrix4& m);

private:
    // The next non-blank line, trimmed ("" at the end of the file).
    std::string readLine();
    int finishLoad(Mesh& mesh, ProgressTracker& progress);

    std::fstream m_stream;
    void* m_user;
};

} // namespace qvmesh
