// OpenGL side of RenderMesh: compiling, calling and deleting display lists.
#include "graph/GraphGL.h"

#include "graph/RenderMesh.h"

#include "RenderMeshPending.h"

#include <cstdio>
#include <new>
#include <utility>

namespace graph {

namespace {

// The source path the log lines name.
constexpr const char* kSource = "src/RenderMesh";

// Starts one list of triangles.
void beginList(GLuint name)
{
    glNewList(name, GL_COMPILE);
    glBegin(GL_TRIANGLES);
}

void endList()
{
    glEnd();
    glEndList();
}

} // namespace

unsigned RenderMesh::generateDisplayList() const
{
    if (!m_mesh)
        return 0;
    deletePendingLists();
    glGetError(); // an error left by earlier GL work is not ours

    // The old lists go first, so that their memory is free for the new ones.
    destoryDisplayList(m_mesh->displayLists());

    std::vector<unsigned> lists;
    GLuint name = glGenLists(1);
    if (!glIsList(name)) {
        std::printf("[%s %d]: Unable To Generate Display List!\n", kSource, __LINE__);
        return 1;
    }
    lists.push_back(name);

    const std::vector<qvmesh::Vector3>& vertices = m_mesh->vertices();
    const std::vector<qvmesh::Vector3>& normals = m_mesh->normals();
    const std::vector<uint32_t>& indices = m_mesh->indices();
    const size_t triangles = indices.size() / 3;
    const size_t vertexCount = vertices.size();
    const qvmesh::Vector3 noNormal;

    GLenum error = GL_NO_ERROR;
    beginList(name);
    for (size_t i = 0; i < triangles; ++i) {
        if (i > 0 && i % kTrianglesPerList == 0) {
            endList();
            name = glGenLists(1);
            error = glGetError();
            if (name != 0)
                lists.push_back(name); // deleted with the others on an error
            if (error != GL_NO_ERROR)
                break;
            beginList(name);
        }
        const uint32_t a = indices[3 * i];
        const uint32_t b = indices[3 * i + 1];
        const uint32_t c = indices[3 * i + 2];
        // A corner outside the vertex list would read past it: such a
        // triangle is left out. A missing face normal draws as zero.
        if (a >= vertexCount || b >= vertexCount || c >= vertexCount)
            continue;
        glNormal3fv(i < normals.size() ? &normals[i].x : &noNormal.x);
        glVertex3fv(&vertices[a].x);
        glVertex3fv(&vertices[b].x);
        glVertex3fv(&vertices[c].x);
    }
    if (error == GL_NO_ERROR) {
        endList();
        error = glGetError();
    }

    if (error != GL_NO_ERROR) {
        std::printf("[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", kSource, __LINE__,
                    int(error), reinterpret_cast<const char*>(gluErrorString(error)));
        destoryDisplayList(lists);
        if (error == GL_OUT_OF_MEMORY) {
            m_unrenderable = true;
            throw std::bad_alloc();
        }
        return error;
    }

    rememberListShareGroup();
    m_mesh->displayLists() = std::move(lists);
    m_mesh->setDestoryCB(&RenderMesh::destoryDisplayList);
    return 0;
}

void RenderMesh::render() const
{
    if (!m_mesh)
        return;
    deletePendingLists();
    const std::vector<uint32_t>& lists = m_mesh->displayLists();
    if (lists.empty()) {
        generateDisplayList(); // drawn from the next frame on
        return;
    }
    for (uint32_t list : lists)
        glCallList(list);
}

void RenderMesh::destoryDisplayList(qvmesh::Mesh* mesh)
{
    if (!mesh)
        return;
    std::vector<uint32_t>& lists = mesh->displayLists();
    if (lists.empty())
        return;
    if (!shareGroupCurrent()) {
        // No GL call is possible here: the names wait for a context.
        PendingLists::instance().add(lists);
        lists.clear();
        return;
    }
    for (uint32_t list : lists)
        glDeleteLists(list, 1);
    lists.clear();
}

void RenderMesh::destoryDisplayList(std::vector<unsigned>& lists) const
{
    for (unsigned list : lists) {
        if (list != 0 && glIsList(list))
            glDeleteLists(list, 1);
    }
    lists.clear();
}

void RenderMesh::deletePendingLists()
{
    PendingLists& pending = PendingLists::instance();
    if (!pending.any() || !shareGroupCurrent())
        return;
    for (uint32_t list : pending.take()) {
        if (list != 0 && glIsList(list))
            glDeleteLists(list, 1);
    }
}

} // namespace graph
