/*
 * Turns a picture into a closed stamp mesh from one reduced copy of it. makeSeal first reduces the
 * picture, then writes the vertices, then the triangles. The last two steps pass nothing to one
 * another; both derive the same vertex numbering from the reduced picture's size. That numbering
 * runs from the bottom centre over the outline points at z = 0 to one face point per pixel, so a
 * change of order in one step needs the same change in the other.
 */
#include "qvmesh/relief/Image2Stl.h"

#include <cmath>
#include <limits>

#include "qvmesh/relief/ReliefPicture.h"

namespace graph {

namespace {

// The bottom has 1 centre, 2w front and back points and 2(h - 2) side points, which makes 2w + 2h
// - 3; the face adds w x h. The sum has to fit the 32-bit indices.
bool usable(const QImage& prepared)
{
    const size_t w = size_t(prepared.width()), h = size_t(prepared.height());
    return !prepared.isNull() && w >= 2 && h >= 2 &&
        (2 * w + 2 * h - 3) + w * h <= std::numeric_limits<uint32_t>::max();
}

} // namespace

void Image2Stl::makeSeal(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                         const QImage& image, float width, float length, float base, float depth,
                         float precision, bool invert)
{
    QImage prepared;
    if (!preprocessImage(image, width, length, precision, prepared)) {
        vertices.clear();
        indices.clear();
        return;
    }
    genVertexs(vertices, prepared, width, length, base, depth, invert);
    genIndexs(indices, prepared);
}

bool Image2Stl::preprocessImage(const QImage& image, float width, float length, float precision,
                                QImage& prepared)
{
    prepared = QImage();
    if (image.isNull() || image.width() < 1 || image.height() < 1 || !(precision > 0.0f))
        return false;
    const int columns = ReliefPicture::cappedCount(std::round(width / precision), image.width());
    const int rows = ReliefPicture::cappedCount(std::round(length / precision), image.height());
    prepared = ReliefPicture::reduce(image, columns, rows);
    return usable(prepared);
}

void Image2Stl::genVertexs(std::vector<float>& vertices, const QImage& prepared, float width,
                           float length, float base, float depth, bool invert)
{
    vertices.clear();
    if (!usable(prepared))
        return;
    const int w = prepared.width(), h = prepared.height();
    // The first and last pixel land on the plate's edges, so w pixels span w - 1 gaps; usable()
    // has ruled out the zero divisor of a one-pixel side.
    auto xAt = [&](int i) { return -width / 2 + float(i) * width / float(w - 1); };
    auto yAt = [&](int k) { return -length / 2 + float(k) * length / float(h - 1); };

    vertices.resize(3 * ((2 * size_t(w) + 2 * size_t(h) - 3) + size_t(w) * size_t(h)));
    float* out = vertices.data();
    auto put = [&](float x, float y, float z) {
        *out++ = x;
        *out++ = y;
        *out++ = z;
    };
    put(0, 0, 0); // bottom centre
    // Front and back points alternate, so front point i has index 1 + 2i and back point i has 2 +
    // 2i; u() in genIndexs relies on this.
    for (int i = 0; i < w; ++i) {
        put(xAt(i), -length / 2, 0);
        put(xAt(i), length / 2, 0);
    }
    for (int k = 1; k + 1 < h; ++k) {
        put(-width / 2, yAt(k), 0);
        put(width / 2, yAt(k), 0);
    }
    // The picture's top row lies at the smallest y: the face is mirrored.
    for (int k = 0; k < h; ++k)
        for (int i = 0; i < w; ++i)
            put(xAt(i), yAt(k), base + float(ReliefPicture::grey(prepared, i, k, invert)) * depth / 255.0f);
}

void Image2Stl::genIndexs(std::vector<uint32_t>& indices, const QImage& prepared)
{
    indices.clear();
    if (!usable(prepared))
        return;
    const uint32_t w = uint32_t(prepared.width()), h = uint32_t(prepared.height());
    // For a 3 x 3 picture this is 9: centre 0, front 1, 3, 5, back 2, 4, 6, sides 7 and 8, face 9
    // to 17.
    const uint32_t firstTop = 2 * w + 2 * h - 3;
    auto p = [&](uint32_t i, uint32_t k) { return firstTop + k * w + i; };
    // Bottom outline point below border pixel (i, k).
    auto u = [&](uint32_t i, uint32_t k) {
        if (k == 0)
            return 1 + 2 * i;
        if (k == h - 1)
            return 2 + 2 * i;
        return 1 + 2 * w + 2 * (k - 1) + (i == 0 ? 0 : 1);
    };

    // The face has 2(w - 1)(h - 1) triangles and the outline 3 for each of its 2(w - 1) + 2(h - 1)
    // steps; a 2 x 2 picture gives 2 + 12 = 14. The writes below go through a raw pointer and must
    // match this size.
    indices.resize(3 * (size_t(2) * w * h + 4 * w + 4 * h - 10));
    uint32_t* out = indices.data();
    // Outline: bottom fan triangle and two wall triangles per edge.
    for (uint32_t i = 0; i + 1 < w; ++i) {
        out = ReliefPicture::addOutlineStep(out, p(i, 0), p(i + 1, 0), u(i, 0), u(i + 1, 0), 0, true);
        out = ReliefPicture::addOutlineStep(out, p(i, h - 1), p(i + 1, h - 1), u(i, h - 1),
                                            u(i + 1, h - 1), 0, false);
    }
    for (uint32_t k = 0; k + 1 < h; ++k) {
        out = ReliefPicture::addOutlineStep(out, p(0, k), p(0, k + 1), u(0, k), u(0, k + 1), 0, false);
        out = ReliefPicture::addOutlineStep(out, p(w - 1, k), p(w - 1, k + 1), u(w - 1, k),
                                            u(w - 1, k + 1), 0, true);
    }
    for (uint32_t k = 0; k + 1 < h; ++k) {
        for (uint32_t i = 0; i + 1 < w; ++i) {
            // Since x grows with i and y with k, both triangles run counter-clockwise seen from
            // above and face up.
            const uint32_t cell[6] = {p(i, k), p(i + 1, k), p(i, k + 1),
                                      p(i + 1, k), p(i + 1, k + 1), p(i, k + 1)};
            out = std::copy(cell, cell + 6, out);
        }
    }
}

} // namespace graph
