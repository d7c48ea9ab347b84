/*
 * Builds the plate under the sliced models and adds raised text and a rim as extra volumes to the
 * model layers above it. doCraft first has init_vals turn the configuration into micrometres,
 * layer counts and progress shares, then takes the plate's outline and cuts the platform holes out
 * of it. The plate's layers go into data.raftLayers, text and rim into data.layers, text first.
 * The steps share m_footprints, one outline per volume of the first layer, which the text is laid
 * around.
 */
#include "qvslicer/Raft.h"

#include <algorithm>
#include <cmath>

#include "qvslicer/ProgressMgr.h"
#include "qvslicer/RaftHoles.h"
#include "RaftMath.h"
#include "qvslicer/SliceUtils.h"

namespace qvslicer {

using raftmath::mm_to_um;
using raftmath::trunc_i32;

namespace {

const char* const kStageName = "raft";
// Footprint islands below 1 mm² are dropped.
constexpr int kMinOutlineArea = 1000000;
// Rim and text keep this distance from the model parts of their layer.
constexpr int64_t kPartClearance = 250;

const Paths* outline_of(const part_data_t& part)
{
    const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
    return it == part.polygons.end() ? nullptr : &it->second;
}

void append(Paths& to, const Paths& from) { to.insert(to.end(), from.begin(), from.end()); }

} // namespace

Raft::Raft(const opt_data_t& opt) : m_opt(opt) {}

// The first test is negated because NaN >= 0 is false, which sends NaN to 0 together with the
// negative values.
void Raft::report(float fraction) const
{
    // Never a NaN or a value outside [0, 1] on the progress line.
    if (!(fraction >= 0.0f))
        fraction = 0.0f;
    else if (fraction > 1.0f)
        fraction = 1.0f;
    ProgressMgr::update(CRAFT_RAFT, kStageName, fraction);
}

// The part gets an outline entry even when the outline is empty; make_raft relies on that when it
// returns the top layer's outline.
volume_data_t Raft::raft_volume(Paths outline)
{
    volume_data_t volume;
    volume.type = VOLUME_TYPE_RAFT;
    part_data_t part;
    part.flags = PART_FLAG_NONE;
    part.polygons[PART_POLYGON_OUTLINE] = std::move(outline);
    volume.parts.push_back(std::move(part));
    return volume;
}

void Raft::doCraft(slice_data_t& data)
{
    if (!data.config.raft.enable || data.layers.empty())
        return;
    init_vals(data.config);
    Paths outline = m_squareOutline ? gen_raft_bound(data) : gen_raft_outline(data);
    if (outline.empty())
        return;
    RaftHoles::make_holes(outline, data.layers.front(), m_opt.platHoles);
    Paths outer, holes;
    // With a bevel the outer contours grow from layer to layer while the holes must keep their
    // size, so the two are separated once the platform holes are in.
    if (m_bevelEdge)
        Polygon::splitOuterInner(outline, outer, holes);
    const Paths top = make_raft(data, outline, outer, holes);
    make_raft_name(data, top);
    if (m_bevelEdge)
        make_raft_edge(data, outer);
}

void Raft::init_vals(const slicer_config_t& c)
{
    const float lh = c.layerHeight;
    m_layerHeight = mm_to_um(lh);
    m_tolerance = mm_to_um(c.precision);
    m_margin = mm_to_um(c.raft.margin);
    m_raftLayerCount = trunc_i32(std::ceil(c.raft.thickness / lh));
    m_squareOutline = c.raft.squareOutline;
    m_outlineLayerStep = trunc_i32(std::max(1.0f, std::floor(c.raft.outlineZPrecision / lh)));
    m_bevelEdge = c.raft.bevelEdge;
    m_namesWanted = c.raftName.enable;
    m_edgeAngle = c.raft.edgeAngle;
    // The edge height counts from the bottom of the plate, so the plate's own layers come off: 1.1
    // mm at 0.2 mm is 6 layers, and a plate of 3 leaves 3 for the rim. A rim no higher than the
    // plate gives 0.
    m_edgeLayerCount = std::max(0, trunc_i32(std::ceil(c.raft.edgeHeight / lh)) - m_raftLayerCount);
    // The thickness is measured across the sloping wall, the width along the layer: 1 mm at 30
    // degrees is 1 / 0.5, about 2000 micrometres.
    m_edgeWidth = trunc_i32(c.raft.edgeThickness
                            / std::sin(static_cast<float>(m_edgeAngle) * raftmath::kPiF / 180.0f)
                            * 1000.0f);
    // raftName values have no range: saturate instead of overflowing.
    m_nameLayerCount = std::max(0, trunc_i32(std::ceil(c.raftName.thickness / lh)));
    m_platform = c.poly2img;
    m_name.init_vals(c);
    // A second run must not read the footprints of an earlier slice.
    m_footprints.clear();
    init_time_ratio(c);
}

// Splits the stage's progress by fixed weights. A square plate with names and a bevel has 1 + 1 +
// 50 + 15 = 67, so the text takes 50/67. The outline and raft weights are above 0, so the sum can
// be divided by.
void Raft::init_time_ratio(const slicer_config_t& c)
{
    bool anyName = false;
    m_outlineTotal = 0;
    for (const opt_model_t& model : m_opt.models) {
        if (model.nameFile)
            anyName = true;
        if (model.type == OBJ_TYPE_MAKE_HOLE)
            continue;
        // Counts the expected gen_volume_outline walks: for a free outline the models that are not
        // make-hole ones, for a square plate just those that get a name.
        if (!c.raft.squareOutline || (c.raftName.enable && model.nameFile))
            ++m_outlineTotal;
    }
    m_outlineCounter = 0;
    const bool square = c.raft.squareOutline;
    const float outline = square ? 1.0f : 40.0f;
    const float raft = square ? 1.0f : 10.0f;
    const float name = (c.raftName.enable && anyName) ? (square ? 50.0f : 10.0f) : 0.0f;
    const float edge = c.raft.bevelEdge ? 15.0f : 0.0f;
    const float sum = outline + raft + name + edge;
    m_outlineFraction = outline / sum;
    m_raftFraction = raft / sum;
    m_nameFraction = name / sum;
    m_edgeFraction = edge / sum;
}

// Looks at the first layer alone, so overhangs higher up do not widen the rectangle. Parts from -5
// to 5 mm with a 2 mm margin give -7 to 7 mm before the platform cuts it.
Paths Raft::gen_raft_bound(const slice_data_t& data)
{
    AABB2i box;
    for (const volume_data_t& volume : data.layers.front().volumes) {
        if (volume.type == VOLUME_TYPE_MAKE_HOLE)
            continue;
        for (const part_data_t& part : volume.parts)
            if (const Paths* outline = outline_of(part))
                box.expand(Polygon::aabb(*outline));
    }
    if (box.isEmpty())
        return {};
    Paths rect{{IntPoint(box.minX, box.minY), IntPoint(box.maxX, box.minY),
                IntPoint(box.maxX, box.maxY), IntPoint(box.minX, box.maxY)}};
    if (m_margin != 0)
        rect = Polygon::offset(rect, m_margin, JOIN_TYPE_MITER);
    SliceUtils::cut_outPlatform_poly(rect, m_platform);
    return rect;
}

Paths Raft::gen_raft_outline(const slice_data_t& data)
{
    const layer_data_t& first = data.layers.front();
    m_footprints.resize(first.volumes.size());
    Paths outline;
    for (size_t i = 0; i < first.volumes.size(); ++i) {
        if (first.volumes[i].type == VOLUME_TYPE_MAKE_HOLE)
            continue;
        // Kept without the margin, because RaftName measures its own offset from the model's
        // footprint.
        m_footprints[i] = gen_volume_outline(data, static_cast<int>(i), 0.0f, m_outlineFraction);
        outline = Polygon::union_(outline, m_footprints[i]);
        Polygon::optimizePolygons(outline, m_tolerance);
    }
    if (m_margin != 0) {
        outline = Polygon::offset(outline, m_margin, JOIN_TYPE_ROUND);
        Polygon::optimizePolygons(outline, m_tolerance);
    }
    Polygon::removeTinyPolygon(outline, kMinOutlineArea);
    SliceUtils::cut_outPlatform_poly(outline, m_platform);
    return outline;
}

// Unites the volume's outlines over layers 0, step, 2 * step and so on: 10 layers with a step of 4
// use 0, 4 and 8. Simplifying after each union holds down the number of points the next one has to
// handle.
Paths Raft::gen_volume_outline(const slice_data_t& data, int volume, float progressStart,
                               float progressSpan)
{
    Paths footprint;
    const size_t layerCount = data.layers.size();
    const size_t step = static_cast<size_t>(std::max(1, m_outlineLayerStep));
    for (size_t b = 0; b < layerCount; b += step) {
        const layer_data_t& layer = data.layers[b];
        Paths outlines;
        if (volume >= 0 && static_cast<size_t>(volume) < layer.volumes.size())
            for (const part_data_t& part : layer.volumes[static_cast<size_t>(volume)].parts)
                if (const Paths* o = outline_of(part))
                    append(outlines, *o);
        footprint = Polygon::union_(footprint, outlines);
        Polygon::optimizePolygons(footprint, m_tolerance);
        // The total can be 0 when the command line and the layers disagree.
        const float done = m_outlineTotal > 0
            ? (static_cast<float>(m_outlineCounter)
               + static_cast<float>(b + 1) / static_cast<float>(layerCount))
                  / static_cast<float>(m_outlineTotal)
            : 1.0f;
        report(progressStart + progressSpan * std::min(done, 1.0f));
    }
    // The next walk's progress starts where this one's share ends: with a total of 2, the second
    // covers the half above 0.5.
    ++m_outlineCounter;
    return footprint;
}

Paths Raft::make_raft(slice_data_t& data, const Paths& outline, const Paths& outer,
                      const Paths& holes)
{
    // How far the plate's edge moves out per layer. 200 micrometres at 30 degrees is 200 / 0.577,
    // cut to 346, so three layers are offset by 0, 346 and 692.
    const double bevelStep = std::trunc(
        static_cast<double>(m_layerHeight)
        / std::tan(static_cast<double>(m_edgeAngle) * raftmath::kPiD / 180.0));
    for (int32_t i = 0; i < m_raftLayerCount; ++i) {
        Paths layerOutline;
        if (m_bevelEdge) {
            layerOutline = Polygon::offset(outer, trunc_i32(i * bevelStep), JOIN_TYPE_MITER);
            // Taken off after the offset, so the holes do not change with the bevel.
            if (!holes.empty())
                layerOutline = Polygon::difference(layerOutline, holes);
            SliceUtils::cut_outPlatform_poly(layerOutline, m_platform);
        } else {
            layerOutline = outline;
        }
        layer_data_t layer;
        layer.thickness = m_layerHeight;
        layer.volumes.push_back(raft_volume(std::move(layerOutline)));
        data.raftLayers.push_back(std::move(layer));
        report(m_outlineFraction + m_raftFraction * static_cast<float>(i + 1)
                                       / static_cast<float>(m_raftLayerCount));
    }
    if (data.raftLayers.empty())
        return {};
    return *outline_of(data.raftLayers.back().volumes.front().parts.front());
}

// Carries the plate's slope on upwards: after 3 plate layers with a step of 346 the first rim
// layer is offset by 3 * 346 = 1038. The band lies between that outline and the same outline moved
// in by the edge width.
Paths Raft::gen_edge_outline(const Paths& outer, int layer) const
{
    const float a = static_cast<float>(m_edgeAngle) * raftmath::kPiF / 180.0f;
    const int32_t step = trunc_i32(static_cast<float>(m_layerHeight) / std::tan(a));
    const Paths wide = Polygon::offset(outer, trunc_i32(static_cast<double>(step) * (layer + m_raftLayerCount)),
                                       JOIN_TYPE_MITER);
    const Paths inner = Polygon::offset(wide, -m_edgeWidth, JOIN_TYPE_ROUND);
    Paths band = Polygon::difference(wide, inner);
    Polygon::optimizePolygons(band, m_tolerance);
    return band;
}

void Raft::make_raft_edge(slice_data_t& data, const Paths& outer)
{
    // The rim is stored in the model layers and ends with them: 60 wanted layers over 40 model
    // layers give 40.
    const size_t n = std::min(static_cast<size_t>(std::max(0, m_edgeLayerCount)), data.layers.size());
    const float base = m_outlineFraction + m_raftFraction + m_nameFraction;
    for (size_t c = 0; c < n; ++c) {
        Paths rim = gen_edge_outline(outer, static_cast<int>(c));
        SliceUtils::cut_outPlatform_poly(rim, m_platform);
        rim = SliceUtils::diff_layer(rim, data.layers[c], kPartClearance);
        if (rim.empty())
            return; // nothing of the rim above this layer either
        data.layers[c].volumes.push_back(raft_volume(std::move(rim)));
        report(base + m_edgeFraction * static_cast<float>(c + 1) / static_cast<float>(n));
    }
}

Paths Raft::gen_name_outline(const slice_data_t& data, const Paths& topOutline)
{
    const layer_data_t& first = data.layers.front();
    m_footprints.resize(first.volumes.size());
    Paths text;
    for (size_t i = 0; i < first.volumes.size(); ++i) {
        const NameData& glyphs = first.volumes[i].name;
        if (glyphs.isEmpty())
            continue;
        // For a free outline gen_raft_outline has already filled the footprints. A square plate
        // needed just a box, so they are computed here, for the named volumes.
        if (m_squareOutline)
            m_footprints[i] = gen_volume_outline(data, static_cast<int>(i),
                                                 m_outlineFraction + m_raftFraction,
                                                 0.8f * m_nameFraction);
        append(text, m_name.gen_name_polys(m_footprints[i], topOutline, glyphs));
    }
    return text;
}

void Raft::make_raft_name(slice_data_t& data, const Paths& topOutline)
{
    if (!m_namesWanted)
        return;
    const Paths text = gen_name_outline(data, topOutline);
    if (text.empty())
        return;
    std::vector<Paths> groups = Polygon::split(text);
    const size_t n = std::min(data.layers.size(), static_cast<size_t>(std::max(0, m_nameLayerCount)));
    // The first 0.8 of the text's progress share is set aside for the footprints; the layers below
    // fill the remaining 0.2.
    const float base = m_outlineFraction + m_raftFraction + 0.8f * m_nameFraction;
    for (size_t i = 0; i < n; ++i) {
        Paths collected;
        // Each group keeps what is left of it: text cut away in a lower layer
        // never comes back higher up.
        for (Paths& group : groups) {
            group = SliceUtils::diff_layer(group, data.layers[i], kPartClearance);
            append(collected, group);
        }
        if (!collected.empty())
            data.layers[i].volumes.push_back(raft_volume(std::move(collected)));
        report(base + static_cast<float>(i + 1) * 0.2f * m_nameFraction / static_cast<float>(n));
    }
}

} // namespace qvslicer
