/*
 * Changes the width of the holes in dental-die volumes by editing the part outlines of the layers
 * in place. For each such volume it finds one seed point per hole, follows the hole outlines up
 * through all layers, turns each hole's mean area into an offset and then adds or removes a band
 * of material along the outlines. Two passes over the layers are needed, because the mean area is
 * known only once every layer has been followed.
 */
#include "qvslicer/DieHole.h"

#include <cstdlib>

#include "DieOutline.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"

namespace qvslicer {

namespace {

void report(float value)
{
    ProgressMgr::update(CRAFT_DIE_HOLE, "dieHole", value);
}

} // namespace

DieHole::DieHole(const opt_data_t& opt)
    : m_fun(opt.dieHoleParams)
{
}

void DieHole::doCraft(slice_data_t& data)
{
    // A table with fewer than two entries can't be interpolated, so the stage then leaves the data
    // untouched.
    if (data.layers.empty() || !m_fun.is_valid())
        return;
    init_vals(data.config);
    const std::vector<volume_data_t>& volumes = data.layers[0].volumes;
    const size_t count = volumes.size();
    for (size_t v = 0; v < count; ++v) {
        // Volume types are read from the first layer only; the same index is then used in every
        // layer.
        if (data.layers[0].volumes[v].type != VOLUME_TYPE_DENTAL_DIE)
            continue;
        process_volume(data, static_cast<int>(v), static_cast<float>(v) / static_cast<float>(count),
                       1.0f / static_cast<float>(count));
    }
}

void DieHole::init_vals(const slicer_config_t& config)
{
    m_precision = static_cast<int32_t>(config.precision * 1000.0f);
    m_point.init_vals(config);
    m_outline.init_vals(config);
}

void DieHole::process_volume(slice_data_t& data, int volume, float start, float span)
{
    const size_t n = data.layers.size();
    const die_hole_points_t points = m_point.get_hole_points(data, volume);
    report(start + 0.05f * span);

    std::vector<DieHoleLData> entries(n + 1); // entry 0 stands below the first layer
    for (size_t i = 0; i < n; ++i) {
        // Layer i reads entry i and fills entry i + 1, so the layers must run upwards. The empty
        // entry 0 gives the first layer a predecessor without a special case.
        m_outline.get_layer_data(data.layers[i], volume, points, entries[i], entries[i + 1]);
        // Seed points take 5% of the volume's share, outlines 25% and offsetting 70%. After 4 of
        // 10 layers this reports 0.05 + 0.25 * 0.4 = 0.15 of the span.
        report(start + (0.05f + 0.25f * static_cast<float>(i + 1) / static_cast<float>(n)) * span);
    }

    std::map<int, int> offsets;
    get_offset_dist(entries, points, offsets);

    for (size_t j = 0; j < n; ++j) {
        do_offset(data.layers[j], volume, entries[j + 1], offsets);
        report(start + (0.3f + 0.7f * static_cast<float>(j + 1) / static_cast<float>(n)) * span);
    }
}

void DieHole::get_offset_dist(const std::vector<DieHoleLData>& entries, const die_hole_points_t& points,
                              std::map<int, int>& offsets) const
{
    std::map<int, double> areas;
    m_area.get_die_hole_area(entries, points, areas);
    offsets.clear();
    // Holes without a measured area get no entry here, and do_offset then leaves them as they are.
    for (const auto& [hole, area] : areas)
        offsets[hole] = m_fun.get_ofs_dist(static_cast<float>(area));
}

void DieHole::do_offset(layer_data_t& layer, int volume, const DieHoleLData& holes,
                        const std::map<int, int>& offsets) const
{
    if (volume < 0 || static_cast<size_t>(volume) >= layer.volumes.size())
        return;
    // The bands are the same for every part of the volume.
    ClipperLib::Paths grow;
    ClipperLib::Paths cut;
    auto addBand = [&](int hole, const ClipperLib::Path& path, bool closed) {
        const auto it = offsets.find(hole);
        if (it == offsets.end() || it->second == 0)
            return;
        // The sign picks the list and the magnitude the width: -50 puts a 50 micrometre band into
        // grow, +50 puts one into cut.
        const int o = it->second;
        const ClipperLib::Paths band = Polygon::offsetPathRound(path, std::abs(o), closed, m_precision);
        ClipperLib::Paths& to = o < 0 ? grow : cut;
        to.insert(to.end(), band.begin(), band.end());
    };
    for (const auto& [hole, poly] : holes.completeHoles)
        addBand(hole, poly, true);
    for (const auto& [hole, lines] : holes.incompleteHoles)
        for (const ClipperLib::Path& line : lines)
            addBand(hole, line, false);
    if (grow.empty() && cut.empty())
        return;
    const ClipperLib::Paths cutUnion = cut.empty() ? ClipperLib::Paths() : Polygon::union_(cut);
    for (part_data_t& part : layer.volumes[static_cast<size_t>(volume)].parts) {
        ClipperLib::Paths& outline = die_part_outline(part);
        // Growing comes before cutting, so where bands of neighbouring holes overlap, the removal
        // wins.
        if (!grow.empty())
            outline = Polygon::union_(outline, grow); // material added: the hole narrows
        if (!cut.empty())
            outline = Polygon::difference(outline, cutUnion); // material removed: the hole widens
    }
}

} // namespace qvslicer
