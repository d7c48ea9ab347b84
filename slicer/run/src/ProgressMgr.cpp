/*
 * Maps a run onto a scale from 0 to 1 by giving each stage a weight and dividing by the sum of the
 * weights that count. An init call must come first, since update and finish divide by the total it
 * sets. After that s_progress holds finished stages only: update adds the running stage's share
 * without storing it, and finish makes the full share permanent. s_preOutput keeps the last
 * printed value, which limits how often update prints.
 */
#include "qvslicer/ProgressMgr.h"

#include "qvslicer/OptData.h"
#include "qvslicer/SlicerConfig.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <string>

#include "binio/TextNumber.h"

namespace qvslicer {

// Indexed by craft_type_t, like kInitialFactor below, so a change to the enum's order or count has
// to reach both tables.
float ProgressMgr::s_timeFactor[CRAFT_TYPE_COUNT] = {10, 125, 5, 150, 1, 150, 0, 0, 25, 0};
float ProgressMgr::s_totalFactor = 1;
float ProgressMgr::s_progress = 0;
float ProgressMgr::s_preOutput = 0;
std::clock_t ProgressMgr::s_startTime = 0;
progress_callback_t ProgressMgr::s_callback = nullptr;
void* ProgressMgr::s_callbackData = nullptr;

namespace {

void printProgress(float v)
{
    // The parent parses these numbers: the C locale's decimal point, and the
    // default float formatting of 6 significant digits (0.0621118, 0.838509, 1).
    std::cout << "progress: ";
    binio::text::writeG(std::cout, v);
    // endl flushes, so a parent reading the pipe gets the line at once and not when a buffer
    // fills.
    std::cout << std::endl;
}

const float kInitialFactor[CRAFT_TYPE_COUNT] = {10, 125, 5, 150, 1, 150, 0, 0, 25, 0};

} // namespace

void ProgressMgr::init(const opt_data_t& opt, const slicer_config_t& config)
{
    float* w = s_timeFactor;
    for (int i = 0; i < CRAFT_TYPE_COUNT; ++i)
        w[i] = kInitialFactor[i];

    if (config.dimension.enable && (config.dimension.innerOfs != 0 || config.dimension.outerOfs != 0)) {
        w[CRAFT_SLICE] = 150;
        w[CRAFT_SLICE_SLC] = 30;
    }

    bool anyMesh = false;
    bool anySlc = false;
    bool anyDie = false;
    bool anyName = false;
    bool anyPost = false;
    int makeHoles = 0;
    for (const opt_model_t& model : opt.models) {
        if (model.format == OBJ_FORMAT_SLC)
            anySlc = true;
        else
            anyMesh = true;
        anyDie = anyDie || model.type == OBJ_TYPE_DENTAL_DIE;
        anyPost = anyPost || model.type == OBJ_TYPE_POST_SUPPORT;
        anyName = anyName || static_cast<bool>(model.nameFile);
        if (model.type == OBJ_TYPE_MAKE_HOLE)
            ++makeHoles;
    }
    // Zeroing comes after the offset weights above, so an SLC-only run with offsets gets 0 and 30,
    // not 150 and 30.
    if (!anyMesh)
        w[CRAFT_SLICE] = 0;
    if (!anySlc)
        w[CRAFT_SLICE_SLC] = 0;
    if (!anyDie)
        w[CRAFT_DIE_HOLE] = 0;

    float raft = config.raft.squareOutline ? 1.0f : 51.0f;
    if (config.raft.bevelEdge)
        raft += 15;
    if (config.raftName.enable && anyName)
        raft += config.raft.squareOutline ? 50.0f : 10.0f;
    w[CRAFT_RAFT] = raft;

    w[CRAFT_SPACE] = (!opt.models.empty() && config.supportSpace.space != 0 && anyPost) ? 150.0f : 0.0f;

    w[CRAFT_INFILL] = 0;
    // 0.995 stored as a float widens to slightly more than 0.995, so that density already gets no
    // infill weight.
    if (config.infill.enable && static_cast<double>(config.infill.density) <= 0.995) {
        const float r = config.infill.zPrecision / config.layerHeight;
        // The configuration's ranges keep r small; the bound only guards the
        // conversion.
        const int32_t m = static_cast<int32_t>(std::min(std::max(1.0f, r), 1.0e9f));
        // m is at least 1, so the division is defined. For 0.25 / 0.1, r is 2.5 and m is 2; counts
        // of 40 and 40 then give n = 40 and a weight of 350.
        const int32_t n = (config.infill.topSolidCnt + config.infill.bottomSolidCnt) / m;
        w[CRAFT_INFILL] = static_cast<float>(7 * n + 70);
    }

    w[CRAFT_MAKE_HOLE] = makeHoles >= 1 ? static_cast<float>(15 * makeHoles + 5) : 0.0f;
    w[CRAFT_EXPORT] = opt.jxsFile ? 75.0f : 25.0f;
    w[CRAFT_EXPORT_DIE_INFO] = 0;

    // Summed in this order in single precision, as the printed values depend
    // on it; exportDieInfo is not part of a slicing run.
    float total = 10;
    total += w[CRAFT_SLICE];
    total += w[CRAFT_SLICE_SLC];
    total += w[CRAFT_DIE_HOLE];
    total += w[CRAFT_RAFT];
    total += w[CRAFT_SPACE];
    total += w[CRAFT_INFILL];
    total += w[CRAFT_MAKE_HOLE];
    total += w[CRAFT_EXPORT];
    s_totalFactor = total;
    s_progress = 0;
}

// Reuses init for the slice weights and the progress reset, then replaces the total. The other
// weights stay in the table but not in the total, so finishing such a stage would add progress the
// total does not count.
void ProgressMgr::init_export_die_info(const opt_data_t& opt, const slicer_config_t& config)
{
    init(opt, config);
    s_timeFactor[CRAFT_EXPORT_DIE_INFO] = 50;
    float total = s_timeFactor[CRAFT_LOAD];
    total += s_timeFactor[CRAFT_SLICE];
    total += s_timeFactor[CRAFT_SLICE_SLC];
    total += 50;
    s_totalFactor = total;
}

void ProgressMgr::start(craft_type_t, const char* name)
{
    s_startTime = std::clock();
    std::cout << name << " start!" << std::endl;
}

void ProgressMgr::update(craft_type_t type, const char*, float fraction)
{
    const float v = fraction * s_timeFactor[type] / s_totalFactor + s_progress;
    const double rise = static_cast<double>(v) - static_cast<double>(s_preOutput);
    if (!(rise >= 0.005)) // also skips NaN
        return;
    if (s_callback)
        s_callback(v, s_callbackData);
    printProgress(v);
    s_preOutput = v;
}

void ProgressMgr::finish(craft_type_t type, const char* name)
{
    // Adds the whole weight whatever fraction was last reported, so it must run once per stage.
    s_progress = s_timeFactor[type] / s_totalFactor + s_progress;
    if (s_callback)
        s_callback(s_progress, s_callbackData);
    printProgress(s_progress);
    const std::clock_t now = std::clock();
    const long long ms = static_cast<long long>(
        static_cast<double>(now - s_startTime) * 1000.0 / CLOCKS_PER_SEC);
    // Digits only, whatever locale the stream has.
    std::cout << name << " finished! " << std::to_string(ms) << "ms" << std::endl;
    // The next stage's first rise is measured from this value.
    s_preOutput = s_progress;
}

// The data pointer is kept as given, so its target must outlive the callback's use; a null
// callback turns the calls off.
void ProgressMgr::set_callback(progress_callback_t callback, void* data)
{
    s_callback = callback;
    s_callbackData = data;
}

} // namespace qvslicer
