// Supports by hand: a click routes a pillar from the clicked point down (its
// hover form is the preview), and a press-drag-release spans a support
// between two points.
#include <algorithm>
#include <cmath>

#include "graph/ColorManager.h"
#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerSupport.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"
#include "qvmesh/base/Maths.h"
#include "support/SupportGenerator.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

bool editingWithModels()
{
    return scene()->renderMode().type == kSupportEditing && !scene()->getModel(true).empty();
}

bool isPillar(const support::SupportParam& param)
{
    return param.type == support::SupportType::Pillar;
}

// Inside a model's box with its supports, grown by the post size.
bool nearSomeModel(const ModelPtrs& models, const qvmesh::Vector3& p, float margin)
{
    for (const ModelPtr& m : models) {
        if (!m)
            continue;
        const qvmesh::AABB box = m->allAABB();
        // Only x and y count, so a point far above or below a model still passes. With a margin of
        // 0.5, a box from x 0 to 10 takes points from -0.5 to 10.5.
        if (p.x - box.min.x >= -margin && p.x - box.max.x <= margin && p.y - box.min.y >= -margin
            && p.y - box.max.y <= margin)
            return true;
    }
    return false;
}

support::ModelInfo infoOf(const ModelPtrs& models)
{
    // A copy, since the conversion reorders the list it is given and drops null entries; the
    // caller's list stays as it was.
    ModelPtrs ordered = models;
    support::ModelInfo info;
    EditManagerSupport::convertModelToModelInfo(ordered, info, ModelPtrs(), 0.0f);
    return info;
}

void clearHeightBand()
{
    ColorManager* colours = Singleton<ColorManager>::instance();
    colours->setModelCurrentHeightColor(FLOAT_MIN, colours->modelCurrentColorForSupport());
}

} // namespace

// Routes a support from a pick already made and either records it as one undoable step or shows
// its first piece as the preview. The result is true on every path, so it does not tell the caller
// whether a support was added.
bool EditManagerSupport::addSupport(const PickInfo& pick, const support::SupportParam& param, bool preview)
{
    const ModelPtrs models = scene()->getModel(true);
    const qvmesh::Vector3& hit = pick.hitPoint;
    // A hit away from the models in x and y is still taken while it lies in the scene's frame;
    // outside both, nothing is changed.
    if (!nearSomeModel(models, hit, param.structureParam.postSize)
        && !scene()->isPointInFrame(qvmesh::Vector2(hit.x, hit.y)))
        return true;
    if (engineBusy()) {
        // The engine's caches are being rebuilt on the task thread.
        scene()->setPreviewSupport(nullptr);
        return true;
    }
    const support::ModelInfo info = infoOf(models);
    SupportPtrs out;
    if (isPillar(param)) {
        std::vector<support::SupportData> existingData;
        ExistingSupports existing;
        // A preview leaves both lists empty: converting with known supports writes links into
        // them, and moving the pointer must not alter the scene.
        if (!preview) {
            for (const ModelPtr& m : cache()->sceneModels()) {
                if (!m || std::find(models.begin(), models.end(), m) == models.end())
                    continue;
                for (const SupportPtr& s : m->supports()) {
                    if (!s || !s->isNormalType())
                        continue;
                    // The key is the position the record takes on the next line, so this has to
                    // come before push_back. The third support kept gets key 2, and the engine's
                    // connect indices are looked up under it later.
                    existing[static_cast<int>(existingData.size())] = s;
                    existingData.push_back(s->transformData());
                }
            }
        }
        support::SupportGenerator generator;
        const Structures structures = generator.generateSinglePillarSupport_1(info, existingData, hit, pick.normal,
                                                                              param, pick.support != nullptr);
        // This conversion also adds an adhering to the picked support itself, so it is kept for a
        // real click.
        if (pick.support && !preview) {
            SupportPtr picked = pick.support;
            convertSupportWithPicker(picked, out, structures, pick.model, param, existing);
        } else {
            convertSupport(out, structures, pick.model, param, existing);
        }
    }
    // Only a downward-facing or vertical surface takes a support.
    const bool underneath = pick.normal.z <= kTol;
    if (!preview) {
        if (!out.empty() && pick.model && underneath) {
            for (const SupportPtr& s : out)
                s->setParentModel(pick.model, false);
            Singleton<CommandManager>::instance()->callCommand(new SupportAddCommand(out, ModelPtrs(), false),
                                                               true);
        }
    } else {
        scene()->setPreviewSupport(!out.empty() && underneath ? out.front() : nullptr);
    }
    cache()->setPreviousSupportParam(param);
    return true;
}

bool EditManagerSupport::addSupport(int x, int y, const support::SupportParam& param, bool preview)
{
    scene()->setPreviewSupport(nullptr);
    if (!editingWithModels())
        return true;
    PickInfo pick;
    if (pointPickForAddSupport(pick, qvmesh::Vector2(float(x), float(y)))) {
        // A hit below height zero is lifted to it: -0.2 becomes 0, with x and y kept.
        if (pick.hitPoint.z < 0.0f)
            pick.hitPoint.z = 0.0f;
        addSupport(pick, param, preview);
    } else {
        scene()->setPreviewSupport(nullptr);
        clearHeightBand();
    }
    return true;
}

// Finds the point of the support's path at the height of p, so that a hit on a pillar's skin gives
// a point on its path line. The path has to run from top to bottom, as its first and last points
// are taken for the ends; heights beyond them give the nearer end.
qvmesh::Vector3 EditManagerSupport::convertSupportPoint(const SupportPtr& support, const qvmesh::Vector3& p)
{
    // Copied, because the points are transformed in place below and the support's own path must
    // not change.
    std::vector<qvmesh::Vector3> points = support->data().points;
    if (points.empty())
        return p;
    for (qvmesh::Vector3& q : points)
        q = support->transformMatrix().transformPoint(q);
    const float z = p.z;
    const qvmesh::Vector3& top = points.front();
    const qvmesh::Vector3& bottom = points.back();
    // Within a millimetre below an untipped top snaps to the top.
    if (!support->data().hasTip && top.z - z > kTol && top.z - z < 1.0f - kTol)
        return top;
    if (z > top.z)
        return top;
    if (z < bottom.z)
        return bottom;
    for (size_t i = 0; i + 1 < points.size(); ++i) {
        const qvmesh::Vector3& a = points[i];
        const qvmesh::Vector3& b = points[i + 1];
        // Both comparisons are strict, so a level segment is passed over and the division below
        // never meets zero. Between (0,0,10) and (2,0,0) a height of 5 gives t = 0.5 and the point
        // (1,0,5).
        if (a.z > z && z > b.z) {
            const float t = (z - a.z) / (b.z - a.z);
            return qvmesh::Vector3(a.x + t * (b.x - a.x), a.y + t * (b.y - a.y), z);
        }
    }
    // Exactly at a path point's height: that point, not the pointer's own
    // point off the support.
    for (const qvmesh::Vector3& q : points)
        if (q.z == z)
            return q;
    return p;
}

EditManagerSupport::SupportEnds EditManagerSupport::orderEnds(const PickInfo& press, const PickInfo& current) const
{
    SupportEnds ends;
    // Equal heights keep the press on top.
    if (current.hitPoint.z > press.hitPoint.z) {
        ends.top = current;
        ends.bottom = press;
    } else {
        ends.top = press;
        ends.bottom = current;
    }
    // Snapping follows the ordering, and the raw hit points stay in the picks; endsAreValid reads
    // those.
    ends.topPoint = ends.top.support ? convertSupportPoint(ends.top.support, ends.top.hitPoint) : ends.top.hitPoint;
    ends.bottomPoint = ends.bottom.support ? convertSupportPoint(ends.bottom.support, ends.bottom.hitPoint)
                                           : ends.bottom.hitPoint;
    return ends;
}

bool EditManagerSupport::endsAreValid(const SupportEnds& ends)
{
    if (!ends.top.model && !ends.bottom.model)
        return false;
    // The hit points give a unit direction; coinciding ones leave it zero, which fails the slope
    // test. From (0,0,10) to (3,0,5) the downward part is 0.857 against a cosine of 0.707; to
    // (6,0,5) it is only 0.640 and is refused.
    qvmesh::Vector3 d = ends.bottom.hitPoint - ends.top.hitPoint;
    const float length = d.length();
    if (length > 0.0f)
        d = d / length;
    // Less than 45 degrees from straight down.
    const float cos45 = std::cos(45.0f * qvmesh::Math::deg2Rad);
    if (!(-d.z - cos45 > kTol))
        return false;
    // A top on a support passes with any normal. On a model the face must clearly point downward,
    // so a vertical wall that a single click accepts is refused here.
    return ends.top.support != nullptr || ends.top.normal.z < -kTol;
}

bool EditManagerSupport::beginAddSupport(int x, int y)
{
    if (!editingWithModels())
        return false;
    m_pressPick = PickInfo();
    return pointPickModelSupport(m_pressPick, qvmesh::Vector2(float(x), float(y)));
}

// Draws the straight span between press and pointer without routing it; the generator only
// supplies the meshes. A span that breaks the rules is still shown, marked as invalid.
bool EditManagerSupport::dragPreviewSupport(int x, int y, const support::SupportParam& param)
{
    if (!editingWithModels())
        return false;
    if (engineBusy()) {
        scene()->setPreviewSupport(nullptr);
        return false;
    }
    PickInfo current;
    pointPickModelSupport(current, qvmesh::Vector2(float(x), float(y)));
    const SupportEnds ends = orderEnds(m_pressPick, current);
    SupportPtr preview = scene()->getPreviewSupport();
    if (!preview) {
        preview = std::make_shared<Support>();
        scene()->setPreviewSupport(preview);
    }

    support::SupportStructure record;
    const qvmesh::Vector3 span = ends.bottomPoint - ends.topPoint;
    const float length = span.length();
    const float tipLength = PublicFunc::calcTipLength(param.structureParam);
    record.data.points.push_back(ends.topPoint);
    // The joint lies one tip length down the span: with a span of 10 and a tip of 2 it sits a
    // fifth of the way. A top on another support has no tip, and a span shorter than the tip keeps
    // just its two ends.
    if (!ends.top.support && length > 0.0f && tipLength <= length)
        record.data.points.push_back(ends.topPoint + span * (tipLength / length));
    record.data.points.push_back(ends.bottomPoint);
    const bool valid = std::fabs(ends.bottom.hitPoint.z - ends.top.hitPoint.z) > kTol && endsAreValid(ends);
    record.data.spareFlag = !valid; // drawn in the error colour
    record.data.hasTip = !ends.top.support;
    record.data.bottomOnModel = false;
    record.data.scale = 1.0f;
    record.data.linkable = false;
    support::SupportGenerator generator;
    record.meshes = generator.getSupportMeshInfo(param.type, record.data, param.structureParam);
    preview->setData(record, param.type, param.structureParam);
    preview->show();
    cache()->setPreviousSupportParam(param);
    return true;
}

bool EditManagerSupport::endAddSupport(int x, int y, const support::SupportParam& param)
{
    scene()->setPreviewSupport(nullptr);
    if (!editingWithModels())
        return true;
    // The press is taken out and cleared at once, so no return below leaves it for a later
    // release.
    const PickInfo press = m_pressPick;
    m_pressPick = PickInfo();
    PickInfo current;
    pointPickModelSupport(current, qvmesh::Vector2(float(x), float(y)));
    const SupportEnds ends = orderEnds(press, current);
    if (!endsAreValid(ends) || engineBusy())
        return true;
    if (isPillar(param)) {
        // The engine gets the snapped points, and the two flags tell it which ends are not on a
        // support.
        const support::SupportStructurePtr structure = support::SupportGenerator().generateSinglePillarSupport_2(
            infoOf(scene()->getModel(true)), ends.topPoint, ends.top.normal, ends.bottomPoint, ends.bottom.normal,
            !ends.top.support, !ends.bottom.support, param);
        if (structure) {
            const SupportPtr s = convertSupport(structure, ends.top.model, param);
            releaseLinks(Structures{structure});
            // The supports at the ends gain a link to the new one: their
            // lists belong to the step, or undo would leave them naming it.
            SupportPtrs relinked;
            std::vector<SupportUpdateData> before;
            // Both ends can lie on the same support; listing it once keeps one before and one
            // after state for it. The before states are read ahead of the links added below.
            for (const SupportPtr& end : {ends.top.support, ends.bottom.support})
                if (end && std::find(relinked.begin(), relinked.end(), end) == relinked.end()) {
                    relinked.push_back(end);
                    before.push_back({end->getAdherings(), end->connections()});
                }
            // Each link is written on both supports, with opposite flags. The top alone decides
            // the type: hanging from a support makes a Link, even if the foot stands on a model.
            if (const SupportPtr& t = ends.top.support) {
                s->setSupportType(support::SupportStructureType::Link);
                s->addConnection(t, true);
                t->addConnection(s, false);
            } else {
                s->setSupportType(support::SupportStructureType::Pillar);
            }
            if (const SupportPtr& l = ends.bottom.support) {
                l->addConnection(s, false);
                s->addConnection(l, true);
            }
            // Read once all links are in place and in the order of relinked, since entry i of the
            // three lists describes one support.
            std::vector<SupportUpdateData> after;
            for (const SupportPtr& r : relinked)
                after.push_back({r->getAdherings(), r->connections()});
            Singleton<CommandManager>::instance()->callCommand(new SupportAddCommand({s}, relinked, before, after),
                                                               true);
        }
    }
    cache()->setPreviousSupportParam(param);
    return true;
}

} // namespace graph
