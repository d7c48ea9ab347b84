#pragma once
// Thrown inside an engine run and caught by the run itself; never leaves it.
#include <string>

namespace engine {

struct Exception {
    int code;
    std::string message;
};

} // namespace engine
