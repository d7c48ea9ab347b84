#pragma once

#include <map>
#include <memory>
#include <utility>
#include <vector>

#include "graph/Color.h"
#include "graph/GraphTypes.h"
#include "graph/Object.h"
#include "graph/PickInfo.h"
#include "graph/SupportLink.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"
#include "support/SupportParam.h"
#include "support/SupportStructure.h"

namespace graph {

class RenderMesh;
class SupportBatch;

// One drawable piece of a support: a shared template mesh of the support
// engine and its placement.
struct SupportPart {
    support::SupportMeshType type = support::SupportMeshType::TipFrustum;
    std::shared_ptr<qvmesh::Mesh> mesh;
    qvmesh::Matrix4 placement = qvmesh::Matrix4::identity;
};

// A link to another support: carried is set when the other support carries
// this one (this one is attached to it).
struct SupportConnection {
    bool carried = false;
    SupportLink other;
};

// Another support one of whose path ends touches this one: bottomEnd is set
// when that end is its last path point.
struct AdheringInfo {
    bool bottomEnd = false;
    qvmesh::Vector3 point;
    SupportLink other;
};

// One support structure as a scene object: the engine's data and the
// parameters it was built with, its parts, its own transform, its model, the
// batch that draws it, its links and its part selection. The links to the
// model, to the batch and to other supports are weak: the model owns its
// supports and their batches, and owning back links or links between
// supports would keep removed models and supports alive.
class Support : public Object {
public:
    Support();
    Support(const support::SupportStructure& structure, support::SupportType type,
            const support::SupportStructureParam& param);
    Support(const support::SupportStructure& structure, const support::SupportParam& param);
    // No batch, no selected part, zero part marks.
    Support(const Support& other);
    ~Support() override = default;

    void copyFrom(const Support& other);
    static std::shared_ptr<Support> duplicate(const ModelPtr& model, const Support& other);

    void needUpdate() override;
    void needResave() override;

    // Data and parameters.
    void setData(const support::SupportStructure& structure, support::SupportType type,
                 const support::SupportStructureParam& param);
    void setData(const support::SupportStructure& structure, const support::SupportParam& param);
    void setData(const support::SupportData& data);
    // A saved support back as it was: data (scale included) and parameters
    // as stored, with no scale adjustment, since the stored parameters were
    // adjusted when first set.
    void setStoredData(const support::SupportStructure& structure, support::SupportType type,
                       const support::SupportStructureParam& param);
    void setParam(const support::SupportStructureParam& param);
    void updateParamForScale();
    // Regenerates the parts from the data and parameters; with recomputeEnds
    // the path ends are first moved by the tip length and base height.
    void updateData(bool recomputeEnds);

    const support::SupportData& data() const { return m_data; }
    support::SupportData& data() { return m_data; }
    const support::SupportStructureParam& param() const { return m_param; }
    support::SupportType type() const { return m_type; }
    void setType(support::SupportType type) { m_type = type; }
    support::SupportStructureType supportType() const { return m_structureType; }
    void setSupportType(support::SupportStructureType type) { m_structureType = type; }
    bool isNormalType() const;
    const std::vector<SupportPart>& supportParts() const { return m_parts; }
    std::shared_ptr<SupportBatch> supportBatch() const { return m_batch.lock(); }
    void setSupportBatch(const std::shared_ptr<SupportBatch>& batch) { m_batch = batch; }
    float getMaxTipSize() const;
    int facetCount() const;
    void getPartCount(int& tips, int& bottomTips, int& others) const;

    // The model the support hangs on; empty once nobody else holds it.
    ModelPtr parentModel() const { return m_parent.lock(); }
    // The flag has no effect.
    void setParentModel(const ModelPtr& model, bool flag = false);

    support::SupportData transformData() const;
    std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> getMeshInfo() const;
    std::vector<support::MeshTypeInfo> getNestMeshList() const;

    // Geometry.
    const qvmesh::Matrix4& transformMatrix() const { return m_transform; }
    void translate(const qvmesh::Vector3& offset);
    void transform(const qvmesh::Matrix4& m);
    // Puts back a transform saved before a change (exact undo).
    void restoreTransform(const qvmesh::Matrix4& m);
    void needUpdateAABB();
    qvmesh::AABB getAABB();
    qvmesh::Rect getProjectionRect(const qvmesh::Matrix4& viewProjection, const double* projection,
                                   const int* viewport);

    // Picking.
    bool pointPick(PickInfo& info, bool& hit, const qvmesh::Ray& ray);
    bool pointPick(PickInfo& info, const qvmesh::Ray& ray, size_t part);
    bool rectanglePick(std::vector<PickInfo>& out, bool& hit, const qvmesh::Vector2& corner1,
                       const qvmesh::Vector2& corner2, const qvmesh::Matrix4& viewProjection,
                       const double* projection, const int* viewport);
    const std::vector<int>& partMarks() const { return m_partMarks; }

    // Part selection for manual editing.
    void setSelectedPart();
    void resetSelectedPart() { m_selectedPart = -1; }
    bool isSelectPartChanged();
    int getSupportPartSelected() const { return m_selectedPart; }
    bool selectPartIsTip() const;
    bool isPickedOnSphere() const;
    int getPathSphereIdx(const qvmesh::Vector3& point) const;

    // Links.
    void addConnection(const std::shared_ptr<Support>& other, bool carried);
    void removeConnection(const std::shared_ptr<Support>& other);
    void clearConnection() { m_connections.clear(); }
    const std::vector<SupportConnection>& connections() const { return m_connections; }
    std::vector<SupportConnection>& connections() { return m_connections; }
    // Name kept as the interface gives it.
    void adAdhering(const std::shared_ptr<Support>& other, const qvmesh::Vector3& point,
                    bool bottomEnd);
    void removeAdhering(const std::shared_ptr<Support>& other);
    void clearAdhering() { m_adherings.clear(); }
    std::vector<AdheringInfo>& getAdherings() { return m_adherings; }
    const std::vector<AdheringInfo>& getAdherings() const { return m_adherings; }
    void getConnectsConnect(std::vector<std::shared_ptr<Support>>& out) const;

    // Colours.
    Color getSupportColor(int mode) const;
    void getSupportColor(int mode, Color& body, Color& highlight, Color& selectedPart) const;

    // Drawing (needs a current context). render draws no geometry: the
    // batch does.
    void beginRender(int mode);
    void endRender();
    void render(int mode, const qvmesh::AABB& bounds, float height);
    void renderMesh(const RenderMesh& mesh);
    void renderForImage();

private:
    void convertMeshInfo(const std::vector<support::MeshTypeInfo>& pieces);
    void changed();

    bool m_boundsStale = false;
    qvmesh::AABB m_bounds = qvmesh::AABB::invalid;
    std::weak_ptr<Model> m_parent;
    support::SupportData m_data;
    support::SupportType m_type = support::SupportType::Pillar;
    support::SupportStructureParam m_param;
    std::vector<SupportPart> m_parts;
    std::vector<int> m_partMarks;
    int m_selectedPart = -1;
    qvmesh::Matrix4 m_transform = qvmesh::Matrix4::identity;
    std::weak_ptr<SupportBatch> m_batch;
    support::SupportStructureType m_structureType = support::SupportStructureType::Pillar;
    std::vector<SupportConnection> m_connections;
    std::vector<AdheringInfo> m_adherings;
};

using SupportPtr = std::shared_ptr<Support>;

// The supports linked to given ones through their connections.
class SupportConnect {
public:
    static SupportPtrs findConnections(const SupportPtr& support, std::map<SupportPtr, bool>& visited);
    static SupportPtrs findConnections(const SupportPtrs& supports);
};

} // namespace graph
