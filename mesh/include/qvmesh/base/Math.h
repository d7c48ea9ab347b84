#pragma once
// The class Math lives in Maths.h.
#include "qvmesh/base/Maths.h"
