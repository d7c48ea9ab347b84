#pragma once
// The scene library's process-wide objects (scene, selection, edit cache,
// colours, shaders, command stacks) through the one template below the
// application.
#include "binio/Singleton.h"

namespace graph {
using binio::Singleton;
} // namespace graph
