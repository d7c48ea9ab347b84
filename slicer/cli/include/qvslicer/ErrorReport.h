#pragma once
#include <ostream>

namespace qvslicer {

// Prints the exception being handled as the engine reports it (the text of a
// std::exception, a thrown C string, or "unknown exception") with a newline.
// Call only inside a catch block.
void report_current_exception(std::ostream& out);

} // namespace qvslicer
