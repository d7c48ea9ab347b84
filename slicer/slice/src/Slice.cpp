#include "qvslicer/Slice.h"

#include <algorithm>
#include <utility>

#include "qvslicer/LinkOpenPoly.h"
#include "qvslicer/NameLoader.h"
#include "qvslicer/OptData.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SliceUtils.h"
#include "qvslicer/SlicerConfig.h"
#include "taskpool/TaskPool.h"

namespace qvslicer {

namespace {

constexpr int32_t kFreeSlot = 2147483647;

// Fewer faces than this per chunk are not worth another thread.
constexpr size_t kMinFacesPerChunk = 4096;

// d * dt / dz truncated toward zero; dt and dz are below 2^32. Products that
// could overflow 64 bits (coordinates near the ends of the 32-bit range) are
// formed in 128 bits, which gives the same quotient.
inline int64_t scaled(int64_t d, int64_t dt, int64_t dz)
{
    const uint64_t ad = static_cast<uint64_t>(d < 0 ? -d : d);
    if ((ad | static_cast<uint64_t>(dt)) < (uint64_t(1) << 31))
        return d * dt / dz;
    return static_cast<int64_t>(static_cast<__int128>(d) * dt / dz);
}

// The start of the first segment, then the end of every segment, without
// repeating a point.
ClipperLib::Path chainPoints(const int32_t* begin, const int32_t* end, const Slice::segments_t& segs)
{
    ClipperLib::Path path;
    if (begin == end)
        return path;
    path.reserve(static_cast<size_t>(end - begin) + 1);
    const Slice::segment_t& first = segs[*begin];
    path.emplace_back(first.startX, first.startY);
    for (const int32_t* index = begin; index != end; ++index) {
        const ClipperLib::IntPoint p(segs[*index].endX, segs[*index].endY);
        if (!(p == path.back()))
            path.push_back(p);
    }
    return path;
}

} // namespace

Slice::Slice(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& heights)
    : m_thicknesses(thicknesses)
    , m_heights(heights)
{
}

unsigned Slice::threadCount() const
{
    return static_cast<unsigned>(taskpool::threadCount(static_cast<int>(m_threads)));
}

void Slice::doCraft(const std::vector<TriMesh>& meshes, const std::vector<opt_model_t>& models,
                    slice_data_t& data)
{
    if (m_thicknesses.empty())
        return;
    initVals(data.config);
    processVolumes(meshes, models, data);
}

void Slice::initVals(const slicer_config_t& config)
{
    // Single-precision products, truncated: the configured millimetres as
    // the engine has always turned them into micrometres.
    m_precision = static_cast<int32_t>(config.precision * 1000.0f);
    m_fixOpenPoly = config.fixOpenPoly.enable;
    m_maxGap = static_cast<int32_t>(1000.0f * config.fixOpenPoly.maxGapDist);
    m_maxGapRatio = config.fixOpenPoly.maxGapRatio;
    m_genParts.initVals(config);
}

void Slice::processVolumes(const std::vector<TriMesh>& meshes, const std::vector<opt_model_t>& models,
                           slice_data_t& data)
{
    size_t totalFaces = 0;
    for (const TriMesh& mesh : meshes)
        totalFaces += mesh.m_faces.size();
    m_meshWeights.assign(meshes.size(), 0.0);
    if (totalFaces > 0) {
        for (size_t i = 0; i < meshes.size(); ++i)
            m_meshWeights[i] = static_cast<double>(meshes[i].m_faces.size()) / static_cast<double>(totalFaces);
    }
    m_progress = 0;
    // One pool for the whole stage; the batches below run on it.
    taskpool::TaskPool pool(static_cast<int>(threadCount()));
    taskpool::TaskPool::Scope scope(pool);

    const int32_t n = static_cast<int32_t>(m_heights.size());
    const int32_t d = n < 400 ? n / 4 + 1 : 100;
    m_segments.assign(static_cast<size_t>(d), {});
    m_faceMaps.assign(static_cast<size_t>(d), {});
    data.layers.resize(static_cast<size_t>(n));

    for (size_t m = 0; m < meshes.size() && m < models.size(); ++m)
        for (int32_t e = 0; e < n; e += d)
            processVolume(meshes[m], models[m], e, std::min(n, e + d), m_meshWeights[m], data);
}

void Slice::processVolume(const TriMesh& mesh, const opt_model_t& model, int32_t first, int32_t end,
                          double weight, slice_data_t& data)
{
    const int32_t n = static_cast<int32_t>(m_heights.size());
    const int32_t slots = end - first;
    const size_t faceCount = mesh.m_faces.size();
    m_chunkCount = 0;

    if (faceCount > 0) {
        // Cut: contiguous face chunks, each into its own slot lists.
        const unsigned threads = threadCount();
        size_t chunks = std::min<size_t>(threads, (faceCount + kMinFacesPerChunk - 1) / kMinFacesPerChunk);
        chunks = std::max<size_t>(chunks, 1);
        if (m_chunkSegments.size() < chunks)
            m_chunkSegments.resize(chunks);
        for (size_t c = 0; c < chunks; ++c)
            m_chunkSegments[c].resize(static_cast<size_t>(slots));
        taskpool::TaskPool::current().run(chunks, [&](size_t c) {
            const size_t f0 = faceCount * c / chunks;
            const size_t f1 = faceCount * (c + 1) / chunks;
            for (size_t f = f0; f < f1; ++f)
                instrectFace(mesh.m_vertices, mesh.m_faces, static_cast<int32_t>(f), first, end, m_chunkSegments[c]);
        });
        m_chunkCount = chunks;

        // The progress of the face walk, face by face as a single thread
        // reports it. The step is in floating point: (end - first) / n in
        // integers would be 0 unless the whole run is one batch.
        const double step = (static_cast<double>(slots) / static_cast<double>(n))
            * (0.7 * weight / static_cast<double>(faceCount));
        for (size_t f = 0; f < faceCount; ++f) {
            m_progress += step;
            ProgressMgr::update(CRAFT_SLICE, "slice", static_cast<float>(m_progress));
        }
    }

    // New volumes on this thread; the layers are then filled in parallel.
    const volume_type_t volumeType = SliceUtils::partType2VolumeType(model.type);
    for (int32_t l = first; l < end; ++l) {
        layer_data_t& layer = data.layers[l];
        layer.thickness = m_thicknesses[l];
        layer.volumes.emplace_back();
        volume_data_t& volume = layer.volumes.back();
        volume.type = volumeType;
        if (l == 0 && model.nameFile)
            volume.name = NameLoader::load(model.nameFile);
    }
    taskpool::TaskPool::current().run(static_cast<size_t>(slots), [&](size_t m) {
        const int32_t l = first + static_cast<int32_t>(m);
        volume_data_t& volume = data.layers[l].volumes.back();
        // The slot's segments in face order: the chunks' lists one after
        // the other, as one thread walking all faces would have found them.
        segments_t& slot = m_segments[m];
        slot.clear();
        for (size_t c = 0; c < m_chunkCount; ++c) {
            segments_t& part = m_chunkSegments[c][m];
            slot.insert(slot.end(), part.begin(), part.end());
            segments_t().swap(part);
        }
        m_faceMaps[m].build(slot);
        const ClipperLib::Paths polygons = generatePolygons(mesh.m_faces, slot, m_faceMaps[m]);
        m_genParts.genParts(polygons, volume);
        segments_t().swap(m_segments[m]);
        m_faceMaps[m].clear();
    });
    for (int32_t l = first; l < end; ++l) {
        m_progress += weight * 0.3 / static_cast<double>(n);
        ProgressMgr::update(CRAFT_SLICE, "slice", static_cast<float>(m_progress));
    }
}

void Slice::instrectFace(const std::vector<Point3i32>& vertices, const std::vector<tri_face_t>& faces,
                         int32_t f, int32_t first, int32_t end, std::vector<segments_t>& slots) const
{
    const tri_face_t& face = faces[f];
    const Point3i32& p0 = vertices[face.vertex[0]];
    const Point3i32& p1 = vertices[face.vertex[1]];
    const Point3i32& p2 = vertices[face.vertex[2]];
    const int32_t zMin = std::min({p0.z, p1.z, p2.z});
    const int32_t zMax = std::max({p0.z, p1.z, p2.z});
    // Most faces lie wholly outside a batch: no search for them.
    if (zMax < m_heights[first] || zMin > m_heights[end - 1])
        return;
    const int32_t lo = static_cast<int32_t>(std::lower_bound(m_heights.begin(), m_heights.end(), zMin) - m_heights.begin());
    const int32_t hi = static_cast<int32_t>(std::upper_bound(m_heights.begin(), m_heights.end(), zMax) - m_heights.begin());
    const int32_t from = std::max(lo, first);
    const int32_t to = std::min(hi, end);
    for (int32_t i = from; i < to; ++i) {
        const int32_t t = m_heights[i];
        const bool a0 = p0.z >= t;
        const bool a1 = p1.z >= t;
        const bool a2 = p2.z >= t;
        if (a0 == a1 && a1 == a2)
            continue; // all on one side
        segment_t seg;
        seg.face = f;
        // The lone vertex and the order of the other two, so that the solid
        // lies to the left of the segment seen from above.
        if (a1 == a2) {
            if (a0)
                instrectZ(p0, p1, p2, t, seg);
            else
                instrectZ(p0, p2, p1, t, seg);
        } else if (a0 == a2) {
            if (a1)
                instrectZ(p1, p2, p0, t, seg);
            else
                instrectZ(p1, p0, p2, t, seg);
        } else {
            if (a2)
                instrectZ(p2, p0, p1, t, seg);
            else
                instrectZ(p2, p1, p0, t, seg);
        }
        slots[i - first].push_back(seg);
    }
}

void Slice::instrectZ(const Point3i32& a, const Point3i32& b, const Point3i32& c, int32_t t, segment_t& seg)
{
    // Every edge is interpolated from its lower end, in 64 bits with
    // truncating division, so the two faces of an edge get the same point.
    auto lerp = [t](const Point3i32& lower, const Point3i32& upper, int32_t& x, int32_t& y) {
        const int64_t dz = static_cast<int64_t>(upper.z) - lower.z;
        const int64_t dt = static_cast<int64_t>(t) - lower.z;
        const int64_t dx = static_cast<int64_t>(upper.x) - lower.x;
        const int64_t dy = static_cast<int64_t>(upper.y) - lower.y;
        x = static_cast<int32_t>(lower.x + scaled(dx, dt, dz));
        y = static_cast<int32_t>(lower.y + scaled(dy, dt, dz));
    };
    if (a.z < b.z) {
        lerp(a, b, seg.startX, seg.startY);
        lerp(a, c, seg.endX, seg.endY);
    } else {
        lerp(b, a, seg.startX, seg.startY);
        lerp(c, a, seg.endX, seg.endY);
    }
}

ClipperLib::Paths Slice::generatePolygons(const std::vector<tri_face_t>& faces, const segments_t& segs,
                                          const face_map_t& map) const
{
    ClipperLib::Paths polygons;
    chains_t openChains;
    std::vector<char> visited(segs.size(), 0);
    std::vector<int32_t> chain;
    for (int32_t s = 0; s < static_cast<int32_t>(segs.size()); ++s) {
        if (visited[s])
            continue;
        chain.clear();
        chain.push_back(s);
        visited[s] = 1;
        int32_t current = s;
        bool more = true;
        while (more) {
            more = false;
            const tri_face_t& face = faces[segs[current].face];
            for (int k = 0; k < 3; ++k) {
                const int32_t g = face.adjacent[k];
                if (g == kFreeSlot)
                    continue;
                const int32_t next = map.find(g);
                if (next < 0)
                    continue;
                if (segs[next].startX != segs[current].endX || segs[next].startY != segs[current].endY)
                    continue;
                if (!visited[next]) {
                    chain.push_back(next);
                    visited[next] = 1;
                    current = next;
                    more = true;
                    break;
                }
                if (next == chain.front() && makePolygon(chain, segs, polygons)) {
                    chain.clear();
                    break;
                }
            }
        }
        if (!chain.empty()) {
            openChains.segments.insert(openChains.segments.end(), chain.begin(), chain.end());
            openChains.ends.push_back(openChains.segments.size());
        }
    }
    linkOpenPaths(segs, openChains, polygons);
    Polygon::removeInvalidElem(polygons, 3);
    return polygons;
}

bool Slice::makePolygon(const std::vector<int32_t>& chain, const segments_t& segs,
                        ClipperLib::Paths& polygons) const
{
    ClipperLib::Path path = chainPoints(chain.data(), chain.data() + chain.size(), segs);
    if (path.size() < 3)
        return false;
    Polygon::optimizePolygon(path, m_precision);
    polygons.push_back(std::move(path));
    return true;
}

void Slice::linkOpenPaths(const segments_t& segs, const chains_t& chains, ClipperLib::Paths& polygons) const
{
    if (!m_fixOpenPoly || chains.empty())
        return;
    ClipperLib::Paths paths;
    paths.reserve(chains.ends.size());
    size_t from = 0;
    for (size_t to : chains.ends) {
        ClipperLib::Path path = chainPoints(chains.segments.data() + from, chains.segments.data() + to, segs);
        from = to;
        if (path.size() >= 2)
            paths.push_back(std::move(path));
    }
    LinkOpenPoly linker;
    // First only ends that coincide, then the configured gap. The linker
    // takes the paths over and hands back the ones left open.
    ClipperLib::Paths closed = linker.link_open_polys(std::move(paths), paths, 0.0f, 0.0f);
    Polygon::optimizePolygons(closed, m_precision);
    polygons.insert(polygons.end(), std::make_move_iterator(closed.begin()), std::make_move_iterator(closed.end()));
    if (m_maxGap > 0 && m_maxGapRatio > 0 && !paths.empty()) {
        closed = linker.link_open_polys(std::move(paths), paths, static_cast<float>(m_maxGap), m_maxGapRatio);
        Polygon::optimizePolygons(closed, m_precision);
        polygons.insert(polygons.end(), std::make_move_iterator(closed.begin()), std::make_move_iterator(closed.end()));
    }
}

} // namespace qvslicer
