/*
 * Loads arbitrary bytes as a QVM file; a load that returns 0 must leave every index pointing at an
 * existing vertex.
 */
#include "FuzzFile.h"
#include "qvmesh/QVMParser.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzSilence();
    const std::string path = fuzzWriteFile(".qvm", data, size);
    qvmesh::Mesh mesh;
    qvmesh::QVMParser parser;
    if (parser.load(mesh, path, nullptr, nullptr) == 0) {
        for (uint32_t i : mesh.indices())
            if (i >= mesh.vertices().size())
                __builtin_trap();
    }
    return 0;
}
