/*
 * Builds the engine's slice profile in layers: the installed defaults come first, then the
 * machine's values, then the user's preferences, so a later layer overrides an earlier one.
 * Settings that no layer touches keep the value from the default configuration.
 */
#include "back/printing/SliceProfileFromPref.h"

#include <cmath>
#include <cstdint>

namespace {

// A layer count from a float: truncated, and 0 for what is no count (NaN,
// negative, or beyond any layer count), so no cast overflows.
int32_t layerCount(float value)
{
    // Negated so that NaN, for which every comparison is false, is caught too. The upper bound
    // fits an int32_t; 7.9 gives 7.
    if (!(value >= 0.0f) || value > 1.0e9f)
        return 0;
    return static_cast<int32_t>(value);
}

} // namespace

void machinePicture(qvslicer::config_poly2img_t& img, const DatMachine& m)
{
    img.pixelX = m.pixelX;
    img.pixelY = m.pixelY;
    img.sizeX = m.sizeX;
    img.sizeY = m.sizeY;
    img.sizeZ = m.sizeZ;
    img.flipXy = m.flipXy;
}

engine::SliceProfile baseSliceProfile(const SliceEngineSetup& setup, const DatMachine& m)
{
    engine::SliceProfile profile;
    profile.config = setup.defaults;
    profile.config.dlpBaseParam.color = m.color.toUtf8().toStdString();
    profile.buildSizeX = m.sizeX;
    profile.buildSizeY = m.sizeY;
    profile.buildSizeZ = m.sizeZ;
    profile.screenWidth = m.pixelX;
    profile.screenHeight = m.pixelY;
    profile.supportExtruder = 1;

    profile.tempPath = setup.tempPath;
    profile.appDir = setup.appDir;
    profile.configPath = setup.configPath;
    profile.exePath = setup.exePath;

    profile.platHoles.assign(m.platHoles.begin(), m.platHoles.end());
    return profile;
}

engine::SliceProfile sliceProfileFromPref(const SlicePrefDLP& pref, const DatMachine& m,
                                          const SliceEngineSetup& setup, const QString& materialName,
                                          std::optional<float> supportTipTop)
{
    engine::SliceProfile profile = baseSliceProfile(setup, m);
    // A reference into the profile, so the settings below land directly in the returned object.
    qvslicer::slicer_config_t& c = profile.config;
    const float height = pref.layerHeight;
    c.precision = 0.02f;
    c.layerHeight = height;
    c.printMode = qvslicer::PRINT_MODE_DLP_BASE;
    c.dlpBaseParam.attachLayerCnt = 4;
    // Without a value, the height from the installed configuration stays.
    if (supportTipTop)
        c.supportSpace.tipTopHeight = *supportTipTop;

    c.dlpBaseParam.baseTime = pref.baseTime;
    c.dlpBaseParam.attachTime = pref.attachTime;
    c.dlpBaseParam.gradualTimeLayerCnt = layerCount(pref.gradualTimeLayer);
    c.dlpBaseParam.lightIntensityRatio = pref.lightIntensity;

    // Any mode but Disabled turns the raft on; the bevelled edge needs Bevel itself.
    c.raft.enable = pref.raftMode != SvgRaftMode::Disabled;
    c.raft.bevelEdge = pref.raftMode == SvgRaftMode::Bevel;
    c.raft.squareOutline = pref.raftSquared;
    c.raft.thickness = pref.raftThickness;
    c.raft.margin = pref.raftMargin;

    qvslicer::config_poly2img_t& img = c.poly2img;
    img.adjustX = pref.xAdjust;
    img.adjustY = pref.yAdjust;
    machinePicture(img, m);

    // Single precision, as the engine compares it.
    const float compensation = pref.xyCompensation;
    // Offsets of 0.00001 or less in size count as none. Otherwise outer and inner outlines get
    // opposite signs: 0.1 gives 0.1 outside and -0.1 inside.
    c.dimension.enable = std::fabs(compensation) > 0.00001f;
    c.dimension.outerOfs = compensation;
    c.dimension.innerOfs = -compensation;

    // A density below 1 is a fill below 100 %, the quotient never rounding
    // up to 1.
    c.infill.enable = pref.fillDensity < 1.0f;
    c.infill.density = pref.fillDensity;
    const float shell = pref.shellThickness;
    c.infill.shellThickness = shell;
    // Single-precision quotient: 1 mm at 0.05 mm gives exactly 20 layers.
    const int32_t solid = height > 0.0f ? layerCount(std::ceil(shell / height)) : 0;
    // Rounded up so the solid layers are at least as thick as the shell: 1.02 mm at 0.05 mm is
    // 20.4, hence 21 layers. A layer height of 0 or less gives 0 without dividing.
    c.infill.topSolidCnt = solid;
    c.infill.bottomSolidCnt = solid;
    c.infill.infillThickness = pref.fillThickness;
    // The preference is a float used as a flag: any value but 0 means yes.
    c.infill.hollowTouchPlat = pref.hollowTouchPlat != 0.0f;

    c.raftName.enable = pref.raftName;
    c.supportSpace.space = pref.supportSpace;
    // Characters special to HTML, such as angle brackets and ampersands, are stored as entities,
    // so this text can differ from the name passed in.
    profile.materialName = materialName.toHtmlEscaped();
    return profile;
}
