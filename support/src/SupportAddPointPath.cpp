#include "support/SupportAddPointPath.h"

#include <cmath>

namespace support {

using ClipperLib::IntPoint;

namespace {

double distance(const IntPoint& a, const IntPoint& b)
{
    const double dx = double(b.X - a.X), dy = double(b.Y - a.Y);
    return std::sqrt(dx * dx + dy * dy);
}

// Walks f along the line from point toward vertex `next`. On a segment the
// walk stays aimed at the same vertex; after a snap it aims at the one
// after; a target below snap leaves the point where it is.
void walk(const Path& line, IntPoint& point, size_t& next, double f, int snap)
{
    if (f < double(snap))
        return;
    while (next < line.size()) {
        const IntPoint& v = line[next];
        const double seg = distance(point, v);
        if (seg > f + snap) {
            const double t = f / seg;
            point = IntPoint(ClipperLib::cInt(double(point.X) + double(v.X - point.X) * t),
                             ClipperLib::cInt(double(point.Y) + double(v.Y - point.Y) * t));
            return;
        }
        if (seg > f - snap) {
            point = v;
            ++next;
            return;
        }
        f -= seg;
        point = v;
        ++next;
    }
}

} // namespace

int SupportAddPointPath::addPathPoints(const Path& line, int step, int snap,
                                       std::vector<SupportPath>& out)
{
    if (line.empty() || step <= 0)
        return 0;
    const double L = Polygon::length(line, false);
    int n = 1;
    double d = L;
    if (L > double(step)) {
        n = int(std::round(L / double(step)));
        d = L / double(n);
    }
    const int64_t stride = int64_t(d);
    IntPoint point = line[0];
    size_t next = 1;
    for (int i = 0; i < n; ++i) {
        walk(line, point, next, double(i == 0 ? stride / 2 : stride), snap);
        SupportPath path;
        path.points.push_back({point, 0});
        out.push_back(std::move(path));
    }
    return n;
}

void SupportAddPointPath::nextPoint(const Path& line, IntPoint& point, float& vertex,
                                    double dist, int snap)
{
    size_t next = vertex < 0.0f ? 0 : size_t(vertex);
    walk(line, point, next, dist, snap);
    vertex = float(next);
}

} // namespace support
