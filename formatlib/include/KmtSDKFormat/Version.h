#pragma once
#include <string>

#include "KmtSDKExport.h"

namespace VANTORIX {

class KMTSDK_API Version {
public:
  // The library's version text, "2.0.0".
  static std::string version();
};

}  // namespace VANTORIX
