#pragma once

#include "graph/Color.h"

namespace graph {

class Scene;

// The one OpenGL light of the scene; the scene sets and loads its fields.
class Light {
public:
    explicit Light(Scene* scene = nullptr)
        : scene(scene)
    {
    }

    Color ambient{1.0f, 1.0f, 1.0f, 1.0f};
    Color diffuse{1.0f, 1.0f, 1.0f, 1.0f};
    Color specular{1.0f, 1.0f, 1.0f, 1.0f};
    float position[3] = {0.0f, 0.0f, 0.0f};
    Scene* scene; // not owned
};

} // namespace graph
