#pragma once

#include <memory>

#include "graph/Command.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Lays a mesh model down on a picked face: turns it about the centre of its
// own box and lowers it until the picked point touches the platform. An
// empty model makes a command that does nothing.
class ModelOrientationCommand : public Command {
public:
    // Axis of unit length, angle in radians, point in scene coordinates.
    ModelOrientationCommand(const std::shared_ptr<MeshModel>& model, const qvmesh::Vector3& axis,
                            float angle, const qvmesh::Vector3& point);
    void start() override;
    // Also switches the picked-face highlight off.
    void cancel() override;

    const qvmesh::Vector3& lift() const { return m_lift; }
    const qvmesh::Vector3& centre() const { return m_centre; }

private:
    std::shared_ptr<MeshModel> m_model;
    qvmesh::Vector3 m_axis;
    float m_angle;
    qvmesh::Vector3 m_point;
    qvmesh::Vector3 m_lift;
    qvmesh::Vector3 m_centre;
    ModelStateRecord m_before;
};

// Turns a mesh model about the centre of its box with supports, then puts
// its lowest point (supports included) on the platform. The lift is taken
// at every start(). An empty model makes a command that does nothing.
class LevelModelCommand : public Command {
public:
    LevelModelCommand(const std::shared_ptr<MeshModel>& model, const qvmesh::Vector3& axis,
                      float angle);
    void start() override;
    void cancel() override;

    const qvmesh::Vector3& lift() const { return m_lift; }

private:
    std::shared_ptr<MeshModel> m_model;
    qvmesh::Vector3 m_axis;
    float m_angle;
    qvmesh::Vector3 m_lift;
    qvmesh::Vector3 m_centre;
    ModelStateRecord m_before;
};

} // namespace graph
