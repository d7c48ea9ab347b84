/*
 * Turns the progress of single stages into one running total, printed to standard output and
 * passed to an optional callback. A stage calls start, then update with its own completed
 * fraction, then finish, which adds the stage's whole share to the static base that later stages
 * build on.
 */
#include "ProgressMgr.h"

#include <cmath>
#include <iostream>
#include <locale>

namespace qvslicer {

float ProgressMgr::s_timeFactor[CRAFT_TYPE_COUNT] = {10, 125, 5, 150, 1, 150, 0, 0, 25, 0};
float ProgressMgr::s_totalFactor = 1;
float ProgressMgr::s_progress = 0;
float ProgressMgr::s_preOutput = 0;
std::clock_t ProgressMgr::s_startTime = 0;
progress_callback_t ProgressMgr::s_callback = nullptr;
void* ProgressMgr::s_callbackData = nullptr;

namespace {

// The parent parses these numbers: always the C locale's decimal point.
std::ostream& out()
{
    // Runs on the first call only, but changes std::cout for the whole process.
    static const bool imbued = [] {
        std::cout.imbue(std::locale::classic());
        return true;
    }();
    (void)imbued;
    return std::cout;
}

void printProgress(float v)
{
    // Default float formatting: 6 significant digits (0.0621118, 0.838509, 1).
    out() << "progress: " << v << std::endl;
}

} // namespace

void ProgressMgr::start(craft_type_t, const char* name)
{
    s_startTime = std::clock();
    out() << name << " start!" << std::endl;
}

void ProgressMgr::update(craft_type_t type, const char*, float fraction)
{
    // The fraction counts from the stage's start, not from the last call: factor 25, total 100 and
    // fraction 0.5 add 0.125 to the base.
    const float v = fraction * s_timeFactor[type] / s_totalFactor + s_progress;
    const double rise = static_cast<double>(v) - static_cast<double>(s_preOutput);
    if (!(rise >= 0.005)) // also skips NaN
        return;
    if (s_callback)
        s_callback(v, s_callbackData);
    printProgress(v);
    // Moves only on output, so skipped small steps add up until they reach the threshold.
    s_preOutput = v;
}

void ProgressMgr::finish(craft_type_t type, const char* name)
{
    s_progress = s_timeFactor[type] / s_totalFactor + s_progress;
    if (s_callback)
        s_callback(s_progress, s_callbackData);
    printProgress(s_progress);
    // On POSIX this is processor time summed over all threads, not elapsed time.
    const std::clock_t now = std::clock();
    const long long ms = static_cast<long long>(
        static_cast<double>(now - s_startTime) * 1000.0 / CLOCKS_PER_SEC);
    out() << name << " finished! " << ms << "ms" << std::endl;
    s_preOutput = s_progress;
}

void ProgressMgr::set_callback(progress_callback_t callback, void* data)
{
    s_callback = callback;
    s_callbackData = data;
}

} // namespace qvslicer
