/*
 * Parses each input as STL and checks the mesh that results.
 */
#include "FuzzFile.h"
#include "qvmesh/STLParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilence();
    const std::string path = fuzzWriteFile(".stl", data, size);
    qvmesh::Mesh mesh;
    qvmesh::STLParser parser;
    // Only a load returning 0 must have every index below the vertex count.
    if (parser.loadMesh(mesh, path, nullptr) == 0 && !mesh.indices().empty()) {
        for (uint32_t i : mesh.indices())
            if (i >= mesh.vertices().size())
                __builtin_trap();
    }
    return 0;
}
