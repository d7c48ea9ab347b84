#pragma once
// One engine run: load the models, slice them into layers, pass the layers
// through the processing stages in their fixed order and let the export stage
// write the output. Errors are exceptions for the entry point to report.
#include <string>
#include <vector>

#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

struct opt_data_t;

class QVSlicer {
public:
    static void do_slice(const opt_data_t& opt, const slicer_config_t& config,
                         progress_callback_t callback, void* callbackData);
    // Loads and slices, then writes only the die-information file.
    static void export_die_info(const opt_data_t& opt, const slicer_config_t& config,
                                progress_callback_t callback, void* callbackData);
    static void load_and_slice(const opt_data_t& opt, slice_data_t& data);
    static void set_default(opt_data_t& opt, slicer_config_t& config);

    // Names of the processing stages this build runs after slicing, in order.
    static std::vector<std::string> stage_names();
};

} // namespace qvslicer
