#pragma once
// A scene manager made by the factory and initialised on the edit manager
// tests' clean scene, with a support helper.
#include "EditManagerTestSupport.h"

#include <memory>
#include <vector>

#include "graph/DataCache.h"
#include "graph/SceneManagerImpl.h"
#include "graph/Support.h"

namespace edittest {

inline graph::DataCache* cache() { return graph::Singleton<graph::DataCache>::instance(); }

// A vertical support under `model` from `top` straight down to the plate.
inline std::shared_ptr<graph::Support> pillar(const std::shared_ptr<graph::MeshModel>& model,
                                              const qvmesh::Vector3& top)
{
    support::SupportData data;
    data.hasTip = true;
    data.points = {top, qvmesh::Vector3(top.x, top.y, top.z - 2), qvmesh::Vector3(top.x, top.y, 0)};
    auto support = std::make_shared<graph::Support>();
    support->setData(data);
    support->setParentModel(model);
    model->addSupport(support);
    return support;
}

class SceneManagerFixture : public EditManagerFixture {
protected:
    void SetUp() override
    {
        EditManagerFixture::SetUp();
        testing::internal::CaptureStdout();
        m_scenes = m_factory.createSceneManager();
        m_scenes->initialize(120, 68, 150, {});
        m_scenes->setViewport(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        testing::internal::GetCapturedStdout();
    }
    void TearDown() override
    {
        testing::internal::CaptureStdout();
        m_scenes->setRenderMode(graph::RenderMode{0}, true);
        cache()->clearCachedSupport();
        cache()->clearUnattachedSupport();
        cache()->clearCachedHole();
        picks()->clearSupport();
        picks()->setHoverObject(nullptr);
        m_factory.deleteSceneManager(m_scenes);
        testing::internal::GetCapturedStdout();
        EditManagerFixture::TearDown();
    }
    // The window point of a scene point, as the view hands it over.
    qvmesh::Vector2 window(const qvmesh::Vector3& p) const
    {
        const qvmesh::Vector3 w = scene()->sceneToViewport(p);
        return qvmesh::Vector2(w.x, w.y);
    }
    int wx(const qvmesh::Vector3& p) const { return static_cast<int>(window(p).x + 0.5f); }
    int wy(const qvmesh::Vector3& p) const { return static_cast<int>(window(p).y + 0.5f); }

    graph::SceneManager* m_scenes = nullptr;
};

} // namespace edittest
