#pragma once

class GLUquadric;

namespace graph {

// One arrow along its local +Z axis: a line of length - 2 and a cone of
// height 2 on it. Owns the GLU quadric of its cone (made at the first draw).
class Arrow {
public:
    explicit Arrow(double length);
    ~Arrow();
    Arrow(const Arrow&) = delete;
    Arrow& operator=(const Arrow&) = delete;

    // Needs a current context; leaves the matrix stack as found.
    void render();
    void beginRender();
    void endRender();

    bool visible = true;
    bool highlighted = false;
    float length;
    float position[3] = {0, 0, 0};
    // Degrees about X, then Y, then Z.
    float rotation[3] = {0, 0, 0};
    float color[4] = {1, 1, 1, 1};
    float highlightColor[4] = {1, 1, 1, 1};

private:
    GLUquadric* m_quadric = nullptr;
};

} // namespace graph
