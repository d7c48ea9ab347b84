// Building the occupancy grid, its lookups and the column summaries.
#include "support/SupportPolygonGrid.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <new>

#include "taskpool/TaskPool.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

// One meeting of a scan line with an outline. getVerticalSwapLines sorts a line's events by y and
// multiplies the kinds of two events at the same y; the product tells whether the outline passes
// through that vertex or merely touches the line.
struct SwapEvent {
    int64_t y;
    int32_t kind; // +1 through the left end, -1 through the right end, 2 convex end
                  // of a vertical edge, 0 elsewhere
};

} // namespace

// Allocates every buffer inside the try block, then fills the layer grids through sliceData2Grid.
// If an allocation there fails, the grids and summaries are released, m_ok turns false and the
// call returns false. The slice data is kept as a plain pointer that getGridPoint reads later, so
// it has to outlive those lookups.
bool SupportPolygonGrid::createGrid(const ModelSliceData* sliced, int cellSize,
                                    const SupportParam& param)
{
    m_ok = true;
    m_sliceData = sliced;
    m_param = param;
    m_cacheSize = 10;
    m_cacheNext = 0;
    try {
        if (s_failNextAllocation) {
            s_failNextAllocation = false;
            throw std::bad_alloc();
        }
        m_summaryCache.assign(size_t(m_cacheSize), CacheEntry());
        const auto& wide = sliced->clearanceLayerParts();
        m_layerGrids.clear();
        m_layerGrids.resize(wide.size());

        AABB2i box;
        for (const auto& layer : wide)
            for (const ModelLayerParts& entry : layer)
                box.merge(entry.bounds);
        m_cellSize = cellSize;
        m_clearanceCells = cellSize > 0 ? int32_t(sliced->pillarClearance() / cellSize) : 0;
        if (box.empty() || cellSize <= 0) {
            // Nothing to rasterise: a 0 x 0 grid in which every lookup is free.
            m_bounds = AABB2i();
            m_columns = m_rows = 0;
        } else {
            // Two extra cells on each side. Bounds of 0 to 1000 with cell size 100 become -200 to
            // 1200, which makes 14 columns, and x = 0 falls in column 2.
            const int64_t margin = 2 * int64_t(cellSize);
            box.minX -= margin;
            box.minY -= margin;
            box.maxX += margin;
            box.maxY += margin;
            m_bounds = box;
            m_columns = int32_t(std::ceil(float(m_bounds.maxX - m_bounds.minX) / float(cellSize)));
            m_rows = int32_t(std::ceil(float(m_bounds.maxY - m_bounds.minY) / float(cellSize)));
        }
        // -1 means that no base exists, so getXYGrid starts from nothing and writes the x and y of
        // each cell itself, which it does not do when it copies a base.
        m_baseLayer = -1;
        m_lastLayer = -1;
        const size_t cells = size_t(m_columns) * size_t(m_rows);
        m_baseSummary.assign(cells, polygonXYGrid_t());
        m_lastSummary.assign(cells, polygonXYGrid_t());
        for (std::vector<uint8_t>& grid : m_layerGrids)
            grid.assign(cells, 0);
    } catch (const std::bad_alloc&) {
        std::printf("caught bad alloc exception");
        m_ok = false;
        std::vector<std::vector<uint8_t>>().swap(m_layerGrids);
        Summary().swap(m_baseSummary);
        Summary().swap(m_lastSummary);
        return false;
    }
    sliceData2Grid(*sliced);
    return true;
}

// Swapping with empty temporaries returns the memory, which clear() need not do. The column and
// row counts stay, so later lookups depend on the size checks: getGridVal finds no layer and
// answers Free.
void SupportPolygonGrid::cleanUp()
{
    std::vector<std::vector<uint8_t>>().swap(m_layerGrids);
    Summary().swap(m_baseSummary);
    Summary().swap(m_lastSummary);
    std::vector<CacheEntry>().swap(m_summaryCache);
    m_cacheNext = 0;
    m_baseLayer = -1;
    m_lastLayer = -1;
}

// Draws the clearance outlines first and lays the model over them, so a cell covered by both ends
// up as model. Since polygons2Grid writes clearance values only, the model goes into a scratch
// grid and is translated; cells still 0 there keep their clearance value.
void SupportPolygonGrid::sliceData2Grid(const ModelSliceData& sliced)
{
    const auto& plain = sliced.layerParts();
    const auto& wide = sliced.clearanceLayerParts();
    const size_t cells = size_t(m_columns) * size_t(m_rows);
    if (cells == 0)
        return;
    // Every layer writes its own grid only.
    taskpool::TaskPool::current().run(std::min(m_layerGrids.size(), plain.size()), [&](size_t i) {
        // A layer without model parts keeps its zeroed grid even if it has clearance parts.
        if (plain[i].empty() || wide[i].empty())
            return;
        std::vector<uint8_t>& grid = m_layerGrids[i];
        for (const ModelLayerParts& entry : wide[i])
            polygons2Grid(entry.parts, grid);
        std::vector<uint8_t> scratch(cells, 0);
        for (const ModelLayerParts& entry : plain[i])
            polygons2Grid(entry.parts, scratch);
        for (size_t c = 0; c < cells; ++c) {
            if (scratch[c] == ClearanceOutline)
                grid[c] = ModelOutline;
            else if (scratch[c] == Clearance)
                grid[c] = Model;
        }
    });
}

// Writes each vertical interval into the column of its scan line. The scan step equals the cell
// size, so successive lines of a polygon land in successive columns. Where polygons overlap, the
// later one overwrites the earlier one.
void SupportPolygonGrid::polygons2Grid(const std::vector<PathPolygon>& polygons,
                                       std::vector<uint8_t>& grid) const
{
    if (m_cellSize <= 0 || grid.size() != size_t(m_columns) * size_t(m_rows))
        return;
    for (const PathPolygon& polygon : polygons) {
        for (const std::vector<GridSwapLine>& line :
             getVerticalSwapLines(polygon.loops, m_cellSize)) {
            for (const GridSwapLine& s : line) {
                const int64_t column = (s.x - m_bounds.minX) / m_cellSize;
                // With m_bounds.minY 0 and cell size 100, an interval from 250 to 730 gives r1 = 2
                // and r2 = 7: rows 3 to 6 are filled and rows 2 and 7 become outline. If both ends
                // share a row, that single cell is outline.
                const int64_t r1 = (s.y1 - m_bounds.minY) / m_cellSize;
                const int64_t r2 = (s.y2 - m_bounds.minY) / m_cellSize;
                if (column < 0 || column >= m_columns || r1 < 0 || r2 >= m_rows || r1 > r2)
                    continue; // outlines lie inside the grid; never write past it
                const size_t base = size_t(column);
                for (int64_t r = r1 + 1; r < r2; ++r)
                    grid[size_t(r) * size_t(m_columns) + base] = Clearance;
                grid[size_t(r1) * size_t(m_columns) + base] = ClearanceOutline;
                grid[size_t(r2) * size_t(m_columns) + base] = ClearanceOutline;
            }
        }
    }
}

// Cuts the loops with vertical lines spaced step apart; entry k holds the y intervals inside the
// shape at x = X0 + k * step and may be empty. Crossings of all loops go into one list per line,
// are thinned where they share a y, and are then paired upwards, so the crossings of a hole split
// an interval in two.
std::vector<std::vector<GridSwapLine>> SupportPolygonGrid::getVerticalSwapLines(
    const std::vector<PathLoop>& loops, int64_t step)
{
    std::vector<std::vector<GridSwapLine>> result;
    if (loops.empty() || step <= 0)
        return result;
    int64_t X0 = std::numeric_limits<int64_t>::max();
    int64_t X1 = std::numeric_limits<int64_t>::min();
    for (const PathLoop& loop : loops) {
        X0 = std::min(X0, loop.bounds.minX);
        X1 = std::max(X1, loop.bounds.maxX);
    }
    if (X0 > X1)
        return result;
    const size_t lines = size_t((X1 - X0) / step + 1);
    std::vector<std::vector<SwapEvent>> events(lines);

    for (const PathLoop& loop : loops) {
        const Path& pts = loop.points;
        const size_t n = pts.size();
        if (n < 2)
            continue;
        // Just the sign matters: multiplied with the turn at a vertex it is positive at convex
        // corners, whichever way the loop winds.
        const double orientation = ClipperLib::Area(pts);
        for (size_t i = 0; i < n; ++i) {
            const size_t j = (i + 1) % n;
            const IntPoint& a = pts[i];
            const IntPoint& b = pts[j];
            if (a.X == b.X) {
                if ((a.X - X0) % step != 0)
                    continue;
                const size_t k = size_t((a.X - X0) / step);
                // Only the convex ends of a vertical edge on a scan line count.
                for (const size_t end : {i, j}) {
                    const IntPoint& prev = pts[(end + n - 1) % n];
                    const IntPoint& next = pts[(end + 1) % n];
                    const double turn = Polygon::signedArea2(prev, pts[end], next);
                    if (turn * orientation > 0)
                        events[k].push_back({pts[end].Y, 2});
                }
                continue;
            }
            const IntPoint& l = a.X < b.X ? a : b;
            const IntPoint& r = a.X < b.X ? b : a;
            const int64_t xEnd = std::min<int64_t>(r.X, X1);
            // First scan line at or right of the left end.
            int64_t k0 = (l.X - X0 + step - 1) / step;
            if (l.X < X0)
                k0 = 0;
            for (int64_t k = k0;; ++k) {
                const int64_t x = X0 + k * step;
                if (x > xEnd || size_t(k) >= lines)
                    break;
                const float t = float(x - l.X) / float(r.X - l.X);
                const int64_t y = l.Y + int64_t(t * float(r.Y - l.Y));
                // At an end of the edge the vertex's own y is stored rather than the interpolated
                // one. Two edges sharing a vertex must give exactly the same y, or the pairing
                // test below would not recognise them.
                const int32_t kind = x == l.X ? 1 : (x == r.X ? -1 : 0);
                events[size_t(k)].push_back({x == l.X ? l.Y : (x == r.X ? r.Y : y), kind});
            }
        }
    }

    result.resize(lines);
    std::vector<bool> marked;
    for (size_t k = 0; k < lines; ++k) {
        std::vector<SwapEvent>& ev = events[k];
        std::stable_sort(ev.begin(), ev.end(),
                         [](const SwapEvent& a, const SwapEvent& b) { return a.y < b.y; });
        marked.assign(ev.size(), false);
        for (size_t i = 1; i < ev.size();) {
            // One edge ending and another starting at a vertex give -1, and one event stays: a
            // crossing. Two starts or two ends give 1 and both go, as the outline merely touches
            // the line. A convex end of a vertical edge gives 2 or -2 with its neighbour, and both
            // go. A product of 0 keeps both.
            if (ev[i - 1].y == ev[i].y) {
                const int p = ev[i - 1].kind * ev[i].kind;
                if (p != 0)
                    marked[i - 1] = true;
                if (p >= 1 || p <= -2)
                    marked[i] = true;
                i += 2;
            } else {
                i += 1;
            }
        }
        const int64_t x = X0 + int64_t(k) * step;
        bool open = false;
        int64_t start = 0;
        // Take the L-shape (0,0), (200,0), (200,100), (100,100), (100,200), (0,200) at x = 100:
        // the events lie at 0, 100, 200 and 200, the last two cancel, and the interval 0 to 100
        // remains. An event left without a partner yields no interval.
        for (size_t i = 0; i < ev.size(); ++i) {
            if (marked[i])
                continue;
            if (!open) {
                start = ev[i].y;
                open = true;
            } else {
                result[k].push_back({x, start, ev[i].y});
                open = false;
            }
        }
    }
    return result;
}

// Sets column and row only when it returns true. The searches also rely on its cell size test
// before they divide by m_cellSize.
bool SupportPolygonGrid::cellOf(const IntPoint& p, int& column, int& row) const
{
    if (m_columns <= 0 || m_rows <= 0 || m_cellSize <= 0)
        return false;
    // x and y are tested apart, and before the division: truncation would
    // map points up to a cell left of or below the grid into it.
    const int64_t dx = p.X - m_bounds.minX;
    const int64_t dy = p.Y - m_bounds.minY;
    if (dx < 0 || dy < 0)
        return false;
    const int64_t c = dx / m_cellSize;
    const int64_t r = dy / m_cellSize;
    if (c >= m_columns || r >= m_rows)
        return false;
    column = int(c);
    row = int(r);
    return true;
}

IntPoint SupportPolygonGrid::gridPoint(int column, int row) const
{
    return IntPoint(m_bounds.minX + int64_t(column) * m_cellSize,
                    m_bounds.minY + int64_t(row) * m_cellSize);
}

AABB2i SupportPolygonGrid::cellBox(int column, int row) const
{
    AABB2i box;
    box.minX = m_bounds.minX + int64_t(column) * m_cellSize;
    box.minY = m_bounds.minY + int64_t(row) * m_cellSize;
    box.maxX = box.minX + m_cellSize;
    box.maxY = box.minY + m_cellSize;
    return box;
}

// Takes corner indices, not cell indices; they can run one past the last cell, because the upper
// corner of cell (c, r) is (c + 1, r + 1).
IntPoint SupportPolygonGrid::cornerToPoint(const IntPoint& corner) const
{
    return IntPoint(corner.X * m_cellSize + m_bounds.minX, corner.Y * m_cellSize + m_bounds.minY);
}

uint8_t SupportPolygonGrid::getGridVal(int layer, const IntPoint& p) const
{
    if (layer < 0 || size_t(layer) >= m_layerGrids.size())
        return Free;
    int column = 0, row = 0;
    if (!cellOf(p, column, row))
        return Free;
    const std::vector<uint8_t>& grid = m_layerGrids[size_t(layer)];
    const size_t index = size_t(row) * size_t(m_columns) + size_t(column);
    return index < grid.size() ? grid[index] : uint8_t(Free);
}

// Condenses the layers under L into one record per cell, taken from the cache, continued from the
// base summary or built from layer 0. A call may change the cache and the base without a lock, so
// calls on one object must not overlap.
void SupportPolygonGrid::getXYGrid(int L, Summary& out)
{
    for (int slot = int(m_summaryCache.size()) - 1; slot >= 0; --slot) {
        const CacheEntry& entry = m_summaryCache[size_t(slot)];
        if (entry.layer == L && !entry.cells.empty()) {
            out = entry.cells;
            return;
        }
    }
    const size_t cells = size_t(m_columns) * size_t(m_rows);
    int start = 0;
    // The base covers layers 0 to m_baseLayer - 1, so resuming at m_baseLayer neither misses a
    // layer nor counts one twice.
    if (L >= 20 && m_baseLayer >= 0 && m_baseLayer < L && m_baseSummary.size() == cells) {
        out = m_baseSummary;
        start = m_baseLayer;
    } else {
        out.resize(cells);
        for (size_t i = 0; i < cells; ++i)
            out[i] = {int32_t(i % size_t(m_columns)), int32_t(i / size_t(m_columns)), 0, -1, 0};
    }
    // With enough layers and no base, L = 100 reads layers 0 to 94 and saves the state before
    // layer 80 as the base. A following call for L = 101 starts at 80 and moves the base up to 81.
    const bool baseWanted = m_baseLayer < 0 || m_baseLayer < L - 20;
    bool baseSaved = false;
    const int end = std::min(L - 5, int(m_layerGrids.size()));
    for (int i = start; i < end; ++i) {
        // The base is the summary of the layers below it.
        if (baseWanted && !baseSaved && i >= L - 20) {
            m_baseSummary = out;
            m_baseLayer = i;
            baseSaved = true;
        }
        const std::vector<uint8_t>& grid = m_layerGrids[size_t(i)];
        for (size_t c = 0; c < cells && c < grid.size(); ++c) {
            const uint8_t v = grid[c];
            if (v == Free)
                continue;
            polygonXYGrid_t& e = out[c];
            ++e.count;
            // Model values replace whatever is there; clearance fills a cell only while it is 0. A
            // cell that is Clearance in layer 3, Model in 7 and Clearance in 9 ends with count 3,
            // value Model and layer 7. With clearance alone the layer stays -1.
            if (v == Model || v == ModelOutline) {
                e.value = v;
                e.layer = i;
            } else if (e.value == 0) {
                e.value = v;
            }
        }
    }
    m_lastLayer = L;
    m_lastSummary = out;
    if (m_summaryCache.empty())
        return; // no grid built
    // Slots are reused in turn, so the summary stored longest ago is replaced first.
    if (m_cacheNext >= m_cacheSize || size_t(m_cacheNext) >= m_summaryCache.size())
        m_cacheNext = 0;
    m_summaryCache[size_t(m_cacheNext)].layer = L;
    m_summaryCache[size_t(m_cacheNext)].cells = out;
    ++m_cacheNext;
    if (m_cacheNext >= m_cacheSize)
        m_cacheNext = 0;
}

// An interior cell answers with its low corner; an outline cell is traced back to the contours of
// cell.layer, where the first loop meeting the cell supplies the point. When the result is false,
// out keeps its old value, and getPosForInnerSupport counts on that.
bool SupportPolygonGrid::getGridPoint(const polygonXYGrid_t& cell, IntPoint& out) const
{
    if (cell.value == Clearance || cell.value == ClearanceOutline)
        return false;
    if (cell.value == Model) {
        out = gridPoint(cell.x, cell.y);
        return true;
    }
    if (cell.layer < 0 || !m_sliceData)
        return false;
    const auto& plain = m_sliceData->layerParts();
    if (size_t(cell.layer) >= plain.size())
        return false;
    const AABB2i box = cellBox(cell.x, cell.y);
    for (const ModelLayerParts& entry : plain[size_t(cell.layer)])
        for (const PathPolygon& part : entry.parts)
            for (const PathLoop& loop : part.loops)
                if (loop.bounds.intersects(box) && getPathIntersectWithGrid(loop.points, box, out))
                    return true;
    return false;
}

// Treats the path as closed and returns the first hit in path order, not the nearest. For each
// edge, an end inside the box takes precedence over a crossing with a side.
bool SupportPolygonGrid::getPathIntersectWithGrid(const Path& path, const AABB2i& box,
                                                  IntPoint& out)
{
    const size_t n = path.size();
    for (size_t i = 0; i < n; ++i) {
        const IntPoint& a = path[i];
        const IntPoint& b = path[(i + 1) % n];
        if (box.contains(a)) {
            out = a;
            return true;
        }
        if (box.contains(b)) {
            out = b;
            return true;
        }
        AABB2i edge;
        edge.expand(a);
        edge.expand(b);
        if (!edge.intersects(box))
            continue;
        // Crossings with the box's sides, in single precision, truncated.
        for (const int64_t x : {box.minX, box.maxX}) {
            // An edge with constant x would divide by zero here; the horizontal sides below deal
            // with it.
            if (a.X == b.X)
                break;
            const float t = float(x - a.X) / float(b.X - a.X);
            if (t < 0.0f || t > 1.0f)
                continue;
            const int64_t y = a.Y + int64_t(t * float(b.Y - a.Y));
            if (y >= box.minY && y <= box.maxY) {
                out = IntPoint(x, y);
                return true;
            }
        }
        for (const int64_t y : {box.minY, box.maxY}) {
            if (a.Y == b.Y)
                break;
            const float t = float(y - a.Y) / float(b.Y - a.Y);
            if (t < 0.0f || t > 1.0f)
                continue;
            const int64_t x = a.X + int64_t(t * float(b.X - a.X));
            if (x >= box.minX && x <= box.maxX) {
                out = IntPoint(x, y);
                return true;
            }
        }
    }
    return false;
}

} // namespace support
