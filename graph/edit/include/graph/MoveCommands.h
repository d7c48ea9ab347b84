#pragma once

#include <vector>

#include "graph/Command.h"

namespace graph {

// The commands that move models (with their supports and drain holes) by a
// fixed offset. The offset is taken when the command is built, so a redo
// repeats the same displacement; undo puts back the exact state found by the
// last start().
class MoveCommand : public Command {
public:
    MoveCommand(const ModelPtrs& models, const qvmesh::Vector3& offset);
    void start() override;
    void cancel() override;
    // Driven live by the manipulator: cancel, new total offset, start.
    void setOffset(const qvmesh::Vector3& offset) { m_offset = offset; }
    const qvmesh::Vector3& offset() const { return m_offset; }

protected:
    ModelPtrs m_models;
    qvmesh::Vector3 m_offset;
    ModelStateRecord m_before;
};

// Every model back to translation (0, 0, 0).
class PositionResetCommand : public Command {
public:
    explicit PositionResetCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
    std::vector<qvmesh::Vector3> m_previous;
    ModelStateRecord m_before;
};

// The common box's centre onto x = 0, y = 0.
class PositionCenterCommand : public MoveCommand {
public:
    explicit PositionCenterCommand(const ModelPtrs& models);
};

// The common box's lowest point (supports included) onto the platform.
class PositionPlatformCommand : public MoveCommand {
public:
    explicit PositionPlatformCommand(const ModelPtrs& models);
};

// Each model (with its supports) onto the platform on its own.
class PositionPlatformIndCommand : public Command {
public:
    explicit PositionPlatformIndCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
    std::vector<qvmesh::Vector3> m_offsets;
    ModelStateRecord m_before;
};

// The group's footprint centred on the platform and its lowest point on it.
class PositionCenterAndPlatformCommand : public MoveCommand {
public:
    explicit PositionCenterAndPlatformCommand(const ModelPtrs& models);
};

} // namespace graph
