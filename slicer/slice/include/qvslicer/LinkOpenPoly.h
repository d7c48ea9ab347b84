#pragma once
// Joins the open polylines of one layer into closed polygons by repeatedly
// bridging the best gap between two line-string ends (or the two ends of one
// line string), best meaning shortest, then smallest share of the joined
// length, then start-to-end, then lowest index.
#include <cstdint>
#include <memory>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/GridMap.h"
#include "qvslicer/PointTerminals.h"

namespace qvslicer {

class LinkOpenPoly {
public:
    // A joined line string is kept as its two pieces (each possibly
    // reversed) rather than copied: a string that grows one piece at a time
    // would otherwise be copied and re-measured at every join, quadratic in
    // the number of pieces. Its points are laid out once, when it leaves.
    struct line_str_t {
        ClipperLib::Path points; // the points of an input string (a leaf)
        int32_t left = -1;       // pieces of a joined string, -1 for a leaf
        int32_t right = -1;
        bool leftReversed = false;
        bool rightReversed = false;
        ClipperLib::IntPoint first;
        ClipperLib::IntPoint last;
        int32_t firstPoint = -1; // numbers of the end points (zero-gap runs)
        int32_t lastPoint = -1;
        double exactLength = 0; // sum of the edge lengths
        float length = 0;       // open length, without the closing edge
        bool open = true;
    };

    using line_str_terminal_t = qvslicer::line_str_terminal_t;

    struct line_str_gap_t {
        int32_t i = 0;
        int32_t j = 0; // never greater than i
        bool iStart = false;
        bool jStart = false;
        float distance = 0;
        float ratio = 0;
        // The heap's top is the best gap, so "a < b" means b is better.
        bool operator<(const line_str_gap_t& o) const;
    };

    // Returns the closed polygons; `open` (which may be `input` itself) gets
    // the line strings left open. maxGap is truncated to whole micrometres.
    ClipperLib::Paths link_open_polys(const ClipperLib::Paths& input, ClipperLib::Paths& open,
                                      float maxGap, float maxRatio);
    // The same, taking the input's points over instead of copying them.
    ClipperLib::Paths link_open_polys(ClipperLib::Paths&& input, ClipperLib::Paths& open, float maxGap,
                                      float maxRatio);

    void init(const ClipperLib::Paths& input, float maxGap, float maxRatio, ClipperLib::Paths& closed);
    void init(ClipperLib::Paths&& input, float maxGap, float maxRatio, ClipperLib::Paths& closed);
    int32_t link_best_gap();
    void try_make_poly(int32_t index, ClipperLib::Paths& closed);
    void insert_terminal(int32_t index);
    void insert_gap(int32_t index);
    void make_gap(int32_t i, bool iStart, int32_t j, bool jStart);
    int32_t link_line_str(const line_str_gap_t& gap);
    ClipperLib::Path link_line_str_point2(const line_str_gap_t& gap) const;
    void remove_gap(int32_t index);
    void get_unlinked_paths(ClipperLib::Paths& out) const;
    // The points of line string `index`, in order.
    ClipperLib::Path points_of(int32_t index) const;

    // The heap holds gaps as packed keys: one wide integer comparison instead
    // of a chain of float and flag tests. A smaller key is a better gap.
    struct gap_key_t {
        unsigned __int128 key; // distance, ratio, not start-to-end, i, j
        uint8_t ends;          // i at start, j at start
        bool operator>(const gap_key_t& o) const { return key != o.key ? key > o.key : ends > o.ends; }
    };
    // For accepted gaps: distance and ratio neither negative nor NaN.
    static gap_key_t packGap(const line_str_gap_t& gap);
    static line_str_gap_t unpackGap(const gap_key_t& key);

private:
    int32_t appendLineStr(ClipperLib::Path points);
    int32_t appendJoined(int32_t left, bool leftReversed, int32_t right, bool rightReversed);
    ClipperLib::IntPoint firstOf(int32_t index, bool reversed) const;
    int32_t firstPointOf(int32_t index, bool reversed) const;
    void numberPoints();

    void pushGap(const gap_key_t& key);
    bool popGap(gap_key_t& key);

    int32_t m_maxGap = 0;
    float m_maxRatio = 0;
    std::vector<line_str_t> m_lineStrs;
    std::vector<gap_key_t> m_gaps; // a heap, best on top
    // With a maximum gap of 0 every accepted gap has distance and ratio 0,
    // so gaps differ only in (start-to-end, i, j, ends). Gaps are made with
    // i rising (line string by line string, new ones last), so instead of
    // the heap two queues sorted by key serve them in the same order: the
    // start-to-end gaps and the others, the first queue always first.
    bool m_zeroGap = false;
    std::vector<gap_key_t> m_zeroQueue[2];
    size_t m_zeroHead[2] = {0, 0};
    PointTerminals m_points; // the terminals of a zero-gap run, by end point
    std::unique_ptr<GridMap> m_grid;
    std::vector<line_str_terminal_t> m_nearby; // scratch of insert_gap
};

} // namespace qvslicer
