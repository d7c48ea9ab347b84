#pragma once
// The XY occupancy grid over the sliced layers, held by
// Singleton<SupportPolygonGrid>: one byte per cell and layer (0 free, 1 in
// the clearance zone, 128 on its outline, 4 in the model, 130 on the model's
// outline), column summaries of the layers below a height, and the pillar
// router's searches on them.
#include <cstdint>
#include <vector>

#include "qvmesh/base/Vector3.h"
#include "support/AABB2i.h"
#include "support/ModelSliceData.h"
#include "support/SupportParam.h"
#include "support/SupportPath.h"

namespace support {

struct polygonXYGrid_t {
    int32_t x = 0;      // column
    int32_t y = 0;      // row
    int32_t value = 0;  // cell value kept for the summary
    int32_t layer = -1; // highest summarised layer in the model (4 or 130)
    int32_t count = 0;  // summarised layers in which the cell was not free
};

struct gridResult_t {
    int32_t index = 0;
    int32_t layer = -1;
    float cosAngle = 1.0f;
    float distance = 0.0f;
};

// One scan line's inside segment (x, y1 .. y2).
struct GridSwapLine {
    int64_t x = 0;
    int64_t y1 = 0;
    int64_t y2 = 0;
};

class SupportPolygonGrid {
public:
    using Summary = std::vector<polygonXYGrid_t>;

    enum CellValue : uint8_t {
        Free = 0,
        Clearance = 1,
        ClearanceOutline = 128,
        Model = 4,
        ModelOutline = 130,
    };

    SupportPolygonGrid() = default;

    // False, with "caught bad alloc exception", when the grid storage cannot
    // be had.
    bool createGrid(const ModelSliceData* sliced, int cellSize, const SupportParam& param);
    void cleanUp();

    void sliceData2Grid(const ModelSliceData& sliced);
    void polygons2Grid(const std::vector<PathPolygon>& polygons, std::vector<uint8_t>& grid) const;
    static std::vector<std::vector<GridSwapLine>> getVerticalSwapLines(
        const std::vector<PathLoop>& loops, int64_t step);

    // The cell value at the point; 0 outside the grid or its layers.
    uint8_t getGridVal(int layer, const ClipperLib::IntPoint& p) const;
    void getXYGrid(int layer, Summary& out);
    bool getGridPoint(const polygonXYGrid_t& cell, ClipperLib::IntPoint& out) const;
    static bool getPathIntersectWithGrid(const Path& path, const AABB2i& box,
                                         ClipperLib::IntPoint& out);

    void getPntIdxInRange(const Summary& grid, int column, int row, std::vector<int>& out,
                          int radius) const;
    void getPntIdxInRange(const Summary& grid, int column, int row, std::vector<int>& out,
                          int innerRadius, int outerRadius) const;
    void calGridResult(const Summary& grid, int column, int row, const std::vector<int>& indexes,
                       std::vector<gridResult_t>& out) const;
    void calGridDisAngle(const Summary& grid, int column, int row, const qvmesh::Vector3& direction,
                         const std::vector<int>& indexes, std::vector<gridResult_t>& out) const;
    static void getFarestGridPnt(int column, int row, int targetColumn, int targetRow,
                                 ClipperLib::IntPoint& out); // name kept as the interface gives it
    static void getClosetGridPnt(int column, int row, int targetColumn, int targetRow,
                                 ClipperLib::IntPoint& out); // name kept as the interface gives it

    int getPosForInnerSupport(const Summary& grid, int layer, const ClipperLib::IntPoint& p,
                              const qvmesh::Vector3& direction, float radius,
                              ClipperLib::IntPoint& outPoint, int& outLayer) const;
    int getClosedGridPos(const Summary& grid, int layer, const ClipperLib::IntPoint& p,
                         const ClipperLib::IntPoint& target, float innerRadius, float outerRadius,
                         ClipperLib::IntPoint& outPoint, int& outLayer) const;
    bool getCenterPnts(const SupportPath& path, const Summary& grid,
                       const SupportPoint& last, const SupportPoint& previous, int column, int row,
                       int radius, SupportPoint& out) const;
    static int get3ContectPnts(const std::vector<SupportPoint>& points,
                               const std::vector<float>& angles, int wanted, SupportPoint* out);
    int getBottomContectPnts(const SupportPath& path, SupportPoint* out, int wanted,
                             float innerRadius, float outerRadius);
    void convertGridVal(const Summary& grid, int layer, std::vector<qvmesh::Vector3>& points,
                        std::vector<uint8_t>& values) const;

    bool ok() const { return m_ok; }
    const AABB2i& bounds() const { return m_bounds; }
    int32_t cellSize() const { return m_cellSize; }
    int32_t columns() const { return m_columns; }
    int32_t rows() const { return m_rows; }
    int32_t baseLayer() const { return m_baseLayer; }
    int32_t lastLayer() const { return m_lastLayer; }
    int32_t clearanceCells() const { return m_clearanceCells; }
    size_t layerCount() const { return m_layerGrids.size(); }
    // Test seam: the next createGrid fails as if memory had run out.
    static void failNextAllocationForTest() { s_failNextAllocation = true; }

private:
    bool cellOf(const ClipperLib::IntPoint& p, int& column, int& row) const;
    ClipperLib::IntPoint gridPoint(int column, int row) const;
    AABB2i cellBox(int column, int row) const;
    ClipperLib::IntPoint cornerToPoint(const ClipperLib::IntPoint& corner) const;
    bool candidatePoint(const polygonXYGrid_t& cell, int column, int row,
                        ClipperLib::IntPoint& out) const;

    const ModelSliceData* m_sliceData = nullptr;
    SupportParam m_param;
    AABB2i m_bounds;
    int32_t m_cellSize = 0;
    int32_t m_columns = 0;
    int32_t m_rows = 0;
    int32_t m_baseLayer = -1;
    int32_t m_lastLayer = -1;
    int32_t m_clearanceCells = 0;
    std::vector<std::vector<uint8_t>> m_layerGrids;
    Summary m_baseSummary;
    Summary m_lastSummary;
    struct CacheEntry {
        int32_t layer = 0;
        Summary cells;
    };
    std::vector<CacheEntry> m_summaryCache;
    int32_t m_cacheSize = 0;
    int32_t m_cacheNext = 0;
    bool m_ok = true;

    static inline bool s_failNextAllocation = false;
};

} // namespace support
