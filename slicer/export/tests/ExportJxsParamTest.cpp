/*
 * Checks how print settings become the numbers of a JXS file: 16-bit general slots, 60-byte layer
 * records and a print mode per layer. The ExportJxsParam tests fill a slicer_config_t, pass it to
 * init_vals and then query single layers by index, mostly through the table walked by
 * check_layers. General blocks are filled with 0xFF beforehand, so a slot that still reads 0xFFFF
 * is one the code left alone. Which layers own a record depends on the mode: none in DLP base, the
 * gradual ones in DLP ext, gradual and loop ones in CLIP, and those inside an item in mixed mode.
 */
#include <cmath>
#include <limits>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "qvslicer/ExportJxsParam.h"
#include "qvslicer/SliceData.h"

using namespace qvslicer;

namespace {

// One row of expectations. The slot keys are byte offsets into the record, and only the listed
// ones are compared, so a row can name just the values that set its layer apart. printMode is
// checked even when record is false.
struct LayerExpect {
    int layer;
    bool record;
    std::map<size_t, uint16_t> slots; // u16 slots of the record
    uint16_t printMode;
};

void check_layers(const ExportJxsParam& param, float layerHeight, const std::vector<LayerExpect>& table)
{
    for (const LayerExpect& e : table) {
        SCOPED_TRACE("layer " + std::to_string(e.layer));
        // A fresh record per row keeps the values of one layer from passing for those of the next.
        SpecialLayerBaseData rec;
        EXPECT_EQ(param.get_special_layer_data(e.layer, rec), e.record);
        EXPECT_EQ(param.get_jxs_layer_print_mode(e.layer), e.printMode);
        if (!e.record)
            continue;
        EXPECT_EQ(rec.f32(jxs::special::kLayerHeight), layerHeight);
        for (const auto& s : e.slots)
            EXPECT_EQ(rec.u16(s.first), s.second) << "slot " << s.first;
    }
}

// Tests the half-open byte range [from, to); an empty range counts as filled.
bool all_ff(const JxsBlock<60>& b, size_t from, size_t to)
{
    for (size_t i = from; i < to; ++i)
        if (b.u8(i) != 0xFF)
            return false;
    return true;
}

} // namespace

TEST(JxsConversions, RoundHalfAwayAndKeepLow16Bits)
{
    EXPECT_EQ(jxs_r100(3.0f), 300);
    // 65534 is the largest result that still differs from 0xFFFF, the value of an unset slot.
    EXPECT_EQ(jxs_r100(655.34f), 65534);
    EXPECT_EQ(jxs_r100(0.125f), 13);  // 12.5 rounds away from zero
    // A negative result wraps modulo 65536, so -13 is stored as 65523.
    EXPECT_EQ(jxs_r100(-0.125f), static_cast<uint16_t>(-13));
    // Too large a value wraps too instead of being clamped: 70000 - 65536 = 4464.
    EXPECT_EQ(jxs_r100(700.0f), static_cast<uint16_t>(70000 & 0xFFFF));
    EXPECT_EQ(jxs_r10(2500.0f), 250);
    EXPECT_EQ(jxs_r10(5.0f), 1);
    EXPECT_EQ(jxs_r10(4.9f), 0);
    // The configuration keeps a NaN as it is; it must not reach a float-to-int
    // conversion unchecked.
    EXPECT_EQ(jxs_r100(std::numeric_limits<float>::quiet_NaN()), 0);
    EXPECT_EQ(jxs_r10(std::numeric_limits<float>::infinity()), 0);
    // Distances become layer counts by rounding the quotient, so a small float error in 0.15 /
    // 0.05 cannot cost a layer the way truncation could.
    EXPECT_EQ(jxs_round_div(0.1f, 0.05f), 2);
    EXPECT_EQ(jxs_round_div(0.15f, 0.05f), 3);
}

TEST(ExportJxsParam, DlpBaseHasNoRecordsAndHundredthsOfSeconds)
{
    slicer_config_t cfg;
    cfg.printMode = PRINT_MODE_DLP_BASE;
    cfg.dlpBaseParam.baseTime = 3.0f;
    cfg.dlpBaseParam.attachTime = 5.5f;
    ExportJxsParam param(std::string("resin"));
    param.init_vals(cfg);
    for (int i = 0; i < 20; ++i) {
        SpecialLayerBaseData rec;
        EXPECT_FALSE(param.get_special_layer_data(i, rec));
        EXPECT_EQ(param.get_jxs_layer_print_mode(i), 0);
    }
    GeneralData g;
    g.fill(0xFF);
    param.get_dlp_base_general_param(g);
    EXPECT_EQ(g.u16(jxs::general::kBaseTime), 300);
    EXPECT_EQ(g.u16(jxs::general::kAttachTime), 550);
    EXPECT_EQ(g.u32(jxs::general::kAttachLayerCnt), 4u);
    EXPECT_EQ(g.u32(jxs::general::kGradualLayerCnt), 8u);
    // DLP base writes times and counts but no light value, so the fill must survive here.
    EXPECT_EQ(g.u16(jxs::general::kAttachLight), 0xFFFF);
    EXPECT_EQ(param.get_jxs_general_print_mode(), 0);
}

TEST(ExportJxsParam, DlpExtGradualLayersCarryRecords)
{
    slicer_config_t cfg;
    cfg.printMode = PRINT_MODE_DLP_EXT;
    cfg.layerHeight = 0.05f;
    cfg.dlpExtParamBase.attachLayerCnt = 4;
    // Each pair is exposure time and light-off delay for one layer. The list starts right after
    // the 4 attach layers, so entry 0 belongs to layer 4 (4.5 s gives 450 in slot 36, 90 s gives
    // 9000 in slot 50) and entry 2 to layer 6. Layer 7 is past the list and has no record.
    cfg.dlpExtParamBase.gradualTimeLayers = {{4.5f, 90.0f}, {4.0f, 80.5f}, {3.5f, 70.0f}};
    ExportJxsParam param{std::string()};
    param.init_vals(cfg);
    check_layers(param, 0.05f,
                 {{3, false, {}, 0},
                  {4, true, {{36, 450}, {50, 9000}, {38, 0xFFFF}, {48, 0xFFFF}}, 0},
                  {5, true, {{36, 400}, {50, 8050}}, 0},
                  {6, true, {{36, 350}, {50, 7000}}, 0},
                  {7, false, {}, 0}});
    SpecialLayerBaseData rec;
    ASSERT_TRUE(param.get_special_layer_data(4, rec));
    // Bytes 0 to 3 hold the layer height; the motion slots between it and the time at 36 stay
    // unset in a DLP ext record.
    EXPECT_TRUE(all_ff(rec, 4, 36));

    GeneralData g;
    g.fill(0xFF);
    param.get_dlp_ext_general_param(g);
    // The ramp is carried by the layer records, so the general block reports no gradual layers
    // although three pairs are configured.
    EXPECT_EQ(g.u32(jxs::general::kGradualLayerCnt), 0u);
    EXPECT_EQ(g.u32(jxs::general::kAttachLayerCnt), 4u);
    EXPECT_EQ(g.u16(jxs::general::kAttachLight), 250);  // 2500 / 10
    EXPECT_EQ(g.u16(jxs::general::kBaseLight), 200);
    EXPECT_EQ(g.u16(jxs::general::kMotion + 0), 10);     // liftIDist 0.1
    EXPECT_EQ(g.u16(jxs::general::kMotion + 2), 100);    // liftISpeed 1
    EXPECT_EQ(g.u16(jxs::general::kMotion + 8), 400);    // liftIIDist 4
    EXPECT_EQ(g.u16(jxs::general::kMotion + 30), 0);     // dropIIDec 0
    EXPECT_EQ(g.u16(jxs::general::kLightOnDelay), 100);
    EXPECT_EQ(g.u16(jxs::general::kAttachLiftSpeed), 0xFFFF);
}

TEST(ExportJxsParam, ClipAttachGradualAndLoopLayers)
{
    slicer_config_t cfg;
    cfg.printMode = PRINT_MODE_CLIP;
    cfg.layerHeight = 0.05f;
    cfg.clipParamBase.attachLayerDist = 0.1f;             // A = 2
    // Here the first number of an entry is a distance, not a time: 0.1 / 0.05 = 2 layers and 0.2 /
    // 0.05 = 4 layers.
    cfg.clipParamBase.gradualTimeLayers = {{0.1f, 0.5f, 2.0f}, {0.2f, 1.5f, 3.0f}}; // 2 and 4 layers
    cfg.clipParamDlpLoop.intervalDist = 0.15f;             // L = 3
    cfg.clipParamDlpLoop.lightIntensity = 2000.0f;
    cfg.clipParamDlpLoop.time = 2.5f;
    ExportJxsParam param{std::string()};
    param.init_vals(cfg);
    EXPECT_EQ(param.clipAttachLayers(), 2);
    EXPECT_EQ(param.clipLoopInterval(), 3);
    // The counts are running totals after the attach layers: entry 0 ends at offset 2 and entry 1
    // at offset 6. With 2 attach layers that puts entry 0 on layers 2 and 3 and entry 1 on layers
    // 4 to 7.
    EXPECT_EQ(param.clipGradualCounts(), (std::vector<int32_t>{2, 6}));
    EXPECT_EQ(param.get_jxs_general_print_mode(), 2);

    // Gradual slot 38: the entry's y as a ratio of the loop light intensity.
    const std::map<size_t, uint16_t> entry0 = {{6, 200}, {38, 100}, {36, 0xFFFF}, {4, 0xFFFF}};
    // Slot 38 is 1.5 x 2000 / 10 = 300 here, against 0.5 x 2000 / 10 = 100 for entry 0. Slot 6 is
    // the third number times 100.
    const std::map<size_t, uint16_t> entry1 = {{6, 300}, {38, 300}, {36, 0xFFFF}};
    const std::map<size_t, uint16_t> loop = {{4, 10}, {6, 100}, {12, 400}, {36, 250}, {38, 200},
                                             {48, 100}, {50, 100}, {20, 0xFFFF}, {52, 0xFFFF}};
    // Base layers start at 8, and the loop layer is the last of each group of three: 10, 13, 16.
    // Only loop layers switch to print mode 0; attach, gradual and plain base layers keep mode 1,
    // and the first and last of these have no record.
    check_layers(param, 0.05f,
                 {{0, false, {}, 1}, {1, false, {}, 1},
                  {2, true, entry0, 1}, {3, true, entry0, 1},
                  {4, true, entry1, 1}, {7, true, entry1, 1},
                  {8, false, {}, 1}, {9, false, {}, 1},
                  {10, true, loop, 0}, {11, false, {}, 1}, {12, false, {}, 1},
                  {13, true, loop, 0}, {16, true, loop, 0}, {17, false, {}, 1}});

    GeneralData g;
    g.fill(0xFF);
    param.get_clip_general_param(g);
    EXPECT_EQ(g.u32(jxs::general::kAttachLayerCnt), 2u);
    EXPECT_EQ(g.u32(jxs::general::kGradualLayerCnt), 0u);
    EXPECT_EQ(g.u16(jxs::general::kAttachLiftSpeed), 100);
    EXPECT_EQ(g.u16(jxs::general::kBaseLiftSpeed), 100);
    EXPECT_EQ(g.u16(jxs::general::kAttachLight), 250);
    EXPECT_EQ(g.u16(jxs::general::kBaseLight), 200);
    EXPECT_EQ(g.u16(jxs::general::kAttachTime), 0xFFFF);
    EXPECT_EQ(g.u16(jxs::general::kBaseTime), 0xFFFF);
}

TEST(ExportJxsParam, ClipWithoutLoopOnlyGradualRecords)
{
    slicer_config_t cfg;
    cfg.printMode = PRINT_MODE_CLIP;
    cfg.layerHeight = 0.05f;
    cfg.clipParamBase.attachLayerDist = 0.1f;
    cfg.clipParamBase.gradualTimeLayers = {{0.1f, 1.0f, 2.0f}};
    // A zero interval turns the loop off. The general print mode drops from 2 to 1, and even layer
    // 30 has neither a record nor mode 0.
    cfg.clipParamDlpLoop.intervalDist = 0.0f;
    ExportJxsParam param{std::string()};
    param.init_vals(cfg);
    EXPECT_EQ(param.get_jxs_general_print_mode(), 1);
    check_layers(param, 0.05f,
                 {{0, false, {}, 1}, {1, false, {}, 1}, {2, true, {{6, 200}}, 1},
                  {3, true, {{6, 200}}, 1}, {4, false, {}, 1}, {30, false, {}, 1}});
}

TEST(ExportJxsParam, MixedItemsChooseRecordAndPrintMode)
{
    slicer_config_t cfg;
    cfg.printMode = PRINT_MODE_MIXED;
    cfg.layerHeight = 0.1f;

    // Items are matched by the middle of a layer, z = (i + 0.5) x 0.1, so layer 9 at 0.95 is
    // inside and layer 10 at 1.05 is not.
    config_mixed_param_t ext;   // layers 0 .. 9 (z 0.05 .. 0.95)
    ext.printMode = PRINT_MODE_DLP_EXT;
    ext.beginZ = 0.0f;
    ext.endZ = 1.0f;
    ext.dlpBase.attachLayerCnt = 2;
    ext.dlpBase.attachTime = 6.0f;
    ext.dlpBase.baseTime = 2.0f;
    ext.dlpBase.gradualTimeLayers = {{4.0f, 55.5f}};
    ext.dlpBase.lightOffDelay = 1.5f;

    config_mixed_param_t clip;  // overlaps from z 0.5, runs to 2.0
    clip.printMode = PRINT_MODE_CLIP;
    clip.beginZ = 0.5f;
    clip.endZ = 2.0f;
    clip.clipBase.attachLayerDist = 0.2f;                  // A_k = 2
    clip.clipBase.gradualTimeLayers = {{0.1f, 0.25f, 4.0f}}; // 1 layer
    clip.clipBase.attachLiftISpeed = 0.5f;
    clip.clipBase.baseLiftISpeed = 1.25f;
    clip.clipDlpLoop.intervalDist = 0.2f;                  // L_k = 2
    clip.clipDlpLoop.lightIntensity = 1000.0f;
    clip.clipDlpLoop.time = 7.0f;
    // The order matters where items overlap: in layers 5 to 9 the record comes from ext, the first
    // item, but the print mode comes from clip, the last one.
    cfg.mixedParams = {ext, clip};

    ExportJxsParam param{std::string()};
    param.init_vals(cfg);
    // Mode 2 is expected here as well, as in the CLIP test with a loop.
    EXPECT_EQ(param.get_jxs_general_print_mode(), 2);

    // dlpExt item: attach (j < 0), gradual (j = 0), base (j >= 1); layers 5 ..
    // 9 lie in the overlap and take their print mode from the clip item.
    // Clip item offsets j = trunc((z - 0.5) / 0.1) - 2 for z = i + 0.5 layers.
    check_layers(param, 0.1f,
                 {{0, true, {{36, 600}, {38, 250}, {50, 150}, {48, 100}, {4, 10}}, 0},
                  {1, true, {{36, 600}}, 0},
                  {2, true, {{36, 400}, {38, 200}, {50, 5550}}, 0},
                  {3, true, {{36, 200}, {38, 200}, {50, 150}}, 0},
                  {5, true, {{36, 200}}, 1},   // clip j < 0: attach, mode 1
                  {9, true, {{36, 200}}, 0},   // clip t = 1: a loop layer's print mode
                  // Clip item alone from layer 10 (z 1.05): j = 3, t = 2, a base layer.
                  {10, true, {{6, 125}, {38, 200}, {36, 0xFFFF}}, 1},
                  {11, true, {{6, 100}, {36, 700}, {38, 100}, {4, 10}}, 0}, // t = 3: loop values win
                  {19, true, {{36, 700}}, 0},                               // t = 11
                  {20, false, {}, 0}});                                     // z 2.05: no item

    // Clip attach, gradual and base slots in isolation (z in the clip item).
    SpecialLayerBaseData rec;
    // The 1 is the position of the clip item in mixedParams. (0.55 - 0.5) / 0.1 truncates to 0,
    // less 2 attach layers gives j = -2, so the attach speed 0.5 appears as 50.
    param.get_mixed_clip_special_param(0.55f, 1, rec);  // j = -2
    EXPECT_EQ(rec.u16(6), 50);
    EXPECT_EQ(rec.u16(38), 250);
    // (0.75 - 0.5) / 0.1 truncates to 2, less 2 attach layers gives j = 0.
    param.get_mixed_clip_special_param(0.75f, 1, rec);  // j = 0: gradual entry 0
    EXPECT_EQ(rec.u16(6), 400);
    EXPECT_EQ(rec.u16(38), 25);                         // 0.25 x 1000 / 10
    EXPECT_EQ(rec.u16(36), 0xFFFF);
}
