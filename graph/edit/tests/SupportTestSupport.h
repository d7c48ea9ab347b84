/*
 * Builds supports from bare path points, returns the shared edit cache to its initial values, and
 * takes pictures of models and supports that can be compared bit by bit. A test takes one picture
 * before an edit and another after it, then passes them to expectSame following each undo or redo.
 * The pictures copy values but keep pointers to the objects, so a restored look-alike does not
 * pass for the original. SupportEditTest wraps each test in a cache reset, before and after,
 * because the cache is a singleton shared by them all.
 */
#pragma once
// Shared set-up of the support-editing tests: supports made from path points,
// a clean edit cache, and pictures of supports and models for exact
// comparisons before and after undo and redo.
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "EditTestSupport.h"
#include "graph/DataCache.h"
#include "graph/Model.h"
#include "graph/Support.h"

namespace edittest {

inline graph::DataCache* dataCache()
{
    return graph::Singleton<graph::DataCache>::instance();
}

// The cache as a new process has it.
inline void resetCache()
{
    // A second cache, used only to read the initial parameters from, so that the defaults are not
    // written down again here.
    graph::DataCache fresh;
    graph::DataCache* c = dataCache();
    c->clearCachedSupport();
    c->clearUnattachedSupport();
    c->setSceneModels({});
    c->setPreviousSupportParam(fresh.previousSupportParam());
    c->setSupportParam(fresh.currentSupportParam());
    // Set once more after setSupportParam, so that the previous parameters end up at their initial
    // values whatever that call does to them.
    c->setPreviousSupportParam(fresh.previousSupportParam());
}

// A support along the given points (top first), hung on the model and
// attached to it when attach is set.
inline graph::SupportPtr pillar(const std::vector<qvmesh::Vector3>& points, const graph::ModelPtr& model,
                                bool attach = true,
                                support::SupportStructureType type = support::SupportStructureType::Pillar)
{
    support::SupportData data;
    // Every support made here claims a tip, whatever its type or number of points, links included.
    data.hasTip = true;
    data.points = points;
    auto s = std::make_shared<graph::Support>();
    s->setData(data);
    s->setSupportType(type);
    // Without a model the attach flag has no effect and no parent is set. With a model but attach
    // false, the support knows its parent while the parent's list does not contain it.
    if (model) {
        s->setParentModel(model);
        if (attach)
            model->addSupport(s);
    }
    return s;
}

template <class T>
bool sameBits(const T& a, const T& b)
{
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}

// What one support looks like to the user and to project files.
struct SupportPicture {
    graph::SupportPtr support;
    graph::ModelPtr parent;
    std::vector<qvmesh::Vector3> points;
    qvmesh::Matrix4 transform;
    support::SupportStructureParam param;
    int structureType = 0;
    std::vector<graph::AdheringInfo> adherings;
    std::vector<graph::SupportConnection> connections;
};

// The first four lists share the model index: entry i of transforms, boxes and lists belongs to
// models[i].
struct ScenePicture {
    std::vector<graph::ModelPtr> models;
    std::vector<qvmesh::Matrix4> transforms;
    std::vector<qvmesh::AABB> boxes;
    std::vector<graph::SupportPtrs> lists; // each model's support list, in order
    std::vector<SupportPicture> supports;  // every support of every list, then the unattached
    graph::SupportPtrs unattached;
};

inline SupportPicture pictureOf(const graph::SupportPtr& s)
{
    SupportPicture p;
    p.support = s;
    p.parent = s->parentModel();
    p.points = s->data().points;
    p.transform = s->transformMatrix();
    p.param = s->param();
    p.structureType = static_cast<int>(s->supportType());
    p.adherings = s->getAdherings();
    p.connections = s->connections();
    return p;
}

inline ScenePicture pictureOf(const graph::ModelPtrs& models)
{
    ScenePicture p;
    p.models = models;
    for (const graph::ModelPtr& m : models) {
        p.transforms.push_back(m->transformMatrix());
        p.boxes.push_back(m->aabb());
        p.lists.push_back(m->supports());
        for (const graph::SupportPtr& s : m->supports())
            p.supports.push_back(pictureOf(s));
    }
    // Unattached supports are included whichever models were asked for, so a column left behind
    // makes two pictures differ.
    p.unattached = dataCache()->unattachedSupports();
    for (const graph::SupportPtr& s : p.unattached)
        p.supports.push_back(pictureOf(s));
    return p;
}

// A failed ASSERT leaves only this function, and the calling test runs on. The size checks come
// before the loops because these index both pictures with the same counter.
inline void expectSame(const ScenePicture& a, const ScenePicture& b, const std::string& when)
{
    SCOPED_TRACE(when);
    ASSERT_EQ(a.models.size(), b.models.size());
    for (size_t i = 0; i < a.models.size(); ++i) {
        EXPECT_TRUE(sameBits(a.transforms[i], b.transforms[i])) << "model " << i;
        EXPECT_TRUE(sameBits(a.boxes[i], b.boxes[i])) << "model " << i;
        // Compares order as well as content: undo has to put a support back at its old position in
        // the list.
        EXPECT_EQ(a.lists[i], b.lists[i]) << "support list of model " << i;
    }
    EXPECT_EQ(a.unattached, b.unattached);
    ASSERT_EQ(a.supports.size(), b.supports.size());
    for (size_t i = 0; i < a.supports.size(); ++i) {
        const SupportPicture& x = a.supports[i];
        const SupportPicture& y = b.supports[i];
        SCOPED_TRACE("support " + std::to_string(i));
        EXPECT_EQ(x.support, y.support);
        EXPECT_EQ(x.parent, y.parent);
        ASSERT_EQ(x.points.size(), y.points.size());
        for (size_t k = 0; k < x.points.size(); ++k)
            EXPECT_TRUE(sameBits(x.points[k], y.points[k])) << "point " << k;
        EXPECT_TRUE(sameBits(x.transform, y.transform));
        EXPECT_TRUE(sameBits(x.param, y.param));
        EXPECT_EQ(x.structureType, y.structureType);
        ASSERT_EQ(x.adherings.size(), y.adherings.size());
        for (size_t k = 0; k < x.adherings.size(); ++k) {
            EXPECT_EQ(x.adherings[k].other, y.adherings[k].other);
            EXPECT_EQ(x.adherings[k].bottomEnd, y.adherings[k].bottomEnd);
            EXPECT_TRUE(sameBits(x.adherings[k].point, y.adherings[k].point));
        }
        ASSERT_EQ(x.connections.size(), y.connections.size());
        for (size_t k = 0; k < x.connections.size(); ++k) {
            EXPECT_EQ(x.connections[k].other, y.connections[k].other);
            EXPECT_EQ(x.connections[k].carried, y.connections[k].carried);
        }
    }
}

// The command tests in support editing with a clean cache.
class SupportEditTest : public EditTest {
protected:
    // The cache is reset only after the base set-up, and render mode 2 comes last, since removal
    // and parameter updates are refused in mode 0.
    void SetUp() override
    {
        EditTest::SetUp();
        resetCache();
        scene()->setRenderMode(graph::RenderMode{2}, true);
    }
    void TearDown() override
    {
        // Hides what the clean-up prints. A test must have closed its own capture by now, as a
        // second one cannot be opened on top of it.
        testing::internal::CaptureStdout();
        commands()->clearAllCommand();
        scene()->setRenderMode(graph::RenderMode{0}, true);
        resetCache();
        testing::internal::GetCapturedStdout();
        EditTest::TearDown();
    }
};

} // namespace edittest
