#include "graph/GraphGL.h"

namespace graph {

void finishLoadGL() { glFinish(); }

} // namespace graph
