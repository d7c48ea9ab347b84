// Relief meshes whose height follows the brightness of a picture: a flat
// plate and a relief wrapped around a tube, cup or lamp shade.
#pragma once

#include <QImage>

#include <cstdint>
#include <vector>

#include "qvmesh/base/Vector2.h"

namespace graph {

class ReliefImage
{
public:
    // Flat plate `width` x `length` (mm) centred on the origin: base plus
    // grey x depth / 255 on top, bottom at z = 0. Appends xyz triples and
    // triangle indices (counter-clockwise seen from outside) to the lists.
    // An empty picture or a precision of 0 or below adds nothing.
    static void makeReliefImage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                const QImage& image, float width, float length, float depth,
                                float base, float precision, bool invert);
    // The plate on a picture already reduced to its mesh resolution (each
    // pixel one vertex; at least 2 x 2 pixels, else nothing is added).
    static void processimage(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                             const QImage& image, float width, float length, float depth,
                             float base, bool invert);

    // Relief around the z axis: radius B at the bottom growing towards A at
    // the top, `height` high, with a wall `wall` thick; a floor `bottom`
    // thick when that is at least half a row high, else an open tube.
    // `upright` false turns the picture by half a turn.
    static void makeReliefImagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                      const QImage& image, float radiusA, float radiusB,
                                      float height, float depth, float wall, float bottom,
                                      float precision, bool invert, bool upright);
    static void processimagecolumn(std::vector<float>& vertices, std::vector<uint32_t>& indices,
                                   const QImage& image, float radiusA, float radiusB, float height,
                                   float depth, float wall, float bottom, bool invert, bool upright);

    // Ring `row` of the column relief: `steps` points around the axis plus a
    // closing copy of the first; the first `used` steps show picture columns.
    static void pluscircledata(const QImage& image, std::vector<qvmesh::Vector2>& ring, int used,
                               int row, int steps, bool invert, float radius, float depth,
                               bool upright);
    // Triangles between a row of `pointsPerRow` points starting at
    // `firstLower` and the row right after it. `pattern` set: facing the
    // side from which the rows run counter-clockwise; clear: the other side.
    static void triangledata(std::vector<uint32_t>& indices, uint32_t pointsPerRow,
                             uint32_t firstLower, bool pattern);
    // A plain circle of `steps` points at the ring angles, plus the closing point.
    static void circledata(std::vector<qvmesh::Vector2>& ring, int steps, float radius);
};

} // namespace graph
