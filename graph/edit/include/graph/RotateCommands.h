#pragma once

#include <cstdint>
#include <vector>

#include "graph/Command.h"
#include "qvmesh/base/Matrix3.h"

namespace graph {

// 0 turns a selection as one body; any other value turns each model about
// its own centre.
using RotatingMode = int32_t;

class RotateCommand : public RotateCommandBase {
public:
    // Axis of unit length, angle in radians.
    RotateCommand(const ModelPtrs& models, const qvmesh::Vector3& axis, float angle,
                  RotatingMode mode);
    void start() override;
    void cancel() override;
    // Driven live by the manipulator: cancel, new total angle, start.
    void setAngle(float angle) { m_angle = angle; }
    float angle() const { return m_angle; }

private:
    qvmesh::Vector3 m_axis;
    float m_angle;
    RotatingMode m_mode;
};

// Every model's rotation back to the identity. The previous rotation is
// taken at each start(), so a redo after other edits resets what the models
// then have.
class RotationResetCommand : public RotateCommandBase {
public:
    explicit RotationResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    std::vector<qvmesh::Matrix3> m_previous;
};

} // namespace graph
