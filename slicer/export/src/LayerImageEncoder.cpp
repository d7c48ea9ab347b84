#include "LayerImageEncoder.h"

#include <climits>
#include <cstring>
#include <stdexcept>
#include <string>

#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <zlib.h>

#include "LayerCodec.h"

namespace qvslicer {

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
}

void LayerImageEncoder::draw_image(const std::vector<ClipperLib::Paths>& groups, QImage& image) const
{
    const layer_image_geometry_t& g = m_geo;
    auto toPolygon = [&g](const ClipperLib::Path& path) {
        QPolygonF poly;
        poly.reserve(static_cast<int>(path.size()));
        for (const ClipperLib::IntPoint& pt : path) {
            const float u = static_cast<float>(pt.X) * g.sx + g.halfW0;
            const float v = static_cast<float>(pt.Y) * g.sy + g.halfH0;
            if (g.flip) // column from y, row from x counted from the bottom
                poly.append(QPointF(static_cast<double>(v),
                                    static_cast<double>(static_cast<float>(g.height) - u)));
            else
                poly.append(QPointF(static_cast<double>(u), static_cast<double>(v)));
        }
        return poly;
    };

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setPen(Qt::NoPen);
    const QBrush white(Qt::white, Qt::SolidPattern);
    for (const ClipperLib::Paths& group : groups) {
        if (group.empty())
            continue;
        // The holes of a group lie inside its outer contour and apart from
        // each other (they come from one nesting tree), so filling outer and
        // holes together with the odd-even rule covers exactly the outer
        // contour minus its holes, without a path boolean per layer.
        QPainterPath path;
        path.setFillRule(Qt::OddEvenFill);
        for (const ClipperLib::Path& poly : group) {
            if (poly.empty())
                continue;
            path.addPolygon(toPolygon(poly));
            path.closeSubpath();
        }
        painter.fillPath(path, white);
    }
    painter.end();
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
    // The whole buffer, row padding included, so that equal runs give equal
    // files byte for byte.
    std::memset(m_image.bits(), 0, static_cast<size_t>(m_image.sizeInBytes()));
    draw_image(groups, m_image);
    if (m_geo.grayLevel != 256)
        set_gray_level(m_image);

    const uint64_t coded = rle_compress(m_rle, m_image.constBits(),
                                        static_cast<uint64_t>(m_image.sizeInBytes()));
    if (coded > UINT32_MAX)
        throw std::runtime_error("layer image too large: coded length " + std::to_string(coded)
                                 + " exceeds the file's 32-bit field");
    uLongf bound = compressBound(static_cast<uLong>(coded));
    if (compressed.size() < bound)
        compressed.resize(bound);
    uLongf outLen = bound;
    if (compress(compressed.data(), &outLen, m_rle.data(), static_cast<uLong>(coded)) != Z_OK)
        throw std::runtime_error("zlib compress error.");
    compressed.resize(outLen);
    codedLen = static_cast<uint32_t>(coded);
}

} // namespace qvslicer
