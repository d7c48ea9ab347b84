/*
 * Estimates print time from the layer settings and keeps the result in m_cachedTime, where a
 * negative value means not computed. The cache holds seconds for printer type 2 and minutes for
 * the other types, so getTimeConsume clears it on a change of type before anything reads it.
 */
#include "graph/SvgModel.h"
#include "graph/TimeConsume.h"

namespace graph {

namespace {

constexpr float kType10LayerSeconds = 6.928837f;
constexpr float kGeneralLayerSeconds = 10.7f;

} // namespace

float SvgModel::getTimeConsume(PrinterType type)
{
    if (static_cast<int>(type) != m_cachedPrinter) {
        m_cachedTime = -1;
        m_cachedPrinter = static_cast<int>(type);
    }
    if (static_cast<int>(type) == 2)
        return getTimeConsumeVastreloMax();
    // The cache is tied to the printer type alone; a newly loaded file resets it in initSvgVals.
    if (m_cachedTime >= 0)
        return m_cachedTime;
    const float perLayer = static_cast<int>(type) == 10 ? kType10LayerSeconds : kGeneralLayerSeconds;
    m_cachedTime = TimeConsume::toMinutes(TimeConsume::resinSeconds(
        static_cast<int64_t>(m_layerCount), m_attachLayer, m_attachTime, m_buildinLayer, m_baseTime, perLayer));
    return m_cachedTime;
}

float SvgModel::getTimeConsumeVastreloMax()
{
    // This estimate caches its seconds, not minutes.
    if (m_cachedTime < 0)
        m_cachedTime = TimeConsume::vastreloSeconds(static_cast<int64_t>(m_layerCount), m_attachLayer, m_attachTime,
                                                    m_buildinLayer, m_baseTime, m_layerHeight);
    // Converted on each call, since the cached value stays in seconds.
    return TimeConsume::toMinutes(m_cachedTime);
}

// Works the time out on each call instead of reading the cache, because secondsPerLayer can differ
// between calls.
float SvgModel::getTimeConsumeTarsel(float secondsPerLayer)
{
    m_cachedTime = TimeConsume::toMinutes(TimeConsume::resinSeconds(
        static_cast<int64_t>(m_layerCount), m_attachLayer, m_attachTime, m_buildinLayer, m_baseTime,
        secondsPerLayer));
    return m_cachedTime;
}

float SvgModel::getLayerMotorTime() const
{
    return TimeConsume::getLayerMotorTime(m_layerHeight);
}

} // namespace graph
