/*
 * Files faces in a uniform grid, stored as a hash of occupied cells, so that nearby faces are
 * found without scanning the mesh. set() comes first: it fixes bounds and cell counts and enters
 * small faces by their box, large ones by the cells their plane crosses. Large faces that cannot
 * be traced go to a separate list. Queries collect candidates through take(), which marks them
 * FACE_VISITED; the caller must clear those marks before the next query. The marks sit on the
 * shared faces, so queries over the same faces must not run at once.
 */
#include "core/SpatialHash.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace qvrepair {

namespace {

// At most 1048576 cells per axis, a whole number that a float still holds exactly, as the counts
// are kept in a Vector3.
constexpr double kMaxCellsPerAxis = 1 << 20;

// Rounds down, so 7.9 gives 7. The negated test sends NaN to 1 along with values below 1.
float toCellCount(double v)
{
    // Bounded before the conversion so that no float-to-int overflow happens.
    if (!(v >= 1.0))
        return 1.0f;
    return float(int64_t(std::min(v, kMaxCellsPerAxis)));
}

} // namespace

SpatialHash::SpatialHash() : m_cells(193) { m_cells.max_load_factor(1.0f); }

// Aims at about one cell per element with cells close to cubes. 1000 elements in a box of 20 x 10
// x 5 give k = 1 and 20, 10 and 5 cells. An axis no longer than a ten-thousandth of the diagonal
// counts as flat and keeps one cell, which also keeps it out of the divisions.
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
        // With axis q the other one in use, 100 elements on 20 x 5 give 20 and 5 cells.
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

// Rebuilds the grid from nothing. A non-empty box is used as it stands; otherwise the bounds come
// from the faces. The grid stores plain pointers and does not follow later moves of a face, so the
// faces must outlive it and keep their place.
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
        // The added rim keeps corners on the boundary inside the grid and gives a flat sheet some
        // thickness.
        const float grow = m_bbox.extent().length() / 100.0f;
        m_bbox.min -= Vector3(grow, grow, grow);
        m_bbox.max += Vector3(grow, grow, grow);
    }
    m_extent = m_bbox.max - m_bbox.min;
    // Non-finite corners (infinite or NaN coordinates) give no usable extent:
    // such an axis is one cell, and the box tests alone decide there.
    for (int k = 0; k < 3; ++k)
        if (!(m_extent[k] >= 0.0f) || !std::isfinite(m_extent[k]) || !std::isfinite(m_bbox.min[k]))
            m_extent[k] = 0.0f;
    BestDim(int64_t(faces.size()), m_extent, m_cellCounts);
    for (int k = 0; k < 3; ++k)
        m_cellSize[k] = m_extent[k] / m_cellCounts[k];
    for (Face* f : faces)
        insertFace(f);
}

// Clamps to the grid: with 10 cells of size 1 starting at 0, 3.7 gives 3, -2 gives 0 and 15 gives
// 9.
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
        // Three axes of at most 2^20 cells make at most 2^60, which fits in 64 bits.
        cells *= int64_t(hi[k] - lo[k] + 1);
    }
    if (cells > kMaxCellsPerFace) {
        // Collected apart from m_cells, so a trace that fails halfway leaves no entries behind.
        std::vector<Cell> raster;
        if (!rasterCells(f, lo, hi, raster)) {
            m_largeFaces.push_back(f);
            return;
        }
        for (const Cell& c : raster)
            m_cells[c].push_back(f);
        // Counts placements, not faces: a face in five cells adds five.
        m_entries += raster.size();
        return;
    }
    for (int32_t x = lo[0]; x <= hi[0]; ++x)
        for (int32_t y = lo[1]; y <= hi[1]; ++y)
            for (int32_t z = lo[2]; z <= hi[2]; ++z) {
                m_cells[Cell{x, y, z}].push_back(f);
                ++m_entries;
            }
}

// Lists the cells a triangle's plane crosses, instead of its whole box. It looks along the axis w
// where the normal is largest, walks the columns of the other two axes, drops those outside the
// projected triangle and finds the plane's stretch of w in the rest. On false, out may hold a
// partial list that must not be used.
bool SpatialHash::rasterCells(const Face* f, const int32_t lo[3], const int32_t hi[3],
                              std::vector<Cell>& out) const
{
    double p[3][3];
    for (int k = 0; k < 3; ++k)
        for (int a = 0; a < 3; ++a)
            p[k][a] = double(f->corner(k)[a]);
    const double e1[3] = {p[1][0] - p[0][0], p[1][1] - p[0][1], p[1][2] - p[0][2]};
    const double e2[3] = {p[2][0] - p[0][0], p[2][1] - p[0][1], p[2][2] - p[0][2]};
    const double n[3] = {e1[1] * e2[2] - e1[2] * e2[1], e1[2] * e2[0] - e1[0] * e2[2],
                         e1[0] * e2[1] - e1[1] * e2[0]};
    // Dividing by the largest normal component later keeps the plane's slope along u and v at 1 or
    // less, so a column spans few cells.
    int w = 0;
    for (int a = 1; a < 3; ++a)
        if (std::fabs(n[a]) > std::fabs(n[w]))
            w = a;
    if (!(std::fabs(n[w]) > 0.0) || !std::isfinite(n[w]))
        return false; // no plane to follow
    const int u = (w + 1) % 3;
    const int v = (w + 2) % 3;
    const double d = n[0] * p[0][0] + n[1] * p[0][1] + n[2] * p[0][2];

    double tmin[3], tmax[3];
    for (int a = 0; a < 3; ++a) {
        tmin[a] = std::min({p[0][a], p[1][a], p[2][a]});
        tmax[a] = std::max({p[0][a], p[1][a], p[2][a]});
    }
    // Widening covers rounding in the exact tests that follow.
    const double scale = double(m_extent.length()) + std::fabs(tmax[u]) + std::fabs(tmax[v]) + std::fabs(tmax[w]);
    const double margin = 1e-6 * scale;

    // Edge lines of the projected triangle, each oriented to hold the triangle
    // on its non-negative side.
    double ea[3], eb[3], ec[3];
    for (int k = 0; k < 3; ++k) {
        const double* a = p[k];
        const double* b = p[(k + 1) % 3];
        const double* c = p[(k + 2) % 3];
        ea[k] = -(b[v] - a[v]);
        eb[k] = b[u] - a[u];
        ec[k] = -(ea[k] * a[u] + eb[k] * a[v]);
        // The third corner shows which side is inside. For a = (0,0), b = (4,0) and c = (0,-3) the
        // value is -12, so the signs are flipped.
        if (ea[k] * c[u] + eb[k] * c[v] + ec[k] < 0.0) {
            ea[k] = -ea[k];
            eb[k] = -eb[k];
            ec[k] = -ec[k];
        }
    }
    // Bounds of cell i on an axis; the outer cells reach to the triangle's
    // extent, since clamped indexes put everything beyond them there.
    auto cellLow = [&](int axis, int32_t i) {
        return i == 0 ? tmin[axis] : double(m_bbox.min[axis]) + double(i) * double(m_cellSize[axis]);
    };
    auto cellHigh = [&](int axis, int32_t i) {
        return i >= int32_t(m_cellCounts[axis]) - 1
                   ? tmax[axis]
                   : double(m_bbox.min[axis]) + double(i + 1) * double(m_cellSize[axis]);
    };
    for (int32_t i = lo[u]; i <= hi[u]; ++i) {
        const double u0 = std::max(cellLow(u, i), tmin[u]) - margin;
        const double u1 = std::min(cellHigh(u, i), tmax[u]) + margin;
        for (int32_t j = lo[v]; j <= hi[v]; ++j) {
            const double v0 = std::max(cellLow(v, j), tmin[v]) - margin;
            const double v1 = std::min(cellHigh(v, j), tmax[v]) + margin;
            bool outside = false;
            for (int k = 0; k < 3 && !outside; ++k) {
                // The rectangle's corner furthest into the triangle's side.
                const double best = ea[k] * (ea[k] >= 0 ? u1 : u0) + eb[k] * (eb[k] >= 0 ? v1 : v0) + ec[k];
                // If even the best corner is negative, the whole rectangle lies beyond this edge.
                outside = best < 0.0;
            }
            if (outside)
                continue;
            // The plane's w over the column rectangle, within the face's box.
            double wlo = tmax[w], whi = tmin[w];
            for (double cu : {u0, u1})
                for (double cv : {v0, v1}) {
                    // The plane is linear, so its extremes over the rectangle lie at the four
                    // corners.
                    const double pw = (d - n[u] * cu - n[v] * cv) / n[w];
                    wlo = std::min(wlo, pw);
                    whi = std::max(whi, pw);
                }
            wlo = std::max(wlo - margin, tmin[w]);
            whi = std::min(whi + margin, tmax[w]);
            if (wlo > whi)
                continue;
            const int32_t k0 = std::max(cellIndex(float(wlo), w), lo[w]);
            const int32_t k1 = std::min(cellIndex(float(whi), w), hi[w]);
            for (int32_t k = k0; k <= k1; ++k) {
                Cell c{0, 0, 0};
                int32_t* slot[3] = {&c.x, &c.y, &c.z};
                *slot[u] = i;
                *slot[v] = j;
                *slot[w] = k;
                // Columns do not overlap, so no cell is listed twice and a face enters a cell
                // once.
                out.push_back(c);
                if (out.size() > kMaxRasterCells)
                    return false;
            }
        }
    }
    return true;
}

// Null means an empty cell. The pointer leads into m_cells, so it must not be kept across another
// set().
const std::vector<Face*>* SpatialHash::cellFaces(const Cell& cell) const
{
    const auto it = m_cells.find(cell);
    return it == m_cells.end() ? nullptr : &it->second;
}

// Unlike cellIndex, it reports a box beside the grid instead of moving it to a border cell: with
// 10 cells, a box over cells 12 to 14 gives first = 12 and last = 9, hence false.
bool SpatialHash::cellRange(const Box3& box, int32_t lo[3], int32_t hi[3]) const
{
    for (int k = 0; k < 3; ++k) {
        double first = (double(box.min[k]) - double(m_bbox.min[k])) / double(m_cellSize[k]);
        double last = (double(box.max[k]) - double(m_bbox.min[k])) / double(m_cellSize[k]);
        if (!(first >= 0.0)) // also NaN: a zero cell size gives 0/0
            first = 0.0;
        if (!(last <= double(m_cellCounts[k]) - 1.0))
            last = double(m_cellCounts[k]) - 1.0;
        if (first > last)
            return false;
        // Both values now lie between 0 and the cell count less one, so the casts cannot overflow.
        lo[k] = int32_t(first);
        hi[k] = int32_t(last);
    }
    return true;
}

void SpatialHash::take(Face* f, const Box3& box, std::vector<Face*>& out) const
{
    // The flags are read at query time, so faces deleted after set() drop out without a rebuild.
    // removeSelfInterSectFace sets FACE_SCANNED on faces it has already queried, which keeps a
    // pair from being tested twice.
    if (f->flags & (FACE_VISITED | FACE_DELETED | FACE_SCANNED))
        return;
    if (!faceBox(f).overlaps(box))
        return;
    out.push_back(f);
    f->flags |= FACE_VISITED; // each face once; the caller clears the mark
}

// Starts with an empty out; a mark left from an earlier query would hide that face here.
size_t SpatialHash::query(const Box3& box, std::vector<Face*>& out) const
{
    out.clear();
    int32_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    if (!cellRange(box, lo, hi))
        return 0;
    for (int32_t x = lo[0]; x <= hi[0]; ++x)
        for (int32_t y = lo[1]; y <= hi[1]; ++y)
            for (int32_t z = lo[2]; z <= hi[2]; ++z) {
                const auto it = m_cells.find(Cell{x, y, z});
                if (it == m_cells.end())
                    continue;
                for (Face* f : it->second)
                    take(f, box, out);
            }
    for (Face* f : m_largeFaces)
        take(f, box, out);
    return out.size();
}

// For a large face just the traced cells are searched. A face that overlaps the box but shares no
// traced cell is then left out, though query() would return it; one that touches the triangle lies
// in a cell they share.
size_t SpatialHash::queryFace(const Face* face, std::vector<Face*>& out) const
{
    const Box3 box = faceBox(face);
    int32_t lo[3] = {0, 0, 0}, hi[3] = {0, 0, 0};
    if (box.isEmpty() || !cellRange(box, lo, hi))
        return query(box, out);
    int64_t cells = 1;
    for (int k = 0; k < 3; ++k)
        cells *= int64_t(hi[k] - lo[k] + 1);
    std::vector<Cell> raster;
    if (cells <= kMaxCellsPerFace || !rasterCells(face, lo, hi, raster))
        return query(box, out);
    out.clear();
    for (const Cell& c : raster) {
        const auto it = m_cells.find(c);
        if (it == m_cells.end())
            continue;
        for (Face* f : it->second)
            take(f, box, out);
    }
    // These faces are in no cell, so they have to be tested separately.
    for (Face* f : m_largeFaces)
        take(f, box, out);
    return out.size();
}

} // namespace qvrepair
