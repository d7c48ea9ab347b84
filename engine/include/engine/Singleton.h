#pragma once
// The engine's process-wide objects through the one template below the
// application.
#include "singleton/Singleton.h"

namespace engine {
using singleton::Singleton;
} // namespace engine
