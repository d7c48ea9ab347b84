#pragma once

#include "qvmesh/base/Vector2.h"

namespace graph {

class Scene;

// What the scene and its manager use of the drag manipulator, which lives
// above them (it records its drags as commands): drawing, its drag kind and
// the rotate rings' hover state. graph::ModelManipulation implements it.
class SceneManipulator {
public:
    virtual ~SceneManipulator() = default;

    // Set and cleared by Scene::setModelManipulation.
    virtual void setScene(Scene* scene) = 0;
    virtual void render() = 0;
    // 0 none, 1 move, 2 rotate, 3 scale.
    virtual int draggingMode() const = 0;
    // The ring under a window point: 0 none, 1 X, 2 Y, 4 Z.
    virtual int pickRotateAxis(const qvmesh::Vector2& windowPoint) = 0;
    virtual bool needRereaderRotateCircle() const = 0; // name kept as the interface gives it
    virtual void showRotateCircle() = 0;
    virtual void hideRotateCircle() = 0;
};

} // namespace graph
