#pragma once
// Kinds and parameters of support generation. The two parameter records are
// copied word by word by the graph layer and stored in project files, so
// their layout is fixed (checked below).
#include <cstddef>
#include <cstdint>

namespace support {

enum class SupportType : int32_t {
    Pillar = 2,
};

enum class SupportStructureType : int32_t {
    Pillar = 0,
    Link = 1,
    PillarOnSupport = 2,
};

// The template meshes a render piece uses.
enum class SupportMeshType : int32_t {
    TipFrustum = 0,
    PostCylinder = 1,
    BaseFrustum = 2,
    BottomTipFrustum = 3,
    JointSphere = 4,
    TipBall = 5,
    BottomTipSphere = 6,
    HalfSphere = 7,
    Cuboid = 8,
};

// Sizes of a support's parts (mm).
struct SupportStructureParam {
    int32_t tipType = 2; // 1 tip ball at the contact, 2 none
    float postSize = 2.0f;
    float tipSize = 0.6f;
    float tipLen = 2.0f;
    float tipBallSize = 0.8f;
    float bottomTipSize = 0.6f;
    int32_t bottomContectCount = 1; // name kept as the interface gives it
    float baseSize = 3.6f;
    float baseHeight = 0.4f;
};

struct SupportParam {
    SupportType type = SupportType::Pillar;
    float overhagThresh = 45.0f; // name kept as the profile key gives it
    float space = 3.6f;
    // The engine's default; every caller sets 0.1.
    float layerHeight = 0.2f;
    // Every caller sets false; nothing in the engine reads it.
    bool reservedFlag = true;
    bool exteriorSupport = true;
    bool linkPosts = false;
    bool bottomSupport = false;
    bool yConnection = true;
    float bottomThickness = 0.1f;
    float raiseHeight = 0.0f;
    float trunkMergeFactor = 1.5f;
    SupportStructureParam structureParam;
};

// Hollowing request (mm).
struct SimpleHollowParam {
    float precision = 0.0f;
    float thickness = 0.0f;
};

static_assert(sizeof(SupportType) == 4 && sizeof(SupportStructureType) == 4
                  && sizeof(SupportMeshType) == 4,
              "enumerations are 32-bit words");
static_assert(sizeof(SupportStructureParam) == 36, "nine 32-bit words");
static_assert(offsetof(SupportStructureParam, postSize) == 4
                  && offsetof(SupportStructureParam, bottomContectCount) == 24
                  && offsetof(SupportStructureParam, baseHeight) == 32,
              "SupportStructureParam layout");
static_assert(sizeof(SupportParam) == 72, "eighteen 32-bit words");
static_assert(offsetof(SupportParam, layerHeight) == 12 && offsetof(SupportParam, reservedFlag) == 16
                  && offsetof(SupportParam, yConnection) == 20
                  && offsetof(SupportParam, bottomThickness) == 24
                  && offsetof(SupportParam, trunkMergeFactor) == 32
                  && offsetof(SupportParam, structureParam) == 36,
              "SupportParam layout");

} // namespace support
