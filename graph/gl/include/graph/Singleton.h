#pragma once
// The scene library's process-wide objects (scene, selection, edit cache,
// colours, shaders, command stacks) through the one template below the
// application.
#include "singleton/Singleton.h"

namespace graph {
using singleton::Singleton;
} // namespace graph
