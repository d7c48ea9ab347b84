/*
 * Triangulates polygons with any number of contours through the GLU tessellator. A getIndex
 * overload points a RunContext at the caller's output lists, run feeds in the contours, and GLU
 * answers through the callbacks, which find the context in their user pointer. Fans and strips are
 * collected as records of a count followed by that many vertex indices, and convertIndex unrolls
 * them where plain triangles are wanted. Output is appended to the lists, and the bool results are
 * true on error.
 */
#include "qvmesh/GluPoly2Tri.h"

#include <GL/glu.h>

#include <cstddef>
#include <stdexcept>

namespace qvmesh {

// The state of one run, shared by the callbacks. The three index lists must be set before run, as
// the callbacks write to them unchecked. Of newVex and newVexInfo one is enough; with neither, a
// crossing that needs a new vertex becomes an error.
struct GluPoly2Tri::RunContext {
    int vexCnt = 0;
    std::vector<int>* tris = nullptr;
    std::vector<int>* fans = nullptr;
    std::vector<int>* strips = nullptr;
    std::vector<double>* newVex = nullptr;
    std::vector<p2t_vex_info_t>* newVexInfo = nullptr;
    bool isError = false;
    // 7 matches none of the three primitive types handled, so a vertex arriving outside begin and
    // end sets the error flag.
    unsigned type = 7;
    // Position of the open record's count in fans or strips. It is an index rather than a pointer
    // because push_back may move the list.
    size_t cntIdx = 0;
};

namespace {
using Ctx = GluPoly2Tri::RunContext;

// Vertex data carry the vertex index itself.
inline void* toData(intptr_t i) { return reinterpret_cast<void*>(i); }
inline int fromData(void* p) { return static_cast<int>(reinterpret_cast<intptr_t>(p)); }

void GLAPIENTRY onBegin(GLenum type, void* user)
{
    Ctx& c = *static_cast<Ctx*>(user);
    c.type = type;
    if (type == GL_TRIANGLE_FAN || type == GL_TRIANGLE_STRIP) {
        std::vector<int>& list = type == GL_TRIANGLE_FAN ? *c.fans : *c.strips;
        c.cntIdx = list.size();
        // The count starts at 0 and onVertex raises it, as the length is not known yet. A fan over
        // 5, 6, 7, 8 ends up as 4, 5, 6, 7, 8.
        list.push_back(0);
    } else if (type == GL_TRIANGLES) {
        c.cntIdx = 0;
    } else {
        c.isError = true;
    }
}

void GLAPIENTRY onVertex(void* data, void* user)
{
    Ctx& c = *static_cast<Ctx*>(user);
    const int idx = fromData(data);
    if (c.type == GL_TRIANGLE_FAN || c.type == GL_TRIANGLE_STRIP) {
        std::vector<int>& list = c.type == GL_TRIANGLE_FAN ? *c.fans : *c.strips;
        list.push_back(idx);
        ++list[c.cntIdx];
    } else if (c.type == GL_TRIANGLES) {
        c.tris->push_back(idx);
    } else {
        c.isError = true;
    }
}

void GLAPIENTRY onEnd(void* user) { static_cast<Ctx*>(user)->type = 7; }

void GLAPIENTRY onError(GLenum, void* user) { static_cast<Ctx*>(user)->isError = true; }

// Called where contours cross or vertices coincide and GLU needs a vertex that the input lacks.
// The index handed back through out later arrives in onVertex like that of an input vertex.
void GLAPIENTRY onCombine(GLdouble coords[3], void* data[4], GLfloat weight[4], void** out, void* user)
{
    Ctx& c = *static_cast<Ctx*>(user);
    int idx;
    if (c.newVex) {
        // New vertices are numbered after the input ones, so index - vexCnt is the position in the
        // new list, counting entries it already held. With 4 input vertices and an empty list the
        // first one becomes 4.
        idx = c.vexCnt + int(c.newVex->size() / 3);
        c.newVex->push_back(coords[0]);
        c.newVex->push_back(coords[1]);
        c.newVex->push_back(coords[2]);
    } else if (c.newVexInfo) {
        idx = c.vexCnt + int(c.newVexInfo->size());
        p2t_vex_info_t info{};
        info.x = coords[0];
        info.y = coords[1];
        info.z = coords[2];
        for (int k = 0; k < 4; ++k) {
            // A missing source comes as null data with weight 0. Vertex 0's
            // data is null too, so the weight is taken as given.
            info.idx[k] = fromData(data[k]);
            info.weight[k] = double(weight[k]);
        }
        c.newVexInfo->push_back(info);
    } else {
        idx = c.vexCnt;
        c.isError = true;
    }
    *out = toData(idx);
}

// GLU takes every callback as one generic function pointer type, so the compiler can't check
// signatures here. Each function must match its GLU_TESS_*_DATA kind exactly, with the user
// pointer last.
template <typename F>
_GLUfuncptr cb(F f)
{
    return reinterpret_cast<_GLUfuncptr>(f);
}
} // namespace

// The winding rule is set once and holds for all runs of this object. No edge flag callback is
// registered, since that would make GLU emit separate triangles only, without fans or strips.
GluPoly2Tri::GluPoly2Tri(unsigned windingRule)
{
    GLUtesselator* tess = gluNewTess();
    if (!tess)
        throw std::runtime_error("gluNewTess");
    m_tess = tess;
    gluTessCallback(tess, GLU_TESS_BEGIN_DATA, cb(&onBegin));
    gluTessCallback(tess, GLU_TESS_VERTEX_DATA, cb(&onVertex));
    gluTessCallback(tess, GLU_TESS_END_DATA, cb(&onEnd));
    gluTessCallback(tess, GLU_TESS_ERROR_DATA, cb(&onError));
    gluTessCallback(tess, GLU_TESS_COMBINE_DATA, cb(&onCombine));
    gluTessProperty(tess, GLU_TESS_WINDING_RULE, GLdouble(windingRule));
}

GluPoly2Tri::~GluPoly2Tri() { gluDeleteTess(static_cast<GLUtesselator*>(m_tess)); }

// Returns true on error. Each contour end is the index of the first vertex after that contour:
// with 8 vertices, {4} gives 0 to 3 and 4 to 7, and {4, 8} gives the same because the last contour
// is closed after the loop. The ends must ascend; a negative or out-of-order entry is never
// passed, so those behind it are ignored.
bool GluPoly2Tri::run(RunContext& ctx, double* coords, unsigned long count,
                      const std::vector<int>& contourEnds)
{
    GLUtesselator* tess = static_cast<GLUtesselator*>(m_tess);
    ctx.vexCnt = int(count);
    gluTessBeginPolygon(tess, &ctx);
    gluTessBeginContour(tess);
    size_t end = 0;
    for (unsigned long j = 0; j < count; ++j) {
        // A new contour begins at each contour end; the list is read only
        // within its bounds (a short list leaves the rest in the last contour).
        while (end < contourEnds.size() && contourEnds[end] >= 0
               && static_cast<unsigned long>(contourEnds[end]) == j) {
            gluTessEndContour(tess);
            gluTessBeginContour(tess);
            ++end;
        }
        gluTessVertex(tess, coords + 3 * j, toData(intptr_t(j)));
    }
    gluTessEndContour(tess);
    // GLU does the tessellation in this call, so the output and the error flag are complete only
    // after it.
    gluTessEndPolygon(tess);
    return ctx.isError;
}

// Leaves fans and strips as counted records; new vertices are stored as plain x, y, z triples.
bool GluPoly2Tri::getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                           std::vector<double>& newVertices, std::vector<int>& triangles,
                           std::vector<int>& fans, std::vector<int>& strips)
{
    RunContext ctx;
    ctx.tris = &triangles;
    ctx.fans = &fans;
    ctx.strips = &strips;
    ctx.newVex = &newVertices;
    return run(ctx, coords, count, contourEnds);
}

bool GluPoly2Tri::runToTriangles(RunContext& ctx, double* coords, unsigned long count,
                                 const std::vector<int>& contourEnds, std::vector<int>& triangles)
{
    std::vector<int> fans, strips;
    ctx.tris = &triangles;
    ctx.fans = &fans;
    ctx.strips = &strips;
    const bool err = run(ctx, coords, count, contourEnds);
    // Runs after an error too, so triangles may then hold a partial result.
    convertIndex(triangles, fans, strips);
    return err;
}

bool GluPoly2Tri::getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                           std::vector<double>& newVertices, std::vector<int>& triangles)
{
    RunContext ctx;
    ctx.newVex = &newVertices;
    return runToTriangles(ctx, coords, count, contourEnds, triangles);
}

// Records for each new vertex the four source indices and their weights besides the position, so
// that a caller can blend other vertex attributes.
bool GluPoly2Tri::getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                           std::vector<p2t_vex_info_t>& newVertices, std::vector<int>& triangles)
{
    RunContext ctx;
    ctx.newVexInfo = &newVertices;
    return runToTriangles(ctx, coords, count, contourEnds, triangles);
}

void GluPoly2Tri::convertIndex(std::vector<int>& triangles, const std::vector<int>& fans,
                               const std::vector<int>& strips)
{
    // Records are read within their bounds: a count that runs past the end
    // ends the list.
    auto extra = [](const std::vector<int>& list) {
        // Counts the indices the records will unroll to: n vertices make n - 2 triangles, so a
        // record of 5 adds 9. It stops at the same broken record as the loops below.
        size_t n = 0;
        for (size_t i = 0; i < list.size();) {
            const int cnt = list[i];
            if (cnt < 0 || i + 1 + size_t(cnt) > list.size())
                break;
            if (cnt > 2)
                n += 3 * size_t(cnt - 2);
            i += 1 + size_t(cnt);
        }
        return n;
    };
    triangles.reserve(triangles.size() + extra(fans) + extra(strips));
    for (size_t i = 0; i < fans.size();) {
        const int n = fans[i];
        if (n < 0 || i + 1 + size_t(n) > fans.size())
            break;
        const int* v = &fans[i + 1];
        // All triangles share v[0]: a fan 5, 6, 7, 8 becomes 5, 6, 7 and 5, 7, 8.
        for (int k = 1; k + 1 < n; ++k) {
            triangles.push_back(v[0]);
            triangles.push_back(v[k]);
            triangles.push_back(v[k + 1]);
        }
        i += 1 + size_t(n);
    }
    for (size_t i = 0; i < strips.size();) {
        const int n = strips[i];
        if (n < 0 || i + 1 + size_t(n) > strips.size())
            break;
        const int* v = &strips[i + 1];
        for (int k = 0; k + 2 < n; ++k) {
            // Every second triangle of a strip runs the other way round, so its first two indices
            // are swapped to keep one orientation: 10, 11, 12, 13 becomes 10, 11, 12 and 12, 11,
            // 13.
            if (k % 2 == 0) {
                triangles.push_back(v[k]);
                triangles.push_back(v[k + 1]);
            } else {
                triangles.push_back(v[k + 1]);
                triangles.push_back(v[k]);
            }
            triangles.push_back(v[k + 2]);
        }
        i += 1 + size_t(n);
    }
}

} // namespace qvmesh
