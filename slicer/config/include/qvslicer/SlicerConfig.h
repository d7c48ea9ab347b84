/*
 * Holds plain value records with no behaviour beyond equality on one list element, nested by value
 * so that copying slicer_config_t yields an independent configuration that can be altered without
 * touching the source. A freshly constructed record already carries usable settings, and the
 * gradual lists and mixed items start empty. The dlpExt and clip records serve twice, once as
 * whole-run settings and once inside each mixed item. Two process-wide tables sit beside the
 * records and translate print modes and colours to and from INI text; they are empty until a
 * ConfigParser exists.
 */
#pragma once
// The engine configuration record: every setting of one slicing run, in the
// order of the INI file. The in-class initialisers are the defaults that
// ConfigParser::set_default assigns; ConfigParser::set_range applies the ranges.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <boost/bimap.hpp>

namespace qvslicer {

// The INI file carries the names from g_printModes, not these numbers. A new mode therefore needs
// an entry in that map too: without one, saving it throws and its text reads as the default.
enum print_mode_t : int32_t {
    PRINT_MODE_DLP_BASE = 0,
    PRINT_MODE_DLP_EXT = 1,
    PRINT_MODE_CLIP = 2,
    PRINT_MODE_MIXED = 3,
};

using print_mode_map_t = boost::bimap<print_mode_t, std::string>;

// Filled once by the first ConfigParser of the process (thread-safe); read-only
// afterwards. Construct a ConfigParser before reading them.
extern print_mode_map_t g_printModes;       // value <-> "dlpBase", "dlpExt", "clip", "mixed"
// Order matters when this list is passed as the accepted values: a text outside it reads as the
// first entry, so "red" is the fallback, which agrees with the default of
// config_dlp_base_param_t::color.
extern std::vector<std::string> g_svgColors; // "red", "white"

// (time, light intensity percent)
using config_pair_t = std::pair<float, float>;
struct config_triple_t {
    float first = 0;
    float second = 0;
    float third = 0;
    // Exact float comparison without tolerance. A triple holding NaN is unequal even to itself,
    // and so is a list that contains one.
    bool operator==(const config_triple_t& o) const
    {
        return first == o.first && second == o.second && third == o.third;
    }
    bool operator!=(const config_triple_t& o) const { return !(*this == o); }
};
using config_pair_list_t = std::vector<config_pair_t>;
using config_triple_list_t = std::vector<config_triple_t>;

struct config_fix_open_poly_t {
    bool enable = true;
    float maxGapDist = 15.0f;
    float maxGapRatio = 0.5f;
};

struct config_dimension_t {
    bool enable = false;
    float innerOfs = 0.0f;
    float outerOfs = 0.0f;
};

struct config_raft_t {
    bool enable = true;
    float margin = 5.0f;
    float thickness = 0.2f;
    bool squareOutline = true;
    float outlineZPrecision = 0.1f;
    bool bevelEdge = false;
    int32_t edgeAngle = 30;
    float edgeHeight = 2.0f;
    float edgeThickness = 1.0f;
};

struct config_raft_name_t {
    bool enable = true;
    float lineHeight = 5.0f;
    float thickness = 0.2f;
    float maxMargin = 1.0f;
};

struct config_infill_t {
    bool enable = false;
    bool hollowTouchPlat = false;
    int32_t topSolidCnt = 40;
    int32_t bottomSolidCnt = 40;
    float shellThickness = 2.0f;
    float infillThickness = 1.0f;
    float density = 0.2f;
    float zPrecision = 0.1f;
};

struct config_die_hole_t {
    float minHoleProjArea = 1.0f;
    float holeZPrecision = 0.2f;
};

struct config_support_space_t {
    float space = 0.0f;
    float tipTopHeight = 0.6f;
    int32_t maxSpaceAngle = 30;
    float maxSpliceDist = 0.05f;
};

struct config_poly2img_t {
    float sizeX = 192.0f;
    float sizeY = 120.0f;
    float sizeZ = 200.0f;
    // With the default sizes, X gives 192 / 1920 = 0.1 per pixel and Y gives 120 / 1080 = about
    // 0.111, so the pitch differs between the axes. Do not derive one axis from the other.
    int32_t pixelX = 1920;
    int32_t pixelY = 1080;
    float adjustX = 100.0f;
    float adjustY = 100.0f;
    int32_t grayLevel = 256;
    bool flipXy = false;
};

struct config_dlp_base_param_t {
    float baseTime = 3.0f;
    int32_t attachLayerCnt = 4;
    float attachTime = 5.0f;
    int32_t gradualTimeLayerCnt = 8;
    float lightIntensityRatio = 1.0f;
    std::string color = "red";
};

struct config_dlp_ext_param_base_t {
    float baseTime = 3.0f;
    float baseLightIntensity = 2000.0f;
    int32_t attachLayerCnt = 4;
    float attachTime = 5.0f;
    float attachLightIntensity = 2500.0f;
    float lightOnDelay = 1.0f;
    float lightOffDelay = 1.0f;
    // Starts empty, which is written as "[]". The second number of an entry is a percentage, while
    // baseLightIntensity above is an absolute value, so the two are not interchangeable.
    config_pair_list_t gradualTimeLayers;
};

struct config_dlp_ext_param_motion_t {
    float liftIDist = 0.1f;
    float liftISpeed = 1.0f;
    float liftIAcc = 0.0f;
    float liftIDec = 0.0f;
    float liftIIDist = 4.0f;
    float liftIISpeed = 10.0f;
    float liftIIAcc = 0.0f;
    float liftIIDec = 0.0f;
    float dropIDist = 5.0f;
    float dropISpeed = 5.0f;
    float dropIAcc = 0.0f;
    float dropIDec = 0.0f;
    float dropIIDist = 0.5f;
    float dropIISpeed = 0.5f;
    float dropIIAcc = 0.0f;
    float dropIIDec = 0.0f;
};

struct config_clip_param_base_t {
    float baseLightIntensity = 2000.0f;
    float baseLiftISpeed = 1.0f;
    float attachLayerDist = 0.2f;
    float attachLightIntensity = 2500.0f;
    float attachLiftISpeed = 1.0f;
    // Same key as the dlpExt list but a different shape: three numbers per entry with limits of
    // their own, so text written for one does not read as the other.
    config_triple_list_t gradualTimeLayers;
};

struct config_clip_param_dlp_loop_t {
    float intervalDist = 0.0f;
    float time = 3.0f;
    float lightIntensity = 2000.0f;
    float lightOnDelay = 1.0f;
    float lightOffDelay = 1.0f;
    float liftIDist = 0.1f;
    float liftISpeed = 1.0f;
    float liftIAcc = 0.0f;
    float liftIDec = 0.0f;
    float liftIIDist = 4.0f;
    float liftIISpeed = 10.0f;
    float liftIIAcc = 0.0f;
    float liftIIDec = 0.0f;
};

// One height range of a mixed-mode print. A dlpExt item uses only dlpBase and
// dlpMotion, a clip item only clipBase and clipDlpLoop.
struct config_mixed_param_t {
    // Differs on purpose of use from the root printMode, whose default is dlpBase: an item has no
    // config_dlp_base_param_t to draw on.
    print_mode_t printMode = PRINT_MODE_DLP_EXT;
    float beginZ = 0.0f;
    float endZ = 1000.0f;
    // Despite its name this is the dlpExt base record, not config_dlp_base_param_t. All four
    // records exist in every item whatever its printMode, so switching the mode leaves the values
    // of the other one in place.
    config_dlp_ext_param_base_t dlpBase;
    config_dlp_ext_param_motion_t dlpMotion;
    config_clip_param_base_t clipBase;
    config_clip_param_dlp_loop_t clipDlpLoop;
};

struct slicer_config_t {
    // These three are root keys, outside any section. fields::visit_sections does not reach them
    // or mixedParams, so code that walks the sections has to handle both separately.
    float precision = 0.1f;
    float layerHeight = 0.18f;
    print_mode_t printMode = PRINT_MODE_DLP_BASE;
    config_fix_open_poly_t fixOpenPoly;
    config_dimension_t dimension;
    config_raft_t raft;
    config_raft_name_t raftName;
    config_infill_t infill;
    config_die_hole_t dieHole;
    config_support_space_t supportSpace;
    config_poly2img_t poly2img;
    config_dlp_base_param_t dlpBaseParam;
    config_dlp_ext_param_base_t dlpExtParamBase;
    config_dlp_ext_param_motion_t dlpExtParamMotion;
    config_clip_param_base_t clipParamBase;
    config_clip_param_dlp_loop_t clipParamDlpLoop;
    std::vector<config_mixed_param_t> mixedParams;
};

} // namespace qvslicer
