/*
 * Gives callers the library's version as a newly built std::string.
 */
#include "KmtSDKFormat/Version.h"

namespace VANTORIX {

std::string Version::version() { return "2.0.0"; }

}  // namespace VANTORIX
