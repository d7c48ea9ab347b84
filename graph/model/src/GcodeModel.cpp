/*
 * Builds the list of layers from parsed commands and answers questions on time, material, bounds
 * and counts. setCommands() goes through initlize(), which takes marked layers as they come or
 * splits a single unmarked one by height, and then sets the bounding box and the consumption
 * figures. m_currentLayer is the number of layers shown from the start of the list;
 * setCurrentLayer() keeps it between 0 and the layer count.
 */
#include "graph/GcodeModel.h"

#include <cassert>
#include <cmath>

#include "graph/GcodeId.h"
#include "graph/SvgModel.h"

namespace graph {

namespace {

// A height change of a file without layer marks is a new layer only when
// it is above 0 and at most this much (mm).
constexpr float kMaxLayerStep = 1.0f;
constexpr float kTolerance = 0.001f;

// One layer of a file without layer marks while it is split by height.
using PathList = std::vector<PathCommand>;

} // namespace

// The kind picks the concrete type for delete; the pointer is then cleared so that the id no
// longer names a freed object.
void releaseGcodeId(GcodeId& id)
{
    if (id.kind == GcodeId::Svg)
        delete getSvgFromGcodeId(id);
    else
        delete getGcodeFromGcodeId(id);
    id.model = nullptr;
}

GcodeModel::GcodeModel(const std::string& path) : m_fileName(path) {}

// The given range fixes the box, centred on the origin in x and y with z from 0: (100, 50, 80)
// gives (-100, -50, 0) to (100, 50, 80). With m_computeBox off, setCommands() leaves it alone.
GcodeModel::GcodeModel(const std::string& path, const qvmesh::Vector3& range)
    : m_fileName(path),
      m_aabb(qvmesh::Vector3(-range.x, -range.y, 0.0f), qvmesh::Vector3(range.x, range.y, range.z)),
      m_computeBox(false)
{
}

GcodeModel::~GcodeModel() = default;

int GcodeModel::setCommands(const std::vector<LayerCommand>& layers, bool calculate, float printTime,
                            float material2, float material1)
{
    try {
        initlize(layers);
        if (m_computeBox)
            calcAABB();
        // material2 comes before material1 in this method's parameters, but GcodeConsume takes
        // them the other way round.
        m_gcodeConsume = calculate ? std::make_unique<GcodeConsume>(layers)
                                   : std::make_unique<GcodeConsume>(printTime, material1, material2);
    } catch (...) {
        // Drops a half-built list, so a failed load leaves no layers behind; the caller still gets
        // the exception.
        clearLayerList();
        m_gcodeConsume.reset();
        throw;
    }
    return 0;
}

void GcodeModel::initlize(const std::vector<LayerCommand>& layers)
{
    if (layers.size() == 1) {
        // A file without layer marks: its commands are split by height.
        if (!layers[0].empty())
            initlize(layers[0][0].commands);
        return;
    }
    for (const LayerCommand& paths : layers) {
        if (paths.empty())
            continue;
        auto layer = std::make_unique<GcodeLayer>();
        layer->setPath(paths);
        m_layers.push_back(std::move(layer));
    }
    m_currentLayer = m_layers.size();
}

// Cuts the commands into runs of equal z. A run becomes a layer when it rises above lastHeight by
// at most kMaxLayerStep; one after a travel lift of 5 mm is dropped and lastHeight stays. A run
// that dips below an existing layer joins that layer instead.
void GcodeModel::initlize(const std::vector<G1Command>& commands)
{
    if (commands.empty()) {
        m_currentLayer = m_layers.size();
        return;
    }
    // Start at the command before the first extrusion.
    size_t s = commands.size() - 1;
    for (size_t i = 0; i < commands.size(); ++i)
        if (std::fabs(commands[i].e) > kTolerance) {
            s = i == 0 ? 0 : i - 1;
            break;
        }

    std::vector<PathList> split;
    size_t g = s;
    float lastHeight = 0;
    bool droppedBelow = false;
    auto run = [&](size_t from, size_t to, float thickness) {
        return PathCommand{thickness, std::vector<G1Command>(commands.begin() + static_cast<std::ptrdiff_t>(from),
                                                             commands.begin() + static_cast<std::ptrdiff_t>(to))};
    };
    for (size_t j = s + 1; j < commands.size(); ++j) {
        if (std::fabs(commands[j].z - commands[g].z) <= kTolerance)
            continue;
        const float zg = commands[g].z;
        if (!droppedBelow || split.empty()) {
            const float dz = zg - lastHeight;
            if (dz > 0 && dz <= kMaxLayerStep) {
                split.push_back({run(g, j, dz)});
                lastHeight = zg;
            }  // else the run is dropped
        } else {
            // Back up after a dip below the last layer: the run joins it.
            PathList& last = split.back();
            // The thickness shrinks by the dip: a last layer of 0.2 at z 0.4 followed by a run at
            // 0.3 gives 0.2 + (0.3 - 0.4) = 0.1, and later heights are measured from 0.3.
            last.push_back(run(g, j, last.back().thickness + (zg - lastHeight)));
            lastHeight = zg;
        }
        g = j;
        droppedBelow = commands[j].z < lastHeight - kTolerance;
    }

    // A second layer thicker or thinner than the third: the first layer was
    // split in two, so its second half joins it.
    if (split.size() > 3 && std::fabs(split[2].back().thickness - split[1].back().thickness) > kTolerance) {
        PathCommand copy = split[1].back();
        // Thicknesses 0.1, 0.1, 0.2, 0.2 show the case: the third differs from the second, so the
        // second run joins the first layer with 0.1 + 0.1 = 0.2.
        copy.thickness += split[0].front().thickness;
        split[0].push_back(std::move(copy));
        split.erase(split.begin() + 1);
    }

    for (const PathList& paths : split) {
        if (paths.empty())
            continue;
        auto layer = std::make_unique<GcodeLayer>();
        layer->setPath(paths);
        m_layers.push_back(std::move(layer));
    }
    // The last run has no later height change to close it, so it is built here with lastHeight as
    // its base. A single command would make no segment.
    if (commands.size() - g >= 2) {
        auto layer = std::make_unique<GcodeLayer>();
        layer->setPath(commands.data() + g, commands.data() + commands.size(), lastHeight);
        m_layers.push_back(std::move(layer));
    }
    // Empty layers at both ends go.
    while (!m_layers.empty() && m_layers.back()->isEmpty())
        m_layers.pop_back();
    size_t leading = 0;
    while (leading < m_layers.size() && m_layers[leading]->isEmpty())
        ++leading;
    m_layers.erase(m_layers.begin(), m_layers.begin() + static_cast<std::ptrdiff_t>(leading));
    m_currentLayer = m_layers.size();
}

void GcodeModel::calcAABB()
{
    m_aabb = qvmesh::AABB::invalid;
    for (const auto& layer : m_layers)
        m_aabb.merge(layer->getAABB());
}

float GcodeModel::getTimeConsume() const
{
    // A debug build stops here when no consumption figures have been set; with NDEBUG the answer
    // is 0.
    assert(m_gcodeConsume && "m_gcodeConsume");
    return m_gcodeConsume ? m_gcodeConsume->getTimeConsume() : 0.0f;
}

float GcodeModel::getExtrusionConsume(ExtruderType type) const
{
    assert(m_gcodeConsume && "m_gcodeConsume");
    return m_gcodeConsume ? m_gcodeConsume->getExtrusionConsume(type) : 0.0f;
}

int GcodeModel::setCurrentLayer(int n)
{
    const auto count = static_cast<long long>(m_layers.size());
    const long long v = n < 0 ? 0 : std::min<long long>(n, count);
    m_currentLayer = static_cast<unsigned long>(v);
    return static_cast<int>(v);
}

// Counts groups, not segments, in the first n layers; -1 means all layers and any other negative n
// gives 0.
int GcodeModel::getPathCount(int n) const
{
    const size_t count = m_layers.size();
    const size_t upto = n == -1 ? count : n < 0 ? 0 : std::min<size_t>(static_cast<size_t>(n), count);
    size_t groups = 0;
    for (size_t i = 0; i < upto; ++i)
        groups += m_layers[i]->modelGroups().size() + m_layers[i]->supportGroups().size();
    return static_cast<int>(groups);
}

void GcodeModel::clearLayerList()
{
    m_layers.clear();
    m_currentLayer = 0;
}

} // namespace graph
