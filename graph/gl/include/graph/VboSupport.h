#pragma once

namespace graph {

// True when GLEW loaded at the scene manager's initialisation: the support
// batches then draw from vertex buffers, otherwise from display lists. Set
// on the GUI thread before the first frame.
extern bool vboSupported;

} // namespace graph
