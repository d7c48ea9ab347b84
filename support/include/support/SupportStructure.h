#pragma once
// Generated supports as the scene receives them (millimetres).
#include <cstdint>
#include <memory>
#include <vector>

#include "qvmesh/Mesh.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"
#include "support/SupportParam.h"

namespace support {

struct SupportData {
    bool spareFlag = false; // always written false; not stored in project files
    bool hasTip = false;
    bool bottomOnModel = false;
    std::vector<qvmesh::Vector3> points; // tip point first, bottom last
    std::vector<qvmesh::Vector3> bottomContacts;
    float scale = 1.0f;
    bool linkable = false;
};

// One render piece: a shared template mesh placed by its matrix.
struct MeshTypeInfo {
    SupportMeshType type = SupportMeshType::TipFrustum;
    std::shared_ptr<qvmesh::Mesh> mesh;
    qvmesh::Matrix4 transform;
};

struct SupportStructure;
using SupportStructurePtr = std::shared_ptr<SupportStructure>;

struct AdheringInfo {
    SupportStructurePtr support;
    qvmesh::Vector3 point;
    bool atEnd = false;
};

// Structures of one result refer to each other through connects and
// adherings (shared pointers both ways): the receiver clears both lists of
// every structure once it has converted them, or the cycles never free.
struct SupportStructure {
    SupportStructureType type = SupportStructureType::Pillar;
    SupportData data;
    std::vector<MeshTypeInfo> meshes;
    std::vector<SupportStructurePtr> connects;
    std::vector<int32_t> connectIndices;
    std::vector<AdheringInfo> adherings;
};

// One existing support handed to automatic generation.
struct SupportDataParamPair {
    SupportData data;
    SupportStructureParam param;
    int32_t modelId = 0;
};

// One support that stands on a dragged support.
struct AdheringSupportData {
    qvmesh::Vector3 point;
    bool atEnd = false;
    SupportData data;
};

} // namespace support
