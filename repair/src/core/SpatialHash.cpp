#include "core/SpatialHash.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace qvrepair {

namespace {

constexpr double kMaxCellsPerAxis = 1 << 20;

float toCellCount(double v)
{
    // Bounded before the conversion so that no float-to-int overflow happens.
    if (!(v >= 1.0))
        return 1.0f;
    return float(int64_t(std::min(v, kMaxCellsPerAxis)));
}

} // namespace

SpatialHash::SpatialHash() : m_cells(193) { m_cells.max_load_factor(1.0f); }

void SpatialHash::BestDim(int64_t elems, const Vector3& size, Vector3& cellCounts)
{
    assert(elems > 0);
    assert(size[0] >= 0.0);
    assert(size[1] >= 0.0);
    assert(size[2] >= 0.0);
    const double c = double(std::max<int64_t>(elems, 1));
    const double eps = double(size.length()) * 0.0001;
    cellCounts = Vector3(1, 1, 1);
    bool flat[3];
    int nonFlat = 0;
    for (int k = 0; k < 3; ++k) {
        flat[k] = !(double(size[k]) > eps);
        nonFlat += flat[k] ? 0 : 1;
    }
    if (nonFlat == 3) {
        const double k = std::pow(c / (double(size.x) * double(size.y) * double(size.z)), 0.3333333333333333);
        for (int a = 0; a < 3; ++a)
            cellCounts[a] = toCellCount(double(size[a]) * k);
    } else if (nonFlat == 2) {
        int p = -1, q = -1;
        for (int a = 0; a < 3; ++a) {
            if (flat[a])
                continue;
            if (p < 0) p = a;
            else q = a;
        }
        cellCounts[p] = toCellCount(std::sqrt(float(c) * size[p] / size[q]));
        cellCounts[q] = toCellCount(std::sqrt(float(c) * size[q] / size[p]));
    } else if (nonFlat == 1) {
        for (int a = 0; a < 3; ++a)
            if (!flat[a])
                cellCounts[a] = toCellCount(c);
    }
    for (int a = 0; a < 3; ++a)
        cellCounts[a] = std::max(cellCounts[a], 1.0f);
}

Box3 SpatialHash::faceBox(const Face* f)
{
    Box3 b;
    if (f->flags & FACE_DELETED)
        return b;
    for (int k = 0; k < 3; ++k)
        b.add(f->corner(k));
    return b;
}

void SpatialHash::set(const std::vector<Face*>& faces, const Box3& box)
{
    m_cells.clear();
    m_largeFaces.clear();
    m_entries = 0;
    if (!box.isEmpty()) {
        m_bbox = box;
    } else {
        m_bbox = Box3();
        for (const Face* f : faces)
            m_bbox.add(faceBox(f));
        const float grow = m_bbox.extent().length() / 100.0f;
        m_bbox.min -= Vector3(grow, grow, grow);
        m_bbox.max += Vector3(grow, grow, grow);
    }
    m_extent = m_bbox.max - m_bbox.min;
    BestDim(int64_t(faces.size()), m_extent, m_cellCounts);
    for (int k = 0; k < 3; ++k)
        m_cellSize[k] = m_extent[k] / m_cellCounts[k];
    for (Face* f : faces)
        insertFace(f);
}

int32_t SpatialHash::cellIndex(float value, int axis) const
{
    const double v = (double(value) - double(m_bbox.min[axis])) / double(m_cellSize[axis]);
    const double last = double(m_cellCounts[axis]) - 1.0;
    if (!(v >= 0.0)) // also NaN: a zero cell size gives 0/0
        return 0;
    if (v >= last)
        return int32_t(last);
    return int32_t(v);
}

void SpatialHash::insertFace(Face* f)
{
    if (f->flags & FACE_DELETED)
        return;
    const Box3 b = faceBox(f);
    int32_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    int64_t cells = 1;
    for (int k = 0; k < 3; ++k) {
        lo[k] = cellIndex(b.min[k], k);
        hi[k] = cellIndex(b.max[k], k);
        if (hi[k] < lo[k])
            hi[k] = lo[k]; // a NaN corner: keep the face in one cell
        cells *= int64_t(hi[k] - lo[k] + 1);
    }
    if (cells > kMaxCellsPerFace) {
        m_largeFaces.push_back(f);
        return;
    }
    for (int32_t x = lo[0]; x <= hi[0]; ++x)
        for (int32_t y = lo[1]; y <= hi[1]; ++y)
            for (int32_t z = lo[2]; z <= hi[2]; ++z) {
                m_cells[Cell{x, y, z}].push_back(f);
                ++m_entries;
            }
}

const std::vector<Face*>* SpatialHash::cellFaces(const Cell& cell) const
{
    const auto it = m_cells.find(cell);
    return it == m_cells.end() ? nullptr : &it->second;
}

size_t SpatialHash::query(const Box3& box, std::vector<Face*>& out) const
{
    out.clear();
    int32_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    for (int k = 0; k < 3; ++k) {
        double first = (double(box.min[k]) - double(m_bbox.min[k])) / double(m_cellSize[k]);
        double last = (double(box.max[k]) - double(m_bbox.min[k])) / double(m_cellSize[k]);
        if (!(first >= 0.0)) // also NaN: a zero cell size gives 0/0
            first = 0.0;
        if (!(last <= double(m_cellCounts[k]) - 1.0))
            last = double(m_cellCounts[k]) - 1.0;
        if (first > last)
            return 0;
        lo[k] = int32_t(first);
        hi[k] = int32_t(last);
    }
    auto take = [&](Face* f) {
        if (f->flags & (FACE_VISITED | FACE_DELETED | FACE_SCANNED))
            return;
        if (!faceBox(f).overlaps(box))
            return;
        out.push_back(f);
        f->flags |= FACE_VISITED; // each face once; the caller clears the mark
    };
    for (int32_t x = lo[0]; x <= hi[0]; ++x)
        for (int32_t y = lo[1]; y <= hi[1]; ++y)
            for (int32_t z = lo[2]; z <= hi[2]; ++z) {
                const auto it = m_cells.find(Cell{x, y, z});
                if (it == m_cells.end())
                    continue;
                for (Face* f : it->second)
                    take(f);
            }
    for (Face* f : m_largeFaces)
        take(f);
    return out.size();
}

} // namespace qvrepair
