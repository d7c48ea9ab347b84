#pragma once

#include <vector>

#include "graph/Command.h"
#include "graph/ModelTypes.h"

namespace graph {

class ScaleCommand : public ScaleCommandBase {
public:
    ScaleCommand(const ModelPtrs& models, const qvmesh::Vector3& factors);
    void start() override;
    void cancel() override;
    // Driven live by the manipulator: cancel, new total factors, start. The
    // anchor stays that of the drag start.
    void setFactors(const qvmesh::Vector3& factors) { m_factors = factors; }
    const qvmesh::Vector3& factors() const { return m_factors; }

private:
    qvmesh::Vector3 m_factors;
};

// Every model's scale back to (1, 1, 1) about the anchor; the previous
// scale is taken at each start().
class ScaleResetCommand : public ScaleCommandBase {
public:
    explicit ScaleResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    std::vector<qvmesh::Vector3> m_previous;
};

// Fits the selection into the build volume: the margin applies on both
// sides in x and y, none in z; a negative margin becomes 0.01 mm. An axis
// along which the selection is flat (extent 0.001 mm or less) keeps factor 1
// (uniform: the smallest factor of the other axes); with no usable axis
// nothing changes.
class ScaleMaximizeCommand : public ScaleCommandBase {
public:
    ScaleMaximizeCommand(const ModelPtrs& models, const qvmesh::Vector3& frameSize, bool uniform,
                         float margin);
    void start() override;
    void cancel() override;
    const qvmesh::Vector3& appliedFactors() const { return m_applied; }

private:
    bool m_uniform;
    float m_margin;
    qvmesh::Vector3 m_frameSize;
    qvmesh::Vector3 m_applied = qvmesh::Vector3::unitScale;
};

// Mirrors the models about the centre of their common box; its own inverse.
class MirrorCommand : public Command {
public:
    MirrorCommand(const ModelPtrs& models, AxisType axis);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
    qvmesh::Vector3 m_centre;
    AxisType m_axis;
    ModelStateRecord m_before;
};

} // namespace graph
