/*
 * Works out print time in minutes and filament use per extruder, or takes over values already
 * known. The computing constructors run calculateConsume(); lastE1 and lastE2 carry each
 * extruder's E position from one path to the next, so paths must be taken in print order.
 */
#include "graph/GcodeConsume.h"

#include "graph/TimeConsume.h"

namespace graph {

GcodeConsume::GcodeConsume(const std::vector<LayerCommand>& layers)
{
    double lastE1 = 0, lastE2 = 0;
    float minutes = 0;
    for (const LayerCommand& layer : layers)
        for (const PathCommand& path : layer) {
            float t = 0, m1 = 0, m2 = 0;
            calculateConsume(path.commands, t, m1, m2, lastE1, lastE2);
            minutes += t;
            m_material1 += m1;
            m_material2 += m2;
        }
    // (seconds + 59) / 60 over the whole file.
    m_time = minutes + 59.0f / 60.0f;
}

GcodeConsume::GcodeConsume(const std::vector<G1Command>& commands)
{
    double lastE1 = 0, lastE2 = 0;
    float t = 0;
    calculateConsume(commands, t, m_material1, m_material2, lastE1, lastE2);
    // Adding 59/60 makes a cut to whole minutes round up: 61 s gives 61/60 + 59/60 = 2.
    m_time = t + 59.0f / 60.0f;
}

GcodeConsume::GcodeConsume(float printTime, float material1, float material2)
    : m_time(printTime), m_material1(material1), m_material2(material2)
{
}

void GcodeConsume::calculateConsume(const std::vector<G1Command>& commands, float& time, float& material1,
                                    float& material2, double& lastE1, double& lastE2)
{
    time = material1 = material2 = 0;
    if (commands.empty())
        return;
    TimeConsume planner2, planner1;
    int count2 = 0;
    for (const G1Command& c : commands)
        count2 += c.extruder == 2 ? 1 : 0;
    planner2.reserveBlock(count2);
    planner1.reserveBlock(static_cast<int>(commands.size()) - count2);
    double sum1 = 0, sum2 = 0;
    for (const G1Command& c : commands) {
        if (c.e < 0)
            continue;
        if (c.extruder == 2) {
            planner2.plan(c);
            // Only the change since this extruder's last command counts: E 10, 8, 10 from 0 adds
            // 10 - 2 + 2 = 10, so a retraction cancels out, and a path that opens with a copy of
            // the last command adds 0.
            sum2 += c.e - lastE2;
            lastE2 = c.e;
        } else {
            planner1.plan(c);
            sum1 += c.e - lastE1;
            lastE1 = c.e;
        }
    }
    time = (planner1.calculate() + planner2.calculate()) / 60.0f;
    material1 = static_cast<float>(sum1 * 0.001);
    material2 = static_cast<float>(sum2 * 0.001);
}

} // namespace graph
