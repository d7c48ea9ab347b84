// The scene manager's print-file previews: the svg slice preview handed to
// the scene, the slice model, and their in-frame tests.
#include "graph/SceneManagerImpl.h"

#include "graph/GcodeModel.h"
#include "graph/Singleton.h"
#include "graph/SvgModel.h"

namespace graph {

namespace {

Scene* scene() { return Singleton<Scene>::instance(); }

bool atPlatformCentre(const qvmesh::AABB& box)
{
    const qvmesh::Vector3 c = box.getCenter();
    return c.x >= -0.5f && c.x <= 0.5f && c.y >= -0.5f && c.y <= 0.5f;
}

} // namespace

void SceneManagerImpl::addGcodeModel(const GcodeId& id)
{
    requireInitialized("addGcodeModel", __LINE__);
    // A tool-path preview is no svg model: reading it as one would draw
    // garbage. It stays with the caller.
    if (id.kind != GcodeId::Svg)
        return;
    scene()->addGcodeModel(getSvgFromGcodeId(id));
}

void SceneManagerImpl::setSliceModel(const SliceModelPtr& model) { scene()->setSliceModel(model); }

int SceneManagerImpl::getGcodeModelType() { return GcodeId::Svg; }

void SceneManagerImpl::clearGcodeModel()
{
    requireInitialized("clearGcodeModel", __LINE__);
    scene()->clearGcodeModel();
}

bool SceneManagerImpl::isGcodeInFrame(bool& atCentre, const GcodeId& id)
{
    atCentre = true;
    qvmesh::AABB box;
    if (id.kind == GcodeId::Svg) {
        const SvgModel* svg = getSvgFromGcodeId(id);
        if (!svg)
            return false;
        box = svg->aabb();
    } else {
        const GcodeModel* gcode = getGcodeFromGcodeId(id);
        if (!gcode)
            return false;
        box = gcode->aabb();
    }
    atCentre = atPlatformCentre(box);
    return scene()->isAABBInFrame(box);
}

bool SceneManagerImpl::isGcodeInFrame(bool&)
{
    if (const SvgModel* svg = scene()->gcodeModel())
        return scene()->isGcodeInFrame(svg);
    if (const SliceModelPtr& slice = scene()->sliceModel())
        return scene()->isAABBInFrame(slice->modelAABB());
    return false;
}

} // namespace graph
