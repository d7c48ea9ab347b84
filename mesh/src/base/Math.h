#pragma once
// The class Math lives in Maths.h.
#include "Maths.h"
