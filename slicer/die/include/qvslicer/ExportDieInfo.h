#pragma once
// The die-information picture: a 1920 x 1080 SVG with the outline of the
// dental dies' footprint and, at each measured hole, its area in mm².
#include <map>
#include <memory>
#include <ostream>
#include <utility>

#include "qvslicer/DieHoleArea.h"
#include "qvslicer/DieHoleLData.h"
#include "qvslicer/DieHoleOutline.h"
#include "qvslicer/DieHolePoint.h"
#include "qvslicer/OptData.h"
#include "qvslicer/SliceData.h"

namespace qvslicer {

class ExportDieInfo {
public:
    // label number -> (area in square micrometres, seed point)
    using labels_t = std::map<int, std::pair<float, ClipperLib::IntPoint>>;

    // Opens the --die-info file for writing; throws the file layer's error.
    explicit ExportDieInfo(const opt_data_t& opt);
    ~ExportDieInfo();
    ExportDieInfo(const ExportDieInfo&) = delete;
    ExportDieInfo& operator=(const ExportDieInfo&) = delete;

    void doCraft(slice_data_t& data);
    void init_vals(const slicer_config_t& config);
    void get_volume_info(const slice_data_t& data, int volume, ClipperLib::Paths& polygons,
                         std::map<int, double>& areas, die_hole_points_t& points, float progressStart,
                         float progressSpan) const;
    void merge_volume_info(ClipperLib::Paths& allPolygons, labels_t& labels, const ClipperLib::Paths& polygons,
                           const std::map<int, double>& areas, const die_hole_points_t& points) const;
    void export_svg(const ClipperLib::Paths& polygons, const labels_t& labels);
    void export_union_polys(const ClipperLib::Paths& polygons, float scale, float shiftX, float shiftY);
    void export_text(const labels_t& labels, float scale, float shiftX, float shiftY);
    void export_str(const char* format, ...) __attribute__((format(printf, 2, 3)));

private:
    VirtualFilePtr m_file;
    std::unique_ptr<std::ostream> m_out;
    DieHolePoint m_point;
    DieHoleOutline m_outline;
    DieHoleArea m_area;
};

} // namespace qvslicer
