// Hole splitting when the boolean kit was never bound: a process of its own,
// since the kit binding is process-wide.
#include "EditFixture.h"

#include "graph/HoleStructure.h"

using namespace edittest;
using namespace graph;

namespace {

using EditNoKitTest = EditManagerTest;

TEST_F(EditNoKitTest, EveryModelWithHolesFailsWithThree)
{
    EXPECT_FALSE(m_edit.initialize("/nonexistent/libivmodule.so"));
    auto model = cube(20.0f);
    scene()->addModel(model);
    HoleParam p;
    p.size = 4.0f;
    p.depth = 5.0f;
    auto hole = std::make_shared<HoleStructure>(qvmesh::Vector3(0, 0, 20), qvmesh::Vector3(0, 0, 1), p);
    hole->setParentModel(model);
    model->addHole(hole);
    auto plain = cube(10.0f, {30, 0, 0});
    ModelPtrsList out;
    EXPECT_EQ(m_edit.splitModelHoles({plain, model}, out, true, nullptr, nullptr), 3);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0], ModelPtrs{plain});
    EXPECT_TRUE(out[1].empty());
}

} // namespace
