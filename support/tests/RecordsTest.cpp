/*
 * Pins down the plain support records and the on-demand singleton: byte layout, default values,
 * and what copying or moving a path keeps. The singleton tests rest on counters and flags at file
 * level, and an instance stays once it has been made. Each of them therefore uses a type of its
 * own and must be the first in the process to ask for it.
 */
#include <cstddef>
#include <stdexcept>

#include <gtest/gtest.h>

#include "support/ModelInfo.h"
#include "support/Singleton.h"
#include "support/SupportParam.h"
#include "support/SupportPath.h"
#include "support/SupportStructure.h"

using namespace support;

// Inserting, reordering or resizing a member shifts the offsets behind it and breaks these checks.
// One-byte flags fill 16 to 20, three padding bytes follow, and the next float starts at 24. The
// nested record starts at 36 and takes 36 bytes, which gives the total of 72.
TEST(Records, ParameterLayoutIsTheStoredOne)
{
    EXPECT_EQ(sizeof(SupportParam), 72u);
    EXPECT_EQ(sizeof(SupportStructureParam), 36u);
    EXPECT_EQ(offsetof(SupportParam, overhagThresh), 4u);
    EXPECT_EQ(offsetof(SupportParam, space), 8u);
    EXPECT_EQ(offsetof(SupportParam, reservedFlag), 16u);
    EXPECT_EQ(offsetof(SupportParam, exteriorSupport), 17u);
    EXPECT_EQ(offsetof(SupportParam, linkPosts), 18u);
    EXPECT_EQ(offsetof(SupportParam, bottomSupport), 19u);
    EXPECT_EQ(offsetof(SupportParam, yConnection), 20u);
    EXPECT_EQ(offsetof(SupportParam, bottomThickness), 24u);
    EXPECT_EQ(offsetof(SupportParam, raiseHeight), 28u);
    EXPECT_EQ(offsetof(SupportParam, structureParam), 36u);
    EXPECT_EQ(offsetof(SupportStructureParam, tipSize), 8u);
    EXPECT_EQ(offsetof(SupportStructureParam, tipBallSize), 16u);
    EXPECT_EQ(offsetof(SupportStructureParam, baseSize), 28u);
    // The enums are stored in four bytes; a smaller underlying type would change the record.
    EXPECT_EQ(sizeof(SupportType), 4u);
    EXPECT_EQ(sizeof(SupportMeshType), 4u);
}

TEST(Records, Defaults)
{
    const SupportParam p;
    EXPECT_EQ(p.type, SupportType::Pillar);
    EXPECT_FLOAT_EQ(p.overhagThresh, 45.0f);
    EXPECT_FLOAT_EQ(p.space, 3.6f);
    EXPECT_FLOAT_EQ(p.layerHeight, 0.2f);
    EXPECT_TRUE(p.reservedFlag);
    EXPECT_TRUE(p.exteriorSupport);
    EXPECT_FALSE(p.linkPosts);
    EXPECT_FALSE(p.bottomSupport);
    EXPECT_TRUE(p.yConnection);
    EXPECT_FLOAT_EQ(p.bottomThickness, 0.1f);
    EXPECT_FLOAT_EQ(p.raiseHeight, 0.0f);
    EXPECT_FLOAT_EQ(p.trunkMergeFactor, 1.5f);
    const SupportStructureParam& s = p.structureParam;
    EXPECT_EQ(s.tipType, 2);
    EXPECT_FLOAT_EQ(s.postSize, 2.0f);
    EXPECT_FLOAT_EQ(s.tipSize, 0.6f);
    EXPECT_FLOAT_EQ(s.tipLen, 2.0f);
    EXPECT_FLOAT_EQ(s.tipBallSize, 0.8f);
    EXPECT_FLOAT_EQ(s.bottomTipSize, 0.6f);
    EXPECT_EQ(s.bottomContectCount, 1);
    EXPECT_FLOAT_EQ(s.baseSize, 3.6f);
    EXPECT_FLOAT_EQ(s.baseHeight, 0.4f);

    const SupportPath path;
    EXPECT_TRUE(path.points.empty());
    EXPECT_EQ(path.normal, qvmesh::Vector3(0, 0, 0));
    EXPECT_TRUE(path.hasTip);
    EXPECT_FALSE(path.bottomOnModel || path.linkable || path.hasJoint
                 || path.bottomContactsWanted);
    EXPECT_EQ(path.modId, -1);
    EXPECT_FLOAT_EQ(path.scale, 1.0f);
    EXPECT_EQ(path.targetId, -1);

    const ModelInfo info;
    EXPECT_TRUE(info.meshes.empty() && info.slcs.empty());
    // Both corners start at the origin, so a fresh box is a single point there, unlike AABB2i,
    // which starts empty.
    EXPECT_EQ(info.aabb.min, qvmesh::Vector3(0, 0, 0));
    EXPECT_EQ(info.aabb.max, qvmesh::Vector3(0, 0, 0));
}

TEST(Records, CopiedPathDropsJointOnly)
{
    // The values set here differ from the defaults, so a member forgotten by the copy would show
    // up with its default value.
    SupportPath a;
    a.points.push_back({ClipperLib::IntPoint(1, 2), 3});
    a.normal = qvmesh::Vector3(0, 0, -1);
    a.hasTip = false;
    a.bottomOnModel = a.linkable = a.hasJoint = a.bottomContactsWanted = true;
    a.modId = 4;
    a.scale = 0.5f;
    a.bottomContacts.push_back({ClipperLib::IntPoint(5, 6), 7});
    a.targetId = 8;

    SupportPath b(a);
    SupportPath c;
    // Set beforehand so that the assignment has to clear the flag; simply leaving it untouched
    // would fail below.
    c.hasJoint = true;
    c = a;
    for (const SupportPath* p : {&b, &c}) {
        EXPECT_FALSE(p->hasJoint);
        ASSERT_EQ(p->points.size(), 1u);
        EXPECT_EQ(p->points[0].pt, ClipperLib::IntPoint(1, 2));
        EXPECT_EQ(p->points[0].layer, 3);
        EXPECT_EQ(p->normal, a.normal);
        EXPECT_FALSE(p->hasTip);
        EXPECT_TRUE(p->bottomOnModel && p->linkable && p->bottomContactsWanted);
        EXPECT_EQ(p->modId, 4);
        EXPECT_FLOAT_EQ(p->scale, 0.5f);
        ASSERT_EQ(p->bottomContacts.size(), 1u);
        EXPECT_EQ(p->targetId, 8);
    }
    // A move keeps the whole record.
    SupportPath d(std::move(a));
    EXPECT_TRUE(d.hasJoint);
}

namespace {

int g_constructed = 0;
// Lives outside the class because it must outlast the failed construction, which leaves no object
// behind.
bool g_throwOnce = true;

struct Counted {
    Counted() { ++g_constructed; }
};

struct ThrowsFirst {
    ThrowsFirst()
    {
        if (g_throwOnce) {
            // Cleared before the throw; otherwise the next attempt would fail as well.
            g_throwOnce = false;
            throw std::runtime_error("first");
        }
    }
};

} // namespace

TEST(Singleton, MadeOnFirstUseAndKept)
{
    // Still zero here: naming the singleton type constructs nothing, only the first instance()
    // call does.
    EXPECT_EQ(g_constructed, 0);
    Counted* a = Singleton<Counted>::instance();
    Counted* b = Singleton<Counted>::instance();
    EXPECT_EQ(a, b);
    EXPECT_EQ(g_constructed, 1);
}

TEST(Singleton, ThrowingConstructorStoresNothing)
{
    EXPECT_THROW(Singleton<ThrowsFirst>::instance(), std::runtime_error);
    // The failed attempt must leave neither a stored pointer nor a lock behind, so this call
    // constructs again and succeeds; the last check shows that the second object is the one kept.
    ThrowsFirst* made = Singleton<ThrowsFirst>::instance();
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(Singleton<ThrowsFirst>::instance(), made);
}
