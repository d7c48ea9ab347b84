/*
 * Describes each record as a sequence of calls on a caller-supplied visitor, so one table drives
 * any operation that needs the key, the field and its limits together. visit_sections hands out
 * each section name with its record, and the visit overload for that record's type then hands out
 * the fields. The range argument's type picks the treatment at compile time, so a visitor must
 * accept every pairing of field type and range type in the sections it walks. Records are taken by
 * non-const reference: a visitor may assign to the fields, and a const configuration has to be
 * copied before it can be walked.
 */
#pragma once
// The one list of INI keys, value ranges and field order of every section.
// Reading, writing and clamping all walk these tables, so the three cannot drift
// apart. Visitors are called as f(key, field, range).
#include "qvslicer/SlicerConfig.h"

namespace qvslicer::fields {

// An empty tag, distinct from ColorRange, so that overloads can tell an unbounded field from a
// colour. It goes with floats as well as bools, as in config_raft_name_t.
struct NoRange {};
struct FRange { float lo, hi; };
struct IRange { int32_t lo, hi; };
struct PairRange { FRange first, second; };
struct TripleRange { FRange first, second, third; };
// Carries no values because the accepted colours are known only at run time, in g_svgColors.
struct ColorRange {};

// Bounds are single-precision constants: 655.34 and 65534 (not .35 / 65535)
// keep times in hundredths and intensities in tenths inside 16-bit fields.
constexpr FRange kTime{0.1f, 655.34f};
constexpr FRange kLight{10.0f, 65534.0f};
constexpr FRange kDelay{0.0f, 100.0f};
// Starts at 0, unlike kTime, because the acceleration and deceleration fields default to 0; a
// higher floor would make clamping change an untouched default record.
constexpr FRange kMotion{0.0f, 655.34f};
// The same span as the default beginZ and endZ of a mixed item. Mixed items have no visit overload
// of their own, only their nested records do.
constexpr FRange kZ{0.0f, 1000.0f};

// Here and below, f is called repeatedly as an lvalue and never forwarded, so a visitor with state
// keeps it across all fields. Key strings are the file format: after renaming one, files with the
// old key read as the default.
template <class F> void visit(config_fix_open_poly_t& r, F&& f)
{
    f("enable", r.enable, NoRange{});
    f("maxGapDist", r.maxGapDist, FRange{0.0f, 100.0f});
    f("maxGapRatio", r.maxGapRatio, FRange{0.0f, 1.0f});
}

template <class F> void visit(config_dimension_t& r, F&& f)
{
    f("enable", r.enable, NoRange{});
    // Offsets may be negative: -12 clamps to -10, not to 0.
    f("innerOfs", r.innerOfs, FRange{-10.0f, 10.0f});
    f("outerOfs", r.outerOfs, FRange{-10.0f, 10.0f});
}

template <class F> void visit(config_raft_t& r, F&& f)
{
    f("enable", r.enable, NoRange{});
    f("margin", r.margin, FRange{0.0f, 15.0f});
    f("thickness", r.thickness, FRange{0.2f, 2.0f});
    f("squareOutline", r.squareOutline, NoRange{});
    f("outlineZPrecision", r.outlineZPrecision, FRange{0.01f, 1.0f});
    f("bevelEdge", r.bevelEdge, NoRange{});
    f("edgeAngle", r.edgeAngle, IRange{15, 75});
    f("edgeHeight", r.edgeHeight, FRange{1.0f, 5.0f});
    f("edgeThickness", r.edgeThickness, FRange{0.5f, 5.0f});
}

template <class F> void visit(config_raft_name_t& r, F&& f)
{
    f("enable", r.enable, NoRange{});
    // NoRange gives a clamp nothing to apply to these three floats, whereas the raft's own
    // thickness is held to 0.2 to 2.
    f("lineHeight", r.lineHeight, NoRange{});
    f("thickness", r.thickness, NoRange{});
    f("maxMargin", r.maxMargin, NoRange{});
}

template <class F> void visit(config_infill_t& r, F&& f)
{
    f("enable", r.enable, NoRange{});
    f("hollowTouchPlat", r.hollowTouchPlat, NoRange{});
    f("topSolidCnt", r.topSolidCnt, IRange{1, 300});
    f("bottomSolidCnt", r.bottomSolidCnt, IRange{1, 300});
    f("shellThickness", r.shellThickness, FRange{0.2f, 10.0f});
    f("infillThickness", r.infillThickness, FRange{0.1f, 5.0f});
    // A fraction, not a percentage: 20 entered for twenty percent would clamp to 1, the upper
    // limit.
    f("density", r.density, FRange{0.0f, 1.0f});
    f("zPrecision", r.zPrecision, FRange{0.025f, 0.25f});
}

template <class F> void visit(config_die_hole_t& r, F&& f)
{
    f("minHoleProjArea", r.minHoleProjArea, FRange{0.0f, 5.0f});
    f("holeZPrecision", r.holeZPrecision, FRange{0.01f, 1.0f});
}

template <class F> void visit(config_support_space_t& r, F&& f)
{
    f("space", r.space, FRange{0.0f, 1.0f});
    f("tipTopHeight", r.tipTopHeight, FRange{0.0f, 5.0f});
    f("maxSpaceAngle", r.maxSpaceAngle, IRange{15, 75});
    f("maxSpliceDist", r.maxSpliceDist, FRange{0.0f, 0.1f});
}

template <class F> void visit(config_poly2img_t& r, F&& f)
{
    f("sizeX", r.sizeX, FRange{1.0f, 1000.0f});
    f("sizeY", r.sizeY, FRange{1.0f, 1000.0f});
    f("sizeZ", r.sizeZ, FRange{1.0f, 1000.0f});
    // Floors above zero on sizes and pixel counts mean that, once clamped, a size divided by its
    // pixel count is neither zero nor a division by zero.
    f("pixelX", r.pixelX, IRange{256, 51200});
    f("pixelY", r.pixelY, IRange{256, 51200});
    f("adjustX", r.adjustX, FRange{50.0f, 150.0f});
    f("adjustY", r.adjustY, FRange{50.0f, 150.0f});
    // An upper limit of 255 would turn the default of 256 into 255 on every clamp.
    f("grayLevel", r.grayLevel, IRange{2, 256}); // 256, not 255
    f("flipXy", r.flipXy, NoRange{});
}

template <class F> void visit(config_dlp_base_param_t& r, F&& f)
{
    f("baseTime", r.baseTime, kTime);
    f("attachLayerCnt", r.attachLayerCnt, IRange{0, 10});
    f("attachTime", r.attachTime, kTime);
    f("gradualTimeLayerCnt", r.gradualTimeLayerCnt, IRange{0, 15});
    f("lightIntensityRatio", r.lightIntensityRatio, FRange{0.01f, 2.0f});
    f("color", r.color, ColorRange{});
}

template <class F> void visit(config_dlp_ext_param_base_t& r, F&& f)
{
    f("baseTime", r.baseTime, kTime);
    f("baseLightIntensity", r.baseLightIntensity, kLight);
    f("attachLayerCnt", r.attachLayerCnt, IRange{0, 10});
    f("attachTime", r.attachTime, kTime);
    f("attachLightIntensity", r.attachLightIntensity, kLight);
    f("lightOnDelay", r.lightOnDelay, kDelay);
    f("lightOffDelay", r.lightOffDelay, kDelay);
    // The limits apply to each entry, first number then second: (0.05, 120) becomes (0.1, 100).
    // Nothing here limits the length of the list.
    f("gradualTimeLayers", r.gradualTimeLayers, PairRange{kTime, {0.0f, 100.0f}});
}

template <class F> void visit(config_dlp_ext_param_motion_t& r, F&& f)
{
    // Limits mirror the order of movement: the first lift and the second drop share the small
    // distance range that allows 0, while the second lift and first drop need at least 0.1 and
    // reach 655.34.
    f("liftIDist", r.liftIDist, FRange{0.0f, 10.0f});
    f("liftISpeed", r.liftISpeed, FRange{0.01f, 100.0f});
    f("liftIAcc", r.liftIAcc, kMotion);
    f("liftIDec", r.liftIDec, kMotion);
    f("liftIIDist", r.liftIIDist, FRange{0.1f, 655.34f});
    f("liftIISpeed", r.liftIISpeed, FRange{0.1f, 655.34f});
    f("liftIIAcc", r.liftIIAcc, kMotion);
    f("liftIIDec", r.liftIIDec, kMotion);
    f("dropIDist", r.dropIDist, FRange{0.1f, 655.34f});
    f("dropISpeed", r.dropISpeed, FRange{0.1f, 655.34f});
    f("dropIAcc", r.dropIAcc, kMotion);
    f("dropIDec", r.dropIDec, kMotion);
    f("dropIIDist", r.dropIIDist, FRange{0.0f, 10.0f});
    f("dropIISpeed", r.dropIISpeed, FRange{0.01f, 100.0f});
    f("dropIIAcc", r.dropIIAcc, kMotion);
    f("dropIIDec", r.dropIIDec, kMotion);
}

template <class F> void visit(config_clip_param_base_t& r, F&& f)
{
    f("baseLightIntensity", r.baseLightIntensity, kLight);
    f("baseLiftISpeed", r.baseLiftISpeed, FRange{0.01f, 100.0f});
    f("attachLayerDist", r.attachLayerDist, FRange{0.0f, 10.0f});
    f("attachLightIntensity", r.attachLightIntensity, kLight);
    f("attachLiftISpeed", r.attachLiftISpeed, FRange{0.01f, 100.0f});
    // Three ranges matched to the entry by position: (20, 0.5, 0) becomes (10, 0.5, 0.01).
    f("gradualTimeLayers", r.gradualTimeLayers,
      TripleRange{{0.01f, 10.0f}, {0.01f, 2.0f}, {0.01f, 100.0f}});
}

template <class F> void visit(config_clip_param_dlp_loop_t& r, F&& f)
{
    f("intervalDist", r.intervalDist, FRange{0.0f, 1000.0f});
    f("time", r.time, kTime);
    f("lightIntensity", r.lightIntensity, kLight);
    f("lightOnDelay", r.lightOnDelay, kDelay);
    f("lightOffDelay", r.lightOffDelay, kDelay);
    f("liftIDist", r.liftIDist, FRange{0.0f, 10.0f});
    f("liftISpeed", r.liftISpeed, FRange{0.01f, 100.0f});
    f("liftIAcc", r.liftIAcc, kMotion);
    f("liftIDec", r.liftIDec, kMotion);
    // The loop's second lift is narrower than the dlpExt motion's.
    f("liftIIDist", r.liftIIDist, FRange{0.1f, 10.0f});
    // A speed of 200 stays 200 in the dlpExt motion but becomes 100 here, so the two tables cannot
    // be merged although their keys match.
    f("liftIISpeed", r.liftIISpeed, FRange{0.1f, 100.0f});
    f("liftIIAcc", r.liftIIAcc, kMotion);
    f("liftIIDec", r.liftIIDec, kMotion);
}

// The sections after the root keys, in file order: g(sectionName, record).
template <class G> void visit_sections(slicer_config_t& c, G&& g)
{
    // The name is the part before the dot in a lookup, as in "raft.margin". It is needed because
    // keys repeat: "enable" alone occurs in five sections. Each call passes a different record
    // type, so g has to be generic or overloaded.
    g("fixOpenPoly", c.fixOpenPoly);
    g("dimension", c.dimension);
    g("raft", c.raft);
    g("raftName", c.raftName);
    g("infill", c.infill);
    g("dieHole", c.dieHole);
    g("supportSpace", c.supportSpace);
    g("poly2img", c.poly2img);
    // The settings of all print modes are visited whatever c.printMode says, so those of an
    // inactive mode are handled like the rest.
    g("dlpBaseParam", c.dlpBaseParam);
    g("dlpExtParamBase", c.dlpExtParamBase);
    g("dlpExtParamMotion", c.dlpExtParamMotion);
    g("clipParamBase", c.clipParamBase);
    g("clipParamDlpLoop", c.clipParamDlpLoop);
}

} // namespace qvslicer::fields
