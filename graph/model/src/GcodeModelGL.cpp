/*
 * Draws the stored beads in OpenGL immediate mode. GcodeModel::render() passes over the first
 * m_currentLayer layers four times, model before support and extruder 2 before 1 in each, so the
 * material is set once a pass and not for each bead. The calls run down through GcodeLayer and
 * renderGroups() to GcodePath::render().
 */
#include "graph/GraphGL.h"

#include "graph/ColorManager.h"
#include "graph/GcodeModel.h"
#include "graph/Singleton.h"

namespace graph {

namespace {

void setMaterial(const Color& c)
{
    const GLfloat material[4] = {c.r, c.g, c.b, c.a};
    glMaterialfv(GL_FRONT_AND_BACK, GL_AMBIENT_AND_DIFFUSE, material);
}

void vertex(const qvmesh::Vector3& v)
{
    glVertex3f(v.x, v.y, v.z);
}

void normal(const qvmesh::Vector3& n)
{
    glNormal3f(n.x, n.y, n.z);
}

void renderGroups(const std::vector<GcodeGroup>& groups, ExtruderType type)
{
    for (const GcodeGroup& g : groups)
        for (const GcodePath& p : g.paths)
            if (p.extruder == type)
                p.render();
}

} // namespace

void GcodePath::render() const
{
    if (hidden)
        return;
    const qvmesh::Vector3* c = corners;
    // The corners of each quad run counter-clockwise seen from outside, GL's default for a front
    // face, so GcodeModel::render() can cull back faces. Another vertex order would make sides
    // vanish. The two ends of the bead have no quad.
    glBegin(GL_QUADS);
    normal(normals[0]);
    vertex(c[0]), vertex(c[1]), vertex(c[7]), vertex(c[6]);
    normal(normals[1]);
    vertex(c[1]), vertex(c[0]), vertex(c[2]), vertex(c[3]);
    normal(normals[2]);
    vertex(c[3]), vertex(c[2]), vertex(c[4]), vertex(c[5]);
    normal(normals[3]);
    vertex(c[6]), vertex(c[7]), vertex(c[5]), vertex(c[4]);
    glEnd();
}

void GcodeLayer::renderModel(ExtruderType type) const
{
    renderGroups(m_model, type);
}

void GcodeLayer::renderSupport(ExtruderType type) const
{
    renderGroups(m_support, type);
}

void GcodeModel::beginRender() const
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
}

void GcodeModel::endRender() const
{
    glPopAttrib();
}

void GcodeModel::render() const
{
    glPushAttrib(GL_ALL_ATTRIB_BITS);
    glEnable(GL_LIGHTING);
    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glCullFace(GL_BACK);
    const ColorManager* colours = Singleton<ColorManager>::instance();
    // m_currentLayer is capped by the list size, so a value larger than the list reads no layer
    // past its end.
    const size_t shown = std::min<size_t>(m_currentLayer, m_layers.size());
    for (ExtruderType type : {2, 1}) {
        setMaterial(colours->getGcodeModelColor(type));
        for (size_t i = 0; i < shown; ++i)
            m_layers[i]->renderModel(type);
    }
    for (ExtruderType type : {2, 1}) {
        setMaterial(colours->getGcodeSupportColor(type));
        for (size_t i = 0; i < shown; ++i)
            m_layers[i]->renderSupport(type);
    }
    glPopAttrib();
}

} // namespace graph
