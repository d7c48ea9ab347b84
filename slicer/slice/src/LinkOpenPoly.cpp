#include "LinkOpenPoly.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "Polygon.h"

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

ClipperLib::Paths LinkOpenPoly::link_open_polys(const ClipperLib::Paths& input, ClipperLib::Paths& open,
                                                float maxGap, float maxRatio)
{
    ClipperLib::Paths closed;
    init(input, maxGap, maxRatio, closed);
    for (int32_t index = link_best_gap(); index != -1; index = link_best_gap())
        try_make_poly(index, closed);
    get_unlinked_paths(open);
    return closed;
}

void LinkOpenPoly::init(const ClipperLib::Paths& input, float maxGap, float maxRatio, ClipperLib::Paths& closed)
{
    m_maxGap = static_cast<int32_t>(maxGap);
    m_maxRatio = maxRatio;
    m_grid = std::make_unique<GridMap>(m_maxGap);
    m_lineStrs.clear();
    m_lineStrs.reserve(input.size() * 2);
    for (const ClipperLib::Path& path : input)
        appendLineStr(path);
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        try_make_poly(i, closed);
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        if (m_lineStrs[i].open)
            insert_terminal(i);
    m_gaps = {};
    for (int32_t i = 0; i < static_cast<int32_t>(m_lineStrs.size()); ++i)
        if (m_lineStrs[i].open)
            insert_gap(i);
}

int32_t LinkOpenPoly::appendLineStr(ClipperLib::Path points)
{
    line_str_t ls;
    ls.length = static_cast<float>(Polygon::length(points, false));
    ls.points = std::move(points);
    ls.open = true;
    m_lineStrs.push_back(std::move(ls));
    return static_cast<int32_t>(m_lineStrs.size()) - 1;
}

void LinkOpenPoly::try_make_poly(int32_t index, ClipperLib::Paths& closed)
{
    line_str_t& ls = m_lineStrs[index];
    if (!ls.open || ls.points.empty() || !(ls.points.front() == ls.points.back()))
        return;
    remove_gap(index);
    ls.open = false;
    ls.points.pop_back();
    closed.push_back(std::move(ls.points));
    ClipperLib::Path().swap(ls.points);
}

void LinkOpenPoly::insert_terminal(int32_t index)
{
    const ClipperLib::Path& pts = m_lineStrs[index].points;
    if (pts.empty())
        return;
    m_grid->insert(pts.front(), {index, true});
    m_grid->insert(pts.back(), {index, false});
}

void LinkOpenPoly::remove_gap(int32_t index)
{
    // Terminals sit only in the cells of the two end points, so those are the
    // only cells to clean; walking the whole grid made repair quadratic.
    const ClipperLib::Path& pts = m_lineStrs[index].points;
    if (pts.empty())
        return;
    m_grid->remove(pts.front(), index);
    m_grid->remove(pts.back(), index);
}

void LinkOpenPoly::insert_gap(int32_t index)
{
    const ClipperLib::Path& pts = m_lineStrs[index].points;
    if (pts.empty())
        return;
    const ClipperLib::IntPoint first = pts.front();
    const ClipperLib::IntPoint last = pts.back();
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
    const ClipperLib::IntPoint& p = iStart ? a.points.front() : a.points.back();
    const ClipperLib::IntPoint& q = jStart ? b.points.front() : b.points.back();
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
        m_gaps.push(gap);
}

int32_t LinkOpenPoly::link_best_gap()
{
    while (!m_gaps.empty()) {
        const line_str_gap_t gap = m_gaps.top();
        m_gaps.pop();
        if (!m_lineStrs[gap.i].open || !m_lineStrs[gap.j].open)
            continue; // stale: one side has closed or merged since
        const int32_t index = link_line_str(gap);
        insert_terminal(index);
        insert_gap(index);
        return index;
    }
    return -1;
}

ClipperLib::Path LinkOpenPoly::link_line_str_point2(const line_str_gap_t& gap) const
{
    const line_str_t& p = m_lineStrs[gap.i];
    const line_str_t& q = m_lineStrs[gap.j];
    ClipperLib::Path out;
    out.reserve(p.points.size() + q.points.size());
    auto append = [&out](const ClipperLib::Path& src, bool reversed) {
        if (reversed)
            out.insert(out.end(), src.rbegin(), src.rend());
        else
            out.insert(out.end(), src.begin(), src.end());
    };
    const bool qLonger = q.length > p.length;
    if (gap.iStart && !gap.jStart) {
        append(q.points, false);
        append(p.points, false);
    } else if (!gap.iStart && gap.jStart) {
        append(p.points, false);
        append(q.points, false);
    } else if (gap.iStart && gap.jStart) {
        // The longer keeps its direction; on equal lengths Q is reversed.
        if (qLonger) {
            append(p.points, true);
            append(q.points, false);
        } else {
            append(q.points, true);
            append(p.points, false);
        }
    } else {
        if (qLonger) {
            append(q.points, false);
            append(p.points, true);
        } else {
            append(p.points, false);
            append(q.points, true);
        }
    }
    return out;
}

int32_t LinkOpenPoly::link_line_str(const line_str_gap_t& gap)
{
    ClipperLib::Path points;
    if (gap.i == gap.j) {
        line_str_t& ls = m_lineStrs[gap.i];
        points = ls.points;
        points.push_back(ls.points.front());
        ls.open = false;
        remove_gap(gap.i);
    } else {
        points = link_line_str_point2(gap);
        m_lineStrs[gap.i].open = false;
        m_lineStrs[gap.j].open = false;
        remove_gap(gap.i);
        remove_gap(gap.j);
    }
    // Merged line strings keep no points: only the new one is used from now.
    ClipperLib::Path().swap(m_lineStrs[gap.i].points);
    ClipperLib::Path().swap(m_lineStrs[gap.j].points);
    return appendLineStr(std::move(points));
}

void LinkOpenPoly::get_unlinked_paths(ClipperLib::Paths& out) const
{
    out.clear();
    for (const line_str_t& ls : m_lineStrs)
        if (ls.open)
            out.push_back(ls.points);
}

} // namespace qvslicer
