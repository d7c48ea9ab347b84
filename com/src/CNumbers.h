#pragma once

#include <string>

namespace com::detail {

// Numbers on the wire are read and written in the C locale, whatever the
// process locale is (the interactive program runs with the user's, where a
// decimal comma would be read and written otherwise). The readers keep the C
// functions' results: the longest numeric prefix, 0 when there is none.
double c_atof(const std::string& text);
int c_atoi(const std::string& text);

// "%.3f" of the value in the C locale.
std::string c_fixed3(double value);

}  // namespace com::detail
