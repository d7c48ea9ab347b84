#pragma once
// Print-time estimates: the look-ahead motion planner of filament printers
// (single precision, as the printers' firmware plans), and the static
// estimates of resin printers from a print file's facts.
#include <cstdint>
#include <vector>

#include "graph/GcodeTypes.h"
#include "graph/PrinterType.h"
#include "graph/SliceModel.h"

namespace graph {

class TimeConsume {
public:
    struct Block {
        uint8_t recalculate = 0;
        float accelerateUntil = 0;  // mm
        float decelerateAfter = 0;  // mm
        float initialRate = 0;      // mm/s
        float finalRate = 0;
        float entrySpeed = 0;
        float maxEntrySpeed = 0;
        float nominalLength = 0;  // 1.0 or 0
        float nominalSpeed = 0;
        float maxDelta = 0;  // largest absolute axis delta
        float distance = 0;  // mm
        float acceleration = 0;  // mm/s²
        float dx = 0, dy = 0, dz = 0, de = 0;
        float adx = 0, ady = 0, adz = 0, ade = 0;
    };

    // Adds one move; the first only sets the position.
    void plan(const G1Command& command);
    // The total time of the planned moves, seconds.
    float calculate();
    void reset();
    void reserveBlock(int n);
    const std::vector<Block>& blocks() const { return m_blocks; }

    static void calcBlockTrapezoid(Block& block, float entryFactor, float exitFactor);
    void reversePass();
    void forwardPass() {}  // the printers plan without one
    void recalcTrapezoids();
    static void plannerReversePass(Block& current, const Block& next);
    static void plannerForwardPass() {}

    // Resin estimates in minutes ((seconds + 59) / 60) for a print file's facts.
    static float calcTimeConsume(PrinterType type, const SliceModelInfo& info);
    static float calcTimeConsume(const SliceModelInfo& info, float secondsPerLayer, float unused);
    static float getTimeConsumeVastreloMax(const SliceModelInfo& info);
    // Seconds the motor needs per layer of height h (mm).
    static float getLayerMotorTime(float layerHeight);

    // The two estimates in seconds, from the counts and exposures: L layers,
    // A bottom layers at At s, B transition layers, normal exposure Bt s.
    static float resinSeconds(int64_t L, int64_t A, float At, int64_t B, float Bt, float secondsPerLayer);
    static float vastreloSeconds(int64_t L, int64_t A, float At, int64_t B, float Bt, float layerHeight);
    static float toMinutes(float seconds) { return (seconds + 59.0f) / 60.0f; }

private:
    float m_vx = 0, m_vy = 0, m_vz = 0, m_ve = 0;
    float m_x = 3.4028235e38f, m_y = 0, m_z = 0, m_e = 0;  // x = FLT_MAX: no position yet
    float m_nominal = 0;
    std::vector<Block> m_blocks;
};

} // namespace graph
