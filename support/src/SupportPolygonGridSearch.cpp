// The pillar router's searches on the occupancy grid's summaries.
#include <algorithm>
#include <cmath>

#include "support/SupportPolygonGrid.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

bool isModel(int32_t value)
{
    return value == SupportPolygonGrid::Model || value == SupportPolygonGrid::ModelOutline;
}

// Rounds up so that a search window covers the whole length: 250 at cell size 100 gives 3 cells.
// The cell size must not be zero, which callers ensure by calling cellOf first.
int ceilCells(float length, int cellSize)
{
    return int(std::ceil(length / float(cellSize)));
}

// The corner of cell (c, r) with the largest (farthest) or smallest Manhattan
// distance to the target cell; the first of equal corners wins.
IntPoint chooseCorner(int c, int r, int tc, int tr, bool farthest)
{
    // Distances run to the index (tc, tr), the target cell's low corner. For cell (5, 5) and
    // target (8, 5) they are 3, 2, 4 and 3 in this order, so the nearest corner is (6, 5) and the
    // farthest (5, 6).
    const IntPoint corners[4] = {{c, r}, {c + 1, r}, {c, r + 1}, {c + 1, r + 1}};
    IntPoint best = corners[0];
    int64_t bestD = std::llabs(best.X - tc) + std::llabs(best.Y - tr);
    for (int i = 1; i < 4; ++i) {
        const int64_t d = std::llabs(corners[i].X - tc) + std::llabs(corners[i].Y - tr);
        if (farthest ? d > bestD : d < bestD) {
            best = corners[i];
            bestD = d;
        }
    }
    return best;
}

// Gives the cosine between the cell offset and direction, provided direction has length 1. A zero
// offset is not normalised and yields 0.
float unitDot(int dc, int dr, const qvmesh::Vector3& direction)
{
    float x = float(dc), y = float(dr);
    const float len = std::sqrt(x * x + y * y);
    if (len > 0.0f) {
        x /= len;
        y /= len;
    }
    return x * direction.x + y * direction.y;
}

} // namespace

// Collects the model cells of a square window, both ends included and clipped to the grid. A
// radius of 2 visits at most 25 cells.
void SupportPolygonGrid::getPntIdxInRange(const Summary& grid, int c, int row,
                                          std::vector<int>& out, int radius) const
{
    out.clear();
    const int r0 = std::max(0, row - radius), r1 = std::min(row + radius, m_rows - 1);
    const int c0 = std::max(0, c - radius), c1 = std::min(c + radius, m_columns - 1);
    for (int r = r0; r <= r1; ++r)
        for (int cc = c0; cc <= c1; ++cc) {
            const size_t index = size_t(r) * size_t(m_columns) + size_t(cc);
            if (index < grid.size() && isModel(grid[index].value))
                out.push_back(int(index));
        }
}

// A cell is returned when both its row and its column pass the skip test; the upper ends of the
// window are exclusive. With a = 2, b = 5 and centre (10, 10) in a large grid, rows and columns 5
// to 8 and 12 to 14 take part, which is 49 cells in four corner blocks.
void SupportPolygonGrid::getPntIdxInRange(const Summary& grid, int c, int row,
                                          std::vector<int>& out, int a, int b) const
{
    out.clear();
    const int rowEnd = std::min(row + b, m_rows - 1);
    const int rowSkip0 = std::max(0, row - a), rowSkip1 = std::min(row + a, m_rows - 1);
    const int colEnd = std::min(c + b, m_columns - 1);
    const int colSkip0 = std::max(0, c - a), colSkip1 = std::min(c + a, m_columns - 1);
    for (int r = std::max(0, row - b); r < rowEnd; ++r) {
        if (r > rowSkip0 && r < rowSkip1)
            continue;
        for (int cc = std::max(0, c - b); cc < colEnd; ++cc) {
            if (cc > colSkip0 && cc < colSkip1)
                continue;
            const size_t index = size_t(r) * size_t(m_columns) + size_t(cc);
            if (index < grid.size() && isModel(grid[index].value))
                out.push_back(int(index));
        }
    }
}

// Replaces the contents of out. Distances are squared and counted in cells, so an offset of (3, 4)
// gives 25; cells that never met the model have layer -1 and are left out.
void SupportPolygonGrid::calGridResult(const Summary& grid, int c, int row,
                                       const std::vector<int>& indexes,
                                       std::vector<gridResult_t>& out) const
{
    out.clear();
    for (const int index : indexes) {
        const polygonXYGrid_t& cell = grid[size_t(index)];
        if (cell.layer < 0)
            continue;
        const float dx = float(cell.x - c), dy = float(cell.y - row);
        out.push_back({index, cell.layer, 1.0f, dx * dx + dy * dy});
    }
}

// Appends to out without clearing it. It keeps free cells whose offset points against direction,
// which also rules out the start cell, as its cosine is 0. The distance is the size of the smaller
// signed offset: (-3, 2) gives 3 and (1, 4) gives 1.
void SupportPolygonGrid::calGridDisAngle(const Summary& grid, int c, int row,
                                         const qvmesh::Vector3& direction,
                                         const std::vector<int>& indexes,
                                         std::vector<gridResult_t>& out) const
{
    for (const int index : indexes) {
        const polygonXYGrid_t& cell = grid[size_t(index)];
        if (cell.value != 0)
            continue;
        const int dc = cell.x - c, dr = cell.y - row;
        const float cosine = unitDot(dc, dr, direction);
        if (cosine < 0.0f)
            out.push_back({index, -1, cosine, float(std::abs(std::min(dc, dr)))});
    }
}

// The result is a pair of corner indices, which cornerToPoint turns into coordinates.
void SupportPolygonGrid::getFarestGridPnt(int c, int r, int tc, int tr, IntPoint& out)
{
    out = chooseCorner(c, r, tc, tr, true);
}

void SupportPolygonGrid::getClosetGridPnt(int c, int r, int tc, int tr, IntPoint& out)
{
    out = chooseCorner(c, r, tc, tr, false);
}

// Looks for a model cell near p to rest on. It returns -2 when one is found, -1 when the model
// under p is too close below L to search, and -3 when p is outside the grid, no cell qualifies or
// the outline point can't be found. outPoint and outLayer are set in each case, but
// getClosedGridPos replaces the point for -1 and -3.
int SupportPolygonGrid::getPosForInnerSupport(const Summary& grid, int L, const IntPoint& p,
                                              const qvmesh::Vector3& direction, float radius,
                                              IntPoint& outPoint, int& outLayer) const
{
    int c = 0, row = 0;
    if (!cellOf(p, c, row) || grid.size() != size_t(m_columns) * size_t(m_rows)) {
        outPoint = p;
        outLayer = -1;
        return -3;
    }
    const polygonXYGrid_t& own = grid[size_t(row) * size_t(m_columns) + size_t(c)];
    // If the topmost model layer in this column is 50, L = 129 returns here and L = 130 goes on to
    // search. A column without model has layer -1 and passes from L = 79.
    if (L < own.layer + 80) {
        outPoint = gridPoint(c, row);
        outLayer = own.layer;
        return -1;
    }
    const int w = ceilCells(radius, m_cellSize);
    std::vector<gridResult_t> kept;
    for (int r = std::max(0, row - w); r <= std::min(row + w, m_rows - 1); ++r)
        for (int cc = std::max(0, c - w); cc <= std::min(c + w, m_columns - 1); ++cc) {
            const size_t index = size_t(r) * size_t(m_columns) + size_t(cc);
            const polygonXYGrid_t& cell = grid[index];
            if (!isModel(cell.value) || cell.layer < 0 || L - cell.layer <= 12)
                continue;
            const int dc = cc - c, dr = r - row;
            // The start cell would score 0 for its zero offset, so it is given 1 and can compete
            // with cells lying straight along direction.
            const float cosine = (dc == 0 && dr == 0) ? 1.0f : unitDot(dc, dr, direction);
            kept.push_back({int(index), cell.layer, cosine, float(dc * dc + dr * dr)});
        }
    if (kept.empty()) {
        outPoint = gridPoint(c, row);
        outLayer = own.layer;
        return -3;
    }
    // The highest layer wins, then the best alignment with direction, then the shortest distance.
    // The stable sort leaves full ties in row order, which keeps the choice repeatable.
    std::stable_sort(kept.begin(), kept.end(), [](const gridResult_t& a, const gridResult_t& b) {
        if (a.layer != b.layer)
            return a.layer > b.layer;
        if (a.cosAngle != b.cosAngle)
            return a.cosAngle > b.cosAngle;
        return a.distance < b.distance;
    });
    const gridResult_t& best = kept.front();
    const polygonXYGrid_t& cell = grid[size_t(best.index)];
    outLayer = best.layer;
    outPoint = gridPoint(cell.x, cell.y);
    // An outline cell is only partly covered, so the point has to come from the contour itself.
    // Inside the model, p is kept if it already lies in the chosen cell; otherwise the corner
    // nearest to the start cell is used.
    if (cell.value == ModelOutline) {
        if (!getGridPoint(cell, outPoint))
            return -3;
    } else if (cell.x == c && cell.y == row) {
        outPoint = p;
    } else {
        outPoint = cornerToPoint(chooseCorner(cell.x, cell.y, c, row, false));
    }
    return -2;
}

// Decides where a pillar at p may continue, trying the cheapest answer first. 0 keeps p, 1 and 2
// give a free cell from the inner or outer window, and other codes come from the search for a
// model cell; -4 means that L is below 1 or no contour point was found. outLayer is not written
// for 0, 1 and 2, so callers must not read it then.
int SupportPolygonGrid::getClosedGridPos(const Summary& grid, int L, const IntPoint& p,
                                         const IntPoint& target, float innerRadius,
                                         float outerRadius, IntPoint& outPoint,
                                         int& outLayer) const
{
    if (L < 1) {
        outLayer = L;
        outPoint = p;
        return -4;
    }
    int c = 0, row = 0;
    if (!cellOf(p, c, row) || grid.size() != size_t(m_columns) * size_t(m_rows)) {
        outPoint = p;
        return 0;
    }
    const polygonXYGrid_t& own = grid[size_t(row) * size_t(m_columns) + size_t(c)];
    // Cells with clearance alone also leave here, as their layer is -1. Past this point own holds
    // a model value, which the fallback at the end depends on.
    if (own.value == 0 || own.layer <= 5) {
        outPoint = p;
        return 0;
    }
    qvmesh::Vector3 direction(float(target.X - p.X), float(target.Y - p.Y), 0.0f);
    const float len = std::sqrt(direction.x * direction.x + direction.y * direction.y);
    if (len > 0.0f) {
        direction.x /= len;
        direction.y /= len;
    }
    const int w = ceilCells(outerRadius, m_cellSize);
    const int d = ceilCells(innerRadius, m_cellSize);
    const int in0 = std::max(0, c - d), in1 = std::min(c + d, m_columns - 1);
    const int inR0 = std::max(0, row - d), inR1 = std::min(row + d, m_rows - 1);
    std::vector<int> inner, outer;
    for (int r = std::max(0, row - w); r < std::min(row + w, m_rows - 1); ++r)
        for (int cc = std::max(0, c - w); cc < std::min(c + w, m_columns - 1); ++cc) {
            const int index = int(size_t(r) * size_t(m_columns) + size_t(cc));
            if (cc >= in0 && cc <= in1 && r >= inR0 && r <= inR1)
                inner.push_back(index);
            else
                outer.push_back(index);
        }
    auto pick = [&](const std::vector<int>& cells, int code) {
        std::vector<gridResult_t> found;
        calGridDisAngle(grid, c, row, direction, cells, found);
        if (found.empty())
            return 0;
        // The smallest distance wins, then the cosine closest to -1. With direction (1, 0), the
        // offsets (-2, 0) and (-2, 1) both have distance 2, but cosines of -1 and about -0.89, so
        // the first is taken.
        std::stable_sort(found.begin(), found.end(),
                         [](const gridResult_t& a, const gridResult_t& b) {
                             if (a.distance != b.distance)
                                 return a.distance < b.distance;
                             return a.cosAngle < b.cosAngle;
                         });
        const polygonXYGrid_t& cell = grid[size_t(found.front().index)];
        // The corner farthest from the start cell puts the point on the outer side of the free
        // cell.
        outPoint = cornerToPoint(chooseCorner(cell.x, cell.y, c, row, true));
        return code;
    };
    // A code of 0 means that no cell was found and falls through, so the outer window is consulted
    // only when the inner one has nothing.
    if (const int code = pick(inner, 1))
        return code;
    if (const int code = pick(outer, 2))
        return code;
    const int code =
        getPosForInnerSupport(grid, L, p, direction, 2.0f * innerRadius, outPoint, outLayer);
    // No other cell was chosen, so the point falls back to the start column: p itself inside the
    // model, or a contour point if the cell is outline. outLayer keeps the value the search gave
    // it.
    if (code == -1 || code == -3) {
        if (own.value == Model)
            outPoint = p;
        else if (!getGridPoint(own, outPoint))
            return -4;
    }
    return code;
}

// Finds one model point near the foot of the path. If the last two points nearly coincide, the
// last point of the path serves directly, so path must not be empty. out is untouched when the
// result is false.
bool SupportPolygonGrid::getCenterPnts(const SupportPath& path, const Summary& grid,
                                       const SupportPoint& last, const SupportPoint& previous,
                                       int c, int row, int radius, SupportPoint& out) const
{
    if (std::llabs(last.pt.X - previous.pt.X) < radius
        && std::llabs(last.pt.Y - previous.pt.Y) < radius) {
        out = path.points.back();
        return true;
    }
    const int Lp = path.points.size() >= 2 ? path.points[path.points.size() - 2].layer : 0;
    std::vector<gridResult_t> found;
    for (int r = std::max(0, row - radius); r <= std::min(row + radius, m_rows - 1); ++r)
        for (int cc = std::max(0, c - radius); cc <= std::min(c + radius, m_columns - 1); ++cc) {
            const size_t index = size_t(r) * size_t(m_columns) + size_t(cc);
            if (index >= grid.size())
                continue;
            const polygonXYGrid_t& cell = grid[index];
            if (!isModel(cell.value) || cell.layer < 0)
                continue;
            const int dc = cc - c, dr = r - row;
            found.push_back({int(index), cell.layer, 1.0f, float(dc * dc + dr * dr)});
        }
    // Layer gap and cell distance weigh the same, both squared. With Lp = 50, a cell at layer 47
    // with squared distance 4 costs 13 and beats one at layer 49 with squared distance 16, which
    // costs 17. Equal costs go to the higher layer.
    auto key = [Lp](const gridResult_t& g) {
        const float dl = float(Lp - g.layer);
        return dl * dl + g.distance;
    };
    std::stable_sort(found.begin(), found.end(), [&](const gridResult_t& a, const gridResult_t& b) {
        const float ka = key(a), kb = key(b);
        if (ka != kb)
            return ka < kb;
        return a.layer > b.layer;
    });
    for (const gridResult_t& g : found) {
        const polygonXYGrid_t& cell = grid[size_t(g.index)];
        IntPoint point;
        if (cell.value == ModelOutline) {
            // An outline cell without a contour point is passed over, and the next best one gets
            // its turn.
            if (!getGridPoint(cell, point))
                continue;
        } else {
            point = cornerToPoint(chooseCorner(cell.x, cell.y, c, row, false));
        }
        out.pt = point;
        out.layer = g.layer;
        return true;
    }
    return false;
}

// Picks points spread around a centre. Each point in turn serves as the start, and one pass over
// the list adds those whose angle differs from it by about one step, then two, and so on. points
// and angles run in parallel, and out needs room for wanted entries.
int SupportPolygonGrid::get3ContectPnts(const std::vector<SupportPoint>& points,
                                        const std::vector<float>& angles, int wanted,
                                        SupportPoint* out)
{
    if (wanted <= 0 || angles.size() < size_t(wanted) || points.size() < angles.size())
        return 0;
    const int step = 360 / wanted;
    int written = 0;
    std::vector<bool> used(angles.size());
    for (size_t i = 0; i < angles.size(); ++i) {
        std::fill(used.begin(), used.end(), false);
        out[0] = points[i];
        used[i] = true;
        written = 1;
        for (size_t j = 0; j < angles.size(); ++j) {
            if (used[j])
                continue;
            const float diff = std::abs(angles[j] - angles[i]);
            const float centre = float(written * step);
            // With three wanted the step is 120. Starting from 10 degrees, 135 differs by 125 and
            // fits the range 90 to 150; 250 then differs by 240 and fits 210 to 270, which
            // completes the set.
            if (diff > centre - 30.0f && diff < centre + 30.0f) {
                out[written++] = points[j];
                used[j] = true;
                if (written == wanted)
                    return wanted;
            }
        }
    }
    // No start filled the set: out and the count are those of the last start tried.
    return written;
}

// Chooses the contacts at the foot of a path from the model cells around its second last point,
// and returns how many entries of out it wrote. Summary, cell search, cost order and angle test
// build on each other; the order matters because get3ContectPnts takes the first point that fits,
// so cheaper cells get the first chance.
int SupportPolygonGrid::getBottomContectPnts(const SupportPath& path, SupportPoint* out,
                                             int wanted, float innerRadius, float outerRadius)
{
    if (!path.bottomContactsWanted || path.points.size() <= 3)
        return 0;
    const SupportPoint& P = path.points[path.points.size() - 2];
    const SupportPoint& Q = path.points.back();
    int c = 0, row = 0;
    if (!cellOf(P.pt, c, row))
        return 0;
    Summary grid;
    getXYGrid(P.layer, grid);
    if (grid.size() != size_t(m_columns) * size_t(m_rows))
        return 0;

    SupportPoint centre;
    // The layer stays -1 unless a centre is found, and the fallback at the end tests for that.
    centre.layer = -1;
    const bool haveCentre = getCenterPnts(path, grid, Q, P, c, row, 2, centre);

    std::vector<int> indexes;
    getPntIdxInRange(grid, c, row, indexes, ceilCells(innerRadius, m_cellSize),
                     ceilCells(outerRadius, m_cellSize));
    std::vector<gridResult_t> found;
    for (const int index : indexes) {
        const polygonXYGrid_t& cell = grid[size_t(index)];
        if (cell.layer < 0)
            continue;
        const int dc = cell.x - c, dr = cell.y - row;
        found.push_back({index, cell.layer, 1.0f, float(dc * dc + dr * dr)});
    }
    if (found.size() < 2)
        return 0;
    const int Lp = P.layer;
    auto key = [Lp](const gridResult_t& g) {
        const float dl = float(Lp - g.layer);
        return dl * dl + g.distance;
    };
    std::stable_sort(found.begin(), found.end(), [&](const gridResult_t& a, const gridResult_t& b) {
        const float ka = key(a), kb = key(b);
        if (ka != kb)
            return ka < kb;
        return a.layer > b.layer;
    });
    std::vector<SupportPoint> points;
    std::vector<float> angles;
    for (const gridResult_t& g : found) {
        // With Lp = 100, only contacts on layers 40 to 90 qualify.
        const int drop = Lp - g.layer;
        if (drop < 10 || drop > 60)
            continue;
        const polygonXYGrid_t& cell = grid[size_t(g.index)];
        IntPoint point;
        if (cell.value == ModelOutline) {
            if (!getGridPoint(cell, point))
                continue;
        } else {
            point = gridPoint(cell.x, cell.y);
        }
        // The absolute y difference gives 0 to 180 degrees, and points below P are mirrored to
        // cover the full circle. An offset of (-1, -1) gives 135 first and 225 after the
        // correction.
        float angle = float(std::atan2(std::abs(double(point.Y - P.pt.Y)),
                                       double(point.X - P.pt.X)))
            * 57.295776f;
        if (point.Y < P.pt.Y)
            angle = 360.0f - angle;
        points.push_back({point, g.layer});
        angles.push_back(angle);
    }
    if (wanted < 2)
        return 0;
    int count = get3ContectPnts(points, angles, wanted, out);
    // The centre fills one place when the spread set is incomplete, and may end up as the sole
    // contact. As count is below wanted here, the write stays inside the room the caller provides.
    if (count < wanted && haveCentre && centre.layer >= 0 && Lp - centre.layer <= 239)
        out[count++] = centre;
    return count;
}

// Appends one point and one value per occupied cell, so both lists stay parallel if they were so
// before. All points get the height of layer L, whatever layer the cell records. Dividing in
// double before narrowing keeps precision for large coordinates; 125000 becomes 12.5.
void SupportPolygonGrid::convertGridVal(const Summary& grid, int L,
                                        std::vector<qvmesh::Vector3>& points,
                                        std::vector<uint8_t>& values) const
{
    for (const polygonXYGrid_t& cell : grid) {
        if (cell.value <= 0)
            continue;
        values.push_back(uint8_t(cell.value));
        points.emplace_back(float(double(m_bounds.minX + int64_t(cell.x) * m_cellSize) / 1e4),
                            float(double(m_bounds.minY + int64_t(cell.y) * m_cellSize) / 1e4),
                            m_param.layerHeight * float(L));
    }
}

} // namespace support
