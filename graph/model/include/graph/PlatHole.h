#pragma once

namespace graph {

// One hole in a printer's build platform (mm, centre relative to the
// platform centre). A plain record: machine tables and the slicing driver
// hold vectors of them without linking the scene.
struct PlatHole {
    float x = 0.0f;
    float y = 0.0f;
    float radius = 0.0f;
};

} // namespace graph
