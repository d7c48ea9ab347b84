#pragma once
// Turns one layer's polygon groups into a jxs image record: render white on
// black with antialiasing, quantise, run-length code, zlib-compress. One
// encoder per thread: it owns its image and buffers and reuses them.
#include <cstdint>
#include <vector>

#include <QImage>
#include <QPainterPath>

#include <polyclipping/clipper.hpp>

#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

// The pixel mapping of the layer images, from the [poly2img] settings.
struct layer_image_geometry_t {
    int32_t width = 0;   // image width W (pixelY when flipped)
    int32_t height = 0;  // image height H
    float sx = 0;        // pixels per micrometre along model x
    float sy = 0;        // pixels per micrometre along model y
    float halfW0 = 0;    // pixelX / 2 (integer half)
    float halfH0 = 0;    // pixelY / 2
    float grayStep = 255; // grayLevel - 1
    int32_t grayLevel = 256;
    bool flip = false;

    // Throws std::runtime_error("layer image too large: WxH") when the image
    // cannot be held (Qt images stop at 2 GiB).
    static layer_image_geometry_t from_config(const config_poly2img_t& p);
    // Bytes of one image, row padding included.
    int64_t imageBytes() const;
};

class LayerImageEncoder {
public:
    explicit LayerImageEncoder(const layer_image_geometry_t& geo);

    // Renders the groups (an outer contour and its holes each) into the image.
    void draw_image(const std::vector<ClipperLib::Paths>& groups, QImage& image) const;
    // Quantises the image buffer, padding included, to the grey steps.
    void set_gray_level(QImage& image) const;
    // Run-length codes len bytes into out; returns the coded length.
    static uint64_t rle_compress(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len);

    // The whole record for one layer: codedLen (the u32 of the record) and
    // the zlib stream in compressed. Throws "zlib compress error." on a zlib
    // failure and refuses coded data longer than the u32 field.
    void encode(const std::vector<ClipperLib::Paths>& groups, uint32_t& codedLen,
                std::vector<uint8_t>& compressed);

    // The coded length as the record's u32; a longer one is refused.
    static uint32_t checked_coded_length(uint64_t coded);
    // Paints once on the calling thread, so that the painter's process-wide
    // lazy set-up is done before worker threads paint.
    static void warm_up();

    const QImage& image() const { return m_image; }
    const layer_image_geometry_t& geometry() const { return m_geo; }

private:
    // The groups as one odd-even painter path in pixel positions; bounds is
    // the box of its points.
    QPainterPath build_path(const std::vector<ClipperLib::Paths>& groups, QRectF& bounds) const;

    layer_image_geometry_t m_geo;
    QImage m_image;
    std::vector<uint8_t> m_rle;
};

} // namespace qvslicer
