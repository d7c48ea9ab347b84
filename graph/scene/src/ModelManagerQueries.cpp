// What the model manager answers about the scene's models, supports and holes.
#include "graph/ModelManagerImpl.h"

#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/Support.h"

namespace graph {

namespace {

Scene& scene() { return *Singleton<Scene>::instance(); }

} // namespace

// A null model is ignored and the result is 0 either way, so the return value does not tell
// whether something was removed.
int ModelManagerImpl::removeMesh(const ModelPtr& model)
{
    if (model)
        scene().removeModel(model);
    return 0;
}

ExtruderType ModelManagerImpl::getMeshExtruder(const ModelPtr& model)
{
    return model ? model->extruder() : 0;
}

// Looks at top-level models only, the meaning of the true passed to getModel.
ModelPtrs ModelManagerImpl::getHoleModels()
{
    ModelPtrs out;
    for (const ModelPtr& model : scene().getModel(true))
        if (model && !model->holes().empty())
            out.push_back(model);
    return out;
}

// The result is not about the assignment: it tells whether the scene's update type is nonzero,
// read after the extruder is set so that it sees the new value. A null model changes nothing but
// still gets that answer.
bool ModelManagerImpl::setMeshExtruder(const ModelPtr& model, ExtruderType extruder)
{
    if (model)
        model->setExtruder(extruder);
    return int32_t(scene().updateType()) != 0;
}

ModelPtrs ModelManagerImpl::getExtruderTypeMesh(ExtruderType extruder, bool topLevelOnly)
{
    ModelPtrs models = scene().getModel(topLevelOnly);
    // Extruder 0 means no filter here, so the scene's list is returned as it stands. For another
    // number the match is exact: asking for 2 leaves out models set to 0, though isExtruderUsed
    // counts those for 2.
    if (extruder == 0)
        return models;
    ModelPtrs out;
    for (const ModelPtr& model : models)
        if (model && model->extruder() == extruder)
            out.push_back(model);
    return out;
}

ModelPtrs ModelManagerImpl::getSlcModel(bool topLevelOnly)
{
    ModelPtrs out;
    for (const ModelPtr& model : scene().getModel(topLevelOnly))
        if (PublicFunc::isSlcModel(model))
            out.push_back(model);
    return out;
}

ModelPtrs ModelManagerImpl::getScaffoldModel()
{
    return scene().getScaffoldModels();
}

bool ModelManagerImpl::isExtruderUsed(ExtruderType extruder)
{
    for (const ModelPtr& model : scene().getModel(false)) {
        if (!model)
            continue;
        // A model set to 0 counts as using extruder 2: with models set to 0 and 1, both 1 and 2
        // are reported as used; with a single model set to 0, 2 is used and 1 is not.
        if (model->extruder() == extruder || (extruder == 2 && model->extruder() == 0))
            return true;
    }
    return false;
}

size_t ModelManagerImpl::getSupportCount(const ModelPtr& model)
{
    return model ? model->supports().size() : 0;
}

void ModelManagerImpl::getSupportPartCount(int& tips, int& bottomTips, int& others,
                                           const ModelPtr& model)
{
    // Cleared before the null check, so a null model or one without supports reports zeros and not
    // the caller's old values.
    tips = bottomTips = others = 0;
    if (!model)
        return;
    for (const std::shared_ptr<Support>& support : model->supports()) {
        if (!support)
            continue;
        // Each support reports into fresh counters that are then added up: parts of 3, 1, 2 and 2,
        // 0, 4 give tips 5, bottomTips 1 and others 6.
        int t = 0, b = 0, o = 0;
        support->getPartCount(t, b, o);
        tips += t;
        bottomTips += b;
        others += o;
    }
}

int ModelManagerImpl::getModelType(const ModelPtr& model)
{
    return PublicFunc::isSlcModel(model) ? 1 : 0;
}

void ModelManagerImpl::removeUnrenderableModel()
{
    // Level by level: a model of a lower level is not on the top level the
    // one-argument removal works on.
    for (ScaffoldInfo& level : scene().scaffolds()) {
        // The loop walks a copy, because removing a model can change the level's own list and
        // invalidate iterators into it. The level itself is held by reference, so the removal acts
        // on the scene's level.
        const ModelPtrs models = level.models;
        for (const ModelPtr& model : models)
            if (model && model->isUnrenderable())
                scene().removeModel(level, model);
    }
}

size_t ModelManagerImpl::getHoleCount(const ModelPtr& model)
{
    return model ? model->holes().size() : 0;
}

// The picked state is given twice, as an output and as the return value; false therefore means not
// picked, not that the query failed.
bool ModelManagerImpl::getModelInfo(const ModelPtr& model, QString& name, bool& picked)
{
    name = QString::fromUtf8(model->name().c_str());
    picked = model->isPicked();
    return picked;
}

} // namespace graph
