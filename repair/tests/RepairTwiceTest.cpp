// A mesh the repair left closed and consistently oriented goes through a
// second repair unchanged, whatever the shape of its triangles.
#include "MeshChecks.h"
#include "MeshFixtures.h"

#include "qvrepair/RepairModel.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <utility>
#include <vector>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

_s_mesh_data repaired(const _s_mesh_data& in)
{
    _s_mesh_data out;
    testing::internal::CaptureStdout();
    RepairModel model(in);
    const int code = model.repairAuto(out, nullptr, nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(code, 0);
    return out;
}

// The faces as a sorted list, each turned to start at its smallest corner:
// the same triangles with the same turn compare equal in any face order.
std::vector<std::array<uint32_t, 3>> faceSet(const _s_mesh_data& m)
{
    std::vector<std::array<uint32_t, 3>> faces;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        std::array<uint32_t, 3> f = {m.indices[i], m.indices[i + 1], m.indices[i + 2]};
        std::rotate(f.begin(), std::min_element(f.begin(), f.end()), f.end());
        faces.push_back(f);
    }
    std::sort(faces.begin(), faces.end());
    return faces;
}

struct Case {
    std::string name;
    std::function<_s_mesh_data()> make;
    size_t facesAfterFirst;
};

class RepairTwice : public testing::TestWithParam<Case> {};

} // namespace

TEST_P(RepairTwice, SoundAfterTheFirstPassStaysSoundAndTheSame)
{
    const Case& c = GetParam();
    const _s_mesh_data first = repaired(c.make());
    ASSERT_EQ(first.indices.size() / 3, c.facesAfterFirst);
    ASSERT_TRUE(closedAndConsistent(first));
    const _s_mesh_data second = repaired(first);
    EXPECT_TRUE(closedAndConsistent(second));
    EXPECT_EQ(second.vertices, first.vertices);
    EXPECT_EQ(faceSet(second), faceSet(first));
    // The second pass sorts the faces it was given; after that the road
    // gives back exactly what it got.
    const _s_mesh_data third = repaired(second);
    EXPECT_EQ(third.indices, second.indices);
    EXPECT_EQ(third.normals, second.normals);
}

INSTANTIATE_TEST_SUITE_P(
    Meshes, RepairTwice,
    testing::Values(Case{"cube", [] { return makeCube(20.0f); }, 12},
                    Case{"sphere", [] { return makeSphere(24, 48); }, 2 * 48 * 23},
                    // One hole of 30,000 edges, closed by 29,998 long thin faces.
                    Case{"openCone30000", [] { return makeOpenCone(30000); }, 30000 + 29998},
                    // Far from the origin its rim vertices lie so close in
                    // single precision that many long thin fill faces come
                    // out folded by rounding.
                    Case{"openCone60000FarOut", [] { return makeOpenCone(60000, 20.0f, 30.0f, 500.0f); },
                         60000 + 59998},
                    Case{"openCone500", [] { return makeOpenCone(500); }, 500 + 498},
                    // A closed base of slivers fanned from one rim vertex.
                    Case{"fanClosedCone3000", [] { return makeFanClosedCone(3000); }, 3000 + 2998},
                    // Closed and consistent, with one sliver folded over.
                    Case{"boxWithFoldedSliver", [] { return makeBoxWithFoldedSliver(); }, 18}),
    [](const testing::TestParamInfo<Case>& info) { return info.param.name; });

// Beside a fault the repair leaves as it is (a sphere whose upper half faces
// inward), the fill of a far-off finely divided cone, many of whose long thin
// faces come out folded by rounding, still closes the cone.
TEST(RepairLongHole, FillFoldedByRoundingClosesBesideAnotherFault)
{
    _s_mesh_data sphere = makeSphere(12, 24);
    const size_t sphereFaces = sphere.indices.size() / 3;
    for (size_t f = 0; f < sphereFaces / 2; ++f)
        std::swap(sphere.indices[3 * f + 1], sphere.indices[3 * f + 2]);
    _s_mesh_data mesh = makeOpenCone(60000, 20.0f, 30.0f, 500.0f);
    append(mesh, sphere);
    const _s_mesh_data out = repaired(mesh);
    ASSERT_EQ(out.indices.size() / 3, size_t(60000 + 59998) + sphereFaces);
    _s_mesh_data cone;
    cone.vertices = out.vertices;
    for (size_t i = 0; i + 2 < out.indices.size(); i += 3)
        if (out.indices[i] <= 60000 && out.indices[i + 1] <= 60000 && out.indices[i + 2] <= 60000)
            cone.indices.insert(cone.indices.end(), out.indices.begin() + long(i), out.indices.begin() + long(i) + 3);
    EXPECT_TRUE(closedAndConsistent(cone));
}
