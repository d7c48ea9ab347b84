/*
 * Hollows each eligible volume in two passes over the layers. The first pass stores an inner shell
 * for the parts of every layer; the second subtracts from each outline the region computed by the
 * hexagon helper. The passes must not be merged, because cutting one layer reads the shells of the
 * layers around it. Within a pass the layers run as separate pool tasks, each writing only to its
 * own parts.
 */
#include "qvslicer/Infill.h"

#include <algorithm>

#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceUtils.h"
#include "taskpool/TaskPool.h"

namespace qvslicer {

namespace {

bool isHollowed(volume_type_t t) { return t == VOLUME_TYPE_GENERAL || t == VOLUME_TYPE_DENTAL_DIE; }

} // namespace

void Infill::init_vals(const slicer_config_t& config)
{
    const config_infill_t& c = config.infill;
    m_hollowTouchPlat = c.hollowTouchPlat;
    m_topSolidCnt = c.topSolidCnt;
    m_bottomSolidCnt = c.bottomSolidCnt;
    m_shellThickness = static_cast<int>(c.shellThickness * 1000.0f);
    m_tolerance = static_cast<int>(1000.0f * config.precision);
    const int64_t wall = static_cast<int64_t>(c.infillThickness * 1000.0f);
    // The square is taken in 64 bits before the cap, so a thick wall cannot overflow int. A 0.2 mm
    // wall gives 40000, while 0.4 mm gives 160000 and is capped at 100000.
    m_minArea = static_cast<int>(std::min<int64_t>(wall * wall, 100000));
    // Number of layers per zPrecision, rounded down but at least 1: 0.25 over a layer height of
    // 0.1 gives 2.
    const int step = static_cast<int>(std::max(1.0f, c.zPrecision / config.layerHeight));
    m_hexa.init_vals(m_hollowTouchPlat, m_topSolidCnt, m_bottomSolidCnt, static_cast<int>(wall), c.density, step,
                     m_tolerance, m_minArea);
    m_hexa.set_platform(Polygon::aabb(SliceUtils::get_platform_polys(config.poly2img)));
}

void Infill::doCraft(slice_data_t& data)
{
    const config_infill_t& c = data.config.infill;
    if (!c.enable || c.density > 0.995f || data.layers.empty()) return;
    init_vals(data.config);

    const auto& first = data.layers.front().volumes;
    int m = 0;
    for (const volume_data_t& v : first) m += isHollowed(v.type) ? 1 : 0;
    const int layers = static_cast<int>(data.layers.size());
    // Layers from s up to but not including t are cut; the rest keep their full outlines. With 100
    // layers, 4 bottom and 5 top solid layers, that is 4 to 94, or 0 to 94 when the hollow may
    // touch the platform.
    const int s = m_hollowTouchPlat ? 0 : m_bottomSolidCnt;
    const int t = layers - m_topSolidCnt;
    int w = 0;
    for (size_t v = 0; v < first.size(); ++v) {
        if (!isHollowed(first[v].type)) continue;
        // Each hollowed volume gets an equal share of the progress, 30% of it for shells and 70%
        // for cutting. With two volumes the second starts at 0.5 and begins cutting at 0.65.
        const float base = static_cast<float>(w) / m;
        gen_innner_shell(data, static_cast<int>(v), base, base + 0.3f / m);
        // Taken after the shells exist, since it is computed from them. One anchor serves all
        // layers, so the holes line up from layer to layer.
        const IntPoint anchor = SliceUtils::get_volume_center(data, v, PART_POLYGON_INNER_SHELL);
        // The outlines written below are not read by other layers' hollowing
        // (it reads inner shells only); create missing entries first so the
        // layers can be cut on several threads.
        for (int j = s; j < t; ++j) {
            if (v >= data.layers[j].volumes.size()) continue;
            for (part_data_t& part : data.layers[j].volumes[v].parts) part.polygons[PART_POLYGON_OUTLINE];
        }
        taskpool::TaskPool().runOrdered(
            size_t(std::max(0, t - s)),
            [&](size_t offset) {
                const int j = s + static_cast<int>(offset);
                if (v >= data.layers[j].volumes.size()) return;
                auto& parts = data.layers[j].volumes[v].parts;
                for (size_t k = 0; k < parts.size(); ++k) {
                    const Paths hollow =
                        m_hexa.gen_heax_hollow(data, anchor, static_cast<int>(v), j, static_cast<int>(k));
                    // The entry is sure to exist, because the loop above created it under the same
                    // volume check.
                    Paths& outline = parts[k].polygons.find(PART_POLYGON_OUTLINE)->second;
                    outline = Polygon::difference(outline, hollow);
                }
            },
            [&](size_t offset) {
                ProgressMgr::update(CRAFT_INFILL, "infill",
                                    (static_cast<float>(offset) * 0.7f / static_cast<float>(t - s) + 0.3f) / m + base);
            });
        ++w;
    }
}

void Infill::gen_innner_shell(slice_data_t& data, int volume, float progressStart, float progressEnd)
{
    const int layers = static_cast<int>(data.layers.size());
    taskpool::TaskPool().runOrdered(
        size_t(std::max(0, layers)),
        [&](size_t layer) {
            const int i = static_cast<int>(layer);
            if (static_cast<size_t>(volume) >= data.layers[i].volumes.size()) return;
            for (part_data_t& part : data.layers[i].volumes[volume].parts) {
                const auto it = part.polygons.find(PART_POLYGON_OUTLINE);
                if (it == part.polygons.end()) continue;
                Paths inner = Polygon::offset(it->second, -m_shellThickness, JOIN_TYPE_ROUND);
                // A part too small or thin to leave this much area gets no shell. It is then not
                // hollowed itself, and it counts as solid when neighbouring layers are tested.
                if (Polygon::area(inner) < static_cast<double>(m_minArea)) continue;
                Polygon::optimizePolygons(inner, m_tolerance);
                part.polygons.emplace(PART_POLYGON_INNER_SHELL, std::move(inner)); // an existing shell stays
            }
        },
        [&](size_t i) {
            ProgressMgr::update(CRAFT_INFILL, "infill",
                                progressStart + static_cast<float>(i + 1) * (progressEnd - progressStart) / layers);
        });
}

} // namespace qvslicer
