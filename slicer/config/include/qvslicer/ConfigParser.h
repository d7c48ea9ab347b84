#pragma once
// Reader and writer of the engine INI configuration. Errors are exceptions
// derived from std::exception whose text is meant for the user ("fail to open
// file <path>", the INI parser's line-numbered syntax errors, "fail to write
// file <path>", "bimap<>: invalid key" for a print mode without a name).
#include <memory>
#include <ostream>

#include "qvslicer/ConfigValue.h"
#include "qvslicer/IVirtualFile.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

class ConfigParser {
public:
    // Fills g_svgColors and g_printModes once per process (thread-safe).
    ConfigParser();

    // Parses the file, then: defaults, every setting, the mixed items, ranges.
    // On an open or syntax error the record is left as it was.
    void load(const std::shared_ptr<IVirtualFile>& file, slicer_config_t& cfg);
    void load_mixed_params(const config_tree_t& pt, slicer_config_t& cfg);

    // Writes a clamped copy of cfg (mixed items as given); cfg is not changed.
    void save(const std::shared_ptr<IVirtualFile>& file, const slicer_config_t& cfg);
    void save_mixed_params(std::ostream& out, const slicer_config_t& cfg);

    void set_default(slicer_config_t& cfg);
    void set_range(slicer_config_t& cfg);
    void set_mixed_params_value_range(slicer_config_t& cfg);
};

} // namespace qvslicer
