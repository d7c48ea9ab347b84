#pragma once

#include <memory>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/ModelTransformState.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// One undoable change of the scene. start() performs it (when recorded with
// execution, and on every redo), cancel() reverts it (on every undo); any
// alternation start, cancel, start, ... leaves the scene as the
// previous-but-one call did. The stack that receives a command owns it.
class Command {
public:
    virtual ~Command() = default;
    virtual void start() = 0;
    virtual void cancel() = 0;
};

// The exact transform state of a list of models, taken before a change and
// put back to revert it: undoing by inverse arithmetic would drift in floats
// (and divide by zero for a zero factor).
class ModelStateRecord {
public:
    void save(const ModelPtrs& models);
    // Back to the saved state; nothing when none was saved.
    void restore(const ModelPtrs& models) const;

private:
    std::vector<ModelTransformState> m_states;
};

// Turns its models about one stored centre (the centre of their common box
// with supports), or each about its own.
class RotateCommandBase : public Command {
public:
    explicit RotateCommandBase(const ModelPtrs& models);
    // One model: the centre of its own box, without supports.
    explicit RotateCommandBase(const ModelPtr& model);

    virtual void update();
    // About the stored centre; angle in radians. The model must not be null.
    virtual void rotate(const ModelPtr& model, const qvmesh::Vector3& axis, float angle);

    const qvmesh::Vector3& centre() const { return m_centre; }

protected:
    ModelPtrs m_models;
    qvmesh::Vector3 m_centre;
    ModelStateRecord m_before;
};

// Scales its models about one anchor: x and y of the centre of their common
// box with supports, z its lowest point. Anchor and size are taken when the
// command is built.
class ScaleCommandBase : public Command {
public:
    explicit ScaleCommandBase(const ModelPtrs& models);

    virtual void update();
    // Multiplies the model's scale by the factors about the anchor.
    virtual void scale(const ModelPtr& model, const qvmesh::Vector3& factors);
    // Gives the model absolute scale factors about the anchor.
    virtual void setScale(const ModelPtr& model, const qvmesh::Vector3& factors);

    const qvmesh::Vector3& anchor() const { return m_anchor; }
    const qvmesh::Vector3& size() const { return m_size; }

protected:
    qvmesh::Vector3 m_anchor;
    qvmesh::Vector3 m_size;
    ModelPtrs m_models;
    ModelStateRecord m_before;
};

} // namespace graph
