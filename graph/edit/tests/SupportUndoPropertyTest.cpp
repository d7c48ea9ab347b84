// A seeded random history of model moves and support edits, undone and
// redone in full, gives back each state bit for bit: transforms, support
// lists in their order, paths, parameters and links.
#include "SupportTestSupport.h"

#include <random>

#include "graph/MoveCommands.h"
#include "graph/SupportCommands.h"

using edittest::commands;
using edittest::cube;
using edittest::dataCache;
using edittest::pictureOf;
using edittest::pillar;
using edittest::scene;
using graph::ModelPtr;
using graph::ModelPtrs;
using graph::SupportPtr;
using graph::SupportPtrs;
using qvmesh::Vector3;

namespace {

using SupportUndoPropertyTest = edittest::SupportEditTest;

TEST_F(SupportUndoPropertyTest, RandomSupportHistoryUndoesAndRedoesBitForBit)
{
    // The fixed seed lets one build repeat the same history on each run, so a failing step can be
    // found again.
    std::mt19937 rng(46);
    std::uniform_real_distribution<float> coordinate(-4, 4);
    const ModelPtrs models{cube(10, Vector3(-15, 0, 3)), cube(8, Vector3(15, 0, 0))};
    for (const ModelPtr& m : models)
        scene()->addModel(m);
    dataCache()->initCachedSupport();

    // Builds a straight vertical pillar from a point up to 4 units from the box centre in x and y,
    // at the height of the box's underside. Without a model it stands around (0, 30) and its
    // points lie at z 5, 2.5 and 0.
    auto newSupport = [&](const ModelPtr& m) {
        const Vector3 c = m ? m->aabb().getCenter() : Vector3(0, 30, 0);
        const Vector3 at(c.x + coordinate(rng), c.y + coordinate(rng), m ? m->aabb().min.z : 5.0f);
        return pillar({at, Vector3(at.x, at.y, at.z * 0.5f), Vector3(at.x, at.y, 0)}, m, false);
    };
    // Collected afresh in each step, because the commands change the support lists. The fixed
    // order, by model and then by list position, keeps the random index below repeatable.
    auto everySupport = [&] {
        SupportPtrs all;
        for (const ModelPtr& m : models)
            all.insert(all.end(), m->supports().begin(), m->supports().end());
        return all;
    };

    // The models went into the scene directly and not through a command, so undoing everything
    // ends here, with both still present.
    const auto before = pictureOf(models);
    // Follows the length of the undo list: one up for each command called, one down for each undo
    // in the loop. The count of undone steps at the end is checked against it.
    int recorded = 0;
    testing::internal::CaptureStdout();
    for (int step = 0; step < 200; ++step) {
        const ModelPtr model = models[rng() % models.size()];
        const SupportPtrs all = everySupport();
        graph::Command* command = nullptr;
        // Of the nine draws two add supports, so adding comes up twice as often as any other edit;
        // 8 falls to the default, which undoes.
        switch (rng() % 9) {
        case 0:
            command = new graph::MoveCommand({model}, Vector3(coordinate(rng), coordinate(rng), 0));
            break;
        case 1:
        case 2: {
            support::SupportParam p = dataCache()->previousSupportParam();
            // Either 0 or a height between -1 and 7. It is stored in the cache before the command
            // is built, and no step is counted for it.
            p.raiseHeight = (rng() % 2) ? 3.0f + coordinate(rng) : 0.0f;
            dataCache()->setPreviousSupportParam(p);
            SupportPtrs fresh{newSupport(model)};
            if (rng() % 2)
                fresh.push_back(newSupport(model));
            command = new graph::SupportAddCommand(fresh, {model}, rng() % 2);
            break;
        }
        case 3:
            if (!all.empty()) {
                SupportPtrs chosen{all[rng() % all.size()]};
                // Now and then a link between two supports of one model.
                if (all.size() > 1 && rng() % 2) {
                    // The second draw may hit the same support or one of another model; then no
                    // link is made and the step only removes.
                    const SupportPtr other = all[rng() % all.size()];
                    if (other != chosen[0] && other->parentModel() == chosen[0]->parentModel()) {
                        SupportPtr link = pillar({{0, 0, 2}, {1, 0, 1}}, other->parentModel(), false,
                                                 support::SupportStructureType::Link);
                        link->addConnection(chosen[0], true);
                        link->addConnection(other, true);
                        // The link is a history step of its own, ahead of the removal, so this
                        // case can raise the count by two. The support removed next then has a
                        // link attached.
                        commands()->callCommand(new graph::SupportAddCommand({link}, {}, false), true);
                        ++recorded;
                        // The links are part of the state from here on.
                        chosen[0]->addConnection(link, false);
                        other->addConnection(link, false);
                    }
                }
                command = new graph::SupportRemoveCommand(chosen);
            }
            break;
        case 4:
            if (!all.empty()) {
                support::SupportStructureParam change;
                change.tipType = 0;
                change.tipSize = change.tipBallSize = change.bottomTipSize = change.baseSize = -1.0f;
                change.bottomContectCount = -1;
                // Gives 0.5, 1, 1.5 or 2: a draw of 3 makes 0.5 + 3 * 0.5 = 2.
                change.postSize = 0.5f + (rng() % 4) * 0.5f;
                change.tipLen = (rng() % 2) ? 1.0f + (rng() % 3) : -1.0f;
                change.baseHeight = (rng() % 2) ? 0.6f : -1.0f;
                auto* update = new graph::SupportUpdateCommand({all[rng() % all.size()]}, change);
                // An update that would change nothing must not become a history step. It never
                // reaches the command stack, so it is deleted here.
                if (update->needUpdate())
                    command = update;
                else
                    delete update;
            }
            break;
        case 5:
            command = new graph::ModelSupportClearCommand({model});
            break;
        case 6:
            command = new graph::UnattachedSupportAddCommand(newSupport(nullptr));
            break;
        case 7:
            if (!dataCache()->unattachedSupports().empty())
                command = new graph::UnattachedSupportRemoveCommand({dataCache()->unattachedSupports().front()});
            break;
        default:
            // Keeps at least one command recorded. The continue skips the call below, as an undo
            // is not itself a step: 5 recorded become 4, and the next command makes 5 again.
            if (commands()->canUndo() && recorded > 1) {
                commands()->undo();
                --recorded;
            }
            continue;
        }
        if (command) {
            commands()->callCommand(command, true);
            ++recorded;
        }
    }
    ASSERT_GT(recorded, 60);
    const auto after = pictureOf(models);

    int undone = 0;
    // undo() returns false once nothing is left, which ends the loop. No command may be called
    // between here and the redo loop, or the redo list would be lost.
    while (commands()->undo())
        ++undone;
    EXPECT_EQ(undone, recorded);
    edittest::expectSame(pictureOf(models), before, "undone");
    int redone = 0;
    while (commands()->redo())
        ++redone;
    EXPECT_EQ(redone, recorded);
    edittest::expectSame(pictureOf(models), after, "redone");
    testing::internal::GetCapturedStdout();
}

} // namespace
