#pragma once
// The undoable changes of the scene's supports. Every command captures the
// parent each support has when it is built: detaching empties a support's
// parent link, and a later attach restores the pairing from the capture.
// Supports without a parent are kept in step in the edit cache only. A
// support that a command detaches goes back to its former place in its
// model's list on undo: that order is saved in project files and decides
// which support counts as the first.
#include <cstddef>
#include <memory>
#include <vector>

#include "graph/Command.h"
#include "graph/GraphTypes.h"
#include "graph/ModelTransformState.h"
#include "graph/Support.h"
#include "support/SupportParam.h"
#include "support/SupportStructure.h"

namespace graph {

// The complete link state of one support: its adherings, then its
// connections. The drag code takes one before and one after a drag.
struct SupportUpdateData {
    std::vector<AdheringInfo> adherings;
    std::vector<SupportConnection> connections;
};

// Where detached supports stood in their parents' lists, so that a re-attach
// puts each back at its place. Filled in the order of detaching; undone in
// reverse, which makes every stored index valid again.
class SupportPlaces {
public:
    // Detaches each support from its parent (skipped without one).
    void detach(const SupportPtrs& supports, const ModelPtrs& parents);
    // Attaches at the stored places, or appends when none is stored.
    void attach(const SupportPtrs& supports, const ModelPtrs& parents) const;
    bool empty() const { return m_places.empty(); }

private:
    std::vector<size_t> m_places; // parallel to the list last detached; npos when absent
};

ModelPtrs captureParents(const SupportPtrs& supports);

// Attaches supports to models, optionally after lifting the models to the
// raise height of the edit cache's previous parameters (automatic
// generation). The lifted models move with their supports; undo puts their
// exact former transform back.
class SupportAddCommand : public Command {
public:
    SupportAddCommand(const SupportPtrs& supports, const ModelPtrs& models, bool raise);
    // A support joined to existing ones: their link lists are part of the
    // step, written after the attach and given back on undo.
    SupportAddCommand(const SupportPtrs& supports, const SupportPtrs& relinked,
                      const std::vector<SupportUpdateData>& linksBefore,
                      const std::vector<SupportUpdateData>& linksAfter);
    void start() override;
    void cancel() override;

    float raiseHeight() const { return m_raiseHeight; }
    const std::vector<float>& lifts() const { return m_lifts; }

private:
    float m_raiseHeight = 0.0f;
    SupportPtrs m_supports;
    ModelPtrs m_parents;
    ModelPtrs m_models;
    std::vector<float> m_lifts;
    std::vector<ModelTransformState> m_before; // taken by start()
    SupportPtrs m_relinked;
    std::vector<SupportUpdateData> m_linksBefore;
    std::vector<SupportUpdateData> m_linksAfter;
};

// Detaches supports together with the link supports hanging on them.
class SupportRemoveCommand : public Command {
public:
    explicit SupportRemoveCommand(const SupportPtrs& supports);
    void start() override;
    void cancel() override;

    const SupportPtrs& supports() const { return m_supports; }

private:
    support::SupportParam m_savedParam;
    SupportPtrs m_supports;
    ModelPtrs m_parents;
    SupportPlaces m_places;
};

// The end of a support drag: supports added, supports removed (with their
// link supports) and link lists rewritten, in one step.
class SupportAddAndRemoveCommand : public Command {
public:
    SupportAddAndRemoveCommand(const SupportPtrs& added, const SupportPtrs& removed,
                               const SupportPtrs& relinked,
                               const std::vector<SupportUpdateData>& linksBefore,
                               const std::vector<SupportUpdateData>& linksAfter);
    void start() override;
    void cancel() override;

    const SupportPtrs& removed() const { return m_removed; }

private:
    support::SupportParam m_savedParam;
    SupportPtrs m_added;
    ModelPtrs m_addedParents;
    SupportPtrs m_removed;
    ModelPtrs m_removedParents;
    SupportPtrs m_relinked;
    std::vector<SupportUpdateData> m_linksBefore;
    std::vector<SupportUpdateData> m_linksAfter;
    SupportPlaces m_addedPlaces;
    SupportPlaces m_removedPlaces;
};

// New structure parameters (parameter mode) or new geometry (geometry mode)
// of each support. Undo and redo put back the exact path points found
// before and after the first run: re-deriving the ends again would drift.
class SupportUpdateCommand : public Command {
public:
    // A float below -0.001, a count below 0 or a tip type of 0 in the change
    // keeps the support's own value.
    SupportUpdateCommand(const SupportPtrs& supports, const support::SupportStructureParam& change);
    SupportUpdateCommand(const SupportPtrs& supports, const std::vector<support::SupportData>& before,
                         const std::vector<support::SupportData>& after);
    void start() override;
    void cancel() override;

    bool needUpdate() const;
    static bool isSame(const support::SupportStructureParam& a, const support::SupportStructureParam& b);
    static bool isOnlyChangeAddTip(const support::SupportStructureParam& a,
                                   const support::SupportStructureParam& b);
    static bool isOnlyChangeSize(const support::SupportStructureParam& a,
                                 const support::SupportStructureParam& b);

    const std::vector<support::SupportStructureParam>& newParams() const { return m_new; }
    const std::vector<support::SupportStructureParam>& oldParams() const { return m_old; }

private:
    // Whether updateData re-derives the path ends for support i.
    bool recomputeEnds(size_t i) const;

    std::vector<support::SupportStructureParam> m_new;
    std::vector<support::SupportStructureParam> m_old;
    std::vector<support::SupportData> m_dataBefore;
    std::vector<support::SupportData> m_dataAfter;
    SupportPtrs m_supports;
    bool m_geometry = false;
    bool m_ran = false; // the first start() computed m_dataAfter (parameter mode)
};

// The net result of a whole support-editing session, recorded on the
// model-editing stack when the mode ends. The models are stored with their
// heights and lifts and moved themselves, wherever they stand in the scene
// by then.
class SupportReplaceCommand : public Command {
public:
    SupportReplaceCommand(const SupportPtrs& added, const SupportPtrs& removed);
    void start() override;
    void cancel() override;

    const ModelPtrs& models() const { return m_models; }
    const std::vector<float>& lifts() const { return m_lifts; }
    const std::vector<float>& heights() const { return m_heights; }

private:
    support::SupportParam m_currentParam;
    support::SupportParam m_previousParam;
    SupportPtrs m_added;
    ModelPtrs m_addedParents;
    SupportPtrs m_removed;
    ModelPtrs m_removedParents;
    ModelPtrs m_models;
    std::vector<float> m_lifts;
    std::vector<float> m_heights;
    // The snapshot of supports when editing began: the order a removed
    // support returns to on undo.
    SupportPtrs m_snapshot;
    // The snapshot supports' transforms when editing began and now: a
    // session's lift moved them with their models, and undo lowers the
    // models without their supports.
    std::vector<qvmesh::Matrix4> m_snapshotStart;
    std::vector<qvmesh::Matrix4> m_snapshotNow;
    SupportPlaces m_addedPlaces;
    std::vector<ModelTransformState> m_after;  // the models as start() leaves them
    std::vector<ModelTransformState> m_before; // the models as cancel() leaves them
    bool m_haveAfter = false;
    bool m_haveBefore = false;
};

// Removes every support of the given models and every unattached support.
class ModelSupportClearCommand : public Command {
public:
    explicit ModelSupportClearCommand(const ModelPtrs& models);
    void start() override;
    void cancel() override;

private:
    support::SupportParam m_savedParam;
    ModelPtrs m_models;
    std::vector<SupportPtrs> m_modelSupports;
    SupportPtrs m_unattached;
};

// One support standing without a model (a vertical column).
class UnattachedSupportAddCommand : public Command {
public:
    explicit UnattachedSupportAddCommand(const SupportPtr& support);
    void start() override;
    void cancel() override;

private:
    SupportPtr m_support;
};

// Unattached supports taken away; undo puts each back at its place.
class UnattachedSupportRemoveCommand : public Command {
public:
    explicit UnattachedSupportRemoveCommand(const SupportPtrs& supports);
    void start() override;
    void cancel() override;

private:
    SupportPtrs m_supports;
    std::vector<size_t> m_places;
};

} // namespace graph
