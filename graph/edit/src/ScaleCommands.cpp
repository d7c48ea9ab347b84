/*
 * Scales, resets, fits and mirrors models. Each start() saves the models' state before changing
 * them, and cancel() restores it, so no inverse factor is ever computed. The fitting command works
 * out its factors in start(), while the mirror plane's centre is fixed at construction.
 */
#include "graph/ScaleCommands.h"

#include <algorithm>

#include "graph/Model.h"
#include "graph/PublicFunc.h"

namespace graph {

ScaleCommand::ScaleCommand(const ModelPtrs& models, const qvmesh::Vector3& factors)
    : ScaleCommandBase(models)
    , m_factors(factors)
{
}

void ScaleCommand::start()
{
    m_before.save(m_models);
    for (const ModelPtr& model : m_models)
        scale(model, m_factors);
}

void ScaleCommand::cancel()
{
    m_before.restore(m_models);
}

ScaleResetCommand::ScaleResetCommand(const ModelPtrs& models)
    : ScaleCommandBase(models)
{
}

void ScaleResetCommand::start()
{
    m_before.save(m_models);
    // Emptied first, so a repeated start() does not append a second set of factors.
    m_previous.clear();
    for (const ModelPtr& model : m_models) {
        m_previous.push_back(model->scaleFactor());
        setScale(model, qvmesh::Vector3::unitScale);
    }
}

void ScaleResetCommand::cancel()
{
    m_before.restore(m_models);
}

// A negative margin is replaced by 0.01, while zero is kept and means no gap.
ScaleMaximizeCommand::ScaleMaximizeCommand(const ModelPtrs& models,
                                           const qvmesh::Vector3& frameSize, bool uniform,
                                           float margin)
    : ScaleCommandBase(models)
    , m_uniform(uniform)
    , m_margin(margin < 0.0f ? 0.01f : margin)
    , m_frameSize(frameSize)
{
}

void ScaleMaximizeCommand::start()
{
    m_before.save(m_models);
    if (m_models.empty())
        return;
    // The margin is taken off both sides in x and y but not in z: a frame of 200 x 200 x 180 with
    // a margin of 5 leaves 190 x 190 x 180.
    const float room[3] = {m_frameSize.x - 2 * m_margin, m_frameSize.y - 2 * m_margin,
                           m_frameSize.z};
    float factor[3] = {1.0f, 1.0f, 1.0f};
    bool usable[3] = {false, false, false};
    for (int i = 0; i < 3; ++i) {
        // A flat axis would divide by (nearly) zero.
        usable[i] = m_size[i] > 0.001f;
        if (usable[i])
            factor[i] = room[i] / m_size[i];
    }
    // With every axis flat there is no size to fit, so the models keep their scale.
    if (!usable[0] && !usable[1] && !usable[2])
        return;
    if (m_uniform) {
        // Only usable axes compete, so the default 1 of a flat axis cannot limit the result. With
        // room 190, 190, 180 and size 100, 50, 0 the factors are 1.9 and 3.8, and 1.9 is applied
        // to all three axes.
        float smallest = FLOAT_MAX;
        for (int i = 0; i < 3; ++i)
            if (usable[i])
                smallest = std::min(smallest, factor[i]);
        factor[0] = factor[1] = factor[2] = smallest;
    }
    m_applied = qvmesh::Vector3(factor[0], factor[1], factor[2]);
    for (const ModelPtr& model : m_models)
        scale(model, m_applied);
}

void ScaleMaximizeCommand::cancel()
{
    m_before.restore(m_models);
}

// All models share the centre of their common box, so a group is mirrored as a whole and its
// members swap sides instead of each flipping in place.
MirrorCommand::MirrorCommand(const ModelPtrs& models, AxisType axis)
    : m_models(models)
    , m_centre(PublicFunc::getModelAABB(models, true, false).getCenter())
    , m_axis(axis)
{
}

void MirrorCommand::start()
{
    m_before.save(m_models);
    for (const ModelPtr& model : m_models)
        model->mirror(m_axis, m_centre);
}

void MirrorCommand::cancel()
{
    m_before.restore(m_models);
}

} // namespace graph
