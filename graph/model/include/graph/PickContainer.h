#pragma once

#include <memory>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/Object.h"
#include "qvmesh/base/AABB.h"

namespace graph {

// 0: a new pick replaces the selection of its kind; 1: add or toggle
// (Control held); 2: add without toggling (while dragging picked models).
enum PickMode : int32_t {
    PICK_SINGLE = 0,
    PICK_TOGGLE = 1,
    PICK_ADD = 2,
};

// The process-wide selection (graph::Singleton<PickContainer>): the pick
// mode, the picked models, supports and drain holes in picking order, and
// the one hovered object. A picked object carries status bit 2, the hovered
// object bit 1; the lists and the bits are kept in step.
class PickContainer {
public:
    PickContainer() = default;
    PickContainer(const PickContainer&) = delete;
    PickContainer& operator=(const PickContainer&) = delete;

    void setPickMode(const PickMode& mode) { m_pickMode = mode; }
    PickMode getPickMode() const { return m_pickMode; }

    void addModel(const ModelPtr& model);
    void removeModel(const ModelPtr& model);
    void clearModel();
    const ModelPtrs& getModel() const { return m_models; }
    // Box of the picked models with their supports, without holes.
    qvmesh::AABB getModelAABB() const;

    void setHoverObject(const std::shared_ptr<Object>& object);
    const std::shared_ptr<Object>& hoverObject() const { return m_hover; }

    const SupportPtrs& getSupport() const { return m_supports; }
    // Picks a support and records the part under the cursor; mode 1 toggles,
    // other modes record a newly marked part of a picked support.
    void addSupport(const std::shared_ptr<Support>& support);
    // Takes a support out of the selection and clears its picked bit.
    void removeSupport(const std::shared_ptr<Support>& support);
    void clearSupport();
    void addHole(const std::shared_ptr<HoleStructure>& hole);
    void removeHole(const std::shared_ptr<HoleStructure>& hole);
    void clearHole();
    const std::vector<std::shared_ptr<HoleStructure>>& holes() const { return m_holes; }

    // Empties the model list, the support list and the hovered object
    // without touching any status bit; the hole list stays.
    void reset();

private:
    PickMode m_pickMode = PICK_SINGLE;
    std::shared_ptr<Object> m_hover;
    ModelPtrs m_models;
    SupportPtrs m_supports;
    std::vector<std::shared_ptr<HoleStructure>> m_holes;
};

} // namespace graph
