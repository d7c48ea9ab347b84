/*
 * Turns the slicer settings into the parameter records of the jxs file: one general block, a
 * special record for those layers that need their own values, and a print mode number per layer.
 * init_vals must run first, since it copies the settings and converts distances into layer counts
 * that the other methods use. Which fields are written depends on the print mode, and the rest of
 * a record keeps the 0xFF it was filled with. Layer numbers are those of the file, raft included.
 */
#include "qvslicer/ExportJxsParam.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>

#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/SliceData.h"
#include "qvslicer/SliceUtils.h"

namespace qvslicer {

namespace {

// Integer part of an already rounded float, without undefined behaviour for
// values outside the 64-bit range or NaN (the configuration keeps a NaN as it
// is); the file fields take the low 16 bits.
int64_t to_int64(float r)
{
    // NaN and both infinities become 0, so the comparisons below see only finite values.
    if (!std::isfinite(r))
        return 0;
    // 9.2e18 lies just under 2^63, about 9.22e18, so whatever passes both limits fits the cast.
    if (r >= 9.2e18f)
        return INT64_MAX;
    if (r <= -9.2e18f)
        return INT64_MIN;
    return static_cast<int64_t>(r);
}

std::array<float, 16> motion_values(const config_dlp_ext_param_motion_t& m)
{
    // The position in this array is the position in the file: value i goes to kMotion + 2 * i, so
    // liftIISpeed at index 5 lands 10 bytes in. Reordering the list would change the file layout.
    return {m.liftIDist,  m.liftISpeed,  m.liftIAcc,  m.liftIDec,
            m.liftIIDist, m.liftIISpeed, m.liftIIAcc, m.liftIIDec,
            m.dropIDist,  m.dropISpeed,  m.dropIAcc,  m.dropIDec,
            m.dropIIDist, m.dropIISpeed, m.dropIIAcc, m.dropIIDec};
}

std::array<float, 8> loop_lift_values(const config_clip_param_dlp_loop_t& l)
{
    // Same order as the first eight entries of motion_values, as both go to slots starting at
    // kMotion.
    return {l.liftIDist,  l.liftISpeed,  l.liftIAcc,  l.liftIDec,
            l.liftIIDist, l.liftIISpeed, l.liftIIAcc, l.liftIIDec};
}

std::vector<int32_t> cumulative_counts(const config_triple_list_t& list, float layerHeight)
{
    std::vector<int32_t> cum;
    cum.reserve(list.size());
    int64_t sum = 0;
    for (const config_triple_t& e : list) {
        // Distances 100 and 200 at a layer height of 50 are 2 and 4 layers and give {2, 6}. Each
        // entry is rounded by itself, and the sum is kept in 64 bits so that it can be clamped
        // rather than overflow.
        sum += jxs_round_div(e.first, layerHeight);
        cum.push_back(static_cast<int32_t>(std::clamp<int64_t>(sum, INT32_MIN, INT32_MAX)));
    }
    return cum;
}

int32_t total_count(const std::vector<int32_t>& cum) { return cum.empty() ? 0 : cum.back(); }

// Index of the first entry whose cumulative count exceeds j, -1 when none.
int first_entry_above(const std::vector<int32_t>& cum, int64_t j)
{
    // With {2, 6}, j of 0 and 1 gives entry 0, 2 to 5 gives entry 1, and 6 gives -1. An entry that
    // rounds to zero layers repeats the count before it and so is never chosen.
    for (size_t k = 0; k < cum.size(); ++k)
        if (cum[k] > j)
            return static_cast<int>(k);
    return -1;
}

// Light-intensity slot of a clip gradual layer. The entry's y is a ratio (the
// configuration keeps it in [0.01, 2]); taken literally, y / 10 rounds to 0
// for every allowed value. It is read as a ratio of the DLP-loop light
// intensity, which gives the printer an intensity in the unit of every other
// light slot.
uint16_t clip_gradual_light(const config_triple_t& entry, const config_clip_param_dlp_loop_t& loop)
{
    // A ratio of 0.5 with a loop intensity of 1000 makes 500, stored as 50.
    return jxs_r10(entry.second * loop.lightIntensity);
}

bool is_loop_layer(int64_t t, int32_t interval)
{
    // t counts from 0 at the first layer after the gradual ones, so an interval of 3 picks t = 2,
    // 5, 8. An interval of 0 means no loop layers, and testing it first avoids a division by zero.
    return t >= 0 && interval != 0 && (t + 1) % interval == 0;
}

// Writes the lift, time and light slots over what the record held. The eight drop slots and the
// layer height are left to the caller.
void set_loop_record(SpecialLayerBaseData& rec, const config_clip_param_dlp_loop_t& loop)
{
    const std::array<float, 8> lift = loop_lift_values(loop);
    for (size_t i = 0; i < lift.size(); ++i)
        rec.setU16(jxs::special::kMotion + 2 * i, jxs_r100(lift[i]));
    rec.setU16(jxs::special::kTime, jxs_r100(loop.time));
    rec.setU16(jxs::special::kLight, jxs_r10(loop.lightIntensity));
    rec.setU16(jxs::special::kLightOnDelay, jxs_r100(loop.lightOnDelay));
    rec.setU16(jxs::special::kLightOffDelay, jxs_r100(loop.lightOffDelay));
}

} // namespace

// Hundredths in 16 bits: 1.5 becomes 150. Larger values wrap instead of saturating, so 700 gives
// 70000 and is stored as 4464.
uint16_t jxs_r100(float v)
{
    const float p = v * 100.0f;
    return static_cast<uint16_t>(static_cast<uint64_t>(to_int64(std::round(p))) & 0xFFFFu);
}

// Tens in 16 bits: 1234 becomes 123, and 5 rounds away from zero to 1. It wraps the same way as
// jxs_r100.
uint16_t jxs_r10(float v)
{
    const float p = v / 10.0f;
    return static_cast<uint16_t>(static_cast<uint64_t>(to_int64(std::round(p))) & 0xFFFFu);
}

// Number of layers of height b in the distance a, to the nearest: 125 over 50 gives 3. A zero
// height makes the quotient infinite or NaN, which to_int64 turns into 0 layers.
int32_t jxs_round_div(float a, float b)
{
    const float q = a / b;
    return static_cast<int32_t>(std::clamp<int64_t>(to_int64(std::round(q)), INT32_MIN, INT32_MAX));
}

ExportJxsParam::ExportJxsParam(const opt_data_t& opt) : m_materialName(opt.materialName) {}

ExportJxsParam::ExportJxsParam(std::string materialName) : m_materialName(std::move(materialName)) {}

void ExportJxsParam::init_vals(const slicer_config_t& config)
{
    m_layerHeight = config.layerHeight;
    m_printMode = config.printMode;
    m_poly2img = config.poly2img;
    m_dlpBase = config.dlpBaseParam;
    m_dlpExt = config.dlpExtParamBase;
    m_dlpMotion = config.dlpExtParamMotion;
    m_clipBase = config.clipParamBase;
    m_clipLoop = config.clipParamDlpLoop;
    m_mixed = config.mixedParams;

    // These counts depend on the layer height as well as on the distances, so they hold only for
    // the configuration passed here: a distance of 200 is 4 layers at height 50 but 2 at height
    // 100.
    m_clipAttach = jxs_round_div(m_clipBase.attachLayerDist, m_layerHeight);
    m_clipInterval = jxs_round_div(m_clipLoop.intervalDist, m_layerHeight);
    m_clipCum = cumulative_counts(m_clipBase.gradualTimeLayers, m_layerHeight);

    m_mixedAttach.clear();
    m_mixedLoop.clear();
    m_mixedCum.clear();
    for (const config_mixed_param_t& item : m_mixed) {
        if (item.printMode == PRINT_MODE_DLP_EXT) {
            // DLP items get placeholders so that index k means the same item in m_mixed and in all
            // three derived lists.
            m_mixedAttach.push_back(0);
            m_mixedLoop.push_back(0);
            m_mixedCum.emplace_back();
        } else {
            m_mixedAttach.push_back(jxs_round_div(item.clipBase.attachLayerDist, m_layerHeight));
            m_mixedLoop.push_back(jxs_round_div(item.clipDlpLoop.intervalDist, m_layerHeight));
            m_mixedCum.push_back(cumulative_counts(item.clipBase.gradualTimeLayers, m_layerHeight));
        }
    }
}

float ExportJxsParam::get_print_volume(const slice_data_t& data) const
{
    float total = 0.0f;
    auto addLayer = [&total](const layer_data_t& layer) {
        double area = 0.0;
        for (const volume_data_t& vol : layer.volumes) {
            if (vol.type == 5) // make-hole bodies are not printed
                continue;
            for (const part_data_t& part : vol.parts) {
                auto it = part.polygons.find(PART_POLYGON_OUTLINE);
                if (it != part.polygons.end())
                    area += Polygon::area(it->second);
            }
        }
        // With lengths in micrometres, 1e-9 turns cubic micrometres into cubic millimetres, and
        // the 0.001 at the end makes cubic centimetres. A 10 by 10 mm outline 50 micrometres thick
        // gives 5 cubic millimetres, or 0.005 in the result.
        total += static_cast<float>(area * static_cast<double>(layer.thickness) * 1e-9);
    };
    for (const layer_data_t& layer : data.raftLayers)
        addLayer(layer);
    for (const layer_data_t& layer : data.layers)
        addLayer(layer);
    return total * 0.001f;
}

int ExportJxsParam::get_jxs_general_print_mode() const
{
    // get_general_data writes the same mapping through its own switch, so a change here must be
    // made there too. Clip mode counts as 2 once it has loop layers, because DLP and clip layers
    // then alternate within one print.
    switch (m_printMode) {
    case PRINT_MODE_MIXED:
        return 2;
    case PRINT_MODE_CLIP:
        return m_clipInterval != 0 ? 2 : 1;
    default:
        return 0;
    }
}

void ExportJxsParam::get_general_data(const slice_data_t& data, int layerCnt, GeneralData& block) const
{
    float minv[3];
    float maxv[3];
    SliceUtils::get_print_range(data, minv, maxv);

    // Has to come before every set call, since it overwrites the whole block. Slots that the
    // current mode does not write stay at 0xFF.
    block.fill(0xFF);
    const bool flip = m_poly2img.flipXy;
    // The sides swap together with the image, whose width is pixelY when flipped.
    block.setU32(jxs::general::kWidth, static_cast<uint32_t>(flip ? m_poly2img.pixelY : m_poly2img.pixelX));
    block.setU32(jxs::general::kHeight, static_cast<uint32_t>(flip ? m_poly2img.pixelX : m_poly2img.pixelY));
    for (int i = 0; i < 3; ++i) {
        block.setF32(jxs::general::kRangeMin + 4 * i, minv[i]);
        block.setF32(jxs::general::kRangeMax + 4 * i, maxv[i]);
    }
    block.setF32(jxs::general::kPlatformSize + 0, m_poly2img.sizeX);
    block.setF32(jxs::general::kPlatformSize + 4, m_poly2img.sizeY);
    block.setF32(jxs::general::kPlatformSize + 8, m_poly2img.sizeZ);
    block.setF32(jxs::general::kOne1, 1.0f);
    block.setF32(jxs::general::kOne2, 1.0f);

    // At most 255 bytes, NUL-padded; a name of 255 bytes or more keeps no
    // terminator in the field (the reader knows the field width).
    block.fillRange(jxs::general::kMaterialName, jxs::general::kMaterialNameLen, 0);
    block.setBytes(jxs::general::kMaterialName, m_materialName.data(),
                   std::min(m_materialName.size(), jxs::general::kMaterialNameLen));

    block.setF32(jxs::general::kVolume, get_print_volume(data));
    block.setU32(jxs::general::kZero312, 0);
    block.setF32(jxs::general::kLayerHeight, m_layerHeight);
    block.setU32(jxs::general::kLayerCount, static_cast<uint32_t>(layerCnt));

    switch (m_printMode) {
    case PRINT_MODE_CLIP:
        block.setU16(jxs::general::kPrintMode, m_clipInterval != 0 ? 2 : 1);
        get_clip_general_param(block);
        break;
    // Mixed mode writes no parameters of its own here: every layer inside an item's range carries
    // them in its special record.
    case PRINT_MODE_MIXED:
        block.setU16(jxs::general::kPrintMode, 2);
        break;
    case PRINT_MODE_DLP_EXT:
        block.setU16(jxs::general::kPrintMode, 0);
        get_dlp_ext_general_param(block);
        break;
    default:
        block.setU16(jxs::general::kPrintMode, 0);
        get_dlp_base_general_param(block);
        break;
    }
}

void ExportJxsParam::get_dlp_base_general_param(GeneralData& block) const
{
    block.setU16(jxs::general::kAttachTime, jxs_r100(m_dlpBase.attachTime));
    block.setU32(jxs::general::kAttachLayerCnt, static_cast<uint32_t>(m_dlpBase.attachLayerCnt));
    // This mode has no special records, so the gradual layers are described by their count alone.
    // The other modes that fill this slot write 0 and give the gradual values layer by layer.
    block.setU32(jxs::general::kGradualLayerCnt, static_cast<uint32_t>(m_dlpBase.gradualTimeLayerCnt));
    block.setU16(jxs::general::kBaseTime, jxs_r100(m_dlpBase.baseTime));
}

void ExportJxsParam::get_dlp_ext_general_param(GeneralData& block) const
{
    block.setU16(jxs::general::kAttachTime, jxs_r100(m_dlpExt.attachTime));
    block.setU16(jxs::general::kAttachLight, jxs_r10(m_dlpExt.attachLightIntensity));
    block.setU32(jxs::general::kAttachLayerCnt, static_cast<uint32_t>(m_dlpExt.attachLayerCnt));
    block.setU32(jxs::general::kGradualLayerCnt, 0);
    const std::array<float, 16> motion = motion_values(m_dlpMotion);
    for (size_t i = 0; i < motion.size(); ++i)
        block.setU16(jxs::general::kMotion + 2 * i, jxs_r100(motion[i]));
    block.setU16(jxs::general::kLightOnDelay, jxs_r100(m_dlpExt.lightOnDelay));
    block.setU16(jxs::general::kLightOffDelay, jxs_r100(m_dlpExt.lightOffDelay));
    block.setU16(jxs::general::kBaseTime, jxs_r100(m_dlpExt.baseTime));
    block.setU16(jxs::general::kBaseLight, jxs_r10(m_dlpExt.baseLightIntensity));
}

void ExportJxsParam::get_clip_general_param(GeneralData& block) const
{
    block.setU16(jxs::general::kAttachLiftSpeed, jxs_r100(m_clipBase.attachLiftISpeed));
    block.setU16(jxs::general::kAttachLight, jxs_r10(m_clipBase.attachLightIntensity));
    // Clip settings give the attach zone as a distance, so the count comes from init_vals.
    block.setU32(jxs::general::kAttachLayerCnt, static_cast<uint32_t>(m_clipAttach));
    block.setU32(jxs::general::kGradualLayerCnt, 0);
    block.setU16(jxs::general::kBaseLiftSpeed, jxs_r100(m_clipBase.baseLiftISpeed));
    block.setU16(jxs::general::kBaseLight, jxs_r10(m_clipBase.baseLightIntensity));
}

// Returns true when rec has been filled and belongs in the file. On false, rec is left untouched
// and the layer gets no record.
bool ExportJxsParam::get_special_layer_data(int layer, SpecialLayerBaseData& rec) const
{
    switch (m_printMode) {
    case PRINT_MODE_DLP_EXT:
        return get_dlp_ext_special_param(layer, rec);
    case PRINT_MODE_CLIP:
        return get_clip_special_param(layer, rec);
    case PRINT_MODE_MIXED:
        return get_mixed_special_param(layer, rec);
    default:
        return false;
    }
}

bool ExportJxsParam::get_dlp_ext_special_param(int layer, SpecialLayerBaseData& rec) const
{
    // layer is the file's layer number, raft layers included, and the attach
    // count is taken from it unshifted: the printer counts the general block's
    // attach layers from file layer 0, so the raft layers are among them and
    // the gradual records must follow those same attach layers. Shifting the
    // records up by the raft layer count would leave layers between the
    // printer's attach layers and the first record without their gradual
    // values.
    const int64_t j = static_cast<int64_t>(layer) - m_dlpExt.attachLayerCnt;
    // With 4 attach layers and 3 pairs, file layers 4, 5 and 6 get records and all others none.
    if (j < 0 || j >= static_cast<int64_t>(m_dlpExt.gradualTimeLayers.size()))
        return false;
    const config_pair_t& pair = m_dlpExt.gradualTimeLayers[static_cast<size_t>(j)];
    rec.fill(0xFF);
    rec.setF32(jxs::special::kLayerHeight, m_layerHeight);
    rec.setU16(jxs::special::kTime, jxs_r100(pair.first));
    rec.setU16(jxs::special::kLightOffDelay, jxs_r100(pair.second));
    return true;
}

bool ExportJxsParam::get_clip_special_param(int layer, SpecialLayerBaseData& rec) const
{
    // Example with 4 attach layers, cumulative counts {2, 6} and an interval of 3: layers 0 to 3
    // have no record, 4 and 5 use entry 0, 6 to 9 use entry 1, and from layer 10 on only 12, 15,
    // 18 and so on get a loop record.
    const int64_t j = static_cast<int64_t>(layer) - m_clipAttach;
    if (j < 0)
        return false;
    const int k = first_entry_above(m_clipCum, j);
    if (k >= 0) {
        const config_triple_t& entry = m_clipBase.gradualTimeLayers[static_cast<size_t>(k)];
        rec.fill(0xFF);
        rec.setF32(jxs::special::kLayerHeight, m_layerHeight);
        rec.setU16(jxs::special::kLiftISpeed, jxs_r100(entry.third));
        rec.setU16(jxs::special::kLight, clip_gradual_light(entry, m_clipLoop));
        return true;
    }
    const int64_t t = j - total_count(m_clipCum);
    if (!is_loop_layer(t, m_clipInterval))
        return false;
    rec.fill(0xFF);
    rec.setF32(jxs::special::kLayerHeight, m_layerHeight);
    set_loop_record(rec, m_clipLoop);
    return true;
}

float ExportJxsParam::layerMidZ(int layer) const
{
    // The middle of the layer, not its edge, is compared with the item ranges: at height 50, layer
    // 2 stands for 125. A range ending on a layer boundary is then half a layer away, out of reach
    // of small rounding errors.
    return (static_cast<float>(layer) + 0.5f) * m_layerHeight;
}

int32_t ExportJxsParam::mixedLayerOffset(float z, const config_mixed_param_t& item) const
{
    // Layers between the start of the item and this one: beginZ 100, z 125 and height 50 give 0.5,
    // cut to 0 for the first layer of the item.
    const float q = (z - item.beginZ) / m_layerHeight;
    return static_cast<int32_t>(to_int64(std::trunc(q)));
}

bool ExportJxsParam::get_mixed_special_param(int layer, SpecialLayerBaseData& rec) const
{
    const float z = layerMidZ(layer);
    for (size_t k = 0; k < m_mixed.size(); ++k) {
        const config_mixed_param_t& item = m_mixed[k];
        // The upper end is excluded, so a layer at the joint of two items belongs to the upper
        // one. If ranges overlap, the first item in the list wins.
        if (item.beginZ <= z && z < item.endZ) {
            if (item.printMode == PRINT_MODE_DLP_EXT)
                get_mixed_dlp_special_param(z, static_cast<int>(k), rec);
            else
                get_mixed_clip_special_param(z, static_cast<int>(k), rec);
            return true;
        }
    }
    return false;
}

void ExportJxsParam::get_mixed_dlp_special_param(float z, int itemIndex, SpecialLayerBaseData& rec) const
{
    const config_mixed_param_t& item = m_mixed.at(static_cast<size_t>(itemIndex));
    const config_dlp_ext_param_base_t& base = item.dlpBase;
    rec.fill(0xFF);
    // j is counted from the start of the item, not of the print. With 3 attach layers and 2 pairs,
    // the item's layers 0 to 2 use the attach values, 3 and 4 the pairs, and the rest the base
    // values.
    const int64_t j = static_cast<int64_t>(mixedLayerOffset(z, item)) - base.attachLayerCnt;
    const int64_t pairs = static_cast<int64_t>(base.gradualTimeLayers.size());
    if (j < 0) {
        rec.setU16(jxs::special::kTime, jxs_r100(base.attachTime));
        rec.setU16(jxs::special::kLight, jxs_r10(base.attachLightIntensity));
        rec.setU16(jxs::special::kLightOffDelay, jxs_r100(base.lightOffDelay));
    } else if (j < pairs) {
        const config_pair_t& pair = base.gradualTimeLayers[static_cast<size_t>(j)];
        rec.setU16(jxs::special::kTime, jxs_r100(pair.first));
        // A pair holds only a time and a light-off delay, so the intensity is already the base
        // one.
        rec.setU16(jxs::special::kLight, jxs_r10(base.baseLightIntensity));
        rec.setU16(jxs::special::kLightOffDelay, jxs_r100(pair.second));
    } else {
        rec.setU16(jxs::special::kTime, jxs_r100(base.baseTime));
        rec.setU16(jxs::special::kLight, jxs_r10(base.baseLightIntensity));
        rec.setU16(jxs::special::kLightOffDelay, jxs_r100(base.lightOffDelay));
    }
    rec.setF32(jxs::special::kLayerHeight, m_layerHeight);
    rec.setU16(jxs::special::kLightOnDelay, jxs_r100(base.lightOnDelay));
    const std::array<float, 16> motion = motion_values(item.dlpMotion);
    for (size_t i = 0; i < motion.size(); ++i)
        rec.setU16(jxs::special::kMotion + 2 * i, jxs_r100(motion[i]));
}

void ExportJxsParam::get_mixed_clip_special_param(float z, int itemIndex, SpecialLayerBaseData& rec) const
{
    const size_t k = static_cast<size_t>(itemIndex);
    const config_mixed_param_t& item = m_mixed.at(k);
    const std::vector<int32_t>& cum = m_mixedCum.at(k);
    rec.fill(0xFF);
    const int64_t j = static_cast<int64_t>(mixedLayerOffset(z, item)) - m_mixedAttach.at(k);
    const int64_t total = total_count(cum);
    // An item without gradual entries has a total of 0 and goes straight from the attach values to
    // the base values.
    if (j < 0) {
        rec.setU16(jxs::special::kLiftISpeed, jxs_r100(item.clipBase.attachLiftISpeed));
        rec.setU16(jxs::special::kLight, jxs_r10(item.clipBase.attachLightIntensity));
    } else if (j >= total) {
        rec.setU16(jxs::special::kLiftISpeed, jxs_r100(item.clipBase.baseLiftISpeed));
        rec.setU16(jxs::special::kLight, jxs_r10(item.clipBase.baseLightIntensity));
    } else {
        // j is below the last cumulative count here, so an entry is always found and m cannot be
        // -1.
        const int m = first_entry_above(cum, j);
        const config_triple_t& entry = item.clipBase.gradualTimeLayers.at(static_cast<size_t>(m));
        rec.setU16(jxs::special::kLiftISpeed, jxs_r100(entry.third));
        rec.setU16(jxs::special::kLight, clip_gradual_light(entry, item.clipDlpLoop));
    }
    rec.setF32(jxs::special::kLayerHeight, m_layerHeight);
    // Must stay last, because a loop layer replaces the light value set above. During the attach
    // and gradual layers j - total is negative, so the test fails.
    if (is_loop_layer(j - total, m_mixedLoop.at(k)))
        set_loop_record(rec, item.clipDlpLoop);
}

// Returns 0 for a layer exposed the DLP way and 1 for a clip layer. The loop layers found here
// must be the ones that get a loop record, so the count t has to match the one in the special
// record methods.
uint16_t ExportJxsParam::get_jxs_layer_print_mode(int layer) const
{
    if (m_printMode == PRINT_MODE_CLIP) {
        if (m_clipInterval == 0)
            return 1;
        const int64_t t = static_cast<int64_t>(layer) - m_clipAttach - total_count(m_clipCum);
        if (t < 0)
            return 1;
        // With 4 attach layers, 6 gradual ones and an interval of 3, layers 12 and 15 give 0 and
        // 13 and 14 give 1.
        return (t + 1) % m_clipInterval == 0 ? 0 : 1;
    }
    if (m_printMode == PRINT_MODE_MIXED) {
        const float z = layerMidZ(layer);
        for (size_t k = 0; k < m_mixed.size(); ++k) {
            const config_mixed_param_t& item = m_mixed[k];
            // DLP items are passed over, so a layer that no clip item covers ends at the 0 after
            // the loop.
            if (item.printMode != PRINT_MODE_CLIP || !(item.beginZ <= z && z < item.endZ))
                continue;
            if (m_mixedLoop[k] == 0)
                return 1;
            const int64_t t = static_cast<int64_t>(mixedLayerOffset(z, item)) - m_mixedAttach[k]
                - total_count(m_mixedCum[k]);
            if (t < 0)
                return 1;
            return (t + 1) % m_mixedLoop[k] == 0 ? 0 : 1;
        }
        return 0;
    }
    return 0;
}

} // namespace qvslicer
