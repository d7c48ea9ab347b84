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
#include "graph/PickInfo.h"
#include "graph/SupportCommands.h"
#include "graph/Support.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"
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

    // Preview and picks under the pointer (GUI thread).
    void enableSupportPreview();
    void disableSupportPreview();
    void resetPreviewedSupport();
    bool supportPreviewEnabled() const { return m_previewEnabled; }
    // A support counts only above z 5.0 and when strictly nearer than the model.
    bool pointPickForAddSupport(PickInfo& info, const qvmesh::Vector2& point);
    bool pointPickForDragSupportTip(PickInfo& info, const qvmesh::Vector2& point, const SupportPtr& support);
    // Model, support or else the platform point; always true.
    bool pointPickModelSupport(PickInfo& info, const qvmesh::Vector2& point);
    bool pointPickModel(PickInfo& info, const qvmesh::Vector2& point, bool usePlatform);
    // False only when both flags are false.
    bool mouseMoveForSupport(int x, int y, const support::SupportParam& param, bool showHeight,
                             bool showPreview);

    // Supports by hand: a click (or its hover preview) and a two-point
    // gesture. Always true except where noted.
    bool addSupport(const PickInfo& pick, const support::SupportParam& param, bool preview);
    bool addSupport(int x, int y, const support::SupportParam& param, bool preview);
    static qvmesh::Vector3 convertSupportPoint(const SupportPtr& support, const qvmesh::Vector3& point);
    // False outside support editing or without models.
    bool beginAddSupport(int x, int y);
    bool dragPreviewSupport(int x, int y, const support::SupportParam& param);
    bool endAddSupport(int x, int y, const support::SupportParam& param);

    // A vertical column on empty platform, standing without a model. The
    // begin and the end return false when they refuse.
    bool beginAddVerticalSupport(int x, int y);
    bool dragPreviewVerticalSupport(int x, int y, const support::SupportParam& param);
    bool endAddVerticalSupport(int x, int y, const support::SupportParam& param);

    const PickInfo& pressPick() const { return m_pressPick; }

    // Removal and the picked supports (GUI thread).
    // False outside support editing or without a model on the top level.
    bool removeSupport(int x, int y);
    int getPickedSupportCount() const;
    bool hasSupportPicked() const;
    bool updatePickedSupport(const support::SupportStructureParam& param);
    // Flags: 1 something picked, 2 a tip, 4 a ball tip, 8 a foot on the
    // platform. Mixed values read -1 (tip type 0).
    bool getPickedSupportParam(unsigned& flags, support::SupportStructureParam& out) const;
    int getCurrentSupportType() const;
    bool removePickedSupport();
    bool removePickedModelSupport(bool record);
    // An empty list means the models of the top level.
    bool removeModelSupport(const ModelPtrs& models, bool record);

    // Dragging a support's tip, a sphere of its path or its column.
    bool beginDragEditSupport(int x, int y);
    bool dragEditSupport(int x, int y, const support::SupportParam& param);
    bool endDragEditSupport(int x, int y, const support::SupportParam& param);
    // Refused inside another model's box grown by the post size; the
    // support's own model is never an obstacle.
    static bool dragEditSupportPosIsValid(const qvmesh::Vector3& point, const ModelPtr& model,
                                          const support::SupportParam& param);
    static void getOldSupportMap(std::vector<support::SupportData>& data, ExistingSupports& map,
                                 const SupportPtr& dragged, bool skip);
    const PickInfo& dragPick() const { return m_dragPick; }
    int draggedSphereIndex() const { return m_sphereIndex; }
    bool draggingTip() const { return m_tipDrag; }

    // Links of the supports that stay when a drag replaces others.
    static void getUpdateSupportData(const SupportPtr& dragged, const ModelPtr& model, const SupportPtrs& connected,
                                     const SupportPtrs& newLinks, const SupportPtr& replacement,
                                     SupportPtrs& relinked, std::vector<SupportUpdateData>& before,
                                     std::vector<SupportUpdateData>& after);
    static SupportPtr getNormalAdheringParentSupt(const SupportPtr& dragged, const ModelPtr& model);
    static void changeSptAdheringInfos(const SupportPtr& parent, const SupportPtr& from, const SupportPtr& to,
                                       std::vector<AdheringInfo>& oldList, std::vector<AdheringInfo>& newList);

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
    // The two ends of a two-point support, top first.
    struct SupportEnds {
        PickInfo top;
        PickInfo bottom;
        qvmesh::Vector3 topPoint;    // on a support: projected onto it
        qvmesh::Vector3 bottomPoint;
    };
    SupportEnds orderEnds(const PickInfo& press, const PickInfo& current) const;
    static bool endsAreValid(const SupportEnds& ends);
    // The column's points from the foot in the press pick; refused by the
    // placement rule (tested before clamping when clampFirst is false).
    bool verticalColumn(int x, int y, const support::SupportParam& param, bool clampFirst,
                        std::vector<qvmesh::Vector3>& points) const;

    // Shows the support a sphere drag hid, whatever ends the gesture.
    void showHiddenSupport();

    ModelPtrs m_supportModels;
    bool m_previewEnabled = true;
    PickInfo m_pressPick;
    // The drag state, armed by the press.
    PickInfo m_dragPick;
    int m_sphereIndex = -1;
    bool m_tipDrag = false;
    support::SupportData m_dataBefore;
    SupportPtr m_hidden;
};

} // namespace graph
