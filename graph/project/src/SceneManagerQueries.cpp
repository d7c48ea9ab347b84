// The scene manager's queries: counts and boxes over the levels, the
// in-frame and on-platform tests, the thumbnail, the picked-facet highlight
// and the scaffold level checks.
#include "graph/SceneManagerImpl.h"

#include <algorithm>
#include <cmath>

#include "graph/BaseFrame.h"
#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/HoleStructure.h"
#include "graph/MeshModel.h"
#include "graph/Model.h"
#include "graph/PublicFunc.h"
#include "graph/ScaffoldPlane.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

Scene* scene() { return Singleton<Scene>::instance(); }

// The corners are copied as they are, with no check that the box is valid. When getAllModelAABB
// has no level to merge, the caller receives the corners of AABB::invalid, so it should look at
// the returned model count before using them.
void writeBox(const qvmesh::AABB& box, float& minX, float& minY, float& minZ, float& maxX,
              float& maxY, float& maxZ)
{
    minX = box.min.x;
    minY = box.min.y;
    minZ = box.min.z;
    maxX = box.max.x;
    maxY = box.max.y;
    maxZ = box.max.z;
}

// The box's centre within half a millimetre of the platform centre.
bool atPlatformCentre(const qvmesh::AABB& box)
{
    // Only x and y are tested, with both bounds included; the height of the box plays no part. A
    // centre of (0.5, -0.5, 80) passes, (0.6, 0, 0) does not.
    const qvmesh::Vector3 c = box.getCenter();
    return c.x >= -0.5f && c.x <= 0.5f && c.y >= -0.5f && c.y <= 0.5f;
}

} // namespace

bool SceneManagerImpl::hasSlcModel()
{
    for (const ModelPtr& model : scene()->getModel(false))
        if (PublicFunc::isSlcModel(model))
            return true;
    return false;
}

int SceneManagerImpl::getModelCount(bool topOnly)
{
    return static_cast<int>(scene()->getModel(topOnly).size());
}

// Merges one box per level and returns the number of models from getModelCount(true), not the
// number of levels or supports.
int SceneManagerImpl::getAllModelAABB(float& minX, float& minY, float& minZ, float& maxX,
                                      float& maxY, float& maxZ, bool withSupports, bool withHoles)
{
    // Merging has to start from the invalid box; a real starting box, such as a point at the
    // origin, would stretch the result to include it.
    qvmesh::AABB all = qvmesh::AABB::invalid;
    for (const ScaffoldInfo& level : scene()->scaffolds()) {
        qvmesh::AABB box = PublicFunc::getModelAABB(level.models, withSupports, withHoles);
        // The box computed from a level's models does not include the level's height, so it is
        // lifted before merging. A box from z 0 to 10 on a level at 50 counts as 50 to 60.
        box.translate(qvmesh::Vector3(0.0f, 0.0f, level.height));
        all.merge(box);
    }
    writeBox(all, minX, minY, minZ, maxX, maxY, maxZ);
    return getModelCount(true);
}

void SceneManagerImpl::getModelAABB(const ModelPtrs& models, float& minX, float& minY, float& minZ,
                                    float& maxX, float& maxY, float& maxZ, bool withSupports)
{
    writeBox(PublicFunc::getModelAABB(models, withSupports, false), minX, minY, minZ, maxX, maxY, maxZ);
}

// The image is written even when the scene holds no model; the return value tells the two cases
// apart.
bool SceneManagerImpl::getModelImage(QImage& image, int width, int height, bool withSupports,
                                     float margin, bool transparent, bool withHoles)
{
    // The scene takes the share of the picture to fill, not the border: a margin of 0.1 is passed
    // as 0.9. Its argument order also differs from this method's, with withHoles before the scale.
    image = scene()->getModelImage(width, height, withSupports, withHoles, 1.0f - margin, transparent);
    return !scene()->getModel(false).empty();
}

// Supports count towards the box and holes do not. atCentre is written whatever the result, so a
// caller may read it after a false return as well.
bool SceneManagerImpl::isModelInFrame(bool& atCentre)
{
    const ModelPtrs models = scene()->getModel(false);
    const qvmesh::AABB box = PublicFunc::getModelAABB(models, true, false);
    atCentre = atPlatformCentre(box);
    return scene()->isAABBInFrame(box);
}

bool SceneManagerImpl::isModelInFrame(bool& atCentre, const ModelPtrs& models)
{
    const qvmesh::AABB box = PublicFunc::getModelAABB(models, true, false);
    atCentre = atPlatformCentre(box);
    return scene()->isAABBInFrame(box);
}

bool SceneManagerImpl::isModelOnPlatform() { return scene()->isModelOnPlatform(scene()->getModel(true)); }

bool SceneManagerImpl::isModelOnPlatform(const ModelPtrs& models)
{
    return scene()->isModelOnPlatform(models);
}

// Works in render mode 0 only. In other modes it returns before touching the scene, so a highlight
// already shown is left alone, while a miss in mode 0 hides it.
bool SceneManagerImpl::highlightPickedFacet(float x, float y)
{
    if (scene()->renderMode().type != 0)
        return false;
    PickInfo info;
    if (!scene()->pointPickModel(info, qvmesh::Vector2(x, y)) || !info.model) {
        scene()->showPickedFacet(false);
        return false;
    }
    scene()->showPickedFacet(true);
    scene()->setPickedFacet(info.facet, PublicFunc::modelToMeshModel(info.model));
    return true;
}

// The unattached supports in the data cache belong to no model's list, so they are added on top,
// whatever topOnly says. Models with 3 and 4 supports plus 2 unattached ones give 9.
int SceneManagerImpl::getSupportCount(bool topOnly)
{
    return getModelSupportCount(scene()->getModel(topOnly))
        + static_cast<int>(Singleton<DataCache>::instance()->unattachedSupports().size());
}

// Null entries are skipped, but a model listed twice is counted twice. Unattached supports are not
// included here; getSupportCount adds them.
int SceneManagerImpl::getModelSupportCount(const ModelPtrs& models)
{
    int count = 0;
    for (const ModelPtr& model : models)
        if (model)
            count += static_cast<int>(model->supports().size());
    return count;
}

int SceneManagerImpl::getScaffoldCount()
{
    // An empty list still reports one level, the platform, so the result is never below 1.
    return std::max<int>(1, static_cast<int>(scene()->scaffolds().size()));
}

int SceneManagerImpl::updatePreviewScaffoldPlane(const ScaffoldPlaneParam& param)
{
    // The plate stores its top face; the caller gives its underside.
    ScaffoldPlaneParam top = param;
    // An underside at 20 with a thickness of 3 is stored as 23; getPreviewScaffoldPlaneParam
    // subtracts the thickness again on the way out.
    top.height = param.height + param.thickness;
    const std::shared_ptr<ScaffoldPlane> plate = scene()->previewScaffoldPlane();
    if (!plate) {
        // The plate takes its x and y size from the base frame; without a frame a default vector
        // is used. On this first call no column is updated.
        const qvmesh::Vector3 frame = scene()->baseFrame() ? scene()->baseFrame()->getFrameSize() : qvmesh::Vector3();
        auto created = std::make_shared<ScaffoldPlane>(frame.x, frame.y);
        created->setPlaneParam(top);
        scene()->setPreviewScaffoldPlane(created);
        return 0;
    }
    // Compared as the interface gives them: the new underside with the
    // stored top face (a NaN counts as a change).
    const std::vector<ScaffoldInfo>& levels = scene()->scaffolds();
    // The columns of the last level receive the underside, param.height, not the stored top face.
    // This comparison reads the plate's old height, so it has to come before setPlaneParam below.
    if (!(param.height == plate->planeParam().height) && !levels.empty() && !levels.back().columns.empty())
        Singleton<CommandManager>::instance()->callCommand(
            new ScaffoldInfoUpdateCommand(levels.back().columns, param.height), true);
    plate->setPlaneParam(top);
    return 0;
}

// The inverse of updatePreviewScaffoldPlane: the stored top face is turned back into the
// underside. Without a preview plate it returns -1 and leaves param as it was.
int SceneManagerImpl::getPreviewScaffoldPlaneParam(ScaffoldPlaneParam& param)
{
    const std::shared_ptr<ScaffoldPlane> plate = scene()->previewScaffoldPlane();
    if (!plate)
        return -1;
    param = plate->planeParam();
    param.height -= param.thickness;
    return 0;
}

bool SceneManagerImpl::isCurrentScaffoldReady()
{
    // The list always holds the platform level, which needs no post: a new
    // level may be added while there is no raised level or the top one
    // stands on a post.
    const std::vector<ScaffoldInfo>& levels = scene()->scaffolds();
    return levels.size() <= 1 || !levels.back().columns.empty();
}

bool SceneManagerImpl::isScaffoldValid()
{
    const std::vector<ScaffoldInfo>& levels = scene()->scaffolds();
    // The last level is not looked at: with three levels, 0 and 1 need columns. Writing i + 1 <
    // size() instead of i < size() - 1 keeps an empty list from wrapping the unsigned size, so no
    // level or one level is valid.
    for (size_t i = 0; i + 1 < levels.size(); ++i)
        if (levels[i].columns.empty())
            return false;
    return true;
}

bool SceneManagerImpl::isSupportSphere() { return scene()->supportSphereFlag(); }

void SceneManagerImpl::showSupportSphere(bool show) { scene()->setSupportSphere(show); }

int SceneManagerImpl::getHoleCount(bool topOnly)
{
    int count = 0;
    for (const ModelPtr& model : scene()->getModel(topOnly))
        if (model)
            count += static_cast<int>(model->holes().size());
    return count;
}

float SceneManagerImpl::getSupportMaxTipSize()
{
    float largest = FLOAT_MIN;
    // Records that a support was seen, so the starting value of largest never reaches the caller;
    // a scene without supports gives 0.
    bool any = false;
    for (const ModelPtr& model : scene()->getModel(false)) {
        if (!model)
            continue;
        for (const std::shared_ptr<Support>& support : model->supports())
            if (support) {
                largest = std::max(largest, support->getMaxTipSize());
                any = true;
            }
    }
    return any ? largest : 0.0f;
}

} // namespace graph
