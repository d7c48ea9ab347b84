#pragma once

#include <vector>

#include "graph/Command.h"
#include "graph/ModelLayout.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Arranges models on the platform. The layout is computed once, when the
// command is built; start() moves model i by offset i (supports too), and
// models without an offset stay where they are.
class ModelLayoutCommand : public Command {
public:
    ModelLayoutCommand(const ModelPtrs& models, float frameWidth, float frameDepth,
                       LayoutType type, float spacing);
    void start() override;
    void cancel() override;

    const std::vector<qvmesh::Vector3>& offsets() const { return m_offsets; }
    LayoutType layoutType() const { return m_type; }

private:
    LayoutType m_type;
    std::vector<qvmesh::Vector3> m_offsets;
    ModelPtrs m_models;
    ModelStateRecord m_before;
};

} // namespace graph
