/*
 * Puts a batch's facets into one vertex buffer or one display list, as vboSupported decides, and
 * draws them from render. m_glName holds the name of whichever object is in use, so vboSupported
 * must not change while a batch holds one. render rebuilds the object first when m_needsRebuild is
 * set. Creating, drawing and freeing the object need a current GL context, and that includes the
 * destructor once a name is held.
 */
#include "graph/GraphGL.h"

#include <cstdio>
#include <new>
#include <vector>

#include "graph/Support.h"
#include "graph/SupportBatch.h"
#include "graph/VboSupport.h"

// The GL side of the support batches: the vertex buffer (positions at 0,
// colours at 36n, normals at 72n bytes) or the display list, and drawing.

namespace graph {

namespace {

constexpr const char* kSource = "src/SupportBatch";

void reportError(int line, GLenum error)
{
    std::printf("[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", kSource, line,
                int(error), reinterpret_cast<const char*>(gluErrorString(error)));
}

} // namespace

SupportBatch::~SupportBatch()
{
    if (m_glName == 0)
        return;
    if (vboSupported)
        clearBuffer();
    else
        clearDisplayList();
}

void SupportBatch::clearBuffer()
{
    // glIsBuffer is tested as a pointer first, since it can be null where the buffer entry points
    // were not loaded.
    if (m_glName != 0 && glIsBuffer && glIsBuffer(m_glName))
        glDeleteBuffers(1, &m_glName);
    m_glName = 0;
}

void SupportBatch::clearDisplayList()
{
    if (m_glName != 0 && glIsList(m_glName))
        glDeleteLists(m_glName, 1);
    m_glName = 0;
}

// Returns 0 on success or the GL error code, except that running out of memory throws. An existing
// name is reused, so a rebuild only replaces the buffer's storage.
int SupportBatch::updateBuffer()
{
    const int n = facetCount();
    std::vector<float> positions, normals, colours;
    fillArrays(positions, normals, colours, n);
    if (m_glName == 0) {
        // Drains older error flags, so that the check after glGenBuffers sees only its own error.
        while (glGetError() != GL_NO_ERROR) {
        }
        GLuint name = 0;
        glGenBuffers(1, &name);
        const GLenum error = glGetError();
        if (error != GL_NO_ERROR) {
            reportError(__LINE__, error);
            if (name != 0)
                glDeleteBuffers(1, &name);
            if (error == GL_OUT_OF_MEMORY)
                throw std::bad_alloc();
            return int(error);
        }
        m_glName = name;
    }
    // A facet has 3 corners of 3 four-byte floats, 36 bytes per array: 100 facets give regions of
    // 3600 bytes and a buffer of 10800, with colours at 3600 and normals at 7200.
    const GLsizeiptr region = static_cast<GLsizeiptr>(n) * 36;
    glBindBuffer(GL_ARRAY_BUFFER, m_glName);
    glBufferData(GL_ARRAY_BUFFER, region * 3, nullptr, GL_STATIC_DRAW);
    if (n > 0) {
        glBufferSubData(GL_ARRAY_BUFFER, 0, region, positions.data());
        glBufferSubData(GL_ARRAY_BUFFER, region, region, colours.data());
        glBufferSubData(GL_ARRAY_BUFFER, region * 2, region, normals.data());
    }
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    return 0;
}

// Compiles the new list beside the old one and swaps them at the end, so a failed glGenLists
// leaves the old list in place. A GL error found after compiling drops both.
int SupportBatch::updateDisplayList()
{
    while (glGetError() != GL_NO_ERROR) {
    }
    const GLuint list = glGenLists(1);
    if (list == 0 || !glIsList(list)) {
        std::printf("[%s %d]: Unable To Generate Display List!\n", kSource, __LINE__);
        return 1;
    }
    std::vector<float> positions, normals, colours;
    const int n = facetCount();
    const size_t written = fillArrays(positions, normals, colours, n);
    glNewList(list, GL_COMPILE);
    glBegin(GL_TRIANGLES);
    // The visible triangles only; colours come from the current material.
    for (size_t at = 0; at + 9 <= written; at += 9) {
        // Nine floats make one facet; its first normal is set once and holds for all three
        // corners.
        glNormal3fv(&normals[at]);
        glVertex3fv(&positions[at]);
        glVertex3fv(&positions[at + 3]);
        glVertex3fv(&positions[at + 6]);
    }
    glEnd();
    glEndList();
    const GLenum error = glGetError();
    if (error != GL_NO_ERROR) {
        reportError(__LINE__, error);
        glDeleteLists(list, 1);
        clearDisplayList();
        if (error == GL_OUT_OF_MEMORY)
            throw std::bad_alloc();
        return int(error);
    }
    clearDisplayList();
    m_glName = list;
    return 0;
}

void SupportBatch::render()
{
    if (vboSupported) {
        if (m_needsRebuild) {
            if (updateBuffer() != 0)
                return; // tried again next frame
            m_needsRebuild = false;
        }
        if (m_glName == 0)
            return;
        // The offsets below are worked out afresh from facetCount, so a change in the count must
        // come with m_needsRebuild, or colours and normals would be read from the wrong places.
        const GLsizei n = static_cast<GLsizei>(facetCount());
        glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);
        glEnableClientState(GL_VERTEX_ARRAY);
        glEnableClientState(GL_COLOR_ARRAY);
        glEnableClientState(GL_NORMAL_ARRAY);
        // Must precede the pointer calls: they record the buffer bound at that moment, and only
        // then is their last argument a byte offset.
        glBindBuffer(GL_ARRAY_BUFFER, m_glName);
        const size_t region = static_cast<size_t>(n) * 36;
        glVertexPointer(3, GL_FLOAT, 0, reinterpret_cast<const void*>(0));
        glColorPointer(3, GL_FLOAT, 0, reinterpret_cast<const void*>(region));
        glNormalPointer(GL_FLOAT, 0, reinterpret_cast<const void*>(region * 2));
        glDrawArrays(GL_TRIANGLES, 0, n * 3);
        glBindBuffer(GL_ARRAY_BUFFER, 0);
        glPopClientAttrib();
        return;
    }
    if (m_glName == 0 || m_needsRebuild) {
        updateDisplayList();
        m_needsRebuild = false;
    }
    if (m_glName != 0)
        glCallList(m_glName);
}

} // namespace graph
