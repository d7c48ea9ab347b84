/*
 * Loads arbitrary bytes as an OBJ file and traps if an accepted mesh has an index at or beyond its
 * vertex count.
 */
#include "FuzzFile.h"
#include "qvmesh/ObjParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilence();
    const std::string path = fuzzWriteFile(".obj", data, size);
    qvmesh::Mesh mesh;
    qvmesh::ObjParser parser;
    if (parser.loadMesh(path, mesh, nullptr) == 0) {
        for (uint32_t i : mesh.indices())
            if (i >= mesh.vertices().size())
                __builtin_trap();
    }
    return 0;
}
