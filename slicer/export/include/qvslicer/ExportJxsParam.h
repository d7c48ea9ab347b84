#pragma once
// Print parameters of the jxs file: the general data block, the per-layer
// special records and the per-layer print mode, derived from the configuration.
#include <cstdint>
#include <string>
#include <vector>

#include "qvslicer/JxsRecords.h"
#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

struct opt_data_t;
struct slice_data_t;

// Field conversions of the file: low 16 bits of round(v x 100) and of
// round(v / 10), half away from zero, in single precision.
uint16_t jxs_r100(float v);
uint16_t jxs_r10(float v);
// round(a / b) in single precision, half away from zero.
int32_t jxs_round_div(float a, float b);

class ExportJxsParam {
public:
    explicit ExportJxsParam(const opt_data_t& opt);
    // Without a command line: the material name is given directly (tests, tools).
    explicit ExportJxsParam(std::string materialName);

    void init_vals(const slicer_config_t& config);

    void get_general_data(const slice_data_t& data, int layerCnt, GeneralData& block) const;
    float get_print_volume(const slice_data_t& data) const;
    int get_jxs_general_print_mode() const;
    void get_dlp_base_general_param(GeneralData& block) const;
    void get_dlp_ext_general_param(GeneralData& block) const;
    void get_clip_general_param(GeneralData& block) const;

    bool get_special_layer_data(int layer, SpecialLayerBaseData& rec) const;
    bool get_dlp_ext_special_param(int layer, SpecialLayerBaseData& rec) const;
    bool get_clip_special_param(int layer, SpecialLayerBaseData& rec) const;
    bool get_mixed_special_param(int layer, SpecialLayerBaseData& rec) const;
    void get_mixed_dlp_special_param(float z, int item, SpecialLayerBaseData& rec) const;
    void get_mixed_clip_special_param(float z, int item, SpecialLayerBaseData& rec) const;

    uint16_t get_jxs_layer_print_mode(int layer) const;

    // Derived values, exposed for the writer and the tests.
    int32_t clipAttachLayers() const { return m_clipAttach; }
    int32_t clipLoopInterval() const { return m_clipInterval; }
    const std::vector<int32_t>& clipGradualCounts() const { return m_clipCum; }

private:
    float layerMidZ(int layer) const;
    int32_t mixedLayerOffset(float z, const config_mixed_param_t& item) const;

    std::string m_materialName;
    float m_layerHeight = 0;
    int32_t m_printMode = 0;
    config_poly2img_t m_poly2img;
    config_dlp_base_param_t m_dlpBase;
    config_dlp_ext_param_base_t m_dlpExt;
    config_dlp_ext_param_motion_t m_dlpMotion;
    config_clip_param_base_t m_clipBase;
    config_clip_param_dlp_loop_t m_clipLoop;
    std::vector<config_mixed_param_t> m_mixed;

    int32_t m_clipAttach = 0;          // A
    int32_t m_clipInterval = 0;        // L
    std::vector<int32_t> m_clipCum;    // C
    std::vector<int32_t> m_mixedAttach;            // A_k
    std::vector<int32_t> m_mixedLoop;              // L_k
    std::vector<std::vector<int32_t>> m_mixedCum;  // C_k
};

} // namespace qvslicer
