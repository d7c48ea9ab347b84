#pragma once

#include "core/Box3.h"
#include "qvrepair/Face.h"

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace qvrepair {

// Uniform grid over face boxes, stored in a hash from cell to faces.
class SpatialHash {
public:
    struct Cell {
        int32_t x, y, z;
        bool operator==(const Cell& o) const { return x == o.x && y == o.y && z == o.z; }
    };
    struct CellHash {
        size_t operator()(const Cell& c) const
        {
            // Prime multipliers of optimized spatial hashing.
            return (size_t(uint64_t(c.x)) * 73856093u) ^ (size_t(uint64_t(c.y)) * 19349663u) ^
                   (size_t(uint64_t(c.z)) * 83492791u);
        }
    };
    using CellMap = std::unordered_map<Cell, std::vector<Face*>, CellHash>;

    // A face whose box covers more cells than this is entered only in the
    // cells that the face itself passes through (a conservative raster of the
    // triangle), so that long thin faces across the model do not fill
    // thousands of cells; a face that still covers more than kMaxRasterCells
    // goes to a list of large faces that every query scans. Queries return
    // the same faces as long as they can cross the face.
    static constexpr int64_t kMaxCellsPerFace = 64;
    static constexpr size_t kMaxRasterCells = 4096;

    SpatialHash();

    void set(const std::vector<Face*>& faces, const Box3& box);
    void insertFace(Face* face);
    size_t query(const Box3& box, std::vector<Face*>& out) const;
    // The faces query(faceBox(face)) gives that can cross the face: for a face
    // larger than kMaxCellsPerFace cells only the cells it passes through are
    // walked (a face crossing it, or sharing a corner with it, is in one of them).
    size_t queryFace(const Face* face, std::vector<Face*>& out) const;
    const std::vector<Face*>* cellFaces(const Cell& cell) const;
    static Box3 faceBox(const Face* face);
    static void BestDim(int64_t count, const Vector3& extent, Vector3& cellCounts);

    // Number of (cell, face) entries and of faces in the large list.
    size_t entryCount() const { return m_entries; }
    size_t largeFaceCount() const { return m_largeFaces.size(); }

    Box3 m_bbox;
    Vector3 m_extent;
    Vector3 m_cellCounts;
    Vector3 m_cellSize;
    CellMap m_cells;

private:
    // Cell coordinate of a value on one axis, clamped into the grid; a zero
    // or non-finite cell size puts everything into the first cell.
    int32_t cellIndex(float value, int axis) const;
    // Cell range of a box on each axis; false when it misses the grid.
    bool cellRange(const Box3& box, int32_t lo[3], int32_t hi[3]) const;
    void take(Face* f, const Box3& box, std::vector<Face*>& out) const;
    // Cells of the range lo..hi that the triangle passes through (with a
    // small margin); false when the triangle has no plane or too many cells.
    bool rasterCells(const Face* face, const int32_t lo[3], const int32_t hi[3],
                     std::vector<Cell>& cells) const;

    std::vector<Face*> m_largeFaces;
    size_t m_entries = 0;
};

} // namespace qvrepair
