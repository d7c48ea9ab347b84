// Stamp from a picture: a plate whose raised face shows the picture mirrored,
// so that a print made with the stamp reads the right way.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

namespace graph {

class Image2Stl
{
public:
    // Replaces the lists with the stamp: a `width` x `length` plate centred
    // on the origin, bottom at z = 0, face at base + grey x depth / 255.
    // An empty picture or a precision of 0 or below gives empty lists.
    static void makeSeal(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                         const QImage& image, float width, float length, float base, float depth,
                         float precision, bool invert);
    // Reduces the picture to width / precision x length / precision pixels
    // (never enlarged, at least 2 x 2); false (and `prepared` null) when the
    // picture is empty or the precision is not above 0.
    static bool preprocessImage(const QImage& image, float width, float length, float precision,
                                QImage& prepared);
    static void genVertexs(std::vector<float>& vertices, const QImage& prepared, float width,
                           float length, float base, float depth, bool invert);
    static void genIndexs(std::vector<uint32_t>& indices, const QImage& prepared);
};

} // namespace graph
