#pragma once
// What keeps a mesh from being closed and consistently oriented, counted for
// the message after a repair that did not mend everything.
#include <cstddef>

namespace qvmesh {
class Mesh;
}

struct MeshFaults {
    size_t openEdges = 0;   // edges of one face only
    size_t looseFaces = 0;  // faces that share no edge with another face
    size_t badEdges = 0;    // edges of more than two faces, or of two facing opposite ways
    bool any() const { return openEdges || looseFaces || badEdges; }
};

MeshFaults findMeshFaults(const qvmesh::Mesh& mesh);
