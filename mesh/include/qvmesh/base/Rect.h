#pragma once
#include "qvmesh/base/Vector2.h"

namespace qvmesh {

// 2D rectangle (screen-space projection of boxes); corners stored unchanged.
class Rect {
public:
    Vector2 min;
    Vector2 max;

    constexpr Rect() = default;
    constexpr Rect(const Vector2& pmin, const Vector2& pmax) : min(pmin), max(pmax) {}

    Vector2 getCenter() const { return (min + max) * 0.5f; }
    Vector2 getSize() const { return max - min; }
    Vector2 getHalfSize() const { return (max - min) * 0.5f; }

    void merge(const Rect& o)
    {
        if (o.max.x > max.x) max.x = o.max.x;
        if (o.max.y > max.y) max.y = o.max.y;
        if (o.min.x < min.x) min.x = o.min.x;
        if (o.min.y < min.y) min.y = o.min.y;
    }
    // Containment: true when this rectangle lies inside o (edges included).
    bool overlap(const Rect& o) const
    {
        return o.min.x <= min.x && o.min.y <= min.y && max.x <= o.max.x && max.y <= o.max.y;
    }
    void translate(const Vector2& v)
    {
        min += v;
        max += v;
    }
    void extend(float e)
    {
        min.x -= e;
        min.y -= e;
        max.x += e;
        max.y += e;
    }
    void extend(const Vector2& v)
    {
        min -= v;
        max += v;
    }

    static const Rect zero;
    static const Rect invalid;
};

inline constexpr Rect Rect::zero{};
inline constexpr Rect Rect::invalid{Vector2(3.4028235e38f, 3.4028235e38f),
                                    Vector2(-3.4028235e38f, -3.4028235e38f)};

} // namespace qvmesh
