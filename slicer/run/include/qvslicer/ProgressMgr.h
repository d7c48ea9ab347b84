#pragma once
// One progress value for a whole engine run, printed as lines on standard
// output for the parent process, which reads them from a pipe while the
// engine runs. Every stage reports through update() from the driver's thread.
#include <cstdint>
#include <ctime>

namespace qvslicer {

struct opt_data_t;
struct slicer_config_t;

enum craft_type_t : int32_t {
    CRAFT_LOAD = 0,
    CRAFT_SLICE = 1,
    CRAFT_SLICE_SLC = 2,
    CRAFT_DIE_HOLE = 3,
    CRAFT_RAFT = 4,
    CRAFT_SPACE = 5,
    CRAFT_INFILL = 6,
    CRAFT_MAKE_HOLE = 7,
    CRAFT_EXPORT = 8,
    CRAFT_EXPORT_DIE_INFO = 9,
    CRAFT_TYPE_COUNT = 10,
};

using progress_callback_t = void (*)(float value, void* data);

class ProgressMgr {
public:
    // Weights of a slicing run, from the command line and the configuration.
    static void init(const opt_data_t& opt, const slicer_config_t& config);
    // Weights of a die-information run (load, slice, sliceSlc, exportDieInfo).
    static void init_export_die_info(const opt_data_t& opt, const slicer_config_t& config);

    static void start(craft_type_t type, const char* name);
    // fraction: share of the stage done, 0 to 1. Prints only after a rise of
    // 0.005 of the whole run since the last printed line.
    static void update(craft_type_t type, const char* name, float fraction);
    static void finish(craft_type_t type, const char* name);

    static void set_callback(progress_callback_t callback, void* data);

    // Process-wide state of the one run of this process; init() sets the
    // weights and the progress but, as one run per process is the rule, not
    // s_preOutput.
    static float s_timeFactor[CRAFT_TYPE_COUNT];
    static float s_totalFactor;
    static float s_progress;
    static float s_preOutput;
    static std::clock_t s_startTime;
    static progress_callback_t s_callback;
    static void* s_callbackData;
};

} // namespace qvslicer
