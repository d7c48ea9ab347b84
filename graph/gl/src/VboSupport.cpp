#include "graph/VboSupport.h"

namespace graph {

bool vboSupported = false;

} // namespace graph
