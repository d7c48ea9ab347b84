#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvmesh/Progress.h"

namespace qvmesh {

// First 24 bytes of a qvm file.
struct QVMHeader {
    char format[16];
    int32_t vertexCount;
    int32_t indexCount;
};
static_assert(sizeof(QVMHeader) == 24, "qvm header is 24 bytes");

// The system's own mesh file: every saved mesh, placed by its matrix, in one
// vertex block and one index block. Results: 0 success, -1 failure.
class QVMParser {
public:
    static constexpr size_t readWriteSize = 500; // elements per block

    QVMParser() = default;
    ~QVMParser();

    int save(const std::string& path, const MeshMatrixList& meshes, ProgressCallback cb,
             void* user);
    int load(Mesh& mesh, const std::string& path, ProgressCallback cb, void* user);

    bool isValidFile(const std::string& path) const;
    void makeHeader(QVMHeader& header, const MeshMatrixList& meshes);
    static void transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& in,
                                const Matrix4& m);
    static void generateNormal(Mesh& mesh);
    static unsigned readWriteTimes(unsigned count) { return (count + 499) / 500; }
    static int calcPercent(float done, float total) { return int(done / total * 100.0f); }

private:
    std::fstream m_fileStream;
};

} // namespace qvmesh
