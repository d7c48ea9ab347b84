#include <gtest/gtest.h>

#include <memory>

#include "TestModel.h"
#include "graph/PickContainer.h"

using graph::PickContainer;

namespace {

std::shared_ptr<TestModel> model()
{
    return std::make_shared<TestModel>();
}

} // namespace

TEST(PickContainer, SingleModeReplacesSelection)
{
    PickContainer pick;
    auto a = model(), b = model();
    pick.addModel(a);
    pick.addModel(b);
    ASSERT_EQ(pick.getModel().size(), 1u);
    EXPECT_EQ(pick.getModel()[0], b);
    EXPECT_FALSE(a->isPicked());
    EXPECT_TRUE(b->isPicked());
    b->calls.clear();
    pick.addModel(b);
    EXPECT_EQ(pick.getModel().size(), 1u);
    EXPECT_TRUE(b->isPicked());
    EXPECT_TRUE(b->calls.empty());
    pick.addModel(nullptr);
    EXPECT_EQ(pick.getModel().size(), 1u);
}

TEST(PickContainer, ToggleAndAddModes)
{
    struct Case {
        graph::PickMode mode;
        bool stillPicked;
    };
    for (const Case& c : {Case{graph::PICK_TOGGLE, false}, Case{graph::PICK_ADD, true}}) {
        PickContainer pick;
        auto a = model(), b = model();
        pick.addModel(a);
        pick.setPickMode(c.mode);
        pick.addModel(b);
        EXPECT_EQ(pick.getModel().size(), 2u);
        pick.addModel(a);
        EXPECT_EQ(a->isPicked(), c.stillPicked);
        EXPECT_EQ(pick.getModel().size(), c.stillPicked ? 2u : 1u);
        EXPECT_TRUE(b->isPicked());
    }
}

TEST(PickContainer, RemoveClearAndBox)
{
    PickContainer pick;
    pick.setPickMode(graph::PICK_ADD);
    auto a = model(), b = model();
    b->translate(qvmesh::Vector3(10, 0, 0), false);
    pick.addModel(a);
    pick.addModel(b);
    const qvmesh::AABB box = pick.getModelAABB();
    EXPECT_EQ(box.min, qvmesh::Vector3(-1, -1, -1));
    EXPECT_EQ(box.max, qvmesh::Vector3(11, 1, 1));
    pick.removeModel(a);
    EXPECT_FALSE(a->isPicked());
    pick.removeModel(a); // not picked: nothing
    EXPECT_EQ(pick.getModel().size(), 1u);
    pick.clearModel();
    EXPECT_FALSE(b->isPicked());
    EXPECT_TRUE(pick.getModel().empty());
    // No picked model: the empty box.
    EXPECT_EQ(pick.getModelAABB().min.x, graph::FLOAT_MAX);
}

TEST(PickContainer, HoverSendsOneChange)
{
    PickContainer pick;
    auto a = model(), b = model();
    pick.setHoverObject(a);
    pick.setHoverObject(a);
    EXPECT_TRUE(a->isHovered());
    EXPECT_EQ(a->calls.size(), 1u);
    pick.setHoverObject(b);
    EXPECT_FALSE(a->isHovered());
    EXPECT_TRUE(b->isHovered());
    pick.setHoverObject(nullptr);
    EXPECT_FALSE(b->isHovered());
    EXPECT_EQ(pick.hoverObject(), nullptr);
}

TEST(PickContainer, ResetKeepsStatusBits)
{
    PickContainer pick;
    auto a = model(), h = model();
    pick.addModel(a);
    pick.setHoverObject(h);
    pick.reset();
    EXPECT_TRUE(pick.getModel().empty());
    EXPECT_EQ(pick.hoverObject(), nullptr);
    EXPECT_TRUE(pick.getSupport().empty());
    EXPECT_TRUE(a->isPicked());
    EXPECT_TRUE(h->isHovered());
    EXPECT_EQ(pick.getPickMode(), graph::PICK_SINGLE);
}
