#pragma once
// A scene on the test window: a 120 x 68 x 150 build volume, the window's
// 256 x 256 viewport, and red 20 mm cubes as mesh models.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"

#include "graph/ColorManager.h"
#include "graph/MeshModel.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"

#include "qvmesh/Simple3DObject.h"

#include <memory>

namespace graph::test {

using namespace lumitest;

class SceneViewTest : public GLTest {
protected:
    void SetUp() override
    {
        GLTest::SetUp();
        m_scene = std::make_unique<Scene>();
        m_scene->initialize(qvmesh::Vector3(120, 68, 150), {});
        m_scene->setViewPort(0, 0, kWindowWidth, kWindowHeight);
        m_savedColor = Singleton<ColorManager>::instance()->getModelColor(0);
        Singleton<ColorManager>::instance()->setModelColor(0, Color{1, 0, 0, 1});
    }

    void TearDown() override
    {
        Singleton<ColorManager>::instance()->setModelColor(0, m_savedColor);
        m_scene.reset();
        GLTest::TearDown();
    }

    std::shared_ptr<MeshModel> addCube(const qvmesh::Vector3& at = {})
    {
        auto cube = std::make_shared<MeshModel>(qvmesh::Simple3DObject::makeCube(20.0f));
        if (at != qvmesh::Vector3())
            cube->setTranslation(at, false);
        m_scene->addModel(cube);
        return cube;
    }

    // The window box of the eight corners of the cube standing at (x, y).
    PixelBox projectedCube(float x = 0, float y = 0, float base = 0) const
    {
        PixelBox box{kWindowWidth, kWindowHeight, -1, -1};
        for (float cx : {x - 10, x + 10})
            for (float cy : {y - 10, y + 10})
                for (float cz : {base, base + 20}) {
                    const qvmesh::Vector3 p = m_scene->sceneToViewport({cx, cy, cz});
                    box.x0 = std::min(box.x0, int(std::floor(p.x)));
                    box.y0 = std::min(box.y0, int(std::floor(p.y)));
                    box.x1 = std::max(box.x1, int(std::ceil(p.x)) - 1);
                    box.y1 = std::max(box.y1, int(std::ceil(p.y)) - 1);
                }
        return box;
    }

    std::unique_ptr<Scene> m_scene;
    Color m_savedColor;
};

// Lit red: the model colour under the scene's light.
inline bool isRed(const Rgba& p) { return p.r > p.g + 60 && p.r > p.b + 60; }

// Red pixels inside the search box (the frame's red x axis lies elsewhere).
inline PixelBox redBox(const Pixels& pixels, const PixelBox& search)
{
    PixelBox box{pixels.width, pixels.height, -1, -1};
    for (int y = std::max(search.y0, 0); y <= std::min(search.y1, pixels.height - 1); ++y)
        for (int x = std::max(search.x0, 0); x <= std::min(search.x1, pixels.width - 1); ++x)
            if (isRed(pixels.at(x, y))) {
                box.x0 = std::min(box.x0, x);
                box.y0 = std::min(box.y0, y);
                box.x1 = std::max(box.x1, x);
                box.y1 = std::max(box.y1, y);
            }
    return box.x1 < 0 ? PixelBox{} : box;
}

// A box grown by margin pixels on every side.
inline PixelBox grown(const PixelBox& b, int margin)
{
    return PixelBox{b.x0 - margin, b.y0 - margin, b.x1 + margin, b.y1 + margin};
}

} // namespace graph::test
