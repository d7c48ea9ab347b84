#pragma once
// A binary STL of an axis-aligned box, millimetres, faces wound outwards:
// the smallest real model a test can hand to a reader or the engine.
#include <cstdint>
#include <string>

namespace lumitest {

inline std::string boxStl(float x0, float y0, float z0, float x1, float y1, float z1)
{
    const float v[8][3] = {{x0, y0, z0}, {x1, y0, z0}, {x1, y1, z0}, {x0, y1, z0},
                           {x0, y0, z1}, {x1, y0, z1}, {x1, y1, z1}, {x0, y1, z1}};
    const int f[12][3] = {{0, 2, 1}, {0, 3, 2}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                          {1, 2, 6}, {1, 6, 5}, {2, 3, 7}, {2, 7, 6}, {3, 0, 4}, {3, 4, 7}};
    std::string out(80, '\0');
    const uint32_t n = 12;
    out.append(reinterpret_cast<const char*>(&n), 4);
    for (const auto& tri : f) {
        const float normal[3] = {0, 0, 0};
        out.append(reinterpret_cast<const char*>(normal), 12);
        for (int k : tri)
            out.append(reinterpret_cast<const char*>(v[k]), 12);
        out.append(2, '\0');
    }
    return out;
}

} // namespace lumitest
