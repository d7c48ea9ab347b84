/*
 * Draws the layer stack from the bottom up, with display lists for the coarse lower chunks and
 * direct drawing for the layers near the top. Each chunk or layer first moves the matrix up by its
 * own height, then draws its face at z = 0 and its walls downwards, so the pieces stack only when
 * drawn in order. A zero m_listBase means that no lists exist, and render then builds them.
 * Building, drawing and deleting the lists need a current GL context.
 */
#include "graph/GraphGL.h"

#include <algorithm>

#include "graph/ColorManager.h"
#include "graph/Singleton.h"
#include "graph/SvgModel.h"

namespace graph {

namespace {

// The cap keeps the loop finite even if glGetError goes on reporting errors.
void clearGLErrors()
{
    // Each call clears one flag; a driver keeps only a few.
    for (int i = 0; i < 32 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

// Draws the index records {n, i0 .. in-1} of one fan or strip list.
void drawRecords(GLenum mode, const std::vector<int>& records)
{
    size_t pos = 0;
    while (pos < records.size()) {
        // The records {3, 0, 1, 2, 4, 5, 6, 7, 8} are read as a run of 3 at position 0 and a run
        // of 4 at position 4. A count that is negative or runs past the end stops the list, as the
        // next record could not be found.
        const int n = records[pos];
        if (n < 0 || static_cast<size_t>(n) > records.size() - pos - 1)
            return;
        if (n > 0)
            glDrawElements(mode, n, GL_UNSIGNED_INT, &records[pos + 1]);
        pos += static_cast<size_t>(n) + 1;
    }
}

} // namespace

SvgModel::~SvgModel()
{
    deleteLists();
    clear();
}

void SvgModel::deleteLists()
{
    if (m_listBase != 0)
        glDeleteLists(m_listBase, static_cast<GLsizei>(m_listCount));
    m_listBase = 0;
    m_listCount = 0;
}

void SvgModel::setNormal(const std::vector<svg_point_t>& points, int from, int to)
{
    // Point 0 has no point before it, so the normal that is already current stays in force.
    if (from < 0)
        return;
    const svg_point_t& a = points[static_cast<size_t>(from)];
    const svg_point_t& b = points[static_cast<size_t>(to)];
    // The edge turned clockwise by a quarter: from (0, 0) to (2, 0) it gives (0, -2), which points
    // outwards on a counter-clockwise contour.
    glNormal3f(b.y - a.y, -(b.x - a.x), 0.0f);
}

void SvgModel::renderSide(const svg_part_t& part, bool single, int layers)
{
    // Wall height is one layer for a single layer, the given number for a partial slab, and
    // m_vagueLayer layers otherwise. At a layer height of 0.05 and a step of 4 a chunk's walls are
    // 0.2 high.
    float h = m_layerHeight;
    if (!single)
        h *= layers > 0 ? static_cast<float>(layers) : static_cast<float>(m_vagueLayer);
    if (part.points.empty() || part.contourEnds.empty())
        return;
    // The walls follow the contours only; vertices the tessellator added
    // after the last contour end are not part of an outline.
    const std::vector<svg_point_t>& pts = part.points;
    const int count = std::min(part.contourEnds.back(), static_cast<int>(pts.size()));
    if (count <= 0)
        return;
    auto emitPoint = [&](int k) {
        const svg_point_t& p = pts[static_cast<size_t>(k)];
        glVertex3f(p.x, p.y, 0.0f);
        glVertex3f(p.x, p.y, -h);
    };
    // One strip per contour, closed by repeating its first point.
    int first = 0;
    for (int end : part.contourEnds) {
        end = std::min(end, count);
        // Skips contours without points: ends of {4, 4, 9} give strips over points 0 to 3 and 4 to
        // 8.
        if (end <= first)
            continue;
        glBegin(GL_TRIANGLE_STRIP);
        for (int k = first; k < end; ++k) {
            setNormal(pts, k - 1, k);
            emitPoint(k);
        }
        setNormal(pts, end - 1, first);
        emitPoint(first);
        glEnd();
        first = end;
    }
}

void SvgModel::renderLayer(unsigned long layer, bool single, int layers)
{
    if (layer >= m_layers.size())
        return;
    const std::vector<svg_part_t>& parts = m_layers[layer].parts;
    for (size_t j = 0; j < parts.size(); ++j) {
        const svg_part_t& part = parts[j];
        if (part.points.empty())
            continue;
        glNormal3f(0.0f, 0.0f, 1.0f);
        // Stride 0 with two floats needs svg_point_t to be exactly x and y. The data is client
        // memory, so no array buffer may be bound, and the caller must have enabled
        // GL_VERTEX_ARRAY.
        glVertexPointer(2, GL_FLOAT, 0, part.points.data());
        // Only m_triangles is checked; m_fans and m_strips are indexed on the strength of
        // initPolyIndex giving all three the same sizes.
        if (layer < m_triangles.size() && j < m_triangles[layer].size()) {
            const std::vector<int>& tris = m_triangles[layer][j];
            if (!tris.empty())
                glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(tris.size()), GL_UNSIGNED_INT, tris.data());
            drawRecords(GL_TRIANGLE_FAN, m_fans[layer][j]);
            drawRecords(GL_TRIANGLE_STRIP, m_strips[layer][j]);
        }
        renderSide(part, single, layers);
    }
}

// Compiles one list per chunk and returns false when there is nothing to build or no list names
// are to be had. GL reads the vertex arrays while compiling, so the finished lists do not refer to
// the points any more.
bool SvgModel::buildLists(unsigned long compiledBelow)
{
    const SvgRenderPlan plan = renderPlan(m_currentLayer, m_vagueLayer, m_layerCount);
    clearGLErrors();
    if (plan.listCount == 0)
        return false;
    const GLuint base = glGenLists(static_cast<GLsizei>(plan.listCount));
    if (base == 0)
        return false;
    m_listBase = base;
    m_listCount = plan.listCount;
    const float step = static_cast<float>(m_vagueLayer) * m_layerHeight;
    for (unsigned long k = 0; k < plan.listCount; ++k) {
        // Chunks below the detailed layers are drawn as they are compiled.
        glNewList(base + static_cast<GLuint>(k), k < compiledBelow ? GL_COMPILE_AND_EXECUTE : GL_COMPILE);
        // The move is part of the list and is not undone, so each list called raises the next one
        // by a whole chunk.
        glTranslatef(0.0f, 0.0f, step);
        // The chunk's lowest layer gives the outline for all of its layers.
        renderLayer(k * m_vagueLayer, false, -1);
        glEndList();
        if (glGetError() != GL_NO_ERROR)
            break;  // the remaining lists stay empty
    }
    return true;
}

void SvgModel::render()
{
    glPushMatrix();
    glPushAttrib(GL_LIGHTING_BIT);
    const Color& colour = Singleton<ColorManager>::instance()->getGcodeModelColor(2);
    const GLfloat material[4] = {colour.r, colour.g, colour.b, colour.a};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);

    const SvgRenderPlan plan = renderPlan(m_currentLayer, m_vagueLayer, m_layerCount);
    glPushClientAttrib(GL_CLIENT_VERTEX_ARRAY_BIT);
    glEnableClientState(GL_VERTEX_ARRAY);
    if (m_listBase == 0) {
        // In this frame buildLists has already drawn the lower chunks while compiling them, so
        // they are not called again.
        if (!buildLists(plan.chunkCalls)) {
            glPopClientAttrib();
            glPopAttrib();
            glPopMatrix();
            return;
        }
    } else if (plan.chunkCalls > 0) {
        for (unsigned long k = 0; k < plan.chunkCalls && k < m_listCount; ++k)
            glCallList(m_listBase + static_cast<GLuint>(k));
    }
    if (plan.slab > 0) {
        // After the chunks the matrix stands at slabLayer layers; this lifts it to detailStart,
        // where the single layers go on.
        glTranslatef(0.0f, 0.0f, static_cast<float>(plan.slab) * m_layerHeight);
        renderLayer(plan.slabLayer, false, static_cast<int>(plan.slab));
    }
    const unsigned long top = std::min(m_currentLayer, m_layerCount);
    for (unsigned long layer = plan.detailStart; layer < top; ++layer) {
        glTranslatef(0.0f, 0.0f, m_layerHeight);
        renderLayer(layer, true, 0);
    }
    glPopClientAttrib();
    glPopAttrib();
    glPopMatrix();
}

} // namespace graph
