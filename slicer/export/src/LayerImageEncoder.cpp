#include "qvslicer/LayerImageEncoder.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <limits>
#include <cstring>
#include <stdexcept>
#include <string>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <zlib.h>

#include "qvslicer/LayerCodec.h"

namespace qvslicer {

namespace {

// Qt's raster painter keeps span positions in 16 bits: nothing is painted
// beyond column or row 32767 of a device. Larger images (up to 51200 pixels a
// side) are painted through views of at most this many pixels a side, each
// with the path moved by the view's offset; coverage is computed per pixel,
// so the tiles join seamlessly.
constexpr int64_t kPaintTile = 16384;

// Fills path white with antialiasing into the box [left, right) x [top,
// bottom) of the grey buffer bits (stride bytes a row).
void fill_path_tiled(uint8_t* bits, int64_t stride, int64_t left, int64_t top, int64_t right,
                     int64_t bottom, const QPainterPath& path)
{
    for (int64_t y0 = top; y0 < bottom; y0 += kPaintTile) {
        const int64_t th = std::min(kPaintTile, bottom - y0);
        // Views start on a 16-byte column, so that every view row keeps the
        // 32-bit alignment Qt expects of image rows; the columns added on the
        // left lie outside the path and are not painted.
        for (int64_t x0 = left / 16 * 16; x0 < right; x0 += kPaintTile) {
            const int64_t tw = std::min(kPaintTile, right - x0);
            QImage view(bits + y0 * stride + x0, static_cast<int>(tw), static_cast<int>(th),
                        static_cast<int>(stride), QImage::Format_Grayscale8);
            QPainter painter(&view);
            painter.setRenderHint(QPainter::Antialiasing, true);
            painter.translate(-static_cast<double>(x0), -static_cast<double>(y0));
            painter.fillPath(path, QBrush(Qt::white, Qt::SolidPattern));
            painter.end();
        }
    }
}

} // namespace

layer_image_geometry_t layer_image_geometry_t::from_config(const config_poly2img_t& p)
{
    layer_image_geometry_t g;
    g.flip = p.flipXy;
    g.width = p.flipXy ? p.pixelY : p.pixelX;
    g.height = p.flipXy ? p.pixelX : p.pixelY;
    // Single precision throughout, in the order of the formula.
    const float w0 = static_cast<float>(p.pixelX);
    const float h0 = static_cast<float>(p.pixelY);
    g.sx = w0 / p.sizeX * (p.adjustX / 100.0f) * 0.001f;
    g.sy = h0 / p.sizeY * (p.adjustY / 100.0f) * 0.001f;
    g.halfW0 = static_cast<float>(p.pixelX / 2);
    g.halfH0 = static_cast<float>(p.pixelY / 2);
    g.grayLevel = p.grayLevel;
    g.grayStep = static_cast<float>(p.grayLevel - 1);

    const std::string dims = std::to_string(g.width) + "x" + std::to_string(g.height);
    if (g.width <= 0 || g.height <= 0 || g.imageBytes() > INT_MAX)
        throw std::runtime_error("layer image too large: " + dims);
    return g;
}

int64_t layer_image_geometry_t::imageBytes() const
{
    const int64_t stride = (static_cast<int64_t>(width) + 3) / 4 * 4;
    return stride * static_cast<int64_t>(height);
}

LayerImageEncoder::LayerImageEncoder(const layer_image_geometry_t& geo)
    : m_geo(geo), m_image(geo.width, geo.height, QImage::Format_Grayscale8)
{
    if (m_image.isNull())
        throw std::runtime_error("layer image too large: " + std::to_string(geo.width) + "x"
                                 + std::to_string(geo.height));
    // Not cleared here: encode() clears the rows it uses, and rows it does not
    // use are never read, so untouched pages of a large image cost no memory.
}

QPainterPath LayerImageEncoder::build_path(const std::vector<ClipperLib::Paths>& groups, QRectF& bounds) const
{
    const layer_image_geometry_t& g = m_geo;
    double minRow = std::numeric_limits<double>::infinity();
    double maxRow = -std::numeric_limits<double>::infinity();
    double minCol = minRow;
    double maxCol = maxRow;
    // The groups come from one nesting split: every hole lies inside its
    // group's outer contour and apart from the other holes. Filling all
    // contours together with the odd-even rule therefore covers exactly the
    // outer contours minus their holes, without a path boolean per layer.
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    QPolygonF poly;
    for (const ClipperLib::Paths& group : groups) {
        for (const ClipperLib::Path& contour : group) {
            if (contour.empty())
                continue;
            poly.clear();
            poly.reserve(static_cast<int>(contour.size()));
            for (const ClipperLib::IntPoint& pt : contour) {
                // Single precision, as the pixel mapping is defined.
                const float u = static_cast<float>(pt.X) * g.sx + g.halfW0;
                const float v = static_cast<float>(pt.Y) * g.sy + g.halfH0;
                QPointF q;
                if (g.flip) // column from y, row from x counted from the bottom
                    q = QPointF(static_cast<double>(v), static_cast<double>(static_cast<float>(g.height) - u));
                else
                    q = QPointF(static_cast<double>(u), static_cast<double>(v));
                minRow = std::min(minRow, q.y());
                maxRow = std::max(maxRow, q.y());
                minCol = std::min(minCol, q.x());
                maxCol = std::max(maxCol, q.x());
                poly.append(q);
            }
            path.addPolygon(poly);
            path.closeSubpath();
        }
    }
    bounds = QRectF(QPointF(minCol, minRow), QPointF(maxCol, maxRow));
    return path;
}

void LayerImageEncoder::draw_image(const std::vector<ClipperLib::Paths>& groups, QImage& image) const
{
    QRectF bounds;
    const QPainterPath path = build_path(groups, bounds);
    if (path.isEmpty() || image.isNull())
        return;
    if (image.format() == QImage::Format_Grayscale8) {
        fill_path_tiled(image.bits(), image.bytesPerLine(), 0, 0, image.width(), image.height(), path);
        return;
    }
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QBrush(Qt::white, Qt::SolidPattern));
}

void LayerImageEncoder::set_gray_level(QImage& image) const
{
    static_assert(sizeof(uchar) == 1, "8-bit image bytes");
    const std::array<uint8_t, 256> table = gray_level_table(m_geo.grayLevel);
    apply_gray_table(table, image.bits(), static_cast<uint64_t>(image.sizeInBytes()));
}

uint64_t LayerImageEncoder::rle_compress(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len)
{
    return rle_encode(out, data, len);
}

void LayerImageEncoder::encode(const std::vector<ClipperLib::Paths>& groups, uint32_t& codedLen,
                               std::vector<uint8_t>& compressed)
{
    QRectF bounds;
    const QPainterPath path = build_path(groups, bounds);

    // Only the pixels the layer can reach (its points' box; antialiasing
    // reaches at most one pixel beyond, two are kept) are cleared, drawn,
    // quantised and scanned. Every pixel outside that box is black and is
    // coded as such without touching memory, so the buffer outside it is
    // never read.
    const int64_t width = m_geo.width;
    const int64_t height = m_geo.height;
    auto span = [](double lo, double hi, int64_t size, int64_t& from, int64_t& to) {
        if (!(hi >= -2.0 && lo <= static_cast<double>(size) + 2.0)) {
            from = to = 0;
            return;
        }
        // Bounded before the conversion: a far-off point is no integer.
        const double limit = static_cast<double>(size) + 4.0;
        from = std::clamp<int64_t>(static_cast<int64_t>(std::floor(std::max(lo, -4.0))) - 2, 0, size);
        to = std::clamp<int64_t>(static_cast<int64_t>(std::ceil(std::min(hi, limit))) + 3, from, size);
    };
    int64_t top = 0, bottom = 0, left = 0, right = 0;
    if (!path.isEmpty()) {
        span(bounds.top(), bounds.bottom(), height, top, bottom);
        span(bounds.left(), bounds.right(), width, left, right);
    }
    if (left == right)
        top = bottom = 0;
    const int64_t stride = m_image.bytesPerLine();
    uint8_t* bits = m_image.bits();
    const uint64_t rowBytes = static_cast<uint64_t>(right - left);
    for (int64_t r = top; r < bottom; ++r)
        std::memset(bits + r * stride + left, 0, rowBytes);
    if (bottom > top) {
        fill_path_tiled(bits, stride, left, top, right, bottom, path);
        if (m_geo.grayLevel != 256) {
            const std::array<uint8_t, 256> table = gray_level_table(m_geo.grayLevel);
            for (int64_t r = top; r < bottom; ++r)
                apply_gray_table(table, bits + r * stride + left, rowBytes);
        }
    }

    // Rows are coded whole, padding included (black), so that equal layers
    // give equal files byte for byte.
    RleCoder coder(m_rle);
    coder.add_run(0, static_cast<uint64_t>(top * stride));
    for (int64_t r = top; r < bottom; ++r) {
        coder.add_run(0, static_cast<uint64_t>(left));
        coder.add_bytes(bits + r * stride + left, rowBytes);
        coder.add_run(0, static_cast<uint64_t>(stride - right));
    }
    coder.add_run(0, static_cast<uint64_t>((height - bottom) * stride));
    const uint64_t coded = coder.finish();
    codedLen = checked_coded_length(coded);
    uLongf bound = compressBound(static_cast<uLong>(coded));
    if (compressed.size() < bound)
        compressed.resize(bound);
    uLongf outLen = bound;
    if (compress(compressed.data(), &outLen, m_rle.data(), static_cast<uLong>(coded)) != Z_OK)
        throw std::runtime_error("zlib compress error.");
    compressed.resize(outLen);
}

uint32_t LayerImageEncoder::checked_coded_length(uint64_t coded)
{
    if (coded > UINT32_MAX)
        throw std::runtime_error("layer image too large: coded length " + std::to_string(coded)
                                 + " exceeds the file's 32-bit field");
    return static_cast<uint32_t>(coded);
}

void LayerImageEncoder::warm_up()
{
    QImage image(8, 8, QImage::Format_Grayscale8);
    QPainterPath path;
    path.addPolygon(QPolygonF({QPointF(1, 1), QPointF(6, 2), QPointF(3, 6)}));
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.fillPath(path, QBrush(Qt::white, Qt::SolidPattern));
}

} // namespace qvslicer
