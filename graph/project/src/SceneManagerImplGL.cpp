// The scene manager's one GL call: loading GLEW.
#include "graph/GraphGL.h"

namespace graph {

bool loadGlew() { return glewInit() == GLEW_OK; }

} // namespace graph
