/*
 * Defines the zero constant, scalar division and in-place normalising of Vector3.
 */
#include "qvrepair/Vector3.h"

#include <cassert>

namespace qvrepair {

const Vector3 Vector3::ZERO(0.0f, 0.0f, 0.0f);

Vector3 Vector3::operator/(float s) const
{
    assert(s != 0.0f);
    const float inv = 1.0f / s;
    return {x * inv, y * inv, z * inv};
}

// Returns the length from before scaling: (3, 0, 4) becomes (0.6, 0, 0.8) and gives 5. A zero
// vector stays zero and gives 0.
float Vector3::normalise()
{
    const float len = std::sqrt(x * x + y * y + z * z);
    if (len > 0.0f) {
        const float inv = 1.0f / len;
        x *= inv;
        y *= inv;
        z *= inv;
    }
    // Components at the library tolerance become exact zeros.
    if (std::fabs(x) <= 1e-4f) x = 0.0f;
    if (std::fabs(y) <= 1e-4f) y = 0.0f;
    if (std::fabs(z) <= 1e-4f) z = 0.0f;
    return len;
}

} // namespace qvrepair
