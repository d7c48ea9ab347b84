/*
 * Supplies the pixel and outline steps that the plate, column and stamp generators have in common.
 * The functions keep no state: they turn pixels into grey levels, bring pictures to a size with at
 * least one cell each way, and write border triangles into a buffer the caller has already sized.
 */
#include "qvmesh/relief/ReliefPicture.h"

#include <algorithm>

namespace graph {

int ReliefPicture::grey(const QImage& image, int x, int y, bool invert)
{
    const int g = qGray(image.pixel(x, y)); // (11 R + 16 G + 5 B) / 32
    return invert ? 255 - g : g;
}

int ReliefPicture::cappedCount(float wanted, int available)
{
    if (!(wanted < float(available))) // also takes NaN and infinity
        return available;
    // Truncates: 125.5 becomes 125, while 0.3 or a negative value becomes 1.
    return std::max(1, int(std::max(wanted, 0.0f)));
}

QImage ReliefPicture::reduce(const QImage& image, int columns, int rows)
{
    if (columns < image.width() || rows < image.height()) {
        // Two pixels at least: one would leave no cell between neighbours.
        return image.scaled(std::max(columns, 2), std::max(rows, 2), Qt::IgnoreAspectRatio,
                            Qt::SmoothTransformation);
    }
    return widenThin(image);
}

QImage ReliefPicture::widenThin(QImage image)
{
    // Scaling to a width keeps the aspect ratio, so 1 x 5 becomes 2 x 10, and 1 x 1 becomes 2 x 2
    // without the second step.
    if (image.width() == 1)
        image = image.scaledToWidth(2, Qt::FastTransformation);
    if (image.height() == 1)
        image = image.scaledToHeight(2, Qt::FastTransformation);
    return image;
}

uint32_t* ReliefPicture::addOutlineStep(uint32_t* out, uint32_t ta, uint32_t tb, uint32_t ua,
                                        uint32_t ub, uint32_t c, bool frontOrRight)
{
    // Writes nine indices and returns the position after them, so calls can be chained.
    const uint32_t front[9] = {ta, ua, ub, ub, ua, c, ub, tb, ta};
    const uint32_t back[9] = {ub, ua, ta, ua, ub, c, ta, tb, ub};
    return std::copy(frontOrRight ? front : back, (frontOrRight ? front : back) + 9, out);
}

} // namespace graph
