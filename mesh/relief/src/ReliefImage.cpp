/*
 * Builds two kinds of closed relief mesh from picture brightness and appends them to the caller's
 * lists. For both, a make method reduces the picture to the wanted resolution and a process method
 * turns the remaining pixels into vertices and triangles. Indices are offset by the points already
 * in the list, so several meshes can share one pair of lists. The plate is a height grid closed by
 * outline steps, while the column stacks rings around the z axis and joins neighbouring rings with
 * the same strip routine that fills the plate's face. The triangles address points by position, so
 * the order in which points are pushed must stay in step with the index arithmetic.
 */
#include "qvmesh/relief/ReliefImage.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "qvmesh/relief/ReliefPicture.h"

namespace graph {

namespace {

// The literal values of the angle formula: the rings start at the -x side.
constexpr float kDegToRad = 0.017453292f;
constexpr double kStartAngle = 3.1415926;
// More steps around than this would only come from a height of almost zero.
constexpr double kMaxSteps = 1 << 20;

bool fitsIndices(size_t vertexCount)
{
    return vertexCount <= std::numeric_limits<uint32_t>::max();
}

void pushPoint(std::vector<float>& vertices, float x, float y, float z)
{
    vertices.push_back(x);
    vertices.push_back(y);
    vertices.push_back(z);
}

void pushRing(std::vector<float>& vertices, const std::vector<qvmesh::Vector2>& ring, float z)
{
    for (const qvmesh::Vector2& p : ring)
        pushPoint(vertices, p.x, p.y, z);
}

// Step 0 lies at half a turn and the angle grows counter-clockwise seen from above; with 4 steps,
// step 1 is at 180 + 90 = 270 degrees, the -y side. Relief rings and plain circles both use this,
// so points with equal step numbers line up across the wall.
double stepAngle(int i, int steps)
{
    // Step and conversion in float, the addition in double.
    const float degrees = float(i) * 360.0f / float(steps);
    return double(degrees * kDegToRad) + kStartAngle;
}

} // namespace

void ReliefImage::makeReliefImage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                  const QImage& image, float width, float length, float depth,
                                  float base, float precision, bool invert)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1 || !(precision > 0.0f))
        return;
    // Adding 0.5 rounds to the nearest count because cappedCount truncates: 50 mm at a precision
    // of 0.4 gives 125.5, hence 125 columns, unless the picture has fewer.
    const int columns = ReliefPicture::cappedCount(width / precision + 0.5f, image.width());
    const int rows = ReliefPicture::cappedCount(length / precision + 0.5f, image.height());
    const QImage prepared = ReliefPicture::reduce(image, columns, rows);
    processimage(vertices, indices, prepared, width, length, depth, base, invert);
}

void ReliefImage::processimage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                               const QImage& image, float width, float length, float depth,
                               float base, bool invert)
{
    const int w = image.width(), h = image.height();
    if (image.isNull() || w < 2 || h < 2)
        return;
    // The list is taken to hold whole xyz triples, so this is the index of the first new point.
    const size_t first = vertices.size() / 3;
    const size_t top = size_t(w) * size_t(h);
    const size_t border = 2 * size_t(w) + 2 * size_t(h) - 4;
    // Checked before anything is appended, so a mesh too large for 32-bit indices leaves both
    // lists as they were.
    if (!fitsIndices(first + top + border + 1))
        return;

    // Factors in double, kept as floats; the rest in float.
    const float halfW = float((w - 1) / 2.0), stepX = float(double(width) / (w - 1));
    const float halfH = float((h - 1) / 2.0), stepY = float(double(length) / (h - 1));
    auto xAt = [&](int i) { return (float(i) - halfW) * stepX; };
    auto yAt = [&](int j) { return (float(j) - halfH) * stepY; };
    auto zAt = [&](int i, int j) {
        // The picture's top row lies at the largest y.
        return base + float(ReliefPicture::grey(image, i, h - 1 - j, invert)) * depth / 255.0f;
    };

    vertices.reserve(vertices.size() + 3 * (top + border + 1));
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i)
            pushPoint(vertices, xAt(i), yAt(j), zAt(i, j));
    // Bottom copies of the border pixels in row order, then the centre.
    for (int j = 0; j < h; ++j) {
        const bool fullRow = j == 0 || j == h - 1;
        for (int i = 0; i < w; ++i)
            if (fullRow || i == 0 || i == w - 1)
                pushPoint(vertices, xAt(i), yAt(j), 0.0f);
    }
    pushPoint(vertices, 0.0f, 0.0f, 0.0f);

    const uint32_t o = uint32_t(first);
    auto t = [&](int i, int j) { return o + uint32_t(j) * uint32_t(w) + uint32_t(i); };
    // Maps a border pixel to its bottom copy, following the push order above. For 3 x 3 pixels,
    // row 0 has k = 0 to 2, row 1 has 3 and 4, and row 2 starts at 3 + 2 x 1 = 5. Only border
    // pixels have a copy, so an inner i would give a wrong index.
    auto u = [&](int i, int j) {
        uint32_t k;
        if (j == 0)
            k = uint32_t(i);
        else if (j == h - 1)
            k = uint32_t(w) + 2 * uint32_t(h - 2) + uint32_t(i);
        else
            k = uint32_t(w) + 2 * uint32_t(j - 1) + (i == 0 ? 0 : 1);
        return o + uint32_t(top) + k;
    };
    const uint32_t centre = o + uint32_t(top + border);

    const size_t topTriangles = 2 * size_t(w - 1) * size_t(h - 1);
    const size_t outlineSteps = 2 * size_t(w - 1) + 2 * size_t(h - 1);
    const size_t start = indices.size();
    // One outline step adds three triangles, two for the wall and one for the bottom. The list
    // gets its final size here and is then filled through `out`, so the loops below must write
    // exactly this many indices.
    indices.resize(start + 3 * (topTriangles + 3 * outlineSteps));
    uint32_t* out = indices.data() + start;

    // triangledata appends to the end of a list, but `indices` already has its final size, so a
    // row is built here and copied into place.
    std::vector<uint32_t> cells;
    for (int j = 0; j + 1 < h; ++j) {
        cells.clear();
        triangledata(cells, uint32_t(w), t(0, j), true);
        out = std::copy(cells.begin(), cells.end(), out);
    }
    for (int i = 0; i + 1 < w; ++i) {
        out = ReliefPicture::addOutlineStep(out, t(i, 0), t(i + 1, 0), u(i, 0), u(i + 1, 0), centre, true);
        out = ReliefPicture::addOutlineStep(out, t(i, h - 1), t(i + 1, h - 1), u(i, h - 1),
                                            u(i + 1, h - 1), centre, false);
    }
    auto sideStep = [&](int j) {
        out = ReliefPicture::addOutlineStep(out, t(0, j), t(0, j + 1), u(0, j), u(0, j + 1), centre, false);
        out = ReliefPicture::addOutlineStep(out, t(w - 1, j), t(w - 1, j + 1), u(w - 1, j),
                                            u(w - 1, j + 1), centre, true);
    };
    // Steps between middle rows first, then those that reach a corner row.
    for (int j = 1; j + 2 < h; ++j)
        sideStep(j);
    // With h = 5 the loop above covers steps 1 and 2, and steps 0 and 3 follow. With h = 2 steps 0
    // and h - 2 are the same, and the test below keeps that one from being written twice.
    sideStep(0);
    if (h > 2)
        sideStep(h - 2);
}

void ReliefImage::makeReliefImagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                        const QImage& image, float radiusA, float radiusB,
                                        float height, float depth, float wall, float bottom,
                                        float precision, bool invert, bool upright)
{
    if (image.isNull() || image.width() < 1 || image.height() < 1 || !(precision > 0.0f))
        return;
    const int w = image.width(), h = image.height();
    // Counts in double so that no huge value overflows; the scale in floating
    // point (an integer ratio is 0 for a picture larger than the steps).
    const double steps = std::trunc(double(radiusA + radiusB) * 0.5 * 2 * 3.1415926 / precision);
    const double rows = std::trunc(double(height) / precision);
    // The smaller ratio keeps the aspect ratio and lets the picture fit both around and up. Radii
    // of 40, height 100 and precision 0.5 give 502 steps and 200 rows; a 1000 x 500 picture then
    // gets s = 0.4 and shrinks to 400 x 200.
    const double s = std::min(steps / w, rows / h);
    const double newW = std::trunc(w * s + 0.5), newH = std::trunc(h * s + 0.5);
    QImage prepared;
    // A NaN scale (from NaN radii) keeps the picture; the mesh step then
    // refuses the radii.
    if (w > newW || h > newH)
        prepared = ReliefPicture::reduce(image, int(std::clamp(newW, 1.0, double(w))),
                                         int(std::clamp(newH, 1.0, double(h))));
    else
        prepared = ReliefPicture::widenThin(image);
    processimagecolumn(vertices, indices, prepared, radiusA, radiusB, height, depth, wall, bottom,
                       invert, upright);
}

// Points are laid out as h relief rings from the bottom up, the lower inner circle, the upper
// inner circle and, with a floor, the inner and base centres. A ring takes n + 1 points because
// its closing point is stored separately.
void ReliefImage::processimagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                     const QImage& image, float radiusA, float radiusB,
                                     float height, float depth, float wall, float bottom,
                                     bool invert, bool upright)
{
    const int w = image.width(), h = image.height();
    if (image.isNull() || w < 2 || h < 2 || !(height > 0.0f))
        return;
    const float dz = height / float(h - 1);
    // Steps around so that a step is about as long as a row is high; the
    // picture's aspect ratio w / h in floating point (as integers it is 0 for
    // a picture narrower than it is tall).
    const double around = double(w) * (double(radiusA + radiusB) * 3.14159 / height) /
        (double(w) / double(h));
    // Fewer than three steps enclose no area. Written as a negated range, the test also turns away
    // NaN and keeps the conversion to int below in range.
    if (!(around >= 3.0 && around <= kMaxSteps))
        return;
    const int n = int(around);
    // A picture wider than the ring is cut after n columns, not squeezed.
    const int used = std::min(n, w);
    // Dividing by h rather than h - 1 leaves the top ring one increment short of radius A: from 40
    // to 50 over 100 rows it ends near 49.9.
    const float dr = (radiusA - radiusB) / float(h);
    const uint32_t points = uint32_t(n) + 1;

    // The floor row; a bottom of less than half a row leaves the tube open.
    const float nearestRow = bottom / dz + 0.5f;
    // With rows 0.5 apart, a bottom of 2 gives 4.5 and so row 4. The cap at h bounds the value
    // before it becomes an int.
    const int k = nearestRow >= 1.0f ? int(std::min(nearestRow, float(h))) : 0;
    const bool floor = k >= 1;
    const size_t first = vertices.size() / 3;
    const size_t count = size_t(h + 2) * points + (floor ? 2 : 0);
    if (!fitsIndices(first + count))
        return;
    const uint32_t o = uint32_t(first);
    vertices.reserve(vertices.size() + 3 * count);

    std::vector<qvmesh::Vector2> ring;
    float radius = radiusB;
    for (int j = 0; j < h; ++j) {
        pluscircledata(image, ring, used, j, n, invert, radius, depth, upright);
        pushRing(vertices, ring, float(j) * dz);
        radius += dr; // added up ring by ring
    }
    const uint32_t circle1 = o + uint32_t(h) * points, circle2 = circle1 + points;
    // The inner wall is measured from the plain tapered radius at the floor row, so the relief
    // adds to the wall's thickness on the outside. Without a floor k is 0 and the radius is that
    // of the lowest ring less the wall.
    circledata(ring, n, radiusB + float(k) * dr - wall);
    pushRing(vertices, ring, bottom);
    circledata(ring, n, radiusB + float(h - 1) * dr - wall);
    pushRing(vertices, ring, height);

    for (int j = 0; j + 1 < h; ++j)
        triangledata(indices, points, o + uint32_t(j) * points, true);
    // The two inner circles are adjacent in the list, so one strip spans the whole inner wall; the
    // clear pattern turns it towards the axis.
    triangledata(indices, points, circle1, false);

    const uint32_t last = o + uint32_t(h - 1) * points;
    for (uint32_t i = 0; i < uint32_t(n); ++i) {
        const uint32_t q = circle2 + i, r = last + i;
        // The top rim joins the inner circle to the last relief ring and faces up.
        indices.insert(indices.end(), {q, r, r + 1, q + 1, q, r + 1});
    }
    if (!floor) {
        for (uint32_t i = 0; i < uint32_t(n); ++i) {
            const uint32_t r = o + i, q = circle1 + i;
            // Without a floor the lower rim joins the first ring straight to the inner circle, in
            // the opposite winding to the top rim, so that it faces down.
            indices.insert(indices.end(), {r, q, q + 1, q + 1, r + 1, r});
        }
        return;
    }
    const uint32_t innerCentre = circle2 + points;
    pushPoint(vertices, 0.0f, 0.0f, float(k) * dz);
    for (uint32_t i = 0; i < uint32_t(n); ++i)
        indices.insert(indices.end(), {innerCentre, circle1 + i, circle1 + i + 1});
    const uint32_t baseCentre = innerCentre + 1;
    pushPoint(vertices, 0.0f, 0.0f, 0.0f);
    for (uint32_t i = 0; i < uint32_t(n); ++i)
        indices.insert(indices.end(), {baseCentre, o + i + 1, o + i});
}

// Arguments out of range leave the ring empty, so a caller that relies on a fixed number of points
// per ring must pass valid ones.
void ReliefImage::pluscircledata(const QImage& image, std::vector<qvmesh::Vector2>& ring, int used,
                                 int row, int steps, bool invert, float radius, float depth,
                                 bool upright)
{
    ring.clear();
    const int h = image.height();
    if (steps < 1 || used < 0 || used > steps || used > image.width() || row < 0 || row >= h)
        return;
    auto relief = [&](int i) {
        // Row 0 is the lowest ring, so upright reads the picture from its last row. Otherwise both
        // the rows and the shown columns are reversed, which makes half a turn instead of a mirror
        // image.
        const int g = upright ? ReliefPicture::grey(image, i, h - 1 - row, invert)
                              : ReliefPicture::grey(image, used - 1 - i, row, invert);
        return depth / 255.0f * float(g);
    };
    ring.reserve(size_t(steps) + 1);
    // The two ramps take 15 steps each, so they are used only if more than 30 steps are free and
    // they cannot overlap. In a smaller gap the radius drops to the plain value at once.
    const bool ramps = used >= 1 && used + 30 < steps;
    const float rampDown = ramps ? relief(used - 1) : 0.0f; // picture's last column shown
    const float rampUp = ramps ? relief(0) : 0.0f;          // its first column
    for (int i = 0; i < steps; ++i) {
        float r = radius;
        if (i < used)
            r = radius + relief(i);
        else if (ramps && i < used + 15)
            r = radius + float(14 - (i - used)) * rampDown / 15.0f;
        else if (ramps && i >= steps - 15)
            r = radius + float(i - (steps - 16)) * rampUp / 15.0f;
        const double angle = stepAngle(i, steps);
        ring.emplace_back(float(std::cos(angle) * r), float(std::sin(angle) * r));
    }
    // triangledata does not wrap around, so without this point the strip would lack its last cell.
    ring.push_back(ring.front()); // the seam: a duplicate of step 0
}

void ReliefImage::triangledata(std::vector<uint32_t>& indices, uint32_t pointsPerRow,
                               uint32_t firstLower, bool pattern)
{
    // A row of p points gives p - 1 cells; comparing i + 1 keeps a row of 0 points from wrapping
    // below zero. With 4 points from index 0, the first cell is 0, 5, 4 and 1, 5, 0. Both patterns
    // split a cell along the same diagonal and differ only in winding.
    for (uint32_t i = 0; i + 1 < pointsPerRow; ++i) {
        const uint32_t b = firstLower + i, a = b + pointsPerRow;
        if (pattern)
            indices.insert(indices.end(), {b, a + 1, a, b + 1, a + 1, b});
        else
            indices.insert(indices.end(), {a, a + 1, b, b, a + 1, b + 1});
    }
}

void ReliefImage::circledata(std::vector<qvmesh::Vector2>& ring, int steps, float radius)
{
    ring.clear();
    if (steps < 1)
        return;
    ring.reserve(size_t(steps) + 1);
    for (int i = 0; i < steps; ++i) {
        const double angle = stepAngle(i, steps);
        ring.emplace_back(float(std::cos(angle) * radius), float(std::sin(angle) * radius));
    }
    // The step-0 point evaluated in float; it differs from the first point
    // by about 1e-7 of the radius, so this seam is not an exact duplicate.
    ring.emplace_back(-radius, radius * 1.509958e-7f);
}

} // namespace graph
