/*
 * Gives the project tests a known starting scene and ready-made objects to put in it. SetUp and
 * TearDown clear the scene through the fixture's own project manager, since the singletons outlive
 * a test and would carry models over to the next one. Tests build objects with pillar() and
 * contours(), put them into m_scene, save into m_dir and read the file back through open().
 */
#pragma once
// The project tests' scene: the scene singleton on the test window, emptied
// before and after each test, and the objects a saved scene holds.
#include "graph/GraphGL.h"

#include "testsupport/QGLTestFixture.h"
#include "testsupport/TempDir.h"

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/MeshModel.h"
#include "graph/PickContainer.h"
#include "graph/ProjectManagerImpl.h"
#include "graph/RenderSlcData.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"
#include "graph/Support.h"

#include "qvmesh/Simple3DObject.h"
#include "support/SupportGenerator.h"

#include <memory>
#include <string>

namespace graph::test {

class ProjectTest : public lumitest::GLTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first and its tear-down last, so the scene is cleared while the
        // test window is in place.
        GLTest::SetUp();
        m_scene = Singleton<Scene>::instance();
        m_manager.clearProject();
        m_scene->setViewPort(0, 0, lumitest::kWindowWidth, lumitest::kWindowHeight);
        Singleton<DataCache>::instance()->setSupportParam(support::SupportParam());
        Singleton<DataCache>::instance()->setSupportParam(support::SupportParam());
    }

    void TearDown() override
    {
        m_manager.clearProject();
        m_manager.newProject();
        GLTest::TearDown();
    }

    int open(const std::string& path, ProjectPtr& project, std::string* printed = nullptr);

    static std::shared_ptr<Support> pillar(const ModelPtr& model, const qvmesh::Vector3& top,
                                           int tipType = 2, float ball = 0.8f, float post = 2.0f)
    {
        support::SupportStructureParam p;
        p.tipType = tipType;
        p.tipBallSize = ball;
        p.postSize = post;
        support::SupportStructure s;
        s.data.hasTip = true;
        // A top at (10, 0, 10) gives the points (10, 0, 10), (10, 0, 8) and (10, 0, 0), with the
        // bottom contact at z = 0.5. The data must be complete before the mesh call below reads
        // it.
        s.data.points = {top, top - qvmesh::Vector3(0, 0, 2), qvmesh::Vector3(top.x, top.y, 0)};
        s.data.bottomContacts = {qvmesh::Vector3(top.x, top.y, 0.5f)};
        s.meshes = support::SupportGenerator().getSupportMeshInfo(support::SupportType::Pillar, s.data, p);
        auto sup = std::make_shared<Support>(s, support::SupportType::Pillar, p);
        // Links both ways: the support knows its model, and the model holds it in its list.
        sup->setParentModel(model);
        model->addSupport(sup);
        return sup;
    }

    static std::shared_ptr<SlcModel> contours()
    {
        auto data = std::make_shared<qvmesh::slc_data_t>();
        data->fileName = "rings.slc";
        data->minZ = 0.1f;
        data->layerThickness = 0.05f;
        // Three equal layers, each one closed square whose first point is repeated at the end, so
        // four corners take five points.
        for (int l = 0; l < 3; ++l)
            data->layers.push_back({{{0, 0}, {4, 0}, {4, 4}, {0, 4}, {0, 0}}});
        auto model = std::make_shared<SlcModel>();
        model->setData(std::make_shared<RenderSlcData>(data));
        return model;
    }

    Scene* m_scene = nullptr;
    ProjectManagerImpl m_manager;
    lumitest::TempDir m_dir{"lumiproject"};
};

} // namespace graph::test
