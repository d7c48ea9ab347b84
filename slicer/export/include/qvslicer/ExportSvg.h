#pragma once
// Writer of the SVG slice file: the print parameters, then one group per layer
// with the printed area as filled paths in millimetres.
#include <cstdarg>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/ExportBase.h"
#include "qvslicer/IVirtualFile.h"

namespace qvslicer {

struct opt_data_t;

class ExportSvg : public ExportBase {
public:
    explicit ExportSvg(const opt_data_t& opt);
    ExportSvg(VirtualFilePtr svgFile, std::string materialName);
    ~ExportSvg() override;

    void init_vals(const slicer_config_t& config) override;
    void do_export(slice_data_t& data) override;

    void init_sliceData_infos(const slice_data_t& data, int validLayerCnt);
    static void get_layer_info(const layer_data_t& layer, float& area, float& perimeter);
    void export_start(const slice_data_t& data, int layerCnt);
    void export_layer(const layer_data_t& layer, int number);
    void export_part(const ClipperLib::Paths& group);
    void export_end();
    // printf-style text in the C locale, written whole.
    void export_str(const char* format, ...) __attribute__((format(printf, 2, 3)));

    // For an XML attribute value: & < > and " become entities.
    static std::string xml_escape(const std::string& text);
    // printf into a string in the C locale, whatever the process locale.
    static std::string format_c(const char* format, va_list args);

    float volume() const { return m_volume; }

private:
    void write_all(slice_data_t& data);
    VirtualFilePtr m_svgFile;
    std::unique_ptr<std::ostream> m_out;
    std::string m_materialName;
    std::string m_color;
    std::vector<float> m_areas;       // cm^2 per file layer
    std::vector<float> m_perimeters;  // cm per file layer
    float m_volume = 0;               // cm^3
};

} // namespace qvslicer
