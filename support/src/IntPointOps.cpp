// Arithmetic on ClipperLib::IntPoint. Products truncate toward zero; a
// quotient is the product with the reciprocal, formed first.
#include "support/Polygon.h"

namespace support {

using ClipperLib::cInt;
using ClipperLib::IntPoint;

IntPoint operator-(const IntPoint& p)
{
    return IntPoint(-p.X, -p.Y);
}

IntPoint operator+(const IntPoint& a, const IntPoint& b)
{
    return IntPoint(a.X + b.X, a.Y + b.Y);
}

IntPoint operator-(const IntPoint& a, const IntPoint& b)
{
    return IntPoint(a.X - b.X, a.Y - b.Y);
}

IntPoint& operator+=(IntPoint& a, const IntPoint& b)
{
    a.X += b.X;
    a.Y += b.Y;
    return a;
}

IntPoint& operator-=(IntPoint& a, const IntPoint& b)
{
    a.X -= b.X;
    a.Y -= b.Y;
    return a;
}

// Each coordinate is cut on its own, so -3 times 0.5 gives -1, not -2.
IntPoint operator*(const IntPoint& p, double d)
{
    return IntPoint(cInt(double(p.X) * d), cInt(double(p.Y) * d));
}

IntPoint& operator*=(IntPoint& p, double d)
{
    p = p * d;
    return p;
}

IntPoint operator/(const IntPoint& p, double d)
{
    // d must not be zero: the reciprocal would be infinite and the product could not be converted
    // to an integer.
    const double r = 1.0 / d;
    return p * r;
}

IntPoint& operator/=(IntPoint& p, double d)
{
    p = p / d;
    return p;
}

// Orders by X, then by Y, so (1,9) comes before (2,0). Only equal points tie, which lets sorted
// containers tell points apart.
bool operator<(const IntPoint& a, const IntPoint& b)
{
    return a.X < b.X || (a.X == b.X && a.Y < b.Y);
}

} // namespace support
