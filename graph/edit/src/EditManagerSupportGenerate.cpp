// Automatic support generation on the task thread, and its install on the
// GUI thread as one undoable step.
#include <algorithm>
#include <cstdio>

#include "graph/CommandManager.h"
#include "graph/DataCache.h"
#include "graph/EditManagerSupport.h"
#include "graph/ExceptionGuard.h"
#include "graph/Model.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SupportCommands.h"
#include "support/SupportGenerator.h"

#include "EditManagerSupportShared.h"

namespace graph {

using namespace supportedit;

namespace {

float raiseHeightOf(const support::SupportParam& param)
{
    return param.type == support::SupportType::Pillar ? param.raiseHeight : 0.0f;
}

} // namespace

int EditManagerSupport::prepareForSupport(const support::SupportParam& param, support::ProgressCallback progress,
                                          void* user)
{
    const EngineBusy busy;
    return guarded(OtherError::Unknown, [&] {
        const ModelPtrs models = Singleton<Scene>::instance()->getModel(true);
        ModelPtrs ordered = models;
        support::ModelInfo info;
        convertModelToModelInfo(ordered, info, ModelPtrs(), raiseHeightOf(param));
        support::SupportGenerator generator;
        // Its code is not looked at: generation reports the same failure.
        generator.prepareForSupport(info, param, progress, user);
        Singleton<DataCache>::instance()->setSceneModels(models);
        return 0;
    });
}

int EditManagerSupport::generateSupport(SupportPtrs& out, const ModelPtrs& models,
                                        const support::SupportParam& param, support::ProgressCallback progress,
                                        void* user)
{
    out.clear();
    if (Singleton<Scene>::instance()->renderMode().type != kSupportEditing || models.empty())
        return 1;
    const EngineBusy busy;
    std::vector<Structures> structures;
    bool generated = false; // false also after a mismatch that returns early
    const auto release = [&] { releaseLinks(structures); };
    const int code = guarded(OtherError::Unknown, [&]() -> int {
        DataCache* cache = Singleton<DataCache>::instance();
        ModelPtrs sceneModels = cache->sceneModels();
        support::ModelInfo info;
        // Every scene model takes part; the requested ones are lifted. The
        // list comes back in the engine's model order.
        convertModelToModelInfo(sceneModels, info, models, raiseHeightOf(param));

        std::vector<int> ids;
        ModelPtrs selected;
        std::vector<support::SupportDataParamPair> existing;
        for (size_t i = 0; i < sceneModels.size(); ++i) {
            const ModelPtr& m = sceneModels[i];
            if (std::find(models.begin(), models.end(), m) == models.end())
                continue;
            ids.push_back(static_cast<int>(i));
            selected.push_back(m);
            for (const SupportPtr& s : m->supports())
                if (s)
                    existing.push_back({s->transformData(), s->param(), static_cast<int32_t>(i)});
        }

        support::SupportGenerator generator;
        const int made = generator.generateSupport(structures, ids, info, param, existing, progress, user);
        if (made == 0) {
            if (!convertSupport(out, structures, selected, param)) {
                releaseLinks(structures);
                std::printf("Runtime Error: %s\n", "support lists do not match the models");
                return 3;
            }
            cache->setPreviousSupportParam(param);
        }
        releaseLinks(structures);
        cache->setSceneModels(sceneModels);
        generated = true;
        return made;
    }, release);
    if (!generated)
        return code;
    m_supportModels = models;
    return code;
}

int EditManagerSupport::generateSupport(SupportPtrs& out, const ModelPtr& model, const support::SupportParam& param,
                                        support::ProgressCallback progress, void* user)
{
    return generateSupport(out, ModelPtrs{model}, param, progress, user);
}

bool EditManagerSupport::addSupport(const SupportPtrs& supports)
{
    if (supports.empty())
        return true;
    Singleton<CommandManager>::instance()->callCommand(new SupportAddCommand(supports, m_supportModels, true),
                                                       true);
    m_supportModels.clear();
    return true;
}

} // namespace graph
