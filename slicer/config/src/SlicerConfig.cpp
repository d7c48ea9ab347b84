/*
 * Defines two process-wide tables, print mode names and colours, which start empty and are filled
 * by the ConfigParser constructor.
 */
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

print_mode_map_t g_printModes;
std::vector<std::string> g_svgColors;

} // namespace qvslicer
