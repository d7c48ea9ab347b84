// Drawing raised plates and their columns.
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/PublicFunc.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"

namespace graph {

namespace {

// Draws plates and columns between a matching pair of begin and end calls that save and restore
// the GL state. The see-through mode blends with the given opacity, unlit and without writing
// depth, so what lies behind stays visible; other modes are lit and ignore the opacity. Each mesh
// then goes through draw, which skips null and empty ones.
void beginScaffold(const Model& model, ModelRenderMode mode, float opacity)
{
    glPushMatrix();
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_DEPTH_TEST);
    const Color c = scaffoldColor(model);
    if (mode == MODEL_RENDER_SEE_THROUGH) {
        glDisable(GL_LIGHTING);
        glDepthMask(GL_FALSE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        glColor4f(c.r, c.g, c.b, opacity);
    } else {
        glEnable(GL_LIGHTING);
        glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, &c.r);
        glColor4fv(&c.r); // under colour material the current colour rules
    }
}

void endScaffold()
{
    // Pops in the reverse order of the pushes; the attributes include the matrix mode, so
    // glPopMatrix acts on the stack that was pushed.
    glPopAttrib();
    glPopMatrix();
}

void draw(RenderMesh& render, const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    if (!mesh || mesh->vertices().empty())
        return;
    // The pointer is what is compared, so a mesh edited in place is not handed over again.
    if (render.mesh() != mesh)
        render.setMesh(mesh);
    render.render();
}

} // namespace

void ScaffoldPlane::render(ModelRenderMode mode, const qvmesh::AABB&, float, float opacity)
{
    beginScaffold(*this, mode, opacity);
    transform(fullTransformedMatrix(false));
    const std::shared_ptr<qvmesh::Mesh> plate = mesh();
    draw(m_render, plate);
    endScaffold();
}

void ScaffoldSupport::render(ModelRenderMode mode, const qvmesh::AABB&, float, float opacity)
{
    if (!isVisible())
        return;
    beginScaffold(*this, mode, opacity);
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    for (Layer& layer : m_layers) {
        glPushMatrix();
        multiplyGLMatrix(full * layer.offset);
        draw(layer.render, layer.mesh);
        glPopMatrix();
    }
    endScaffold();
}

} // namespace graph
