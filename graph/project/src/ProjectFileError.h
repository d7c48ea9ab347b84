#pragma once

#include <string>

namespace graph {

// A project file that cannot be read as it stands (truncated, a count past
// its end, an index naming nothing). Thrown by the readers and turned into
// code 1 with one line naming the file and the cause; deliberately not a
// std::exception, whose codes are 2 and 3.
struct ProjectFileError {
    std::string what;
};

} // namespace graph
