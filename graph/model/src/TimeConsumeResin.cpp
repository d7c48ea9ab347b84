/*
 * Estimates resin print times from layer counts, exposure times and layer height. The printer type
 * picks one of two models: a fixed number of seconds per layer plus exposure, or a motor time
 * computed from the layer height plus exposure. Both split the print into bottom layers, a linear
 * ramp down and normal layers, and sum the ramp in closed form. The sums are in seconds and pass
 * through toMinutes on the way out.
 */
#include <algorithm>

#include "graph/TimeConsume.h"

namespace graph {

namespace {

// Seconds per layer of the general estimate and of printer type 10.
constexpr float kGeneralLayerSeconds = 10.7f;
constexpr float kType10LayerSeconds = 6.5f;

} // namespace

// A height of 0.05 gives a travel of 1.193 and about 12.65 seconds in all. From a height of about
// 11.98 the travel term would turn negative, so it is held at 0.
float TimeConsume::getLayerMotorTime(float layerHeight)
{
    // Lift and return of the plate: the constants are the motion profile's
    // phases in milliseconds and seconds, kept as the printers time them.
    const float travel = ((20.0f - layerHeight) * 1000.0f - 450.00003f - 3033.3333f - 1500.0f - 3033.3333f) / 10000.0f;
    return std::max(travel, 0.0f) + 9.987861f + 0.46666667f + 0.9997982f;
}

float TimeConsume::resinSeconds(int64_t L, int64_t A, float At, int64_t B, float Bt, float secondsPerLayer)
{
    float t = secondsPerLayer * static_cast<float>(L);
    if (A < L) {
        const int64_t R = L - A;
        float ramp = 0;
        if (B != 0) {
            // The ramp sums the exposure above Bt as 1 + 2 + ... + n steps of f. With At 30, Bt 2
            // and B 4, f is 7 and the ramp is 7 * 5 * 4 / 2 = 70.
            const float f = (At - Bt) / static_cast<float>(B);
            const int64_t n = B < R ? B : R;
            ramp = f * static_cast<float>(n + 1) * static_cast<float>(n) / 2.0f;
        }
        t += static_cast<float>(A) * At + static_cast<float>(R) * Bt + ramp;
    } else {
        t += static_cast<float>(L) * At;
    }
    return t;
}

float TimeConsume::vastreloSeconds(int64_t L, int64_t A, float At, int64_t B, float Bt, float layerHeight)
{
    const float motor = getLayerMotorTime(layerHeight) + 3.0f;
    // Starts with every layer as a bottom layer, which stands when A reaches L; otherwise b, t and
    // n are split so that they add up to L.
    int64_t b = L, t = 0, n = 0;
    if (A < L) {
        const int64_t R = L - A;
        t = std::min(B, R);
        n = R - t;
        b = A;
    }
    float T = static_cast<float>(n) * Bt + static_cast<float>(b) * At + motor * static_cast<float>(b + t + n);
    // Unlike n and b, the t layers get their whole exposure here: for t 4, At 30 and Bt 2 that is
    // 5 * 28 * 0.5 + 2 * 4 = 78.
    if (t > 0)
        T += static_cast<float>(t + 1) * (At - Bt) * 0.5f + Bt * static_cast<float>(t);
    return T;
}

float TimeConsume::calcTimeConsume(const SliceModelInfo& info, float secondsPerLayer, float /*unused*/)
{
    return toMinutes(resinSeconds(info.layerCount, info.bottomLayerCount, info.bottomExposure,
                                  static_cast<int32_t>(info.transitionLayerCount), info.normalExposure,
                                  secondsPerLayer));
}

float TimeConsume::getTimeConsumeVastreloMax(const SliceModelInfo& info)
{
    return toMinutes(vastreloSeconds(info.layerCount, info.bottomLayerCount, info.bottomExposure,
                                     static_cast<int32_t>(info.transitionLayerCount), info.normalExposure,
                                     info.layerHeight));
}

float TimeConsume::calcTimeConsume(PrinterType type, const SliceModelInfo& info)
{
    // Compared by number, so any type other than 2 and 10 gets the general estimate.
    switch (static_cast<int>(type)) {
    case 2:
        return getTimeConsumeVastreloMax(info);
    case 10:
        return calcTimeConsume(info, kType10LayerSeconds, 0.0f);
    default:
        return calcTimeConsume(info, kGeneralLayerSeconds, 0.0f);
    }
}

} // namespace graph
