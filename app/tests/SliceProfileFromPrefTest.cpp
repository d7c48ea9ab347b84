// The engine's slicing request from the slice settings and the machine,
// without widgets: a table of settings records to engine records.
#include "back/printing/SliceProfileFromPref.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

namespace {

DatMachine screenMachine()
{
    DatMachine m;
    m.color = "white";
    m.sizeX = 68.04f;
    m.sizeY = 120.96f;
    m.sizeZ = 150.0f;
    m.pixelX = 1440;
    m.pixelY = 2560;
    m.flipXy = true;
    // The two holes differ in each number, so a mixed-up order or a coordinate in the wrong place
    // fails the comparison hole by hole.
    m.platHoles = {{10.0f, -5.5f, 2.0f}, {-10.0f, 5.5f, 1.5f}};
    return m;
}

// A landscape machine with 0.1 per pixel on both axes. flipXy and platHoles stay as DatMachine
// constructs them, so the cases using it check plain copying of those values.
DatMachine projectorMachine()
{
    DatMachine m;
    m.color = "red";
    m.sizeX = 192.0f;
    m.sizeY = 108.0f;
    m.sizeZ = 200.0f;
    m.pixelX = 1920;
    m.pixelY = 1080;
    return m;
}

// Builds a new record with the same values on each call, so a test can call it again to get the
// untouched defaults to compare with. The checks compare the paths as text.
SliceEngineSetup setup()
{
    SliceEngineSetup s;
    s.defaults.poly2img.grayLevel = 128; // a default the settings leave alone
    // The fallback tip height: cases that pass std::nullopt expect 0.7, while a given value
    // replaces it, even 0.0.
    s.defaults.supportSpace.tipTopHeight = 0.7f;
    s.exePath = "/opt/lumi/engine/qvslicer-dlp";
    s.configPath = "/opt/lumi/engine/default-dlp.cfg";
    s.appDir = "/opt/lumi";
    s.tempPath = "/tmp/lumi";
    return s;
}

// The engine's values a case expects.
struct Engine {
    // The cases fill this record by position. A float inserted or moved among its neighbours still
    // compiles but shifts the expected values, so change the order here and in each case together.
    float layerHeight, baseTime, attachTime;
    int32_t gradual;
    float light;
    bool raft, bevel, square;
    float raftThick, raftMargin, adjustX, adjustY;
    bool dimension;
    // The inner offset has no member of its own, because it is expected to be the negative of this
    // one.
    float outerOfs;
    bool infill;
    float density, shell;
    // Shell thickness divided by layer height, rounded up: 2.0 / 0.05 gives 40 and 1.0 / 0.03 =
    // 33.3 gives 34. The one number is expected for both the top and the bottom.
    int32_t solid;
    float fillThick;
    bool hollow, raftName;
    float space, tipTop;
};

struct Case {
    const char* name;
    // Changes a default-constructed settings record, so a case names only the settings in which it
    // departs from the defaults.
    std::function<void(SlicePrefDLP&)> settings;
    DatMachine machine;
    std::optional<float> tipTop;
    QString material;
    Engine engine;
    // The expected name has its HTML characters escaped: "R<&>esin" must become
    // "R&lt;&amp;&gt;esin".
    QString materialName;
};

} // namespace

TEST(SliceProfileFromPref, SettingsAndMachineGiveTheEngineRecord)
{
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const Case cases[] = {
        {"the preset defaults", [](SlicePrefDLP&) {}, screenMachine(), std::nullopt, "Standard Grey",
         {0.05f, 2.0f, 10.0f, 8, 1.0f, true, false, true, 0.2f, 5.0f, 100.0f, 100.0f, false, 0.0f, false, 1.0f,
          2.0f, 40, 1.0f, false, true, 0.0f, 0.7f},
         "Standard Grey"},
        {"a bevelled outline raft, hollow with shrinking walls",
         [](SlicePrefDLP& p) {
             p.layerHeight = 0.03f;
             p.baseTime = 3.5f;
             p.attachTime = 25.0f;
             // The setting is a float and the engine's count an integer, so 6.0 must arrive as 6.
             p.gradualTimeLayer = 6.0f;
             p.lightIntensity = 1.5f;
             // One mode drives two engine switches: Bevel sets both raft and bevel, Disabled
             // clears both, and the default mode gives a raft without a bevel.
             p.raftMode = SvgRaftMode::Bevel;
             p.raftSquared = false;
             p.raftThickness = 0.5f;
             p.raftMargin = 2.0f;
             p.xAdjust = 100.5f;
             p.yAdjust = 99.25f;
             // Large enough to switch the dimension correction on. The outer offset stays -0.05
             // and the inner one becomes +0.05.
             p.xyCompensation = -0.05f;
             // A density below 1 switches the infill on; the default of 1.0 leaves it off.
             p.fillDensity = 0.35f;
             p.shellThickness = 1.0f;
             p.fillThickness = 0.6f;
             p.hollowTouchPlat = 1.0f;
             p.raftName = false;
             p.supportSpace = 0.15f;
         },
         projectorMachine(), 1.25f, "R<&>esin",
         {0.03f, 3.5f, 25.0f, 6, 1.5f, true, true, false, 0.5f, 2.0f, 100.5f, 99.25f, true, -0.05f, true, 0.35f,
          1.0f, 34, 0.6f, true, false, 0.15f, 1.25f},
         "R&lt;&amp;&gt;esin"},
        {"no raft, a compensation too small to count, a fill just below solid",
         [](SlicePrefDLP& p) {
             p.raftMode = SvgRaftMode::Disabled;
             // The offset still reaches the engine record unchanged; only the enable flag stays
             // false. The limit is on the size of the value, since -0.05 in the case before does
             // count.
             p.xyCompensation = 0.000005f;
             p.fillDensity = 0.99f;
             // With the default layer height of 0.05 this gives 0.2 / 0.05 = 4 solid layers.
             p.shellThickness = 0.2f;
         },
         screenMachine(), 0.0f, "",
         {0.05f, 2.0f, 10.0f, 8, 1.0f, false, false, true, 0.2f, 5.0f, 100.0f, 100.0f, false, 0.000005f, true,
          0.99f, 0.2f, 4, 1.0f, false, true, 0.0f, 0.0f},
         ""},
        {"counts that are no counts give none",
         [nan](SlicePrefDLP& p) {
             // Dividing the shell thickness of 2.0 by this height gives infinity, which has no
             // integer value, so the solid layer count must be 0.
             p.layerHeight = 0.0f;
             // Converting NaN to an integer is undefined in C++, so the expected 0 has to come
             // from a check made before the conversion.
             p.gradualTimeLayer = nan;
         },
         projectorMachine(), std::nullopt, "x",
         {0.0f, 2.0f, 10.0f, 0, 1.0f, true, false, true, 0.2f, 5.0f, 100.0f, 100.0f, false, 0.0f, false, 1.0f,
          2.0f, 0, 1.0f, false, true, 0.0f, 0.7f},
         "x"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // A fresh record for each case keeps the changes of one case out of the next.
        SlicePrefDLP pref;
        k.settings(pref);
        const engine::SliceProfile p = sliceProfileFromPref(pref, k.machine, setup(), k.material, k.tipTop);
        const qvslicer::slicer_config_t& c = p.config;
        const Engine& e = k.engine;

        // The engine's fixed values of a DLP run.
        EXPECT_EQ(c.precision, 0.02f);
        EXPECT_EQ(c.printMode, qvslicer::PRINT_MODE_DLP_BASE);
        EXPECT_EQ(c.dlpBaseParam.attachLayerCnt, 4);
        // No case sets the grey level, so 128 can only come from the defaults given in setup().
        EXPECT_EQ(c.poly2img.grayLevel, 128);

        EXPECT_EQ(c.layerHeight, e.layerHeight);
        EXPECT_EQ(c.dlpBaseParam.baseTime, e.baseTime);
        EXPECT_EQ(c.dlpBaseParam.attachTime, e.attachTime);
        EXPECT_EQ(c.dlpBaseParam.gradualTimeLayerCnt, e.gradual);
        EXPECT_EQ(c.dlpBaseParam.lightIntensityRatio, e.light);
        EXPECT_EQ(c.raft.enable, e.raft);
        EXPECT_EQ(c.raft.bevelEdge, e.bevel);
        EXPECT_EQ(c.raft.squareOutline, e.square);
        EXPECT_EQ(c.raft.thickness, e.raftThick);
        EXPECT_EQ(c.raft.margin, e.raftMargin);
        EXPECT_EQ(c.poly2img.adjustX, e.adjustX);
        EXPECT_EQ(c.poly2img.adjustY, e.adjustY);
        EXPECT_EQ(c.dimension.enable, e.dimension);
        EXPECT_EQ(c.dimension.outerOfs, e.outerOfs);
        // With no compensation this compares with -0.0, which equals 0.0 in floating point, so the
        // cases without an offset need no special treatment.
        EXPECT_EQ(c.dimension.innerOfs, -e.outerOfs);
        EXPECT_EQ(c.infill.enable, e.infill);
        EXPECT_EQ(c.infill.density, e.density);
        EXPECT_EQ(c.infill.shellThickness, e.shell);
        EXPECT_EQ(c.infill.topSolidCnt, e.solid);
        EXPECT_EQ(c.infill.bottomSolidCnt, e.solid);
        EXPECT_EQ(c.infill.infillThickness, e.fillThick);
        EXPECT_EQ(c.infill.hollowTouchPlat, e.hollow);
        EXPECT_EQ(c.raftName.enable, e.raftName);
        EXPECT_EQ(c.supportSpace.space, e.space);
        EXPECT_EQ(c.supportSpace.tipTopHeight, e.tipTop);
        EXPECT_EQ(p.materialName, k.materialName);

        // The machine's values: colour, build volume, screen, picture, holes.
        const DatMachine& m = k.machine;
        EXPECT_EQ(c.dlpBaseParam.color, m.color.toStdString());
        EXPECT_EQ(p.buildSizeX, m.sizeX);
        EXPECT_EQ(p.buildSizeY, m.sizeY);
        EXPECT_EQ(p.buildSizeZ, m.sizeZ);
        // The pixel counts are expected twice, in the request itself and in its picture settings
        // below, and the two must agree.
        EXPECT_EQ(p.screenWidth, m.pixelX);
        EXPECT_EQ(p.screenHeight, m.pixelY);
        EXPECT_EQ(c.poly2img.pixelX, m.pixelX);
        EXPECT_EQ(c.poly2img.pixelY, m.pixelY);
        EXPECT_EQ(c.poly2img.sizeX, m.sizeX);
        EXPECT_EQ(c.poly2img.sizeY, m.sizeY);
        EXPECT_EQ(c.poly2img.sizeZ, m.sizeZ);
        EXPECT_EQ(c.poly2img.flipXy, m.flipXy);
        EXPECT_EQ(p.supportExtruder, 1);
        // Stops the test on a different count, because the loop below indexes both lists with the
        // same i.
        ASSERT_EQ(p.platHoles.size(), m.platHoles.size());
        for (size_t i = 0; i < p.platHoles.size(); ++i) {
            EXPECT_EQ(p.platHoles[i].x, m.platHoles[i].x);
            EXPECT_EQ(p.platHoles[i].y, m.platHoles[i].y);
            EXPECT_EQ(p.platHoles[i].radius, m.platHoles[i].radius);
        }

        // Where the engine and the run's files are.
        EXPECT_EQ(p.exePath, "/opt/lumi/engine/qvslicer-dlp");
        EXPECT_EQ(p.configPath, "/opt/lumi/engine/default-dlp.cfg");
        EXPECT_EQ(p.appDir, "/opt/lumi");
        EXPECT_EQ(p.tempPath, "/tmp/lumi");
    }
}

// The base request is the run's request before the settings: the machine's
// values and the engine's defaults, the picture left at the defaults.
TEST(SliceProfileFromPref, BaseRequestCarriesTheMachineOverTheDefaults)
{
    const DatMachine m = screenMachine();
    const engine::SliceProfile base = baseSliceProfile(setup(), m);
    const qvslicer::slicer_config_t defaults = setup().defaults;
    EXPECT_EQ(base.config.dlpBaseParam.color, "white");
    EXPECT_EQ(base.config.layerHeight, defaults.layerHeight);
    EXPECT_EQ(base.config.supportSpace.tipTopHeight, 0.7f);
    // The machine has 1440 pixels, yet the picture settings keep the default here; only
    // sliceProfileFromPref() fills them from the machine.
    EXPECT_EQ(base.config.poly2img.pixelX, defaults.poly2img.pixelX);
    EXPECT_EQ(base.screenWidth, 1440);
    EXPECT_EQ(base.buildSizeZ, 150.0f);
    EXPECT_EQ(base.platHoles.size(), 2u);
    EXPECT_TRUE(base.materialName.isEmpty());

    // The full request over the same base differs only where the settings
    // and the picture say.
    const engine::SliceProfile full = sliceProfileFromPref(SlicePrefDLP{}, m, setup(), "M", std::nullopt);
    // These three fields depend on neither the settings nor the picture, so both ways of building
    // the request must agree on them.
    EXPECT_EQ(full.config.dlpBaseParam.color, base.config.dlpBaseParam.color);
    EXPECT_EQ(full.config.raft.outlineZPrecision, base.config.raft.outlineZPrecision);
    EXPECT_EQ(full.config.fixOpenPoly.maxGapDist, base.config.fixOpenPoly.maxGapDist);
}
