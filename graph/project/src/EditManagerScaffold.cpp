// The edit manager's raised plates: levels, their plates and columns. None
// of these tests the render mode; messages go to standard output.
#include "graph/EditManagerImpl.h"

#include <cstdio>
#include <memory>

#include "graph/ExceptionGuard.h"
#include "graph/BaseFrame.h"
#include "graph/ScaffoldCommands.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"

namespace graph {

namespace {

// A column may stand this far (mm) outside the frame edge.
constexpr float kFrameTolerance = 0.01f;

// Flushed at once, since a redirected standard output is buffered and the line could otherwise
// appear much later or be lost in a crash.
void say(const char* line)
{
    std::puts(line);
    std::fflush(stdout);
}

// Without a base frame the size is zero, so callers need no null test of their own. A column is
// then accepted only within the tolerance around the origin.
qvmesh::Vector3 frameSize(const Scene* s)
{
    return s->baseFrame() ? s->baseFrame()->getFrameSize() : qvmesh::Vector3();
}

} // namespace

int EditManagerImpl::addScaffold(const ScaffoldPlaneParam& param) { return addScaffoldPlane(param); }

// A plate is only raised above an existing level; with none the call prints a line and returns -1.
// The new level starts with just its plate, without models or columns.
int EditManagerImpl::addScaffoldPlane(const ScaffoldPlaneParam& param)
{
    Scene* s = scene();
    if (s->scaffolds().empty()) {
        say("addScaffoldPlane; no need to add plane");
        return -1;
    }
    const qvmesh::Vector3 frame = frameSize(s);
    ScaffoldInfo level;
    // The level's height is the top of its plate. With the top level at 10, a param height of 30
    // and a thickness of 2, the new level is at 42.
    level.height = s->topScaffoldHeight() + param.height + param.thickness;
    level.plate = std::make_shared<ScaffoldPlane>(frame.x, frame.y);
    // Changed in a copy: the height is already part of the level's height, and left in the plate
    // it would be counted twice.
    ScaffoldPlaneParam onLevel = param;
    onLevel.height = 0.0f; // the level's height carries the plate's top
    level.plate->setPlaneParam(onLevel);
    record(new ScaffoldAddCommand(level));
    return 0;
}

int EditManagerImpl::removeScaffold(int index)
{
    Scene* s = scene();
    const int count = static_cast<int>(s->scaffolds().size());
    if (index > 0 && index < count - 1) {
        std::printf("unsupport removeScaffold index (%i)\n", index);
        std::fflush(stdout);
        return -1;
    }
    // Having nothing to remove counts as success, here and for an empty top level below, and no
    // command is recorded.
    if (count == 0)
        return 0;
    const ScaffoldInfo& top = s->scaffolds().back();
    if (top.models.empty() && !top.plate && top.columns.empty())
        return 0;
    record(new ScaffoldRemoveCommand(-1));
    return 0;
}

// The preview plate must exist even when the source level has its own, because its height sets the
// distance between the source and the copy.
int EditManagerImpl::duplicateScaffold(int index)
{
    Scene* s = scene();
    const std::shared_ptr<ScaffoldPlane> preview = s->previewScaffoldPlane();
    if (!preview || s->scaffolds().empty()) {
        say("duplicateScaffold: nothing to duplicate");
        return -1;
    }
    // The copy is built in a local level and handed over only at the end, so an exception while
    // copying becomes an error code with no half-made level in the scene.
    return guarded(OtherError::Unknown, [&] {
        const std::vector<ScaffoldInfo>& levels = s->scaffolds();
        // An index from 1 up to the last level picks that level; anything else means the top one.
        // With three levels, 1 takes the middle level, while -1 and 5 take the last.
        const ScaffoldInfo& source = index > 0 && static_cast<size_t>(index) < levels.size()
            ? levels[static_cast<size_t>(index)]
            : levels.back();
        ScaffoldInfo copy;
        // A source at 42 and a preview height of 30 put the copy at 72.
        copy.height = source.height + preview->planeParam().height;
        if (source.plate) {
            copy.plate = std::make_shared<ScaffoldPlane>(*source.plate);
        } else {
            // A level without a plate gets one like the preview, with its height set to 0 because
            // the level's height already includes it, as in addScaffoldPlane.
            copy.plate = std::make_shared<ScaffoldPlane>(*preview);
            ScaffoldPlaneParam p = preview->planeParam();
            p.height = 0.0f;
            copy.plate->setPlaneParam(p);
        }
        // Models, plate and columns are all duplicated rather than shared, so editing one level
        // leaves the other alone. Null entries are dropped.
        for (const ModelPtr& model : source.models)
            if (ModelPtr twin = model ? model->duplicate() : nullptr)
                copy.models.push_back(twin);
        for (const std::shared_ptr<ScaffoldSupport>& column : source.columns)
            if (column)
                copy.columns.push_back(std::make_shared<ScaffoldSupport>(*column));
        record(new ScaffoldAddCommand(copy));
        return 0;
    });
}

int EditManagerImpl::removeScaffoldPlane()
{
    const std::shared_ptr<ScaffoldPlane> plate = scene()->scaffoldPlane();
    if (!plate) {
        say("removeScaffoldPlane: no plane in top scaffold");
        return -1;
    }
    record(new ScaffoldInfoRemoveCommand(plate));
    return 0;
}

int EditManagerImpl::updateScaffoldPlane(const ScaffoldPlaneParam& param)
{
    const std::shared_ptr<ScaffoldPlane> plate = scene()->scaffoldPlane();
    if (!plate) {
        say("no plane in top scaffold");
        return -1;
    }
    // Read before the plate changes; taken afterwards it would equal param and undo would have
    // nothing to go back to.
    const ScaffoldPlaneParam before = plate->planeParam();
    plate->setPlaneParam(param);
    // The command's plate is this same plate: it keeps both parameter sets
    // so that undo gives the plate its earlier ones back.
    auto* command = new ScaffoldInfoAddCommand(plate);
    command->setPlaneParams(before, param);
    record(command);
    return 0;
}

// Returns 0 on every path, so the result does not tell whether a column was placed. With preview
// set, only the preview column changes and nothing is recorded.
int EditManagerImpl::addScaffoldSupport(int x, int y, const ScaffoldSupportParam& param, bool preview)
{
    Scene* s = scene();
    if (s->scaffolds().empty())
        return 0;
    // The screen point is projected onto the plane at the top level's height, since that is where
    // the column is to stand.
    const qvmesh::Vector3 p =
        s->getPointOnXYPlane(qvmesh::Vector2(float(x), float(y)), s->topScaffoldHeight(), false).point;
    const qvmesh::Vector3 frame = frameSize(s);
    // The frame is centred on the origin: a width of 200 accepts x from -100.01 to 100.01.
    const float hw = frame.x / 2 + kFrameTolerance;
    const float hd = frame.y / 2 + kFrameTolerance;
    if (p.x < -hw || p.x > hw || p.y < -hd || p.y > hd) {
        // Without this the preview would stay visible at its last place once the pointer has left
        // the frame.
        if (s->previewScaffoldSupport())
            s->previewScaffoldSupport()->hide();
        return 0;
    }
    const qvmesh::Vector3 at(p.x, p.y, 0.0f);
    if (preview) {
        // Made on first use and then moved about, so following the pointer needs no new column for
        // each call.
        if (!s->previewScaffoldSupport())
            s->setPreviewScaffoldSupport(std::make_shared<ScaffoldSupport>());
        const std::shared_ptr<ScaffoldSupport>& column = s->previewScaffoldSupport();
        column->setSupportParam(param);
        column->setPosition(at);
        column->show();
        return 0;
    }
    // A column of its own, not the preview: the next preview call would otherwise move the
    // recorded one.
    auto column = std::make_shared<ScaffoldSupport>();
    column->setSupportParam(param);
    column->setPosition(at);
    record(new ScaffoldInfoAddCommand(column));
    return 0;
}

int EditManagerImpl::removeScaffoldSupport(int x, int y)
{
    PickInfo info;
    if (!scene()->pointPickScaffoldSupport(info, qvmesh::Vector2(float(x), float(y))) || !info.part)
        return -1;
    record(new ScaffoldInfoRemoveCommand(info.part));
    return 0;
}

int EditManagerImpl::clearScaffoldSupport()
{
    // The list is held by value, so removing the columns from the scene cannot change it while the
    // command is being made. With no columns, nothing is recorded and the result is still 0.
    const std::vector<std::shared_ptr<ScaffoldSupport>> columns = scene()->scaffordSupports();
    if (!columns.empty())
        record(new ScaffoldInfoRemoveCommand(nullptr, columns));
    return 0;
}

} // namespace graph
