/*
 * Writes sliced layers as an SVG text file, one numbered group per layer and one filled path per
 * contour group. do_export drives it all: write_all first fills the per-layer area and perimeter
 * tables and the volume, because the header and the layer tags print them, then writes header,
 * raft layers, model layers and closing tag. All text passes through export_str, which formats it
 * with C-locale numbers and writes it to a stream that throws on failure. The file is kept only if
 * the final commit succeeds; otherwise the destructor discards it.
 */
#include "qvslicer/ExportSvg.h"

#include <cerrno>
#include <cstdio>
#include <stdexcept>

#include "binio/TextNumber.h"

#include "qvslicer/OptData.h"
#include "qvslicer/OutputFile.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceUtils.h"

namespace qvslicer {

ExportSvg::ExportSvg(const opt_data_t& opt) : ExportSvg(opt.svgFile, opt.materialName) {}

// Opens the file at once, so an object that exists has an output. The stream shares the file's
// buffer and throws std::ios_base::failure on a failed write; do_export relies on that, as no
// write here checks a result.
ExportSvg::ExportSvg(VirtualFilePtr svgFile, std::string materialName)
    : m_svgFile(std::move(svgFile)), m_materialName(std::move(materialName))
{
    if (!m_svgFile)
        throw std::runtime_error("not specify any output.");
    m_svgFile->open(OPEN_WRITE);
    m_out = std::make_unique<std::ostream>(m_svgFile->rdbuf());
    m_out->exceptions(std::ios_base::failbit | std::ios_base::badbit);
}

ExportSvg::~ExportSvg()
{
    // The stream points into the file's buffer, so it goes before the file does.
    m_out.reset();
    // Only a committed file counts; anything else is dropped.
    if (m_svgFile)
        m_svgFile->discard();
}

void ExportSvg::init_vals(const slicer_config_t& config)
{
    // export_part writes this as the fill of each path, so it has to be set before do_export runs.
    m_color = config.dlpBaseParam.color;
}

// Makes text fit for a double-quoted attribute, which is why the apostrophe can stay as it is. One
// pass over the input means an ampersand that was just inserted is not escaped again: A&B becomes
// A&amp;B. Bytes of multi-byte characters pass through unchanged.
std::string ExportSvg::xml_escape(const std::string& text)
{
    std::string out;
    out.reserve(text.size());
    for (char c : text) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        default: out += c; break;
        }
    }
    return out;
}

std::string ExportSvg::format_c(const char* format, va_list args)
{
    // The numbers of the file are C-locale numbers: this thread uses the C
    // locale for the conversion only.
    std::string out;
    int n = 0;
    {
        const binio::text::CLocaleScope cNumbers;
        va_list copy;
        // vsnprintf uses up the list it is given, so each pass works on its own copy and args
        // stays usable for a second one.
        va_copy(copy, args);
        char small[512];
        n = std::vsnprintf(small, sizeof small, format, copy);
        va_end(copy);
        // n excludes the terminating zero: 511 characters still fit the 512-byte buffer, 512 do
        // not. Longer text is formatted again into a string with one extra byte for the zero,
        // which is then cut off.
        if (n >= 0 && static_cast<size_t>(n) < sizeof small) {
            out.assign(small, static_cast<size_t>(n));
        } else if (n >= 0) {
            out.resize(static_cast<size_t>(n) + 1);
            va_copy(copy, args);
            std::vsnprintf(out.data(), out.size(), format, copy);
            va_end(copy);
            out.resize(static_cast<size_t>(n));
        }
    }
    if (n < 0)
        throw std::runtime_error("svg text formatting failed");
    return out;
}

void ExportSvg::export_str(const char* format, ...)
{
    va_list args;
    va_start(args, format);
    std::string text;
    // va_end has to run on the error path too, before the exception leaves.
    try {
        text = format_c(format, args);
    } catch (...) {
        va_end(args);
        throw;
    }
    va_end(args);
    m_out->write(text.data(), static_cast<std::streamsize>(text.size()));
}

// Sums the outline polygons of a layer, leaving out hole-making volumes and parts without an
// outline. Coordinates are in micrometres and the results in cm2 and cm: a 10 mm square gives 1e8
// * 1e-8 = 1 and 40000 * 1e-4 = 4.
void ExportSvg::get_layer_info(const layer_data_t& layer, float& area, float& perimeter)
{
    float areaSum = 0;
    float lengthSum = 0;
    for (const volume_data_t& vol : layer.volumes) {
        if (vol.type == VOLUME_TYPE_MAKE_HOLE)
            continue;
        for (const part_data_t& part : vol.parts) {
            auto it = part.polygons.find(PART_POLYGON_OUTLINE);
            if (it == part.polygons.end())
                continue;
            areaSum += Polygon::area(it->second);
            lengthSum += Polygon::length(it->second, true);
        }
    }
    area = areaSum * 1e-8f;
    perimeter = lengthSum * 1e-4f;
}

// Fills the tables in output order, raft layers first, so that the index equals the layer number
// export_layer gets. With 2 raft layers, entry 2 belongs to data.layers[0]. Model layers from
// validLayerCnt on are not counted.
void ExportSvg::init_sliceData_infos(const slice_data_t& data, int validLayerCnt)
{
    const size_t raftCnt = data.raftLayers.size();
    const size_t total = raftCnt + static_cast<size_t>(validLayerCnt);
    m_areas.assign(total, 0.0f);
    m_perimeters.assign(total, 0.0f);
    m_volume = 0.0f;
    for (size_t i = 0; i < total; ++i) {
        const layer_data_t& layer = i < raftCnt ? data.raftLayers[i] : data.layers[i - raftCnt];
        get_layer_info(layer, m_areas[i], m_perimeters[i]);
        // Thickness times area, scaled once after the loop: 200 layers of thickness 50 and area 1
        // sum to 10000, which becomes a volume of 1.
        m_volume += static_cast<float>(layer.thickness) * m_areas[i];
    }
    m_volume = m_volume * 1e-4f;
}

// Needs m_volume, so init_sliceData_infos comes first. layerCnt includes the raft. The svg element
// opened here stays open until export_end.
void ExportSvg::export_start(const slice_data_t& data, int layerCnt)
{
    float minv[3];
    float maxv[3];
    SliceUtils::get_print_range(data, minv, maxv);
    const slicer_config_t& cfg = data.config;

    // The first two lines are read back character for character.
    export_str("<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n");
    export_str("<svg xmlns:svg=\"http://www.w3.org/2000/svg\" xmlns=\"http://www.w3.org/2000/svg\" "
               "version=\"1.1\">\n");
    export_str("<printparams materialname=\"%s\" layerheight=\"%g\" volume=\"%g\" layercount=\"%d\" "
               "lightintensity=\"%g\">\n",
               xml_escape(m_materialName).c_str(), static_cast<double>(cfg.layerHeight),
               static_cast<double>(m_volume), layerCnt,
               static_cast<double>(cfg.dlpBaseParam.lightIntensityRatio));
    export_str("<projectiontime attachlayer=\"%d\" buildinlayer=\"%d\" attachtime=\"%g\" basetime=\"%g\"/>\n",
               cfg.dlpBaseParam.attachLayerCnt, cfg.dlpBaseParam.gradualTimeLayerCnt,
               static_cast<double>(cfg.dlpBaseParam.attachTime), static_cast<double>(cfg.dlpBaseParam.baseTime));
    export_str("<projectionadjust x=\"%g\" y=\"%g\" />\n", static_cast<double>(cfg.poly2img.adjustX),
               static_cast<double>(cfg.poly2img.adjustY));
    // Two blanks before maxx, as readers have always seen it.
    export_str("<printrange minx=\"%g\" miny=\"%g\" minz=\"%g\"  maxx=\"%g\" maxy=\"%g\" maxz=\"%g\" />\n",
               static_cast<double>(minv[0]), static_cast<double>(minv[1]), static_cast<double>(minv[2]),
               static_cast<double>(maxv[0]), static_cast<double>(maxv[1]), static_cast<double>(maxv[2]));
    export_str("</printparams>\n");
    export_str("<g id=\"background\">\n");
    export_str("</g>\n");
}

// Writes a group as one path element. Outer contour and holes must share it, since the even-odd
// rule leaves holes unpainted only within a single path. Z closes each contour, so its first point
// is not repeated.
void ExportSvg::export_part(const ClipperLib::Paths& group)
{
    // Micrometres to millimetres: 12345 is printed as 12.345.
    auto mm = [](ClipperLib::cInt v) { return static_cast<double>(static_cast<float>(v) / 1000.0f); };
    export_str("<path d=\"");
    for (const ClipperLib::Path& poly : group) {
        if (poly.empty())
            continue;
        export_str("M %.3f %.3f L ", mm(poly[0].X), mm(poly[0].Y));
        for (size_t i = 1; i < poly.size(); ++i)
            export_str("%.3f %.3f ", mm(poly[i].X), mm(poly[i].Y));
        export_str("Z ");
    }
    export_str("\" style=\"fill:%s\" fill-rule=\"evenodd\"/>\n", m_color.c_str());
}

// number counts raft and model layers together and indexes both tables; at() throws if it lies
// beyond what init_sliceData_infos prepared.
void ExportSvg::export_layer(const layer_data_t& layer, int number)
{
    const size_t i = static_cast<size_t>(number);
    export_str("<g id=\"layer-%d\" area=\"%g\" perimeter=\"%g\">\n", number,
               static_cast<double>(m_areas.at(i)), static_cast<double>(m_perimeters.at(i)));
    for (const ClipperLib::Paths& group : Polygon::split(get_layer_polys(layer)))
        export_part(group);
    export_str("</g>\n");
}

void ExportSvg::export_end()
{
    export_str("</svg>\n");
}

void ExportSvg::do_export(slice_data_t& data)
{
    try {
        write_all(data);
    } catch (const std::ios_base::failure&) {
        throw std::runtime_error(write_error_text(m_svgFile->path(), errno));
    }
    // A write the C library could not complete must not count as a success.
    errno = 0;
    // commit is not tried after a failed flush. On either failure m_svgFile stays set, so the
    // destructor discards the file.
    if (m_svgFile->flush() != 0 || m_svgFile->commit() != 0)
        throw std::runtime_error(write_error_text(m_svgFile->path(), errno));
    // With the pointer cleared the destructor leaves the committed file alone. It also means one
    // object exports once.
    m_svgFile.reset();
}

void ExportSvg::write_all(slice_data_t& data)
{
    const int modelCnt = get_valid_layer_cnt(data);
    const int raftCnt = static_cast<int>(data.raftLayers.size());
    const int total = raftCnt + modelCnt;
    init_sliceData_infos(data, modelCnt);
    export_start(data, total);
    for (int r = 0; r < raftCnt; ++r) {
        export_layer(data.raftLayers[static_cast<size_t>(r)], r);
        ProgressMgr::update(CRAFT_EXPORT, "export", static_cast<float>(r + 1) / static_cast<float>(total));
    }
    for (int m = 0; m < modelCnt; ++m) {
        // Model layers continue the raft's numbering: after 2 raft layers the first is number 2,
        // and with 58 layers in total it reports 3/58.
        export_layer(data.layers[static_cast<size_t>(m)], raftCnt + m);
        ProgressMgr::update(CRAFT_EXPORT, "export",
                            static_cast<float>(raftCnt + m + 1) / static_cast<float>(total));
    }
    export_end();
    // Pushes out buffered text while do_export can still catch the stream's failure.
    m_out->flush();
}

} // namespace qvslicer
