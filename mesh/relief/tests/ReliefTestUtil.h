// Checks shared by the relief tests: closedness, volume and test pictures.
#pragma once

#include <QImage>

#include <cmath>
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

namespace relieftest {

// An indexed triangle mesh in flat lists: three floats per vertex in v, three vertex numbers per
// triangle in i. The accessors do no range check, so k must be below vertexCount().
struct Lists
{
    std::vector<float> v;
    std::vector<uint32_t> i;
    size_t vertexCount() const { return v.size() / 3; }
    size_t triangleCount() const { return i.size() / 3; }
    float x(size_t k) const { return v[3 * k]; }
    float y(size_t k) const { return v[3 * k + 1]; }
    float z(size_t k) const { return v[3 * k + 2]; }
};

// Vertices closer than `tolerance` become one (exact equality with 0).
inline std::vector<uint32_t> weld(const Lists& m, float tolerance)
{
    // Each vertex maps to the first kept vertex within tolerance on all three axes, or else to
    // itself. Merged vertices are not compared again, so closeness does not chain: with tolerance
    // 1, points at x = 0, 0.8 and 1.6 get the ids 0, 0 and 2.
    std::vector<uint32_t> id(m.vertexCount());
    std::vector<uint32_t> kept;
    for (size_t k = 0; k < m.vertexCount(); ++k) {
        id[k] = uint32_t(k);
        for (uint32_t r : kept) {
            if (std::fabs(m.x(k) - m.x(r)) <= tolerance && std::fabs(m.y(k) - m.y(r)) <= tolerance &&
                std::fabs(m.z(k) - m.z(r)) <= tolerance) {
                id[k] = r;
                break;
            }
        }
        if (id[k] == k)
            kept.push_back(uint32_t(k));
    }
    return id;
}

// Closed and consistently oriented: after welding, every edge is used once
// in each direction, and no triangle collapses.
inline bool isClosed(const Lists& m, float tolerance = 0.0f)
{
    const std::vector<uint32_t> id = weld(m, tolerance);
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    for (size_t t = 0; t + 2 < m.i.size(); t += 3) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t a = m.i[t + k], b = m.i[t + (k + 1) % 3];
            // The range tests must come first, because id is read with a and b right after them.
            if (a >= id.size() || b >= id.size() || id[a] == id[b])
                return false;
            ++edges[{id[a], id[b]}];
        }
    }
    for (const auto& [edge, count] : edges) {
        const auto back = edges.find({edge.second, edge.first});
        // A count of 2 means two triangles run along the edge in the same direction; a missing
        // reverse edge means an open border.
        if (count != 1 || back == edges.end() || back->second != 1)
            return false;
    }
    // A mesh without triangles does not count as closed.
    return !edges.empty();
}

// Adds up six times the signed volume of the tetrahedron between the origin and each triangle. The
// sum is positive when the triangles of a closed mesh run counter-clockwise seen from outside.
inline double signedVolume(const Lists& m)
{
    double sum = 0;
    for (size_t t = 0; t + 2 < m.i.size(); t += 3) {
        const size_t a = m.i[t], b = m.i[t + 1], c = m.i[t + 2];
        sum += m.x(a) * (double(m.y(b)) * m.z(c) - double(m.z(b)) * m.y(c)) +
               m.y(a) * (double(m.z(b)) * m.x(c) - double(m.x(b)) * m.z(c)) +
               m.z(a) * (double(m.x(b)) * m.y(c) - double(m.y(b)) * m.x(c));
    }
    return sum / 6.0;
}

// Grey level of pixel (x, y) of the gradient picture.
inline int gradientGrey(int x, int y)
{
    return (37 * x + 71 * y) % 256;
}

inline QImage gradient(int w, int h)
{
    QImage image(w, h, QImage::Format_RGB32);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Neighbours differ by 37 in x and 71 in y, modulo 256, so a swapped or mirrored axis
            // shows up in the heights.
            const int g = gradientGrey(x, y);
            image.setPixel(x, y, qRgb(g, g, g));
        }
    return image;
}

inline QImage filled(int w, int h, QRgb colour)
{
    // This format has no alpha channel, so a colour given with alpha 0 still reads back as opaque.
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

} // namespace relieftest
