/*
 * Writes an SVG picture of the dental die volumes: their projected contours, with the measured
 * area printed at each measured hole. The constructor opens the target and doCraft does the rest,
 * gathering contours, hole points and areas per volume, merging them under unique label numbers,
 * then drawing and committing. An instance serves for one doCraft call, since success releases
 * both the stream and the file. If anything throws before that, the destructor discards the
 * unfinished output.
 */
#include "qvslicer/ExportDieInfo.h"

#include <cerrno>
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"

namespace qvslicer {

namespace {

// The stage's own text, then what failed.
std::string die_write_error(const std::string& path, int err)
{
    std::string text = "write die info failed! " + path;
    // Without an error code the system text is left out, as it would describe no real failure.
    if (err != 0)
        text += std::string(": ") + std::strerror(err);
    return text;
}

} // namespace

ExportDieInfo::ExportDieInfo(const opt_data_t& opt)
    : m_file(opt.dieInfoFile)
{
    if (!m_file)
        throw std::runtime_error("no die information file");
    m_file->open(OPEN_WRITE);
    m_out = std::make_unique<std::ostream>(m_file->rdbuf());
    // Makes failed writes throw, so the export methods need no checks of their own; doCraft turns
    // the exception into an error naming the path.
    m_out->exceptions(std::ios::badbit | std::ios::failbit);
}

ExportDieInfo::~ExportDieInfo()
{
    // The stream writes through the file's buffer, so it has to go before the file does.
    m_out.reset();
    // Only a committed picture counts; anything else is dropped.
    if (m_file)
        m_file->discard();
}

void ExportDieInfo::init_vals(const slicer_config_t& config)
{
    m_point.init_vals(config);
    m_outline.init_vals(config);
}

void ExportDieInfo::doCraft(slice_data_t& data)
{
    init_vals(data.config);
    ClipperLib::Paths polygons;
    labels_t labels;
    if (!data.layers.empty()) {
        // The first layer decides which volumes are looked at. With no layers, a picture without
        // contours or labels is still written.
        const size_t count = data.layers[0].volumes.size();
        for (size_t v = 0; v < count; ++v) {
            if (data.layers[0].volumes[v].type != VOLUME_TYPE_DENTAL_DIE)
                continue;
            ClipperLib::Paths volumePolygons;
            std::map<int, double> areas;
            die_hole_points_t points;
            // Each volume gets an equal slice of the progress: the second of four starts at 0.25
            // and spans 0.25.
            get_volume_info(data, static_cast<int>(v), volumePolygons, areas, points,
                            static_cast<float>(v) / static_cast<float>(count), 1.0f / static_cast<float>(count));
            merge_volume_info(polygons, labels, volumePolygons, areas, points);
        }
    }
    try {
        export_svg(polygons, labels);
        // Flushed inside the try so that an error held back by buffering is reported with the path
        // too.
        m_out->flush();
    } catch (const std::ios_base::failure&) {
        throw std::runtime_error(die_write_error(m_file->path(), errno));
    }
    // A write the file layer could not complete is an error, not a picture.
    m_out.reset();
    // Cleared so that a code left by an earlier call is not reported as the cause. The commit is
    // attempted only if the flush succeeded.
    errno = 0;
    if (m_file->flush() != 0 || m_file->commit() != 0)
        throw std::runtime_error(die_write_error(m_file->path(), errno));
    // Releasing the file keeps the destructor from discarding what was just committed.
    m_file.reset();
}

// Measures one volume. The hole points come first because their indices identify the holes in the
// layer entries and in areas.
void ExportDieInfo::get_volume_info(const slice_data_t& data, int volume, ClipperLib::Paths& polygons,
                                    std::map<int, double>& areas, die_hole_points_t& points, float start,
                                    float span) const
{
    const size_t n = data.layers.size();
    points = m_point.get_hole_points(data, volume, polygons);
    ProgressMgr::update(CRAFT_EXPORT_DIE_INFO, "ExportDieInfo", start + 0.2f * span);
    // Entry 0 stays empty as the predecessor of the first layer; layer j reads entry j and fills
    // entry j + 1.
    std::vector<DieHoleLData> entries(n + 1);
    for (size_t j = 0; j < n; ++j) {
        m_outline.get_layer_data(data.layers[j], volume, points, entries[j], entries[j + 1]);
        ProgressMgr::update(CRAFT_EXPORT_DIE_INFO, "ExportDieInfo",
                            start + (0.2f + 0.79f * static_cast<float>(j + 1) / static_cast<float>(n)) * span);
    }
    m_area.get_die_hole_area(entries, points, areas);
}

void ExportDieInfo::merge_volume_info(ClipperLib::Paths& allPolygons, labels_t& labels,
                                      const ClipperLib::Paths& polygons, const std::map<int, double>& areas,
                                      const die_hole_points_t& points) const
{
    allPolygons.insert(allPolygons.end(), polygons.begin(), polygons.end());
    // Numbered after every label so far: with holes left unmeasured the
    // count of labels would land on a number already taken.
    const int base = labels.empty() ? 0 : labels.rbegin()->first + 1;
    // Holes without an area get no label, leaving gaps. If a volume has areas for holes 0 and 2,
    // the next one starts at 3, whereas the label count of 2 would overwrite hole 2.
    for (const auto& [hole, area] : areas)
        if (hole >= 0 && static_cast<size_t>(hole) < points.size())
            labels[base + hole] = {static_cast<float>(area), points[static_cast<size_t>(hole)]};
}

// Fits the drawing into 1920 x 1080 and centres it. A 20000 x 10000 block at the origin gets scale
// 0.096, shiftX 0 and shiftY 1020, so y = 0 lands at 1020 and y = 10000 at 60. An empty box keeps
// scale 1.
void ExportDieInfo::export_svg(const ClipperLib::Paths& polygons, const labels_t& labels)
{
    const AABB2i box = Polygon::aabb(polygons);
    float scale = 1.0f;
    float shiftX = 960.0f;
    float shiftY = 540.0f;
    if (!box.isEmpty()) {
        const float width = static_cast<float>(box.maxX - box.minX);
        const float height = static_cast<float>(box.maxY - box.minY);
        // A flat footprint takes its scale from the other extent.
        if (width > 0 && height > 0)
            scale = std::min(1080.0f / height, 1920.0f / width);
        else if (width > 0)
            scale = 1920.0f / width;
        else if (height > 0)
            scale = 1080.0f / height;
        // The sum is formed in double so that large coordinates cannot overflow the integer type.
        const float cx = static_cast<float>(static_cast<int64_t>((static_cast<double>(box.minX) + box.maxX) * 0.5));
        const float cy = static_cast<float>(static_cast<int64_t>((static_cast<double>(box.minY) + box.maxY) * 0.5));
        shiftX = 960.0f - cx * scale;
        shiftY = cy * scale + 540.0f;
    }
    export_str("<?xml version=\"1.0\" standalone=\"no\"?>\n");
    export_str("<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
               "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
    export_str("<svg width=\"1920px\" height=\"1080px\" version=\"1.1\" xmlns=\"http://www.w3.org/2000/svg\">\n");
    export_union_polys(polygons, scale, shiftX, shiftY);
    export_text(labels, scale, shiftX, shiftY);
    export_str("</svg>\n");
}

void ExportDieInfo::export_union_polys(const ClipperLib::Paths& polygons, float scale, float shiftX, float shiftY)
{
    auto X = [&](const ClipperLib::IntPoint& p) { return static_cast<float>(p.X) * scale + shiftX; };
    // SVG's y axis points down, so y is subtracted to keep the die upright.
    auto Y = [&](const ClipperLib::IntPoint& p) { return shiftY - static_cast<float>(p.Y) * scale; };
    export_str("<g>\n");
    for (const ClipperLib::Paths& group : Polygon::split(polygons)) {
        for (const ClipperLib::Path& poly : group) {
            for (size_t i = 0; i < poly.size(); ++i) {
                // The first edge starts at the last point, which closes the ring.
                const ClipperLib::IntPoint& a = poly[i == 0 ? poly.size() - 1 : i - 1];
                const ClipperLib::IntPoint& b = poly[i];
                export_str("<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" style=\"stroke:black;stroke-width:1\"/>\n",
                           static_cast<double>(X(a)), static_cast<double>(Y(a)), static_cast<double>(X(b)),
                           static_cast<double>(Y(b)));
            }
        }
    }
    export_str("</g>\n");
}

void ExportDieInfo::export_text(const labels_t& labels, float scale, float shiftX, float shiftY)
{
    for (const auto& [number, label] : labels) {
        (void)number;
        // Moved 30 pixels left so that the number sits roughly over the hole instead of starting
        // at its point.
        const float x = static_cast<float>(label.second.X) * scale + shiftX - 30.0f;
        const float y = shiftY - static_cast<float>(label.second.Y) * scale;
        // Areas are in square contour units: 4000000 prints as 4.00.
        export_str("<text x=\"%g\" y=\"%g\" fill=\"red\" font-size=\"20px\">%.2f</text>\n", static_cast<double>(x),
                   static_cast<double>(y), static_cast<double>(label.first * 1e-6f));
    }
}

// Formats like printf and writes the result without its terminator. Fixed text passes through as a
// format too, so a literal percent sign would have to be doubled.
void ExportDieInfo::export_str(const char* format, ...)
{
    // The driver keeps the C locale, so the decimal point is a point.
    char small[512];
    va_list args;
    va_start(args, format);
    va_list again;
    // The first vsnprintf uses up args, so the second pass for long text needs its own copy.
    va_copy(again, args);
    const int length = std::vsnprintf(small, sizeof small, format, args);
    va_end(args);
    if (length < 0) {
        va_end(again);
        throw std::runtime_error("write die info failed!");
    }
    // The terminator needs room as well: 511 characters still fit the small buffer, 512 do not.
    if (static_cast<size_t>(length) < sizeof small) {
        va_end(again);
        m_out->write(small, length);
        return;
    }
    std::vector<char> big(static_cast<size_t>(length) + 1);
    std::vsnprintf(big.data(), big.size(), format, again);
    va_end(again);
    m_out->write(big.data(), length);
}

} // namespace qvslicer
