/*
 * Estimates how long a series of moves takes by planning speeds the way a motion controller does.
 * plan turns each command into a block with a top speed, an acceleration and an entry speed;
 * calculate then adjusts the entry speeds across neighbouring blocks, reshapes the speed profiles
 * and adds up their times. Position and velocity carry over from one plan call to the next, so
 * commands must come in the order they are run, and reset starts a new series.
 */
#include "graph/TimeConsume.h"

#include <algorithm>
#include <cmath>

namespace graph {

namespace {

// Machine limits of the planner (mm/s, mm/s²).
constexpr float kMaxFeedXY = 18000.0f;
constexpr float kMaxFeedZ = 800.0f;
constexpr float kMaxFeedE = 1600.0f;
constexpr float kAcceleration = 2000.0f;
constexpr float kMaxAccelXY = 800.0f;
constexpr float kMaxAccelZ = 100.0f;
constexpr float kMaxAccelE = 4000.0f;
constexpr float kMinSpeed = 2.0f;
constexpr float kSafeSpeed = 10.0f;
// Jerk here is the jump in speed allowed where two moves meet, not a rate of change of
// acceleration.
constexpr float kJerkXY = 20.0f;
constexpr float kJerkZ = 20.0f;
constexpr float kJerkE = 60.0f;
// Marks m_x as unset, so that plan takes the next command as the starting point and adds no block
// for it. The value is only assigned, never computed, so comparing for equality is exact.
constexpr float kNoPosition = 3.4028235e38f;

} // namespace

void TimeConsume::reset()
{
    m_blocks.clear();
    m_x = kNoPosition;
    m_y = m_z = m_e = 0;
    m_vx = m_vy = m_vz = m_ve = 0;
    m_nominal = 0;
}

void TimeConsume::reserveBlock(int n)
{
    if (n > 0)
        m_blocks.reserve(static_cast<size_t>(n));
}

void TimeConsume::plan(const G1Command& command)
{
    const float ex = static_cast<float>(command.e);
    if (m_x == kNoPosition) {
        m_x = command.x;
        m_y = command.y;
        m_z = command.z;
        m_e = ex;
        return;
    }
    Block b;
    b.dx = command.x - m_x;
    b.dy = command.y - m_y;
    b.dz = command.z - m_z;
    b.de = ex - m_e;
    if (b.dx == 0 && b.dy == 0 && b.dz == 0 && b.de == 0)
        return;
    b.adx = std::fabs(b.dx);
    b.ady = std::fabs(b.dy);
    b.adz = std::fabs(b.dz);
    b.ade = std::fabs(b.de);
    b.maxDelta = std::max(std::max(b.adx, b.ady), std::max(b.adz, b.ade));
    // The feed is per minute and the planner works per second: 3000 becomes 50. The floor keeps a
    // zero feed from causing a division by zero later.
    float nominal = std::max(kMinSpeed, command.feed / 60.0f);
    b.distance = std::sqrt(b.dx * b.dx + b.dy * b.dy + b.dz * b.dz);
    // A move of e alone has no path length, so its e delta serves as the distance.
    if (b.distance == 0)
        b.distance = b.ade;
    // Deltas too small to square while e stands still: no move to time.
    if (!(b.distance > 0))
        return;

    float vx = b.dx * nominal / b.distance;
    float vy = b.dy * nominal / b.distance;
    float vz = b.dz * nominal / b.distance;
    float ve = b.de * nominal / b.distance;
    // One factor, set by the axis furthest over its limit, scales all four speeds, which keeps the
    // direction of the move.
    float factor = 1.0f;
    if (std::fabs(vx) > kMaxFeedXY)
        factor = std::min(factor, kMaxFeedXY / std::fabs(vx));
    if (std::fabs(vy) > kMaxFeedXY)
        factor = std::min(factor, kMaxFeedXY / std::fabs(vy));
    if (std::fabs(vz) > kMaxFeedZ)
        factor = std::min(factor, kMaxFeedZ / std::fabs(vz));
    if (std::fabs(ve) > kMaxFeedE)
        factor = std::min(factor, kMaxFeedE / std::fabs(ve));
    if (factor < 1.0f) {
        vx *= factor;
        vy *= factor;
        vz *= factor;
        ve *= factor;
        nominal *= factor;
    }

    // Each axis receives its share of the acceleration. A pure x move has share 1, so 2000 exceeds
    // 800 and a drops to 800; a pure z move ends at 100. Later checks use the value already
    // lowered.
    float a = kAcceleration;
    if (b.adx / b.distance * a > kMaxAccelXY)
        a = kMaxAccelXY;
    if (b.ady / b.distance * a > kMaxAccelXY)
        a = kMaxAccelXY;
    if (b.adz / b.distance * a > kMaxAccelZ)
        a = kMaxAccelZ;
    if (b.ade / b.distance * a > kMaxAccelE)
        a = kMaxAccelE;
    b.acceleration = a;
    b.nominalSpeed = nominal;

    const float safe = std::min(nominal, kSafeSpeed);
    float maxEntry = safe;
    if (!m_blocks.empty() && m_nominal > 0.0001f) {
        float jerkFactor = 1.0f;
        // A right-angled corner at 50 mm/s changes the velocity by 70.7, so the factor is 20 /
        // 70.7 = 0.28 and the corner may be entered at about 14 mm/s.
        const float jerk = std::sqrt((vx - m_vx) * (vx - m_vx) + (vy - m_vy) * (vy - m_vy));
        if (jerk > kJerkXY)
            jerkFactor = std::min(jerkFactor, kJerkXY / jerk);
        const float dvz = std::fabs(vz - m_vz);
        if (dvz > kJerkZ)
            jerkFactor = std::min(jerkFactor, kJerkZ / dvz);
        const float dve = std::fabs(ve - m_ve);
        if (dve > kJerkE)
            jerkFactor = std::min(jerkFactor, kJerkE / dve);
        maxEntry = std::min(jerkFactor * nominal, m_nominal);
    }
    b.maxEntrySpeed = maxEntry;
    // The speed from which the move can still brake to the minimum speed.
    const float allowable = std::sqrt(kMinSpeed * kMinSpeed + 2.0f * a * b.distance);
    b.entrySpeed = std::min(maxEntry, allowable);
    // 1 means the block is long enough to brake from its top speed to the minimum, so
    // plannerReversePass need not limit its entry speed by distance.
    b.nominalLength = nominal <= allowable ? 1.0f : 0.0f;
    b.recalculate = 1;

    m_vx = vx;
    m_vy = vy;
    m_vz = vz;
    m_ve = ve;
    m_nominal = nominal;
    m_x = command.x;
    m_y = command.y;
    m_z = command.z;
    m_e = ex;
    calcBlockTrapezoid(b, b.entrySpeed / nominal, safe / nominal);
    m_blocks.push_back(b);
}

// Splits the block into speeding up, cruising and braking, using (v2² - v1²) / 2a for the length
// of a speed change. From 20 to 100 and back to 20 at a = 800, each change takes 6: over a
// distance of 20, accelerateUntil is 6 and decelerateAfter 14.
void TimeConsume::calcBlockTrapezoid(Block& block, float entryFactor, float exitFactor)
{
    const float initial = entryFactor * block.nominalSpeed;
    const float final_ = exitFactor * block.nominalSpeed;
    const float a = block.acceleration;
    const float n2 = block.nominalSpeed * block.nominalSpeed;
    float accelerate = a != 0 ? (n2 - initial * initial) / (2.0f * a) : 0.0f;
    const float decelerate = a != 0 ? (n2 - final_ * final_) / (2.0f * a) : 0.0f;
    float plateau = block.distance - accelerate - decelerate;
    // Too short to reach top speed: over a distance of 10 the two changes would need 12, so they
    // meet at 16000 / 3200 = 5. The clamp keeps that point inside the block when entry and exit
    // speeds lie too far apart for its length.
    if (plateau < 0) {
        accelerate = a != 0 ? (2.0f * a * block.distance - initial * initial + final_ * final_) / (4.0f * a) : 0.0f;
        accelerate = std::clamp(accelerate, 0.0f, block.distance);
        plateau = 0;
    }
    block.accelerateUntil = accelerate;
    block.decelerateAfter = accelerate + plateau;
    block.initialRate = initial;
    block.finalRate = final_;
}

void TimeConsume::plannerReversePass(Block& current, const Block& next)
{
    if (current.entrySpeed == current.maxEntrySpeed)
        return;
    // Otherwise the entry speed is the highest from which the block can still brake to the next
    // one's entry: with a = 800, distance 1 and a next entry of 10, that is sqrt(1600 + 100) =
    // 41.2.
    if (current.nominalLength != 0 || current.maxEntrySpeed <= next.entrySpeed)
        current.entrySpeed = current.maxEntrySpeed;
    else
        current.entrySpeed = std::min(current.maxEntrySpeed,
                                      std::sqrt(2.0f * current.acceleration * current.distance +
                                                next.entrySpeed * next.entrySpeed));
    current.recalculate = 1;
}

void TimeConsume::reversePass()
{
    // Every block but the first and the last, from the end.
    if (m_blocks.size() < 3)
        return;
    // Going backwards lets each block use the settled entry speed of the one after it. The size
    // check above makes k start at 1 or more, so the unsigned counter stops at 0 without wrapping.
    for (size_t k = m_blocks.size() - 2; k >= 1; --k)
        plannerReversePass(m_blocks[k], m_blocks[k + 1]);
}

void TimeConsume::recalcTrapezoids()
{
    if (m_blocks.empty())
        return;
    for (size_t k = 0; k + 1 < m_blocks.size(); ++k) {
        Block& current = m_blocks[k];
        const Block& next = m_blocks[k + 1];
        if (current.recalculate || next.recalculate) {
            // A block leaves at the speed at which the next one enters, so a change in either
            // calls for a new profile. Both factors are relative to this block's own nominal
            // speed.
            calcBlockTrapezoid(current, current.entrySpeed / current.nominalSpeed,
                               next.entrySpeed / current.nominalSpeed);
            current.recalculate = 0;
        }
    }
    Block& last = m_blocks.back();
    // Nothing follows the last block, so it brakes to the minimum speed.
    calcBlockTrapezoid(last, last.entrySpeed / last.nominalSpeed, kMinSpeed / last.nominalSpeed);
    last.recalculate = 0;
}

float TimeConsume::calculate()
{
    reversePass();
    forwardPass();
    recalcTrapezoids();
    float total = 0;
    for (const Block& b : m_blocks) {
        const float a = b.acceleration;
        const float i = b.initialRate;
        const float f = b.finalRate;
        // Time to cover a length s from speed v is (sqrt(2as + v²) - v) / a: with a = 800, s = 6
        // and v = 20 it is (100 - 20) / 800 = 0.1 s.
        total += (std::sqrt(2.0f * a * b.accelerateUntil + i * i) - i) / a;
        total += (b.decelerateAfter - b.accelerateUntil) / b.nominalSpeed;
        // Braking is timed as speeding up from the final rate, which takes equally long.
        total += (std::sqrt(2.0f * a * (b.distance - b.decelerateAfter) + f * f) - f) / a;
    }
    return total;
}

} // namespace graph
