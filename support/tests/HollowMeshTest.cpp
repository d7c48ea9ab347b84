/*
 * Checks the closed inner surface that hollowing produces, first through SupportGenerator with
 * whole scenes and then on HollowMesh directly with layers built in the test. Shells are judged by
 * helpers: closedAndConsistent looks at the edges, signedVolume at size and facing, and digestOf
 * at the exact bits. Slices are kept in state shared by all generators, so the fixture clears it
 * after each test, and one test covers switching scenes without clearing. The later tests ask for
 * identical output across fixed models and thread counts, and for small gaps to be closed.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <map>
#include <utility>
#include <vector>

#include "TestScenes.h"
#include "qvmesh/Simple3DObject.h"
#include "support/HollowMesh.h"
#include "support/ModelSliceData.h"
#include "support/Singleton.h"
#include "support/SupportGenerator.h"

using qvmesh::Matrix4;
using qvmesh::Mesh;
using qvmesh::Vector3;
using support::ModelInfo;
using support::ShellResult;
using support::SimpleHollowParam;
using support::SupportGenerator;

namespace {

ShellResult shell(const ModelInfo& info, float precision, float thickness,
                  support::ProgressCallback cb = nullptr, void* ctx = nullptr, int from = 0,
                  int to = 100)
{
    // Starts from an empty result that makeInteriorShell fills. The last two arguments bound the
    // progress values that reach the callback.
    ShellResult result;
    SupportGenerator().makeInteriorShell(info, result, SimpleHollowParam{precision, thickness}, cb,
                                         ctx, from, to);
    return result;
}

// Sums a . (b x c) over the faces, six times the volume of the tetrahedra they span with the
// origin. For a closed mesh the sum does not depend on where the origin is; faces looking outward
// give a positive value and faces looking inward a negative one. Doubles keep the many small terms
// from drowning in rounding.
double signedVolume(const Mesh& m)
{
    double v = 0.0;
    const auto& p = m.vertices();
    const auto& idx = m.indices();
    for (std::size_t f = 0; f + 2 < idx.size(); f += 3) {
        const Vector3 &a = p[idx[f]], &b = p[idx[f + 1]], &c = p[idx[f + 2]];
        v += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y)
            - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x)
            + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return v / 6.0;
}

// Every directed edge once, and its reverse once: closed and consistently wound.
bool closedAndConsistent(const Mesh& m)
{
    // Keyed by start and end vertex, so two faces that run a shared edge the same way show up as a
    // count of 2.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto& idx = m.indices();
    for (std::size_t f = 0; f + 2 < idx.size(); f += 3)
        for (int e = 0; e < 3; ++e)
            ++edges[{idx[f + e], idx[f + (e + 1) % 3]}];
    for (const auto& [edge, count] : edges) {
        if (count != 1)
            return false;
        const auto back = edges.find({edge.second, edge.first});
        if (back == edges.end() || back->second != 1)
            return false;
    }
    // A mesh without faces does not pass, so an empty shell cannot be mistaken for a closed one.
    return !edges.empty();
}

// A 20 mm cube standing on z 0, centred on (dx, dy).
ModelInfo cube(float dx = 0.0f, float dy = 0.0f)
{
    return support::test::sceneOf(
        {support::test::boxMesh({-10.0f + dx, -10.0f + dy, 0.0f}, {10.0f + dx, 10.0f + dy, 20.0f})});
}

class HollowTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT too, so slices of one test do not reach the next.
    void TearDown() override { SupportGenerator().clearup(); }
};

} // namespace

TEST_F(HollowTest, CubeGetsABoxShapedCavity)
{
    // The second round moves the cube sideways. The shell comes with the identity matrix, so its
    // vertices must already be in place, and the checks subtract the shift.
    for (const auto& [dx, dy] : {std::pair<float, float>{0, 0}, {5, -3}}) {
        const ShellResult r = shell(cube(dx, dy), 0.2f, 2.0f);
        ASSERT_TRUE(r.first);
        EXPECT_EQ(r.second, Matrix4::identity);
        const Mesh& m = *r.first;
        // Eight corners and 12 triangles: flat walls must come out without extra vertices. A 2 mm
        // wall leaves x and y at 10 - 2 = 8 from the centre and z from 2 to 18, a cavity of 16 *
        // 16 * 16 = 4096.
        ASSERT_EQ(m.vertices().size(), 8u);
        EXPECT_EQ(m.indices().size(), 36u);
        EXPECT_TRUE(m.normals().empty());
        for (const Vector3& v : m.vertices()) {
            EXPECT_FLOAT_EQ(std::fabs(v.x - dx), 8.0f);
            EXPECT_FLOAT_EQ(std::fabs(v.y - dy), 8.0f);
            EXPECT_TRUE(std::fabs(v.z - 2.0f) < 1e-5f || std::fabs(v.z - 18.0f) < 1e-5f) << v.z;
        }
        EXPECT_TRUE(closedAndConsistent(m));
        // Faces look into the cavity: a negative volume.
        EXPECT_NEAR(signedVolume(m), -4096.0, 0.5);
    }
}

TEST_F(HollowTest, SphereShellKeepsTheWall)
{
    auto sphere = qvmesh::Simple3DObject::makeSphere(20.0f, 64, 64);
    // The matrix is written row by row with the shift in the fourth column; it raises the sphere
    // by its radius so that it stands on z 0.
    const Matrix4 up(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 20, 0, 0, 0, 1);
    ModelInfo info;
    info.meshes.push_back(support::test::entryOf(sphere, up));
    info.aabb = info.meshes[0].aabb;
    const ShellResult r = shell(info, 0.2f, 2.0f);
    const Mesh& m = *r.first;
    ASSERT_GT(m.indices().size(), 300u);
    EXPECT_TRUE(closedAndConsistent(m));
    for (const Vector3& v : m.vertices()) {
        // Distance from the sphere's centre. The wall at a vertex may be between 1.75 and 3.25 mm
        // for a nominal 2 mm, so it may come out thicker by more than it may come out thinner.
        const float d = (v - Vector3(0, 0, 20)).length();
        EXPECT_GE(d, 20.0f - 3.25f);
        EXPECT_LE(d, 20.0f - 1.75f);
    }
    // The ideal cavity is a ball of radius 20 - 2 = 18, about 24429 cubic mm. The faceted one must
    // stay below that and above 80 percent of it.
    const double ball = 4.0 / 3.0 * M_PI * 18.0 * 18.0 * 18.0;
    const double cavity = -signedVolume(m);
    EXPECT_GT(cavity, 0.8 * ball);
    EXPECT_LT(cavity, ball);
}

TEST_F(HollowTest, PlateTooThinForACavity)
{
    // Two walls of 2 mm need 4 mm and the plate has 3, so nothing remains inside. The caller still
    // gets a mesh, one without faces.
    const ModelInfo plate = support::test::sceneOf(
        {support::test::boxMesh({-10.0f, -10.0f, 0.0f}, {10.0f, 10.0f, 3.0f})});
    const ShellResult r = shell(plate, 0.2f, 2.0f);
    ASSERT_TRUE(r.first);
    EXPECT_TRUE(r.first->indices().empty());
}

TEST_F(HollowTest, BadParametersAreRefused)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // Zero, NaN and infinity must be refused, and so must finite values that are far too large.
    // NaN makes every ordered comparison false, so a range check has to accept what is inside
    // rather than reject what is outside.
    const std::pair<float, float> bad[] = {{0.0f, 2.0f}, {0.2f, nan}, {0.2f, 0.0f},
                                           {std::numeric_limits<float>::infinity(), 2.0f},
                                           {0.2f, 1e30f}, {5000.0f, 2.0f}};
    for (const auto& [precision, wall] : bad) {
        // Output is captured anew for each pair; reading it back ends the capture, which has to
        // happen before the next one begins.
        testing::internal::CaptureStdout();
        const ShellResult r = shell(cube(), precision, wall);
        EXPECT_EQ(testing::internal::GetCapturedStdout(), "hollow parameters out of range\n");
        // A refusal still yields a valid pointer to an empty mesh and the identity matrix, so
        // callers can use the result without a null check.
        ASSERT_TRUE(r.first);
        EXPECT_TRUE(r.first->vertices().empty());
        EXPECT_EQ(r.second, Matrix4::identity);
    }
}

TEST_F(HollowTest, SceneOutOfRangeGivesAnEmptyMesh)
{
    testing::internal::CaptureStdout();
    // The parameters are good here and the cube's position 300 mm off centre is what gets refused,
    // hence the other message with the same kind of empty result.
    const ShellResult r = shell(cube(300.0f, 0.0f), 0.2f, 2.0f);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "support scene out of range\n");
    ASSERT_TRUE(r.first);
    EXPECT_TRUE(r.first->vertices().empty());
    EXPECT_EQ(r.second, Matrix4::identity);
}

TEST_F(HollowTest, ProgressStaysInItsRangeAndNeverFalls)
{
    std::vector<int> seen;
    // Captures nothing, so it converts to a plain function pointer; the vector travels through the
    // context argument.
    auto cb = [](int p, void* ctx) { static_cast<std::vector<int>*>(ctx)->push_back(p); };
    shell(cube(), 0.2f, 2.0f, cb, &seen, 30, 60);
    ASSERT_FALSE(seen.empty());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_GE(seen[i], 30);
        EXPECT_LE(seen[i], 60);
        if (i > 0) {
            EXPECT_GE(seen[i], seen[i - 1]) << i;
        }
    }
}

TEST_F(HollowTest, LayerCacheIsNotLeftOnTheShellsSlice)
{
    // A scene prepared for supports, a shell of another model without
    // clearup, then the first scene again: the same layers as before.
    const ModelInfo bar = support::test::barScene();
    const support::SupportParam param = support::test::callerParam();
    SupportGenerator gen;
    ASSERT_EQ(gen.prepareForSupport(bar, param, nullptr, nullptr), 0);
    // The slices are one instance shared by all generators, so the shell call below works on the
    // same object although it creates its own SupportGenerator.
    support::ModelSliceData* slices = support::Singleton<support::ModelSliceData>::instance();
    // Must be a copy: a reference would follow the shared data as it is rebuilt, and the
    // comparison below would set the layers against themselves.
    const auto before = slices->sliceData().layers;
    shell(cube(), 0.2f, 2.0f);
    ASSERT_EQ(gen.prepareForSupport(bar, param, nullptr, nullptr), 0);
    const auto& after = slices->sliceData().layers;
    ASSERT_EQ(after.size(), before.size());
    for (std::size_t i = 0; i < after.size(); ++i) {
        ASSERT_EQ(after[i].models.size(), before[i].models.size()) << i;
        for (std::size_t k = 0; k < after[i].models.size(); ++k)
            EXPECT_EQ(after[i].models[k].polygons, before[i].models[k].polygons) << i;
    }
}

namespace {

// FNV-1a over the shell's vertex bits and indices, in order.
uint64_t digestOf(const Mesh& m)
{
    // Vertex and index counts go in first, so the digest also depends on where the vertex data
    // ends and the indices begin.
    uint64_t h = 1469598103934665603ull;
    auto add = [&h](uint32_t word) {
        // Takes the bytes lowest first by shifting, so the digest does not depend on the byte
        // order of the machine.
        for (int b = 0; b < 4; ++b) {
            h ^= (word >> (8 * b)) & 0xffu;
            h *= 1099511628211ull;
        }
    };
    add(uint32_t(m.vertices().size()));
    add(uint32_t(m.indices().size()));
    for (const Vector3& v : m.vertices())
        for (float f : {v.x, v.y, v.z}) {
            // Hashes the bit pattern, not the value: 0.0 and -0.0 compare equal as floats but give
            // different digests.
            uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            add(bits);
        }
    for (uint32_t i : m.indices())
        add(i);
    return h;
}

// A torus whose tube swells and narrows, tilted: curved both ways, with
// regions that split and merge from layer to layer.
std::shared_ptr<Mesh> bumpyTorus()
{
    auto mesh = qvmesh::Simple3DObject::makeTorus(15.0f, 6.0f, 48, 96);
    const float tilt = 0.6f;
    for (Vector3& p : mesh->vertices()) {
        // theta runs around the main ring, and centre is the point of the tube's core circle at
        // that angle. The offset d from it is then scaled without moving the core.
        const float theta = std::atan2(p.y, p.x);
        const Vector3 centre(15.0f * std::cos(theta), 15.0f * std::sin(theta), 0.0f);
        const Vector3 d = p - centre;
        // The angle around the tube, taken from the height and the outward part of d.
        const float phi = std::atan2(d.z, d.x * std::cos(theta) + d.y * std::sin(theta));
        // The factor stays between 0.75 and 1.25, so the 6 mm tube varies from 4.5 to 7.5 mm.
        const Vector3 q = centre + d * (1.0f + 0.25f * std::sin(3 * theta) * std::cos(2 * phi));
        // Turns the ring by 0.6 radians about the x axis and lifts it by 20 mm. The lowest point
        // is at most 15 * sin(0.6) + 7.5, about 16 mm, below the centre, so the model stays above
        // z 0.
        p = Vector3(q.x, q.y * std::cos(tilt) - q.z * std::sin(tilt),
                    q.y * std::sin(tilt) + q.z * std::cos(tilt) + 20.0f);
    }
    return mesh;
}

} // namespace

// Shells of fixed models taken from the code before its speed-up: any change
// of the hollowing that alters a shell by a single bit shows here.
TEST_F(HollowTest, ShellsOfFixedModelsStayBitForBit)
{
    const Matrix4 up(1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 20, 0, 0, 0, 1);
    const struct {
        const char* name;
        std::shared_ptr<Mesh> mesh;
        Matrix4 matrix;
        float precision, thickness;
        uint64_t digest;
    } cases[] = {
        {"sphere", qvmesh::Simple3DObject::makeSphere(20.0f, 200, 100), up, 0.1f, 2.0f, 14719579831559327818ull},
        {"bumpy torus", bumpyTorus(), Matrix4::identity, 0.2f, 1.5f, 7978671017484561473ull},
        {"cube", cube(3.0f, 4.0f).meshes[0].mesh, Matrix4::identity, 0.05f, 2.5f, 4755033510920820175ull},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ModelInfo info;
        info.meshes.push_back(support::test::entryOf(c.mesh, c.matrix));
        info.aabb = info.meshes[0].aabb;
        const ShellResult r = shell(info, c.precision, c.thickness);
        ASSERT_TRUE(r.first);
        EXPECT_GT(r.first->indices().size(), 0u);
        // On a mismatch the added text shows the new digest in hexadecimal, while the table holds
        // decimal numbers.
        EXPECT_EQ(digestOf(*r.first), c.digest) << std::hex << digestOf(*r.first);
        // The fixture clears up only once the whole test has ended, so the loop does it between
        // models.
        SupportGenerator().clearup();
    }
}

// The per-layer steps run on worker threads; any count gives the same shell.
TEST_F(HollowTest, EveryThreadCountGivesTheSameShell)
{
    // Layers 0.2 mm apart of a lumpy ball, radius 10 mm, in 1e-4 mm units,
    // with a second lobe that joins it halfway up.
    auto layers = [] {
        support::HollowData data;
        const int n = 100;
        data.layers.resize(n);
        for (int f = 0; f < n; ++f) {
            // Height of the middle of layer f measured from the ball's centre, from -9.9 to 9.9
            // mm, so even the end layers have a radius above zero.
            const double z = 0.2 * (f + 0.5) - 10.0;
            const double r = std::sqrt(std::max(0.0, 100.0 - z * z));
            auto ring = [&](double cx, double radius) {
                support::Path path;
                for (int k = 0; k < 180; ++k) {
                    const double a = 2.0 * M_PI * k / 180.0;
                    // Five bumps of 15 percent whose phase moves by 0.1 radians per layer, so
                    // neighbouring contours never quite line up.
                    const double rr = radius * (1.0 + 0.15 * std::sin(5.0 * a + 0.1 * f));
                    path.emplace_back(ClipperLib::cInt(std::llround((cx + rr * std::cos(a)) * 1e4)),
                                      ClipperLib::cInt(std::llround(rr * std::sin(a) * 1e4)));
                }
                return path;
            };
            support::Paths rings{ring(0.0, r)};
            // From layer 51 on a second ring is added. There r is about 10, so a ring of radius 6
            // centred at x 9 overlaps the first; the union merges them before split forms the
            // parts.
            if (f > n / 2)
                rings.push_back(ring(9.0, 0.6 * r));
            support::Paths joined;
            support::Polygon::union_(rings, joined);
            std::vector<support::Paths> parts;
            support::Polygon::split(joined, parts);
            for (support::Paths& p : parts) {
                support::HollowPart part;
                // The box has to be taken before the polygons are moved out of p on the next line.
                part.aabb = support::Polygon::aabb(p);
                part.polys = std::move(p);
                data.layers[f].parts.push_back(std::move(part));
            }
        }
        return data;
    };
    auto shellWith = [&](int threads) {
        // Builds the layers afresh for every run, so no run can see data that an earlier one
        // changed.
        support::HollowData data = layers();
        support::HollowParam param{0.2f, 2.0f, 0.2f, 0.05f, 0.2f, threads};
        Mesh mesh;
        support::HollowMesh().makeInteriorShell(data, mesh, param);
        return mesh;
    };
    const Mesh one = shellWith(1);
    ASSERT_GT(one.indices().size(), 1000u);
    EXPECT_TRUE(closedAndConsistent(one));
    for (int threads : {2, 3, 8}) {
        SCOPED_TRACE(threads);
        const Mesh many = shellWith(threads);
        // Compares the order of vertices as well as their values: results must be merged in a
        // fixed order, not in the order in which workers finish.
        EXPECT_EQ(many.vertices(), one.vertices());
        EXPECT_EQ(many.indices(), one.indices());
    }
}

// A crossing put a hair beside a ring vertex can leave a sliver of the shell
// open; such gaps are fanned shut, a closed shell is left as it is.
TEST_F(HollowTest, SmallGapsOfTheShellAreClosed)
{
    // An octahedron: 6 vertices, 8 faces, outward.
    Mesh m;
    m.vertices() = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    m.indices() = {0, 2, 4, 2, 1, 4, 1, 3, 4, 3, 0, 4, 2, 0, 5, 1, 2, 5, 3, 1, 5, 0, 3, 5};
    ASSERT_TRUE(closedAndConsistent(m));
    const std::vector<uint32_t> whole = m.indices();
    support::HollowMesh::closeGaps(m.indices(), 0);
    EXPECT_EQ(m.indices(), whole);

    // One face missing, then two neighbouring ones (a rim of four edges).
    for (std::size_t missing : {1u, 2u}) {
        SCOPED_TRACE(missing);
        // Starts again from the full list each round and leaves out the first one or two faces.
        // Those two share the edge 2-4, so together they leave a single rim through 0, 2, 1 and 4.
        m.indices().assign(whole.begin() + 3 * missing, whole.end());
        ASSERT_FALSE(closedAndConsistent(m));
        support::HollowMesh::closeGaps(m.indices(), 0);
        EXPECT_TRUE(closedAndConsistent(m));
        if (missing == 1) {
            // A rim of three edges can be filled in one way only, which brings back the full
            // volume of 4/3.
            EXPECT_NEAR(signedVolume(m), 4.0 / 3.0, 1e-6);
        } else { // the rim is no plane: its fan takes one of the two diagonals
            // The diagonal 2-4 restores 4/3. The diagonal 0-1 cuts off a tetrahedron of volume 1/3
            // and leaves 1, still above the limit.
            EXPECT_GT(signedVolume(m), 0.9);
        }
    }

    // A rim longer than a sliver's is a real opening and stays.
    Mesh disc;
    disc.vertices().push_back({0, 0, 0});
    // Forty points at steps of 0.157 radians go almost exactly once around the circle. Fanned from
    // the centre with the last triangle wrapping back to point 1, they leave one open rim of 40
    // edges, which must not be filled.
    for (int k = 0; k < 40; ++k)
        disc.vertices().push_back({std::cos(k * 0.157f), std::sin(k * 0.157f), 0});
    for (uint32_t k = 1; k <= 40; ++k)
        disc.indices().insert(disc.indices().end(), {0, k, k % 40 + 1});
    const std::vector<uint32_t> open = disc.indices();
    support::HollowMesh::closeGaps(disc.indices(), 0);
    EXPECT_EQ(disc.indices(), open);
}
