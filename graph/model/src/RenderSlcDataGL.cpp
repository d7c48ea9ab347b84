// Display lists of SLC contour models: a solid slab per layer.
#include "graph/GraphGL.h"

#include "graph/RenderMesh.h"
#include "graph/RenderSlcData.h"

#include <cstdio>
#include <new>
#include <stdexcept>

namespace graph {

namespace {

void GLAPIENTRY tessBegin(GLenum type) { glBegin(type); }
void GLAPIENTRY tessVertex(void* vertex) { glVertex3dv(static_cast<const GLdouble*>(vertex)); }
void GLAPIENTRY tessEnd() { glEnd(); }

template <class F>
_GLUfuncptr callback(F f)
{
    return reinterpret_cast<_GLUfuncptr>(f);
}

// Errors left by earlier code are not this compile's; a broken driver that
// never stops reporting one is not waited for.
void clearGLErrors()
{
    for (int i = 0; i < 64 && glGetError() != GL_NO_ERROR; ++i) {
    }
}

} // namespace

RenderSlcData::RenderSlcData(const std::shared_ptr<qvmesh::slc_data_t>& data) : m_data(data)
{
    m_tess = gluNewTess();
    if (!m_tess)
        throw std::runtime_error("gluNewTess");
    gluTessCallback(m_tess, GLU_TESS_BEGIN, callback(&tessBegin));
    gluTessCallback(m_tess, GLU_TESS_VERTEX, callback(&tessVertex));
    gluTessCallback(m_tess, GLU_TESS_END, callback(&tessEnd));
    // The default odd winding rule makes nested contours holes.
    try {
        calcAABB();
        generateDisplayList();
        makePolygons();
    } catch (...) {
        destoryDisplayList();
        gluDeleteTess(m_tess);
        throw;
    }
}

RenderSlcData::~RenderSlcData()
{
    // Released through a mesh that owns the names: deleted at once where a
    // context of the share group is current, queued for the next draw
    // otherwise (a model released on a thread without one).
    if (!m_displayLists.empty()) {
        qvmesh::Mesh holder;
        holder.displayLists() = std::move(m_displayLists);
        holder.setDestoryCB(&RenderMesh::destoryDisplayList);
    }
    gluDeleteTess(m_tess);
    std::puts("Destory RenderSlcData");
}

void RenderSlcData::printGLError(int line, unsigned code)
{
    const GLubyte* text = gluErrorString(code);
    std::printf("[%s, %d]: OpenGL Error, ErrorCode = %d, ErrorString = %s\n", "src/RenderSlcData", line,
                int(code), text ? reinterpret_cast<const char*>(text) : "");
}

void RenderSlcData::render()
{
    RenderMesh::deletePendingLists();
    if (m_displayLists.empty() && !m_unrenderable) {
        generateDisplayList(); // compiled and executed
        return;
    }
    for (uint32_t list : m_displayLists)
        glCallList(list);
}

void RenderSlcData::destoryDisplayList()
{
    for (uint32_t list : m_displayLists)
        if (list != 0)
            glDeleteLists(list, 1);
    m_displayLists.clear();
}

unsigned RenderSlcData::generateDisplayList()
{
    clearGLErrors();
    destoryDisplayList();
    if (!m_data)
        return 0;
    GLuint list = glGenLists(1);
    GLenum error = glGetError();
    if (error != GL_NO_ERROR || list == 0) {
        printGLError(73, error);
        return error != GL_NO_ERROR ? error : 1;
    }
    m_displayLists.push_back(list);
    glNewList(list, GL_COMPILE_AND_EXECUTE);

    // A failed list: nothing kept; out of memory marks the model.
    auto fail = [this](int line, GLenum code) -> unsigned {
        printGLError(line, code);
        destoryDisplayList();
        if (code == GL_OUT_OF_MEMORY) {
            m_unrenderable = true;
            throw std::bad_alloc();
        }
        return code != GL_NO_ERROR ? code : 1;
    };

    const float thickness = m_data->layerThickness;
    size_t count = 0;
    for (size_t i = 0; i < m_data->layers.size(); ++i) {
        const qvmesh::SlcLayer& layer = m_data->layers[i];
        const size_t v = layerVertexCount(layer);
        // The tessellator keeps pointers into it: it must not move while a
        // cap is drawn.
        m_scratch.clear();
        m_scratch.reserve(v);
        if (count > kVerticesPerList) {
            glEndList();
            list = glGenLists(1);
            error = glGetError();
            if (error != GL_NO_ERROR || list == 0)
                return fail(91, error);
            m_displayLists.push_back(list);
            glNewList(list, GL_COMPILE_AND_EXECUTE);
            count = 0;
        }
        const float z = m_data->minZ + float(i) * thickness;
        renderSurface(layer, z, -1.0f);
        renderSurface(layer, double(z) + thickness, 1.0f);
        renderSide(layer, z, thickness);
        count += v;
    }
    glEndList();
    error = glGetError();
    if (error != GL_NO_ERROR)
        return fail(113, error);
    return 0;
}

void RenderSlcData::renderSurface(const qvmesh::SlcLayer& layer, double z, float normalZ)
{
    glNormal3f(0.0f, 0.0f, normalZ);
    gluTessBeginPolygon(m_tess, nullptr);
    for (const qvmesh::SlcContour& contour : layer) {
        if (!isUsable(contour))
            continue;
        gluTessBeginContour(m_tess);
        // Point 0 repeats the last one.
        for (size_t k = 1; k < contour.size(); ++k) {
            if (m_scratch.size() + 3 > m_scratch.capacity())
                break; // never reached: reserved for every point of the layer
            const size_t at = m_scratch.size();
            m_scratch.insert(m_scratch.end(), {double(contour[k].x), double(contour[k].y), z});
            gluTessVertex(m_tess, &m_scratch[at], &m_scratch[at]);
        }
        gluTessEndContour(m_tess);
    }
    gluTessEndPolygon(m_tess);
    m_scratch.clear();
}

void RenderSlcData::renderSide(const qvmesh::SlcLayer& layer, double z, double thickness)
{
    for (const qvmesh::SlcContour& contour : layer) {
        if (!isUsable(contour))
            continue;
        const size_t n = contour.size();
        glBegin(GL_TRIANGLE_STRIP);
        for (size_t i = 0; i < n; ++i) {
            const qvmesh::Vector2& p = contour[i];
            const qvmesh::Vector2& prev = contour[i == 0 ? n - 1 : i - 1];
            // Outward for counter-clockwise contours; left unnormalised.
            glNormal3d(double(p.y) - prev.y, -(double(p.x) - prev.x), 0.0);
            glVertex3d(p.x, p.y, z);
            glVertex3d(p.x, p.y, z + thickness);
        }
        const qvmesh::Vector2& first = contour[0];
        const qvmesh::Vector2& last = contour[n - 1];
        glNormal3d(double(first.y) - last.y, -(double(first.x) - last.x), 0.0);
        glVertex3d(first.x, first.y, z);
        glVertex3d(first.x, first.y, z + thickness);
        glEnd();
    }
}

} // namespace graph
