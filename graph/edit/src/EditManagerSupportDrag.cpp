// Dragging supports: the tip over the model surface, a sphere of the path
// in space, or the column across the platform; the engine re-routes the
// last two and the release records one command.
#include <algorithm>
#include <cstdio>
#include <map>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerSupport.h"
#include "graph/Model.h"
#include "graph/PickContainer.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"
#include "support/SupportGenerator.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

// A path needs a tip, a joint and a foot to be dragged.
constexpr size_t kMinDragPoints = 3;

support::ModelInfo sceneInfo()
{
    ModelPtrs models = scene()->getModel(true);
    support::ModelInfo info;
    EditManagerSupport::convertModelToModelInfo(models, info, ModelPtrs(), 0.0f);
    return info;
}

std::vector<support::AdheringSupportData> adheringRecords(const Support& dragged)
{
    std::vector<support::AdheringSupportData> out;
    // Entries without a partner are left out; the engine gets the contact point, the end and the
    // partner's data.
    for (const AdheringInfo& a : dragged.getAdherings())
        if (a.other)
            out.push_back({a.point, a.bottomEnd, a.other->data()});
    return out;
}

// The part the pick marked: the one the press grabbed.
bool grabbed(const Support& s, std::initializer_list<support::SupportMeshType> types)
{
    const std::vector<int>& marks = s.partMarks();
    const std::vector<SupportPart>& parts = s.supportParts();
    // The first marked part decides: with marks 0, 0, 1 the type of the third part is compared.
    // With nothing marked the answer is no.
    for (size_t i = 0; i < marks.size() && i < parts.size(); ++i)
        if (marks[i] != 0)
            return std::find(types.begin(), types.end(), parts[i].type) != types.end();
    return false;
}

void unpick(const SupportPtr& support)
{
    // Clears both the selection and the hover, since either could go on naming the support after
    // the edit.
    picks()->removeSupport(support);
    if (picks()->hoverObject() == std::static_pointer_cast<Object>(support))
        picks()->setHoverObject(nullptr);
}

// Every support of the scene with its link state, taken before a release
// converts new supports: the conversion adds entries to existing supports,
// and undo must take those out again.
std::map<SupportPtr, SupportUpdateData> linkStates()
{
    std::map<SupportPtr, SupportUpdateData> out;
    for (const ModelPtr& m : scene()->getModel(true))
        if (m)
            for (const SupportPtr& s : m->supports())
                if (s)
                    out[s] = {s->getAdherings(), s->connections()};
    for (const SupportPtr& s : Singleton<DataCache>::instance()->unattachedSupports())
        if (s)
            out[s] = {s->getAdherings(), s->connections()};
    return out;
}

// Entries are compared by position, so the same links in another order count as a change.
bool sameLinks(const SupportUpdateData& a, const std::vector<AdheringInfo>& adherings,
               const std::vector<SupportConnection>& connections)
{
    if (a.adherings.size() != adherings.size() || a.connections.size() != connections.size())
        return false;
    for (size_t i = 0; i < adherings.size(); ++i)
        if (a.adherings[i].other != adherings[i].other || a.adherings[i].bottomEnd != adherings[i].bottomEnd
            || !(a.adherings[i].point == adherings[i].point))
            return false;
    for (size_t i = 0; i < connections.size(); ++i)
        if (a.connections[i].other != connections[i].other || a.connections[i].carried != connections[i].carried)
            return false;
    return true;
}

// The before-states become the states found before the conversion, and
// every other support the release changed joins the relinked ones.
void completeLinkStates(const std::map<SupportPtr, SupportUpdateData>& found, const SupportPtrs& removed,
                        SupportPtrs& relinked, std::vector<SupportUpdateData>& before,
                        std::vector<SupportUpdateData>& after)
{
    // The before-states handed in were read after the conversion had added its links, so they are
    // replaced. A support missing from found keeps the one it has.
    for (size_t i = 0; i < relinked.size(); ++i) {
        const auto it = found.find(relinked[i]);
        if (it != found.end())
            before[i] = it->second;
    }
    for (const auto& [support, state] : found) {
        if (std::find(relinked.begin(), relinked.end(), support) != relinked.end()
            || std::find(removed.begin(), removed.end(), support) != removed.end())
            continue;
        if (sameLinks(state, support->getAdherings(), support->connections()))
            continue;
        // The three lists grow together: entry i of each describes the same support.
        relinked.push_back(support);
        before.push_back(state);
        after.push_back({support->getAdherings(), support->connections()});
    }
}

} // namespace

// Undoes the hiding done by a sphere drag; with nothing hidden it changes nothing, so it can be
// called at any point of a drag.
void EditManagerSupport::showHiddenSupport()
{
    if (m_hidden)
        m_hidden->show();
    m_hidden.reset();
}

// Refuses a point that lies over another model or its supports in x and y, widened by the post
// size. The model passed in is skipped, so its column may move within its own box.
bool EditManagerSupport::dragEditSupportPosIsValid(const qvmesh::Vector3& point, const ModelPtr& model,
                                                   const support::SupportParam& param)
{
    const float margin = param.structureParam.postSize;
    for (const ModelPtr& m : scene()->getModel(true)) {
        if (!m || m == model)
            continue;
        const qvmesh::AABB box = m->allAABB();
        if (point.x - box.min.x >= -margin && point.x - box.max.x <= margin && point.y - box.min.y >= -margin
            && point.y - box.max.y <= margin) {
            std::printf("drag illegal ----inOtherModelBox = %d ---\n", 1);
            return false;
        }
    }
    return true;
}

// Collects the supports the engine has to know when it re-routes, with map giving the scene
// support for each index in data.
void EditManagerSupport::getOldSupportMap(std::vector<support::SupportData>& data, ExistingSupports& map,
                                          const SupportPtr& dragged, bool skip)
{
    if (skip)
        return;
    const ModelPtrs top = scene()->getModel(true);
    int n = 0;
    for (const ModelPtr& m : Singleton<DataCache>::instance()->sceneModels()) {
        if (!m || std::find(top.begin(), top.end(), m) == top.end())
            continue;
        for (const SupportPtr& s : m->supports()) {
            if (!s || s == dragged)
                continue;
            const auto& adherings = dragged->getAdherings();
            // Supports adhering to the dragged one reach the engine through adheringRecords
            // instead, so listing them here would count them twice.
            if (std::any_of(adherings.begin(), adherings.end(), [&](const AdheringInfo& a) { return a.other == s; }))
                continue;
            if (!s->isNormalType())
                continue;
            data.push_back(s->transformData());
            // n grows only with a record kept: if the second of three supports is skipped, the
            // first and third get 0 and 1, matching their places in data.
            map[n++] = s;
        }
    }
}

bool EditManagerSupport::beginDragEditSupport(int x, int y)
{
    if (scene()->renderMode().type != kSupportEditing || scene()->getModel(true).empty())
        return false;
    // A drag that was broken off may have left a support hidden.
    showHiddenSupport();
    // Cleared before the pick, so after a press that misses, the move and release handlers find no
    // support and return false.
    m_dragPick.model.reset();
    m_dragPick.support.reset();
    m_sphereIndex = -1;
    m_tipDrag = false;
    PickInfo pick;
    if (!scene()->pointPickSupport(pick, qvmesh::Vector2{static_cast<float>(x), static_cast<float>(y)})
        || !pick.support)
        return false;
    int tips = 0, bottomTips = 0, others = 0;
    pick.support->getPartCount(tips, bottomTips, others);
    // A support of bottom tips only is selected but not armed.
    if (tips > 0 || others > 0) {
        m_dragPick = pick;
        // This copy is the undo state of a tip drag, which changes the support in place as the
        // pointer moves.
        m_dataBefore = pick.support->data();
        // The grabbed part picks the drag: a sphere gives its index on the path, a tip sets
        // m_tipDrag, and otherwise index -1 with no tip means the whole column moves.
        if (grabbed(*pick.support, {support::SupportMeshType::JointSphere, support::SupportMeshType::HalfSphere}))
            m_sphereIndex = pick.support->getPathSphereIdx(scene()->viewportToScene(float(x), float(y)));
        else if (grabbed(*pick.support, {support::SupportMeshType::TipFrustum, support::SupportMeshType::TipBall}))
            m_tipDrag = true;
    }
    picks()->addSupport(pick.support);
    return true;
}

// Runs for each pointer move and records no command; that is left to endDragEditSupport.
bool EditManagerSupport::dragEditSupport(int x, int y, const support::SupportParam& param)
{
    const SupportPtr dragged = m_dragPick.support;
    if (!dragged || dragged->data().points.size() < kMinDragPoints)
        return false;
    const support::ModelInfo info = sceneInfo();
    const std::vector<support::AdheringSupportData> adherings = adheringRecords(*dragged);
    if (param.type != support::SupportType::Pillar)
        return true;
    const qvmesh::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    support::SupportGenerator generator;
    Structures structures;
    if (m_tipDrag) {
        // The tip slides over its own model; the support changes in place.
        PickInfo pick;
        // Leaving the own model keeps the last tip position found and waits for the pointer to
        // come back.
        if (!pointPickForDragSupportTip(pick, point, dragged) || pick.model != m_dragPick.model) {
            scene()->setPreviewSupport(nullptr);
            return true;
        }
        support::SupportData data = dragged->data();
        data.points.front() = pick.hitPoint;
        dragged->setData(data);
        return true;
    }
    // Index 0 and -1 both go to the column branch; only a sphere from index 1 on is moved by
    // itself.
    if (m_sphereIndex >= 1) {
        // The preview stands in for the support meanwhile; m_hidden remembers it so that
        // showHiddenSupport can bring it back.
        dragged->hide();
        m_hidden = dragged;
        qvmesh::Vector3 p = scene()->viewportToScene(float(x), float(y));
        std::printf("drag sphere curPos: %.6f,%.6f,z=%.6f\n", p.x, p.y, p.z);
        structures = generator.generateForDragSupportSphere(p, m_sphereIndex, info, dragged->data(), {}, param, false);
    } else {
        // The pointer is projected onto the level plane through the point grabbed at the press, so
        // the column follows it sideways; only x and y reach the engine.
        const qvmesh::Vector3 p = scene()->getPointOnXYPlane(point, m_dragPick.hitPoint.z, false).point;
        if (!dragEditSupportPosIsValid(p, m_dragPick.model, param))
            return false;
        std::printf("curPos: %.6f,%.6f,z=%.6f\n", p.x, p.y, p.z);
        qvmesh::Vector2 position(p.x, p.y);
        // The move passes no existing supports, and its last argument is false; the release passes
        // them with true.
        structures = generator.generateForDragPillarSupport(position, info, dragged->data(), {}, adherings, param,
                                                            false);
    }
    SupportPtrs out;
    // An empty map keeps the conversion from writing links into the scene's supports during the
    // drag.
    convertSupport(out, structures, m_dragPick.model, param, ExistingSupports());
    // Only the first piece is shown, even when the engine returns several.
    scene()->setPreviewSupport(out.empty() ? nullptr : out.front());
    return true;
}

bool EditManagerSupport::endDragEditSupport(int x, int y, const support::SupportParam& param)
{
    scene()->setPreviewSupport(nullptr);
    // Whatever the release does, a support the drag hid is seen again.
    showHiddenSupport();
    const SupportPtr dragged = m_dragPick.support;
    if (!dragged || dragged->data().points.size() < kMinDragPoints)
        return false;
    const ModelPtr model = m_dragPick.model;
    const support::ModelInfo info = sceneInfo();
    const std::vector<support::AdheringSupportData> adherings = adheringRecords(*dragged);
    const qvmesh::Vector2 point{static_cast<float>(x), static_cast<float>(y)};
    CommandManager* commands = Singleton<CommandManager>::instance();

    if (param.type == support::SupportType::Pillar) {
        if (m_tipDrag) {
            PickInfo pick;
            // A release off the own model records nothing; control falls to the end, where the
            // path from the press is put back.
            if (pointPickForDragSupportTip(pick, point, dragged) && pick.model == model) {
                support::SupportData data = dragged->data();
                data.points.front() = pick.hitPoint;
                dragged->setData(data);
                // The before state is the path at the press, so one undo takes back the whole drag
                // and not just the last move.
                commands->callCommand(new SupportUpdateCommand({dragged}, {m_dataBefore}, {data}), true);
                unpick(dragged);
                m_tipDrag = false;
                return true;
            }
        } else {
            support::SupportGenerator generator;
            Structures structures;
            std::vector<support::SupportData> existingData;
            ExistingSupports existing;
            // A sphere release leaves existing empty, so its conversion links only within the new
            // batch.
            if (m_sphereIndex >= 1) {
                qvmesh::Vector3 p = scene()->viewportToScene(float(x), float(y));
                std::printf("drag sphere curPos: %.6f,%.6f,z=%.6f\n", p.x, p.y, p.z);
                structures =
                    generator.generateForDragSupportSphere(p, m_sphereIndex, info, dragged->data(), {}, param, false);
            } else {
                getOldSupportMap(existingData, existing, dragged, false);
                const qvmesh::Vector3 p = scene()->getPointOnXYPlane(point, m_dragPick.hitPoint.z, false).point;
                // Refused: nothing recorded, the drag stays armed.
                if (!dragEditSupportPosIsValid(p, model, param))
                    return false;
                std::printf("curPos: %.6f,%.6f,z=%.6f\n", p.x, p.y, p.z);
                qvmesh::Vector2 position(p.x, p.y);
                structures = generator.generateForDragPillarSupport(position, info, dragged->data(), existingData,
                                                                    adherings, param, true);
            }
            const std::map<SupportPtr, SupportUpdateData> found = linkStates();
            SupportPtrs added;
            convertSupport(added, structures, model, param, existing);
            // With no route found, or no model, the dragged support stays and no command is
            // recorded.
            if (!added.empty() && model) {
                SupportPtr replacement;
                SupportPtrs newLinks;
                for (const SupportPtr& a : added) {
                    a->setParentModel(model, false);
                    // A column that stood on a support keeps that role: its rebuilt Pillar becomes
                    // a PillarOnSupport and the replacement handed to getUpdateSupportData. If
                    // several qualify, the last one is passed.
                    if (dragged->supportType() == support::SupportStructureType::PillarOnSupport
                        && a->supportType() == support::SupportStructureType::Pillar) {
                        a->setSupportType(support::SupportStructureType::PillarOnSupport);
                        replacement = a;
                    } else if (a->supportType() == support::SupportStructureType::Link) {
                        newLinks.push_back(a);
                    }
                }
                // The dragged support goes together with the supports adhering or connected to it.
                // The lambda lists each once, so one that both adheres and is connected is not
                // removed twice.
                SupportPtrs removed{dragged};
                SupportPtrs connected;
                auto take = [&removed](const SupportPtr& s) {
                    if (s && std::find(removed.begin(), removed.end(), s) == removed.end())
                        removed.push_back(s);
                };
                for (const AdheringInfo& a : dragged->getAdherings())
                    take(a.other);
                for (const SupportConnection& c : dragged->connections())
                    if (c.other) {
                        take(c.other);
                        connected.push_back(c.other);
                    }
                SupportPtrs relinked;
                std::vector<SupportUpdateData> before;
                std::vector<SupportUpdateData> after;
                getUpdateSupportData(dragged, model, connected, newLinks, replacement, relinked, before, after);
                // Runs after getUpdateSupportData, whose three lists it corrects and extends, and
                // before the command takes them.
                completeLinkStates(found, removed, relinked, before, after);
                // Done before the command runs, so neither selection nor hover names a support
                // that it takes out.
                unpick(dragged);
                commands->callCommand(new SupportAddAndRemoveCommand(added, removed, relinked, before, after), true);
            }
        }
    }
    // A tip drag that records nothing gives back the path found at the press.
    if (m_tipDrag) {
        // Moves have already altered the support in place, so without this an unrecorded drag
        // would keep the last position with no step to undo it.
        dragged->setData(m_dataBefore);
        m_tipDrag = false;
    }
    // Disarms the drag: later moves find no support and return false until the next press.
    m_dragPick.support.reset();
    m_dragPick.model.reset();
    Singleton<DataCache>::instance()->setPreviousSupportParam(param);
    return true;
}

} // namespace graph
