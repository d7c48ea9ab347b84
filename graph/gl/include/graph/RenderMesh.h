#pragma once

#include "qvmesh/Mesh.h"

#include <memory>
#include <vector>

namespace graph {

// Draws one mesh through OpenGL display lists. The lists belong to the mesh,
// not to this object, so every drawable sharing a mesh shares its lists, and
// they are released when the mesh itself is destroyed. Copies share the mesh.
class RenderMesh {
public:
    RenderMesh();
    // As setMesh on an empty object: compiles at once when the mesh has no lists.
    explicit RenderMesh(const std::shared_ptr<qvmesh::Mesh>& mesh);

    // The mesh must not be null. The mesh already held is kept as it is (no
    // recompile, the unrenderable flag unchanged); another one clears the flag
    // and is compiled when it has no lists yet.
    void setMesh(const std::shared_ptr<qvmesh::Mesh>& mesh);
    const std::shared_ptr<qvmesh::Mesh>& mesh() const { return m_mesh; }

    // Calls the mesh's lists in order; a mesh without lists is compiled and
    // drawn from the next call on.
    void render() const;

    // (Re)compiles the mesh's lists in the current context, at most 10,000
    // triangles per list. Returns 0 on success, 1 when no list name could be
    // obtained, otherwise the OpenGL error met (the mesh is then left without
    // lists). Throws std::bad_alloc when OpenGL runs out of memory, after
    // setting the unrenderable flag.
    unsigned generateDisplayList() const;

    // True once compiling ran out of OpenGL memory.
    bool isUnrenderable() const { return m_unrenderable; }

    // The mesh's release callback: deletes its lists. When no context of the
    // program's share group is current on the calling thread (a mesh released
    // on a worker thread), the names are queued and deleted at the next use
    // of a RenderMesh on a thread that has one.
    static void destoryDisplayList(qvmesh::Mesh* mesh);
    // Deletes every non-zero name that OpenGL confirms as a list and empties
    // the vector.
    void destoryDisplayList(std::vector<unsigned>& lists) const;

    // Deletes the names queued by releases without a current context, when a
    // context of the share group is current here. Called by every use.
    static void deletePendingLists();
    // Number of names waiting for a context (for diagnostics and tests).
    static size_t pendingListCount();

    // Most triangles compiled into one list.
    static constexpr unsigned kTrianglesPerList = 10000;

private:
    mutable bool m_unrenderable = false;
    std::shared_ptr<qvmesh::Mesh> m_mesh;
};

} // namespace graph
