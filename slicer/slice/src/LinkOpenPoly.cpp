#include "qvslicer/LinkOpenPoly.h"

#include <algorithm>
#include <cassert>
#include <cmath>
#include <cstring>
#include <functional>
#include <utility>

#include "qvslicer/Polygon.h"

namespace qvslicer {

namespace {

// True when g is a better gap than h.
bool better(const LinkOpenPoly::line_str_gap_t& g, const LinkOpenPoly::line_str_gap_t& h)
{
    if (g.distance != h.distance)
        return g.distance < h.distance;
    if (g.ratio != h.ratio)
        return g.ratio < h.ratio;
    const bool gMixed = g.iStart != g.jStart;
    const bool hMixed = h.iStart != h.jStart;
    if (gMixed != hMixed)
        return gMixed;
    if (g.i != h.i)
        return g.i < h.i;
    if (g.j != h.j)
        return g.j < h.j;
    if (g.iStart != h.iStart)
        return !g.iStart; // leaving i at its last point wins
    if (g.jStart != h.jStart)
        return !g.jStart;
    return false;
}

} // namespace

bool LinkOpenPoly::line_str_gap_t::operator<(const line_str_gap_t& o) const
{
    return better(o, *this);
}

namespace {

uint32_t floatBits(float v)
{
    uint32_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

float bitsFloat(uint32_t bits)
{
    float v;
    std::memcpy(&v, &bits, sizeof v);
    return v;
}

} // namespace

// A smaller key is a better gap, in the gap order: distances and ratios are
// never negative nor NaN once accepted, so their bits order like their
// values; then start-to-end first, then lower i, lower j, and leaving or
// reaching a line string at its last point first.
LinkOpenPoly::gap_key_t LinkOpenPoly::packGap(const line_str_gap_t& gap)
{
    const uint64_t hi = static_cast<uint64_t>(floatBits(gap.distance)) << 32 | floatBits(gap.ratio);
    const uint64_t notMixed = gap.iStart == gap.jStart ? 1 : 0;
    const uint64_t lo = notMixed << 62 | static_cast<uint64_t>(static_cast<uint32_t>(gap.i)) << 31
        | static_cast<uint32_t>(gap.j);
    gap_key_t key;
    key.key = static_cast<unsigned __int128>(hi) << 64 | lo;
    key.ends = static_cast<uint8_t>((gap.iStart ? 2 : 0) | (gap.jStart ? 1 : 0));
    return key;
}

LinkOpenPoly::line_str_gap_t LinkOpenPoly::unpackGap(const gap_key_t& key)
{
    const uint64_t hi = static_cast<uint64_t>(key.key >> 64);
    const uint64_t lo = static_cast<uint64_t>(key.key);
    line_str_gap_t gap;
    gap.distance = bitsFloat(static_cast<uint32_t>(hi >> 32));
    gap.ratio = bitsFloat(static_cast<uint32_t>(hi));
    gap.i = static_cast<int32_t>((lo >> 31) & 0x7FFFFFFFu);
    gap.j = static_cast<int32_t>(lo & 0x7FFFFFFFu);
    gap.iStart = (key.ends & 2) != 0;
    gap.jStart = (key.ends & 1) != 0;
    return gap;
}

ClipperLib::Paths LinkOpenPoly::link_open_polys(const ClipperLib::Paths& input, ClipperLib::Paths& open,
                                                float maxGap, float maxRatio)
{
    return link_open_polys(ClipperLib::Paths(input), open, maxGap, maxRatio);
}

ClipperLib::Paths LinkOpenPoly::link_open_polys(ClipperLib::Paths&& input, ClipperLib::Paths& open, float maxGap,
                                                float maxRatio)
{
    ClipperLib::Paths closed;
    init(std::move(input), maxGap, maxRatio, closed);
    for (int32_t index = link_best_gap(); index != -1; index = link_best_gap())
        try_make_poly(index, closed);
    get_unlinked_paths(open);
    return closed;
}

void LinkOpenPoly::init(const ClipperLib::Paths& input, float maxGap, float maxRatio, ClipperLib::Paths& closed)
{
    init(ClipperLib::Paths(input), maxGap, maxRatio, closed);
}

void LinkOpenPoly::init(ClipperLib::Paths&& input, float maxGap, float maxRatio, ClipperLib::Paths& closed)
{
    m_maxGap = static_cast<int32_t>(maxGap);
    m_maxRatio = maxRatio;
    m_zeroGap = !(static_cast<float>(m_maxGap) > 0.0f);
    for (int q = 0; q < 2; ++q) {
        m_zeroQueue[q].clear();
        m_zeroHead[q] = 0;
    }
    m_grid = std::make_unique<GridMap>(m_maxGap);
    if (!m_zeroGap)
        m_grid->reserve(input.size() * 2);
    m_lineStrs.clear();
    m_lineStrs.reserve(input.size() * 2);
    for (ClipperLib::Path& path : input)
        appendLineStr(std::move(path));
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        try_make_poly(i, closed);
    if (m_zeroGap)
        numberPoints();
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        if (m_lineStrs[i].open)
            insert_terminal(i);
    m_gaps.clear();
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        if (m_lineStrs[i].open)
            insert_gap(i);
}

int32_t LinkOpenPoly::appendLineStr(ClipperLib::Path points)
{
    line_str_t ls;
    ls.exactLength = Polygon::length(points, false);
    ls.length = static_cast<float>(ls.exactLength);
    if (!points.empty()) {
        ls.first = points.front();
        ls.last = points.back();
    }
    ls.points = std::move(points);
    ls.open = true;
    m_lineStrs.push_back(std::move(ls));
    return static_cast<int32_t>(m_lineStrs.size()) - 1;
}

ClipperLib::IntPoint LinkOpenPoly::firstOf(int32_t index, bool reversed) const
{
    return reversed ? m_lineStrs[index].last : m_lineStrs[index].first;
}

int32_t LinkOpenPoly::firstPointOf(int32_t index, bool reversed) const
{
    return reversed ? m_lineStrs[index].lastPoint : m_lineStrs[index].firstPoint;
}

void LinkOpenPoly::numberPoints()
{
    // Ends in the same grid cell (with a gap of 0, the same point) get the
    // same number; joins only ever make ends out of ends, so no number is
    // added later.
    GridMap numbers(0);
    numbers.reserve(m_lineStrs.size() * 2);
    int32_t count = 0;
    auto number = [&](const ClipperLib::IntPoint& p) {
        numbers.get_nearby(p.X, p.Y, m_nearby);
        if (!m_nearby.empty())
            return m_nearby.front().index;
        numbers.insert(p, {count, false});
        return count++;
    };
    for (line_str_t& ls : m_lineStrs) {
        if (!ls.open)
            continue;
        ls.firstPoint = number(ls.first);
        ls.lastPoint = number(ls.last);
    }
    m_points.reset(static_cast<size_t>(count));
}

int32_t LinkOpenPoly::appendJoined(int32_t left, bool leftReversed, int32_t right, bool rightReversed)
{
    line_str_t ls;
    ls.left = left;
    ls.right = right;
    ls.leftReversed = leftReversed;
    ls.rightReversed = rightReversed;
    ls.first = firstOf(left, leftReversed);
    ls.last = firstOf(right, !rightReversed);
    ls.firstPoint = firstPointOf(left, leftReversed);
    ls.lastPoint = firstPointOf(right, !rightReversed);
    const ClipperLib::IntPoint a = firstOf(left, !leftReversed);
    const ClipperLib::IntPoint b = firstOf(right, rightReversed);
    const double dx = static_cast<double>(b.X - a.X);
    const double dy = static_cast<double>(b.Y - a.Y);
    // The length of the laid-out points, summed piece by piece: the same
    // edges as one walk over the points, added in another order, so the
    // double can differ from such a walk in its last bits (the float kept
    // for gaps almost never shows it); re-walking every joined string would
    // make linking quadratic again.
    ls.exactLength = m_lineStrs[left].exactLength + std::sqrt(dx * dx + dy * dy) + m_lineStrs[right].exactLength;
    ls.length = static_cast<float>(ls.exactLength);
    ls.open = true;
    m_lineStrs.push_back(std::move(ls));
    return static_cast<int32_t>(m_lineStrs.size()) - 1;
}

ClipperLib::Path LinkOpenPoly::points_of(int32_t index) const
{
    // Walks the pieces with an explicit stack: joined strings nest as deep
    // as they have pieces.
    ClipperLib::Path out;
    std::vector<std::pair<int32_t, bool>> todo{{index, false}};
    while (!todo.empty()) {
        const auto [i, reversed] = todo.back();
        todo.pop_back();
        const line_str_t& ls = m_lineStrs[i];
        if (ls.left < 0) {
            if (reversed)
                out.insert(out.end(), ls.points.rbegin(), ls.points.rend());
            else
                out.insert(out.end(), ls.points.begin(), ls.points.end());
            continue;
        }
        // Pushed in reverse of the order they are laid out.
        if (reversed) {
            todo.emplace_back(ls.left, !ls.leftReversed);
            todo.emplace_back(ls.right, !ls.rightReversed);
        } else {
            todo.emplace_back(ls.right, ls.rightReversed);
            todo.emplace_back(ls.left, ls.leftReversed);
        }
    }
    return out;
}

void LinkOpenPoly::try_make_poly(int32_t index, ClipperLib::Paths& closed)
{
    line_str_t& ls = m_lineStrs[index];
    if (!ls.open || !(ls.first == ls.last))
        return;
    if (ls.left < 0 && ls.points.empty())
        return;
    remove_gap(index);
    ls.open = false;
    ClipperLib::Path points = points_of(index);
    points.pop_back();
    closed.push_back(std::move(points));
}

void LinkOpenPoly::insert_terminal(int32_t index)
{
    const line_str_t& ls = m_lineStrs[index];
    if (m_zeroGap) {
        m_points.insert(ls.firstPoint, {index, true});
        m_points.insert(ls.lastPoint, {index, false});
        return;
    }
    m_grid->insert(ls.first, {index, true});
    m_grid->insert(ls.last, {index, false});
}

void LinkOpenPoly::remove_gap(int32_t index)
{
    // A line string has two terminals, put in by insert_terminal at its two
    // end points, so only those two entries go; walking the whole grid made
    // repair quadratic.
    const line_str_t& ls = m_lineStrs[index];
    if (m_zeroGap) {
        if (ls.firstPoint >= 0) // not numbered: never put in
            m_points.remove(ls.firstPoint, {index, true});
        if (ls.lastPoint >= 0)
            m_points.remove(ls.lastPoint, {index, false});
        return;
    }
    m_grid->remove(ls.first, {index, true});
    m_grid->remove(ls.last, {index, false});
}

void LinkOpenPoly::insert_gap(int32_t index)
{
    const ClipperLib::IntPoint first = m_lineStrs[index].first;
    const ClipperLib::IntPoint last = m_lineStrs[index].last;
    if (m_zeroGap)
        m_points.get(m_lineStrs[index].firstPoint, m_nearby);
    else
        m_grid->get_nearby(first.X, first.Y, m_nearby);
    for (const line_str_terminal_t& t : m_nearby) {
        if (t.index > index)
            continue;
        if (t.index == index) {
            if (!t.start)
                make_gap(index, true, index, false);
        } else {
            make_gap(index, true, t.index, t.start);
        }
    }
    if (m_zeroGap)
        m_points.get(m_lineStrs[index].lastPoint, m_nearby);
    else
        m_grid->get_nearby(last.X, last.Y, m_nearby);
    for (const line_str_terminal_t& t : m_nearby) {
        if (t.index > index)
            continue;
        if (t.index == index) {
            if (t.start)
                make_gap(index, false, index, true);
        } else {
            make_gap(index, false, t.index, t.start);
        }
    }
}

void LinkOpenPoly::make_gap(int32_t i, bool iStart, int32_t j, bool jStart)
{
    const line_str_t& a = m_lineStrs[i];
    const line_str_t& b = m_lineStrs[j];
    const ClipperLib::IntPoint p = iStart ? a.first : a.last;
    const ClipperLib::IntPoint q = jStart ? b.first : b.last;
    if (m_zeroGap && !(p == q))
        return; // at least 1 um apart: beyond a gap of 0
    const double dx = static_cast<double>(p.X - q.X);
    const double dy = static_cast<double>(p.Y - q.Y);
    line_str_gap_t gap;
    gap.i = i;
    gap.j = j;
    gap.iStart = iStart;
    gap.jStart = jStart;
    gap.distance = static_cast<float>(std::sqrt(dx * dx + dy * dy));
    gap.ratio = gap.distance / (a.length + b.length + gap.distance);
    // A NaN ratio (0 / 0) fails the limit, as it should.
    if (static_cast<float>(m_maxGap) >= gap.distance && m_maxRatio >= gap.ratio)
        pushGap(packGap(gap));
}

void LinkOpenPoly::pushGap(const gap_key_t& key)
{
    if (!m_zeroGap) {
        m_gaps.push_back(key);
        std::push_heap(m_gaps.begin(), m_gaps.end(), std::greater<gap_key_t>());
        return;
    }
    assert(static_cast<uint64_t>(key.key >> 64) == 0); // distance and ratio 0
    // Sorted insertion from the back: a new gap's i is at least every
    // queued gap's, so it moves past at most the gaps of its own line string.
    const int q = static_cast<int>((key.key >> 62) & 1); // 0: start-to-end
    std::vector<gap_key_t>& queue = m_zeroQueue[q];
    queue.push_back(key);
    for (size_t k = queue.size() - 1; k > m_zeroHead[q] && queue[k - 1] > queue[k]; --k)
        std::swap(queue[k - 1], queue[k]);
}

bool LinkOpenPoly::popGap(gap_key_t& key)
{
    if (!m_zeroGap) {
        if (m_gaps.empty())
            return false;
        std::pop_heap(m_gaps.begin(), m_gaps.end(), std::greater<gap_key_t>());
        key = m_gaps.back();
        m_gaps.pop_back();
        return true;
    }
    for (int q = 0; q < 2; ++q) {
        if (m_zeroHead[q] < m_zeroQueue[q].size()) {
            key = m_zeroQueue[q][m_zeroHead[q]++];
            return true;
        }
    }
    return false;
}

int32_t LinkOpenPoly::link_best_gap()
{
    gap_key_t key;
    while (popGap(key)) {
        const line_str_gap_t gap = unpackGap(key);
        if (!m_lineStrs[gap.i].open || !m_lineStrs[gap.j].open)
            continue; // stale: one side has closed or merged since
        const int32_t index = link_line_str(gap);
        insert_terminal(index);
        insert_gap(index);
        return index;
    }
    return -1;
}

namespace {

// How the two line strings of a gap are laid out: (first piece, reversed),
// (second piece, reversed). The longer keeps its direction; on equal lengths
// Q (line string j) is the one reversed.
struct join_layout_t {
    int32_t left;
    bool leftReversed;
    int32_t right;
    bool rightReversed;
};

join_layout_t layoutOf(const LinkOpenPoly::line_str_gap_t& gap, bool qLonger)
{
    const int32_t p = gap.i;
    const int32_t q = gap.j;
    if (gap.iStart && !gap.jStart)
        return {q, false, p, false}; // Q's end joins P's start
    if (!gap.iStart && gap.jStart)
        return {p, false, q, false};
    if (gap.iStart && gap.jStart)
        return qLonger ? join_layout_t{p, true, q, false} : join_layout_t{q, true, p, false};
    return qLonger ? join_layout_t{q, false, p, true} : join_layout_t{p, false, q, true};
}

} // namespace

ClipperLib::Path LinkOpenPoly::link_line_str_point2(const line_str_gap_t& gap) const
{
    const join_layout_t l = layoutOf(gap, m_lineStrs[gap.j].length > m_lineStrs[gap.i].length);
    ClipperLib::Path out = points_of(l.left);
    if (l.leftReversed)
        std::reverse(out.begin(), out.end());
    ClipperLib::Path second = points_of(l.right);
    if (l.rightReversed)
        std::reverse(second.begin(), second.end());
    out.insert(out.end(), second.begin(), second.end());
    return out;
}

int32_t LinkOpenPoly::link_line_str(const line_str_gap_t& gap)
{
    if (gap.i == gap.j) {
        // Closing one line string: its points, then its first point again.
        line_str_t& ls = m_lineStrs[gap.i];
        ls.open = false;
        remove_gap(gap.i);
        const int32_t closing = appendLineStr(ClipperLib::Path{m_lineStrs[gap.i].first});
        m_lineStrs[closing].open = false; // a piece, never linked by itself
        m_lineStrs[closing].firstPoint = m_lineStrs[closing].lastPoint = m_lineStrs[gap.i].firstPoint;
        return appendJoined(gap.i, false, closing, false);
    }
    const join_layout_t l = layoutOf(gap, m_lineStrs[gap.j].length > m_lineStrs[gap.i].length);
    m_lineStrs[gap.i].open = false;
    m_lineStrs[gap.j].open = false;
    remove_gap(gap.i);
    remove_gap(gap.j);
    return appendJoined(l.left, l.leftReversed, l.right, l.rightReversed);
}

void LinkOpenPoly::get_unlinked_paths(ClipperLib::Paths& out) const
{
    // Built aside first: `out` may be the input list, already copied in.
    ClipperLib::Paths open;
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        if (m_lineStrs[i].open)
            open.push_back(points_of(i));
    out = std::move(open);
}

} // namespace qvslicer
