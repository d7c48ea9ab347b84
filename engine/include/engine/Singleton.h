#pragma once
// The engine's process-wide objects through the one template below the
// application.
#include "binio/Singleton.h"

namespace engine {
using binio::Singleton;
} // namespace engine
