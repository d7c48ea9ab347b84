// The stand-in kit through its own object interface.
#include "IvKit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

namespace {

// Builds small triangle meshes, feeds them through the two source channels of a processor obtained
// from ivCreateBoolean, and checks the volume of the result or the refusal and its log line. A
// Soup holds flat x, y, z triples and triangles that index them; box makes one, unwelded rewrites
// it, fill copies it into a source object and volume measures what comes out. The fixture gives
// each test a fresh processor. Sources must be loaded before Process, and the result object
// belongs to the processor, so it is read before the next Process or Reset.
struct Soup
{
    std::vector<float> points;
    std::vector<std::array<uint32_t, 3>> triangles;
};

// Axis-aligned box from lo to hi, outward-facing triangles.
Soup box(float x0, float y0, float z0, float x1, float y1, float z1)
{
    Soup s;
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: bit 0 for x, bit 1 for y, bit 2 for z. Corner 5 (binary
        // 101) is therefore (x1, y0, z1).
        s.points.push_back(i & 1 ? x1 : x0);
        s.points.push_back(i & 2 ? y1 : y0);
        s.points.push_back(i & 4 ? z1 : z0);
    }
    // Two triangles per side, in the order z0, z1, y0, y1, x0, x1. Tests below edit the first and
    // last entries, so the order matters as well as the winding.
    s.triangles = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                   {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    return s;
}

// The same triangles, each with its own copy of its corners.
Soup unwelded(const Soup& in)
{
    Soup s;
    for (const auto& t : in.triangles) {
        std::array<uint32_t, 3> copy{};
        for (int k = 0; k < 3; ++k) {
            // The index is taken before the coordinates are appended, so it names the point about
            // to be added. A box of 12 triangles ends up with 36 points.
            copy[k] = uint32_t(s.points.size() / 3);
            for (int c = 0; c < 3; ++c)
                s.points.push_back(in.points[3 * t[k] + c]);
        }
        s.triangles.push_back(copy);
    }
    return s;
}

// SetPoints replaces the old points and SetNumFaces drops the old faces, so the same object can be
// filled again. A null object, as from a refused AddSource, gives false.
bool fill(ivkit::IIvObject* object, const Soup& s)
{
    if (!object || !object->SetPoints(s.points.data(), uint32_t(s.points.size() / 3)) ||
        !object->SetNumFaces(uint32_t(s.triangles.size())))
        return false;
    for (const auto& t : s.triangles)
        if (!object->NewFace(3, t.data()))
            return false;
    return true;
}

// Signed volume of a kit object (faces fanned from their first corner).
double volume(const ivkit::IIvObject& object)
{
    const float* p = nullptr;
    uint32_t count = 0;
    EXPECT_TRUE(object.GetPoints(&p, &count));
    double sum = 0;
    for (uint32_t f = 0; f < object.GetNumFaces(); ++f) {
        ivkit::IvFace face;
        EXPECT_TRUE(object.GetFace(f, &face));
        // A face of four corners yields the triangles (0, 1, 2) and (0, 2, 3).
        for (uint32_t k = 1; k + 1 < face.count; ++k) {
            const float* a = p + 3 * face.corners[0];
            const float* b = p + 3 * face.corners[k];
            const float* c = p + 3 * face.corners[k + 1];
            // Each term is six times the signed volume of the tetrahedron from the origin to the
            // triangle. For a box from 0 to 2 the three sides through the origin add nothing and
            // the other three add 16 each: 48 / 6 = 8.
            sum += a[0] * (double(b[1]) * c[2] - double(b[2]) * c[1]) +
                   a[1] * (double(b[2]) * c[0] - double(b[0]) * c[2]) +
                   a[2] * (double(b[0]) * c[1] - double(b[1]) * c[0]);
        }
    }
    return sum / 6.0;
}

class Kit : public ::testing::Test
{
protected:
    void SetUp() override { m_kit = ivCreateBoolean(); ASSERT_NE(m_kit, nullptr); }
    void TearDown() override { m_kit->Destroy(); }

    // Passing null asks for the kit's own channel object. Loading again overwrites both channels,
    // so loops need no Reset in between.
    bool load(const Soup& a, const Soup& b)
    {
        return fill(m_kit->AddSource(0, nullptr), a) && fill(m_kit->AddSource(1, nullptr), b);
    }

    ivkit::IIvBoolean* m_kit = nullptr;
};

TEST_F(Kit, OperationsOnOverlappingBoxesGiveTheirVolumes)
{
    // Each box has volume 8 and they share the unit cube from 1 to 2, hence 8 + 8 - 1 = 15, 1, and
    // 8 - 1 = 7.
    const Soup a = box(0, 0, 0, 2, 2, 2), b = box(1, 1, 1, 3, 3, 3);
    const struct { int mode; double volume; } cases[] = {
        {ivkit::IV_UNION, 15}, {ivkit::IV_INTERSECTION, 1}, {ivkit::IV_DIFFERENCE, 7}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.mode);
        ASSERT_TRUE(load(a, b));
        ASSERT_TRUE(m_kit->Process(c.mode, 4));
        ivkit::IIvObject* result = m_kit->GetResult();
        ASSERT_NE(result, nullptr);
        EXPECT_NEAR(volume(*result), c.volume, 1e-4);
    }
}

TEST_F(Kit, AcceptsTrianglesThatCarryTheirOwnCorners)
{
    // Unless equal points are merged first, every edge here has one face only and the mesh counts
    // as open.
    ASSERT_TRUE(load(unwelded(box(0, 0, 0, 2, 2, 2)), unwelded(box(1, 1, 1, 3, 3, 3))));
    ASSERT_TRUE(m_kit->Process(ivkit::IV_DIFFERENCE, 4));
    EXPECT_NEAR(volume(*m_kit->GetResult()), 7, 1e-4);
}

TEST_F(Kit, AcceptsZeroAreaSlivers)
{
    // The bottom triangle (0, 2, 1) split at the middle m of its edge 1-0,
    // closed by the sliver (m, 1, 0) whose corners lie on one line.
    Soup slivered = box(0, 0, 0, 2, 2, 2);
    slivered.points.insert(slivered.points.end(), {1, 0, 0});
    // The edits below rely on this being the first triangle that box emits.
    ASSERT_EQ(slivered.triangles[0], (std::array<uint32_t, 3>{0, 2, 1}));
    slivered.triangles[0] = {2, 1, 8};
    slivered.triangles.push_back({2, 8, 0});
    slivered.triangles.push_back({8, 1, 0});
    // Each channel is converted by its own call, so both are tried.
    for (int channel = 0; channel < 2; ++channel) {
        SCOPED_TRACE(channel);
        const Soup other = box(1, 1, 1, 3, 3, 3);
        ASSERT_TRUE(load(channel == 0 ? slivered : other, channel == 0 ? other : slivered));
        ASSERT_TRUE(m_kit->Process(ivkit::IV_UNION, 4));
        EXPECT_NEAR(volume(*m_kit->GetResult()), 15, 1e-4);
    }
}

TEST_F(Kit, EmptyOperand)
{
    const Soup a = box(0, 0, 0, 2, 2, 2);
    const struct { int mode; bool emptyFirst; double volume; } cases[] = {
        {ivkit::IV_UNION, false, 8}, {ivkit::IV_UNION, true, 8},
        {ivkit::IV_INTERSECTION, false, 0}, {ivkit::IV_DIFFERENCE, false, 8},
        {ivkit::IV_DIFFERENCE, true, 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.emptyFirst);
        // Without this the box from an earlier case would stay in the channel that is meant to be
        // empty.
        m_kit->Reset();
        ASSERT_TRUE(fill(m_kit->AddSource(c.emptyFirst ? 1 : 0, nullptr), a));
        ASSERT_TRUE(m_kit->Process(c.mode, 4));
        // An empty answer is still a success: the result object exists, has no faces and measures
        // 0.
        EXPECT_NEAR(volume(*m_kit->GetResult()), c.volume, 1e-6);
    }
}

TEST_F(Kit, RefusesInputsThatDoNotBoundAVolume)
{
    const Soup good = box(1, 1, 1, 3, 3, 3);
    Soup open = box(0, 0, 0, 2, 2, 2);
    // Drops (3, 7, 5), which leaves three edges with a single face.
    open.triangles.pop_back();
    Soup insideOut = box(0, 0, 0, 2, 2, 2);
    // Reversing every triangle keeps the edges paired, so the mesh stays closed and only its
    // orientation is wrong.
    for (auto& t : insideOut.triangles)
        std::swap(t[1], t[2]);
    Soup badIndex = box(0, 0, 0, 2, 2, 2);
    // The box has points 0 to 7, so 8 is the first index out of range.
    badIndex.triangles[0][2] = 8;
    Soup notFinite = box(0, 0, 0, 2, 2, 2);
    notFinite.points[0] = std::numeric_limits<float>::quiet_NaN();
    Soup selfCrossing = box(0, 0, 0, 2, 2, 2);
    const Soup second = box(1, 1, 1, 3, 3, 3); // two overlapping shells in one mesh
    for (const auto& t : second.triangles)
        selfCrossing.triangles.push_back({t[0] + 8, t[1] + 8, t[2] + 8});
    selfCrossing.points.insert(selfCrossing.points.end(), second.points.begin(), second.points.end());

    // Every refusal leaves one line in the log that names its cause.
    const struct { const char* name; Soup soup; const char* cause; } cases[] = {
        {"open", open, "the mesh is open"},
        {"inside out", insideOut, "the mesh is turned inside out"},
        {"index out of range", badIndex, "a face names a point that does not exist"},
        {"not finite", notFinite, "a point is not a finite number"},
        {"self-intersecting", selfCrossing, "intersects itself where the two meshes meet"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        for (int channel = 0; channel < 2; ++channel) {
            ASSERT_TRUE(load(channel == 0 ? c.soup : good, channel == 0 ? good : c.soup));
            // Capture starts after loading, so only what Process prints is counted.
            testing::internal::CaptureStderr();
            EXPECT_FALSE(m_kit->Process(ivkit::IV_UNION, 4));
            const std::string log = testing::internal::GetCapturedStderr();
            EXPECT_EQ(m_kit->GetResult(), nullptr);
            EXPECT_EQ(log.rfind("ivmodule: boolean refused: ", 0), 0u) << log;
            EXPECT_NE(log.find(c.cause), std::string::npos) << log;
            EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
        }
    }
}

TEST_F(Kit, ASelfCrossingFarFromTheOtherMeshIsNoHindrance)
{
    // Two bars crossing like a plus sign, far from where the boxes meet: a
    // fault like the folded slivers a large hollowed model can carry.
    Soup faulty = box(0, 0, 0, 2, 2, 2);
    // The bars have volumes 4 and 1 * 5 * 0.5 = 2.5. The signed sum counts their shared part
    // twice, so the expected total simply adds both.
    for (const Soup& bar : {box(10, 0, 0, 14, 1, 1), box(11.5f, -2, 0.25f, 12.5f, 3, 0.75f)}) {
        // Taken before the bar's points are appended: 8 for the first bar, 16 for the second.
        const uint32_t base = uint32_t(faulty.points.size() / 3);
        for (const auto& t : bar.triangles)
            faulty.triangles.push_back({t[0] + base, t[1] + base, t[2] + base});
        faulty.points.insert(faulty.points.end(), bar.points.begin(), bar.points.end());
    }
    ASSERT_TRUE(load(faulty, box(1, 1, 1, 3, 3, 3)));
    ASSERT_TRUE(m_kit->Process(ivkit::IV_DIFFERENCE, 4));
    // The box minus the corner, the bars as they were.
    EXPECT_NEAR(volume(*m_kit->GetResult()), 7 + 4 + 2.5, 1e-4);
}

TEST_F(Kit, RefusesBadCalls)
{
    EXPECT_EQ(m_kit->AddSource(2, nullptr), nullptr);
    EXPECT_EQ(m_kit->AddSource(-1, nullptr), nullptr);
    EXPECT_EQ(m_kit->GetResult(), nullptr);
    ivkit::IIvObject* source = m_kit->AddSource(0, nullptr);
    ASSERT_NE(source, nullptr);
    EXPECT_EQ(m_kit->AddSource(1, source), nullptr); // foreign objects are not adopted
    const uint32_t corners[3] = {0, 1, 2};
    EXPECT_FALSE(source->NewFace(2, corners));
    EXPECT_FALSE(source->SetPoints(nullptr, 3));
    ivkit::IvFace face;
    // The refused NewFace above must have left no face behind, so even index 0 is out of range.
    EXPECT_FALSE(source->GetFace(0, &face));

    ASSERT_TRUE(load(box(0, 0, 0, 2, 2, 2), box(1, 1, 1, 3, 3, 3)));
    // Valid sources are loaded, so only the mode, just outside 1 to 3, can cause these failures.
    EXPECT_FALSE(m_kit->Process(0, 4));
    EXPECT_FALSE(m_kit->Process(4, 4));
    ASSERT_TRUE(m_kit->Process(ivkit::IV_UNION, 4));
    m_kit->Reset();
    EXPECT_EQ(m_kit->GetResult(), nullptr);
    EXPECT_EQ(m_kit->AddSource(0, nullptr)->GetNumFaces(), 0u);
}

} // namespace
