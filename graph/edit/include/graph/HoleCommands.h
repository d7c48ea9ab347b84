#pragma once

#include <vector>

#include "graph/Command.h"
#include "graph/HoleStructure.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// Drain-hole edits and the model changes that come with cutting holes into
// models. The commands keep the hole-editing cache (graph::DataCache) in
// step, except HoleReplaceCommand, which is built as hole editing ends.
// Undo puts holes back on their models at their former places.

// One hole added to one model.
class HoleAddCommand : public Command {
public:
    HoleAddCommand(HolePtr hole, ModelPtr model);
    void start() override;
    void cancel() override;

private:
    HolePtr m_hole;
    ModelPtr m_model;
};

// Holes taken off the models they were on when the command was built.
class HoleRemoveCommand : public Command {
public:
    explicit HoleRemoveCommand(const HolePtrs& holes);
    void start() override;
    void cancel() override;

private:
    HolePtrs m_holes;
    ModelPtrs m_parents;
    std::vector<size_t> m_places; // each hole's place on its model when taken off
};

// New parameters for holes: the shape always, size, bottom size and depth
// where the change gives at least -0.001 (so -1 keeps the hole's own); the
// direction never.
class HoleUpdateCommand : public Command {
public:
    HoleUpdateCommand(const HolePtrs& holes, const HoleParam& change);
    // Shapes equal and size, bottom size and depth exactly equal.
    static bool isSame(const HoleParam& a, const HoleParam& b);
    // Whether some hole would change; its builder records it only then.
    bool needUpdate() const;
    void start() override;
    void cancel() override;

private:
    std::vector<HoleParam> m_new;
    std::vector<HoleParam> m_old;
    HolePtrs m_holes;
};

// The net hole changes of a hole-editing period; each hole's model is read
// from the hole when the command runs.
class HoleReplaceCommand : public Command {
public:
    HoleReplaceCommand(const HolePtrs& added, const HolePtrs& removed);
    void start() override;
    void cancel() override;

private:
    HolePtrs m_added;
    HolePtrs m_removed;
};

// Every hole of the given models.
class ModelHoleClearCommand : public Command {
public:
    explicit ModelHoleClearCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_models;
    std::vector<HolePtrs> m_holes;
};

// Models leaving the scene (with their holes) for models entering it; the
// supports' parent links follow. Undo puts the removed models back at their
// places in the top level with their holes in order.
class ReplaceHoleModelCommand : public Command {
public:
    ReplaceHoleModelCommand(const ModelPtrs& added, const ModelPtrs& removed);
    void start() override;
    void cancel() override;

private:
    ModelPtrs m_added;
    ModelPtrs m_removed;
    std::vector<HolePtrs> m_removedHoles;
    std::vector<size_t> m_removedPlaces;
};

// Moves models to absolute translations (supports and holes along). Undo
// puts back each model's exact former transform state. Lists of different
// lengths make it inert. With the cache flag the translations are also kept
// in the hole-editing cache.
class ReplaceTranslationCommand : public Command {
public:
    ReplaceTranslationCommand(const ModelPtrs& models, const std::vector<qvmesh::Vector3>& translations);
    void start() override;
    void cancel() override;

    bool cacheFlag = false;

private:
    ModelPtrs m_models;
    std::vector<qvmesh::Vector3> m_translations;
    ModelStateRecord m_before;
};

} // namespace graph
