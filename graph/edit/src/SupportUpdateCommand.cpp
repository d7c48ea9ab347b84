#include <cmath>

#include "graph/SupportCommands.h"

namespace graph {

namespace {

// Support parameters compare with the editing tolerance (mm).
constexpr float kTol = 0.001f;

bool close(float a, float b)
{
    return std::fabs(a - b) <= kTol;
}

// A change value replaces the support's own one unless it is the keep
// marker: a float below -0.001.
void takeFloat(float& target, float change)
{
    if (change >= -kTol)
        target = change;
}

} // namespace

SupportUpdateCommand::SupportUpdateCommand(const SupportPtrs& supports,
                                           const support::SupportStructureParam& change)
    : m_supports(supports)
{
    for (const SupportPtr& s : m_supports) {
        const support::SupportStructureParam old = s->param();
        support::SupportStructureParam p = old;
        takeFloat(p.postSize, change.postSize);
        takeFloat(p.tipSize, change.tipSize);
        takeFloat(p.tipLen, change.tipLen);
        takeFloat(p.bottomTipSize, change.bottomTipSize);
        takeFloat(p.baseSize, change.baseSize);
        takeFloat(p.baseHeight, change.baseHeight);
        takeFloat(p.tipBallSize, change.tipBallSize);
        if (change.bottomContectCount >= 0)
            p.bottomContectCount = change.bottomContectCount;
        if (change.tipType != 0)
            p.tipType = change.tipType;
        m_old.push_back(old);
        m_new.push_back(p);
        m_dataBefore.push_back(s->data());
        m_dataAfter.push_back(s->data());
    }
}

SupportUpdateCommand::SupportUpdateCommand(const SupportPtrs& supports,
                                           const std::vector<support::SupportData>& before,
                                           const std::vector<support::SupportData>& after)
    : m_dataBefore(before)
    , m_dataAfter(after)
    , m_supports(supports)
    , m_geometry(true)
{
    for (const SupportPtr& s : m_supports) {
        m_old.push_back(s->param());
        m_new.push_back(s->param());
    }
}

bool SupportUpdateCommand::recomputeEnds(size_t i) const
{
    if (isOnlyChangeAddTip(m_new[i], m_old[i]))
        return false;
    return !isOnlyChangeSize(m_new[i], m_old[i]);
}

void SupportUpdateCommand::start()
{
    for (size_t i = 0; i < m_supports.size(); ++i) {
        const SupportPtr& s = m_supports[i];
        if (!s)
            continue;
        if (!isSame(m_new[i], m_old[i])) {
            s->setParam(m_new[i]);
            if (!m_geometry && m_ran) {
                // The path the first run derived, exactly.
                s->data() = m_dataAfter[i];
                s->updateData(false);
            } else {
                s->updateData(recomputeEnds(i));
                if (!m_geometry)
                    m_dataAfter[i] = s->data();
            }
        }
        if (m_geometry && i < m_dataAfter.size())
            s->setData(m_dataAfter[i]);
    }
    m_ran = true;
}

void SupportUpdateCommand::cancel()
{
    for (size_t i = 0; i < m_supports.size(); ++i) {
        const SupportPtr& s = m_supports[i];
        if (!s)
            continue;
        if (!isSame(m_new[i], m_old[i])) {
            s->setParam(m_old[i]);
            // The path found before the change, not a re-derived one.
            s->data() = m_dataBefore[i];
            s->updateData(false);
        }
        if (m_geometry && i < m_dataBefore.size())
            s->setData(m_dataBefore[i]);
    }
}

bool SupportUpdateCommand::needUpdate() const
{
    for (size_t i = 0; i < m_supports.size(); ++i)
        if (!isSame(m_new[i], m_old[i]))
            return true;
    return false;
}

bool SupportUpdateCommand::isSame(const support::SupportStructureParam& a,
                                  const support::SupportStructureParam& b)
{
    return a.tipType == b.tipType && close(a.postSize, b.postSize) && close(a.tipSize, b.tipSize)
        && close(a.tipLen, b.tipLen) && close(a.tipBallSize, b.tipBallSize)
        && close(a.baseSize, b.baseSize) && close(a.baseHeight, b.baseHeight)
        && close(static_cast<float>(a.bottomContectCount), static_cast<float>(b.bottomContectCount))
        && close(a.bottomTipSize, b.bottomTipSize);
}

bool SupportUpdateCommand::isOnlyChangeAddTip(const support::SupportStructureParam& a,
                                              const support::SupportStructureParam& b)
{
    const bool tipBallSame = a.tipType == b.tipType && close(a.tipBallSize, b.tipBallSize);
    return !tipBallSame && close(a.postSize, b.postSize) && close(a.tipSize, b.tipSize)
        && close(a.tipLen, b.tipLen) && close(a.baseSize, b.baseSize)
        && close(a.baseHeight, b.baseHeight)
        && close(static_cast<float>(a.bottomContectCount), static_cast<float>(b.bottomContectCount))
        && close(a.bottomTipSize, b.bottomTipSize);
}

bool SupportUpdateCommand::isOnlyChangeSize(const support::SupportStructureParam& a,
                                            const support::SupportStructureParam& b)
{
    // A support without a post yet must have its ends derived once.
    if (b.postSize == 0.0f && a.tipType == b.tipType && a.tipBallSize == b.tipBallSize)
        return false;
    return close(a.tipLen, b.tipLen) && close(a.baseHeight, b.baseHeight)
        && close(static_cast<float>(a.bottomContectCount), static_cast<float>(b.bottomContectCount));
}

} // namespace graph
