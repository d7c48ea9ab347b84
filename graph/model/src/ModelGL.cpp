// GL side of the model base: the current matrix and the material.
#include "graph/GraphGL.h"

#include "graph/GLMatrix.h"

#include "graph/ColorManager.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/SceneLink.h"
#include "graph/Singleton.h"

namespace graph {

void Model::transform(const qvmesh::Matrix4& m)
{
    multiplyGLMatrix(m);
}

void Model::prepareModelColor()
{
    const ColorManager* colours = Singleton<ColorManager>::instance();
    const Color* colour = &colours->getModelColor(m_extruder);
    const int highlight = m_scene && sceneLink().highlightType
                              ? sceneLink().highlightType(m_scene)
                              : 0;
    if (highlight == 1 || highlight == 2) {
        if (isHovered() && isPicked())
            colour = &colours->getPickedModelHoverColor(m_extruder);
        else if (isPicked())
            colour = &colours->getPickedModelColor(m_extruder);
        else if (isHovered())
            colour = &colours->getModelHoverColor(m_extruder);
    }
    glMaterialfv(GL_FRONT, GL_AMBIENT_AND_DIFFUSE, &colour->r);
    glMaterialfv(GL_FRONT, GL_SPECULAR, &colour->r);
    glMaterialf(GL_FRONT, GL_SHININESS, 128.0f);
    // The scene's frame draws with colour material on, which makes ambient
    // and diffuse follow the current colour and ignores the material calls
    // for them: the current colour carries the model colour too.
    glColor4fv(&colour->r);
}

} // namespace graph
