#pragma once
// The support-editing family of the edit manager: conversions between scene
// supports and the support engine's structures, automatic generation and its
// install as one undoable step. The edit manager owns one and forwards its
// support operations to it; the state here (the models of the last
// generation) is the manager's.
#include <map>
#include <memory>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/Support.h"
#include "support/ModelInfo.h"
#include "support/ProgressCallback.h"
#include "support/SupportParam.h"
#include "support/SupportStructure.h"

namespace graph {

class EditManagerSupport {
public:
    using Structures = std::vector<support::SupportStructurePtr>;
    using ExistingSupports = std::map<int, SupportPtr>;

    // Conversions (no state of the manager).

    // The engine's view of the models: meshes first, then contour models;
    // models is rewritten in that order (models of neither kind drop out).
    // Models in toLift are lifted to raiseHeight when it is above 0.001.
    static void convertModelToModelInfo(ModelPtrs& models, support::ModelInfo& info,
                                        const ModelPtrs& toLift, float raiseHeight);
    static SupportPtr convertSupport(const support::SupportStructurePtr& structure, const ModelPtr& model,
                                     const support::SupportParam& param);
    // One structure list per model. A count other than the model count is
    // refused without touching out (false).
    static bool convertSupport(SupportPtrs& out, const std::vector<Structures>& structures,
                               const ModelPtrs& models, const support::SupportParam& param);
    static void convertSupport(SupportPtrs& out, const Structures& structures, const ModelPtr& model,
                               const support::SupportParam& param, const ExistingSupports& existing);
    static void convertSupportWithPicker(SupportPtr& picked, SupportPtrs& out, const Structures& structures,
                                         const ModelPtr& model, const support::SupportParam& param,
                                         const ExistingSupports& existing);
    // The engine's structures refer to each other by shared pointer both
    // ways; the list conversions empty both lists of every structure once
    // converted, or the batch never frees.
    static void releaseLinks(const std::vector<Structures>& structures);
    static void releaseLinks(const Structures& structures);

    // Automatic generation (task thread).

    // Always 0; the top-level models become the cache's scene-model list.
    int prepareForSupport(const support::SupportParam& param, support::ProgressCallback progress, void* user);
    // 0 done, 1 refused (not in support editing, no models, or an exception
    // of no standard type), 2 out of memory, 3 another exception, -1 a
    // support type the engine does not generate; other engine codes as given.
    int generateSupport(SupportPtrs& out, const ModelPtrs& models, const support::SupportParam& param,
                        support::ProgressCallback progress, void* user);
    int generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                        support::ProgressCallback progress, void* user);

    // Records a generation's supports (GUI thread) as one SupportAddCommand
    // that lifts the generated models; always true.
    bool addSupport(const SupportPtrs& supports);

    const ModelPtrs& supportModels() const { return m_supportModels; }

    // The engine's process-wide caches (sliced layers, occupancy grid) are
    // rebuilt on the task thread without a lock. While a preparation, a
    // generation or a shell extraction holds an EngineBusy, the GUI-thread
    // routines that read those caches do nothing.
    class EngineBusy {
    public:
        EngineBusy();
        ~EngineBusy();
        EngineBusy(const EngineBusy&) = delete;
        EngineBusy& operator=(const EngineBusy&) = delete;
    };
    static bool engineBusy();

private:
    ModelPtrs m_supportModels;
};

} // namespace graph
