#pragma once
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvmesh/Progress.h"

namespace qvmesh {

// Reads the vertices and faces of a Wavefront OBJ file into one mesh and
// writes placed meshes as OBJ. Results: 0 success, -1 failure.
class ObjParser {
public:
    explicit ObjParser(void* user = nullptr);
    ~ObjParser();

    int loadMesh(const std::string& path, Mesh& mesh, ProgressCallback cb);
    int saveMesh(const std::string& path, const MeshMatrixList& meshes, ProgressCallback cb);

    bool checkFileType(const std::string& path) const;
    void getStatCount(std::istream& in, size_t& lines, size_t& vertices, size_t& triangles) const;
    // Text after the statement letter; false when no vertex was added.
    bool insertVertex(std::vector<Vector3>& vertices, const char* text) const;
    // Up to two triangles from 3 or 4 corners. Negative indices count back
    // from the vertices read so far; corners outside them drop the triangle.
    void insertIndex(std::vector<uint32_t>& indices, const char* text, size_t vertexCount) const;
    static void generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices);
    static size_t getInsertLines(const MeshMatrixList& meshes);
    bool openStream(std::fstream& fs, const std::string& path, bool write) const;

private:
    void* m_user;
};

} // namespace qvmesh
