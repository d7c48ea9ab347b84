#pragma once
// Small drawing helpers shared by the GL tests of this area.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "qvmesh/Mesh.h"

#include <memory>

namespace graph::test {

using namespace lumitest;

// 256 x 256 pixels over [-32, 32] mm in x and y: 4 pixels per millimetre,
// the world origin at the window centre (128, 128).
constexpr float kHalfExtent = 32.0f;
constexpr float kPixelsPerMm = kWindowWidth / (2.0f * kHalfExtent);

// Looking down the z axis (x right, y up), depth range -100 .. 100 mm.
inline void topView()
{
    glMatrixMode(GL_PROJECTION);
    glLoadIdentity();
    glOrtho(-kHalfExtent, kHalfExtent, -kHalfExtent, kHalfExtent, -100, 100);
    glMatrixMode(GL_MODELVIEW);
    glLoadIdentity();
}

// Looking along +y: x right, z up on the screen.
inline void sideView()
{
    topView();
    glRotatef(-90.0f, 1.0f, 0.0f, 0.0f);
}

inline void clearTo(float r, float g, float b)
{
    glClearColor(r, g, b, 1.0f);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
}

// Window pixel of a world coordinate along one axis of the views above.
inline float toPixel(float mm) { return (mm + kHalfExtent) * kPixelsPerMm; }

// A mesh of count separate small triangles spread over the view.
inline std::shared_ptr<qvmesh::Mesh> triangleSoup(size_t count)
{
    auto mesh = std::make_shared<qvmesh::Mesh>("soup");
    for (size_t i = 0; i < count; ++i) {
        const float x = float(i % 100) * 0.5f - 25.0f;
        const float y = float((i / 100) % 100) * 0.5f - 25.0f;
        const uint32_t base = uint32_t(mesh->vertices().size());
        mesh->vertices().push_back({x, y, 0});
        mesh->vertices().push_back({x + 0.4f, y, 0});
        mesh->vertices().push_back({x, y + 0.4f, 0});
        mesh->indices().insert(mesh->indices().end(), {base, base + 1, base + 2});
        mesh->normals().push_back({0, 0, 1});
    }
    return mesh;
}

} // namespace graph::test
