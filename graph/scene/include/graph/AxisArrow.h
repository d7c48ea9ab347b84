#pragma once

#include "graph/Arrow.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Six arrows (+X, -X, +Y, -Y, +Z, -Z) from one foot that show the
// displacement of a move drag: one arrow per component beyond 0.001, as long
// as the component. The owner writes position, displacement and visible and
// sets arrowsDirty after changing the displacement.
class AxisArrow {
public:
    AxisArrow(const qvmesh::Vector3& displacement, const qvmesh::Vector3& position);

    // Needs a current context; leaves the matrix and attribute stacks as found.
    void render();
    void beginRender();
    void endRender();

    // Which arrows show and their lengths, from the displacement.
    void updateArrows();
    // The arrows' axis colours and fixed rotations.
    void initArrows();

    enum { PosX, NegX, PosY, NegY, PosZ, NegZ, ArrowCount };
    Arrow& arrow(int index) { return m_arrows[index]; }

    qvmesh::Vector3 position;
    qvmesh::Vector3 displacement;
    float axisColor[3][4] = {{1, 0, 0, 1}, {0, 1, 0, 1}, {0, 0, 1, 1}};
    bool visible = false;
    bool arrowsDirty = true;

private:
    Arrow m_arrows[ArrowCount] = {Arrow(1), Arrow(1), Arrow(1), Arrow(1), Arrow(1), Arrow(1)};
};

} // namespace graph
