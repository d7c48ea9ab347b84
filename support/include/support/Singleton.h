#pragma once
// The support engine's process-wide caches through the one template below
// the application (guarded: pool workers may be the first users at once).
#include "singleton/Singleton.h"

namespace support {
using singleton::Singleton;
} // namespace support
