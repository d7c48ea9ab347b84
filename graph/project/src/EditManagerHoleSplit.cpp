// The edit manager's hole splitting and hollowing (task thread) and the
// install of split parts (GUI thread).
#include "graph/EditManagerImpl.h"

#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>
#include <string>

#include "graph/ExceptionGuard.h"
#include "graph/BaseFrame.h"
#include "graph/EditManagerSupport.h"
#include "graph/HoleCommands.h"
#include "graph/HoleStructure.h"
#include "graph/MeshModel.h"
#include "graph/ModelLayout.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "qvmesh/MeshBoolean.h"
#include "qvmesh/MeshSplit.h"
#include "support/SupportGenerator.h"

namespace graph {

namespace {

using Placed = std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>;

// A failed boolean run or result read; the whole split ends with 3. The step
// and the kit's answer are logged (the kit logs why it refused an input).
struct BooleanFailed {
    // Both texts are bare pointers read in splitModelHoles after the throwing function has gone,
    // so they must be string literals or live equally long.
    const char* step;
    const char* answer;
};

// The callback is optional; going through here lets the steps report without testing for null
// themselves.
void report(EditProgress progress, void* user, int percent)
{
    if (progress)
        progress(percent, user);
}

// The result of the processor's last run. A result without triangles (the
// holes take the whole model, or the kit gives nothing) counts as failed: it
// could be neither drawn nor saved.
std::shared_ptr<qvmesh::Mesh> readResult(qvmesh::MeshBoolean& processor, const char* step)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    if (!processor.getMesh(mesh))
        throw BooleanFailed{step, "no result could be read"};
    if (mesh->triangleCount() == 0 || mesh->vertices().empty())
        throw BooleanFailed{step, "the result is empty"};
    return mesh;
}

// The order of the two meshes matters for a difference: channel 0 holds the body that is kept,
// channel 1 what is taken away from it.
void load(qvmesh::MeshBoolean& processor, const Placed& a, const Placed& b, const char* step)
{
    if (!processor.addMesh(a, qvmesh::BOOLEAN_CHANNEL_0) || !processor.addMesh(b, qvmesh::BOOLEAN_CHANNEL_1))
        throw BooleanFailed{step, "the boolean kit took no mesh (is it loaded?)"};
}

void process(qvmesh::MeshBoolean& processor, qvmesh::BooleanMode mode, const char* step)
{
    if (!processor.doBoolean(mode))
        throw BooleanFailed{step, "the boolean kit refused or failed"};
}

// One operation on a processor of its own. splitModelHoles calls load, process and readResult
// separately where two operations share the same inputs.
std::shared_ptr<qvmesh::Mesh> run(const Placed& a, const Placed& b, qvmesh::BooleanMode mode, const char* step)
{
    qvmesh::MeshBoolean processor;
    load(processor, a, b, step);
    process(processor, mode, step);
    return readResult(processor, step);
}

// Rounds to the nearest whole percent: with three models, 33.3 gives 33 and 66.7 gives 67.
int rounded(double v) { return static_cast<int>(std::lround(v)); }

} // namespace

// Fills out with one group per input model, at the same index: first the model with its holes cut,
// then its plugs, if asked for. Returns 0 on success and 3 when a boolean fails; groups finished
// before the failure stay filled and the rest stay empty. The new models are only built here;
// replaceSplitedHoleModels puts them in place of the sources.
int EditManagerImpl::splitModelHoles(const ModelPtrs& models, ModelPtrsList& out, bool withPlugs,
                                     EditProgress progress, void* user)
{
    out.clear();
    out.resize(models.size());
    const int n = static_cast<int>(models.size());
    if (n == 0)
        return 0;
    // Other exceptions end in this guard. BooleanFailed is no standard exception, so it is caught
    // inside the loop, where its two texts and the model's name can still be printed.
    return guarded(OtherError::Exception, [&]() -> int {
        for (int v = 0; v < n; ++v) {
            const ModelPtr& model = models[static_cast<size_t>(v)];
            const auto source = PublicFunc::modelToMeshModel(model);
            // A model without holes or without a mesh forms a group of its own, unchanged, so that
            // the groups keep matching the inputs by index.
            if (!model || model->holes().empty() || !source || !source->getModelMesh()) {
                out[static_cast<size_t>(v)] = {model};
                continue;
            }
            try {
                // The union of the holes.
                Placed holes = model->holes().front()->getMeshInfo();
                // Folds the holes together one at a time. The first keeps its own matrix, while
                // each union already contains the placements of its inputs and therefore goes on
                // with the identity. A single hole needs no run at all.
                for (size_t h = 1; h < model->holes().size(); ++h)
                    holes = Placed(run(holes, model->holes()[h]->getMeshInfo(), qvmesh::BOOLEAN_UNION,
                                       "union of the holes"),
                                   qvmesh::Matrix4::identity);
                // Each model gets an equal share of the 0 to 100 range, and the 5, 65 and 95 are
                // positions within that share. For the second of two models this gives (100 + 5) /
                // 2 = 52.
                report(progress, user, (100 * v + 5) / n);

                // The model minus the holes, then the material inside them.
                qvmesh::MeshBoolean processor;
                // The mesh is paired with its placement matrix, as the holes are, so that both
                // meet in the same space.
                const Placed body(source->getModelMesh(), source->fullTransformedMatrix(false));
                const char* cut = "model minus its holes";
                load(processor, body, holes, cut);
                process(processor, qvmesh::BOOLEAN_DIFFERENCE, cut);
                auto holedMesh = readResult(processor, cut);
                report(progress, user, (100 * v + 65) / n);
                std::vector<std::shared_ptr<qvmesh::Mesh>> pieces;
                if (withPlugs) {
                    const char* plug = "plugs (model within its holes)";
                    // The processor still holds body and holes, so the intersection needs no
                    // second load. The difference had to be read before this point, because
                    // readResult returns the result of the last run.
                    process(processor, qvmesh::BOOLEAN_INTERSECTION, plug);
                    auto plugs = readResult(processor, plug);
                    report(progress, user, (100 * v + 95) / n);
                    // Separates the intersection into its pieces, each of which becomes a model
                    // below. Without plugs the list stays empty and the group holds the cut model
                    // alone.
                    MeshSplit().splitMesh(plugs, pieces);
                }

                // Named only now that every boolean of this model succeeded,
                // so a failure leaves no sequence number taken.
                Scene* s = scene();
                auto holed = std::make_shared<MeshModel>(holedMesh);
                s->setModelFileInfo(holed, model->pureName(), model->sequence());
                for (const SupportPtr& support : model->supports())
                    holed->addSupport(support);
                ModelPtrs group{holed};
                // Uses the cut model's name, so setModelFileInfo must have run on it first. A
                // model named "part" gives plugs named "hole_part".
                const QString plugName = QStringLiteral("hole_%1").arg(QString::fromStdString(holed->name()));
                for (const auto& piece : pieces) {
                    auto plug = std::make_shared<MeshModel>(piece);
                    plug->setExtruder(1);
                    s->setModelFileInfo(plug, plugName.toStdString(), -1);
                    group.push_back(plug);
                }
                // Stored only once complete, so a failure never leaves a half-filled group in out.
                out[static_cast<size_t>(v)] = group;
            } catch (const BooleanFailed& failed) {
                std::printf("Split holes of %s: the %s failed: %s\n", model->name().c_str(), failed.step,
                            failed.answer);
                // Leaves the whole operation, not just this model: the models after it are not
                // tried.
                return 3;
            }
        }
        return 0;
    });
}

// Replaces the sources by the models of all groups through a command, then lays the new models
// out. Null entries are skipped, and if nothing remains no command is recorded and the sources
// stay.
void EditManagerImpl::replaceSplitedHoleModels(const ModelPtrs& sources, const ModelPtrsList& groups)
{
    ModelPtrs added;
    for (const ModelPtrs& group : groups)
        for (const ModelPtr& model : group)
            if (model)
                added.push_back(model);
    if (added.empty())
        return;
    // Collected before the replacing command is recorded, while the scene still lists the sources
    // and not yet the new models. These are the models the layout treats as fixed.
    ModelPtrs fixed;
    for (const ModelPtr& model : scene()->getModel(true))
        if (std::find(sources.begin(), sources.end(), model) == sources.end())
            fixed.push_back(model);
    // The first model of every group counts as fixed from the start, so the layout of an early
    // group already takes the cut bodies of later groups into account.
    for (const ModelPtrs& group : groups)
        if (!group.empty() && group.front())
            fixed.push_back(group.front());
    record(new ReplaceHoleModelCommand(added, sources));
    layoutSplitedHoles(groups, added, fixed);
}

// Takes fixed by value because the list grows as groups are placed. The models in moved must be
// the non-null models of the groups in the same order, since the command pairs them with the
// translations by index.
bool EditManagerImpl::layoutSplitedHoles(const ModelPtrsList& groups, const ModelPtrs& moved, ModelPtrs fixed)
{
    if (groups.empty())
        return false;
    const qvmesh::Vector3 frame =
        scene()->baseFrame() ? scene()->baseFrame()->getFrameSize() : qvmesh::Vector3();
    ModelLayout layout(frame.x, frame.y);
    ModelStateRecord before;
    before.save(moved);
    std::vector<qvmesh::Vector3> translations;
    bool anyMoved = false;
    for (const ModelPtrs& group : groups) {
        ModelLayout::Offsets offsets;
        layout.makeHighFixLayout(offsets, group, fixed, 3.0f);
        for (size_t i = 0; i < group.size(); ++i) {
            if (!group[i])
                continue;
            // A model for which the layout gave no offset gets a zero translation, which keeps the
            // translations in step with moved.
            const qvmesh::Vector3 t = i < offsets.size() ? offsets[i] : qvmesh::Vector3();
            // Applied at once and then added to fixed, so that the next group is laid out against
            // the places already taken.
            group[i]->setTranslation(t, true);
            translations.push_back(t);
            fixed.push_back(group[i]);
            // Shifts below 0.0001 on every axis do not count as a move, so a layout that changes
            // nothing adds no undo step.
            anyMoved = anyMoved || std::fabs(t.x) >= 1e-4f || std::fabs(t.y) >= 1e-4f || std::fabs(t.z) >= 1e-4f;
        }
    }
    if (anyMoved && translations.size() == moved.size()) {
        // The command makes the moves itself, so that its undo returns to
        // exactly this state.
        before.restore(moved);
        auto* command = new ReplaceTranslationCommand(moved, translations);
        command->cacheFlag = true;
        record(command);
    }
    return true;
}

// Appends one result per input, in order, without clearing results first. Models that are not mesh
// models are passed through unchanged. If an exception ends the run, the results finished until
// then remain in the list.
int EditManagerImpl::extractShellModel(const ModelPtrs& models, ModelPtrs& results,
                                       const support::SimpleHollowParam& param, EditProgress progress,
                                       void* user)
{
    const int n = static_cast<int>(models.size());
    return guarded(OtherError::Exception, [&]() -> int {
        for (int i = 0; i < n; ++i) {
            const ModelPtr& model = models[static_cast<size_t>(i)];
            if (!PublicFunc::modelToMeshModel(model)) {
                results.push_back(model);
                continue;
            }
            ModelPtrs one{model};
            support::ModelInfo info;
            EditManagerSupport::convertModelToModelInfo(one, info, ModelPtrs(), 0.0f);
            support::ShellResult shell;
            support::SupportGenerator generator;
            // The generator reports within this model's share of the range. For the second of four
            // models that is 25 to (100 + 99) / 4 = 49, and the report after the merge brings it
            // to 50.
            generator.makeInteriorShell(info, shell, param, progress, user, rounded(100.0 * i / n),
                                        (100 * i + 99) / n);
            generator.clearup();
            ModelPtr merged = PublicFunc::addMeshIntoMeshModeled(model, shell.first);
            // Thrown rather than skipped, so that a failed merge ends in the guard's error code
            // and not in a list with one model too few.
            if (!merged)
                throw std::runtime_error("the shell could not be merged into the model");
            // The merged model takes the source's place, so the supports are handed over to it
            // explicitly.
            for (const SupportPtr& support : model->supports())
                merged->addSupport(support);
            results.push_back(merged);
            report(progress, user, rounded(100.0 * (i + 1) / n));
        }
        return 0;
    });
}

} // namespace graph
