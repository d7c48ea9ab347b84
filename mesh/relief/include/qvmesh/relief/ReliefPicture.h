// Picture handling shared by the relief generators: grey levels, reduction
// of the picture to the mesh resolution, and the closing walls of a plate.
#pragma once

#include <QImage>

#include <cstdint>

namespace graph {

class ReliefPicture
{
public:
    // (11 R + 16 G + 5 B) / 32 of pixel (x, y), alpha ignored; 255 - grey
    // when inverted.
    static int grey(const QImage& image, int x, int y, bool invert);

    // Cap of a wanted pixel count (already rounded, in float so that huge or
    // invalid values cannot overflow) at the picture's size; at least 1.
    static int cappedCount(float wanted, int available);

    // Reduces the picture to columns x rows (capped counts) when either is
    // below its size, ignoring the aspect ratio; otherwise keeps it. Never
    // less than two pixels in a direction: a one-pixel picture is widened.
    // A null picture comes back when the picture cannot be made.
    static QImage reduce(const QImage& image, int columns, int rows);

    // Widens a picture that is one pixel wide or high to two (fast scaling).
    static QImage widenThin(QImage image);

    // One step along the outline of a plate, from border point a to border
    // point b: two wall triangles down from the top points ta, tb to their
    // bottom copies ua, ub and one bottom triangle to the centre c.
    // `frontOrRight`: a side whose outward direction is -y (a, b growing in
    // x) or +x (growing in y); otherwise the back (+y) or left (-x) side.
    static uint32_t* addOutlineStep(uint32_t* out, uint32_t ta, uint32_t tb, uint32_t ua,
                                    uint32_t ub, uint32_t c, bool frontOrRight);
};

} // namespace graph
