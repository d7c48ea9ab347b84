#pragma once

namespace graph {

// A colour as the renderers hand it to OpenGL: four floats from 0 to 1.
struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;
};

} // namespace graph
