/*
 * Keeps track of the free area around placed footprints as a list of rectangles that the caller
 * owns and passes in. A placed rectangle goes through cutRemainingRectangle, which first takes the
 * overlapped entries out and splits them into pieces, then feeds the pieces back, dropping or
 * merging those the list already covers. The searches read such a list without changing it and
 * report an index, a filtered copy or a position. Once centres are chosen, convertPosition turns
 * them into offsets per model. The only object state read here is the frame width and depth.
 */
#include <cmath>
#include <cstdint>

#include "LayoutFootprint.h"
#include "graph/ModelLayout.h"

// The free-rectangle bookkeeping, the searches and the rectangle
// operations that every layout procedure shares. The free list may hold
// overlapping rectangles; its order matters, since every search keeps the
// first of equal candidates.

namespace graph {

namespace {

constexpr float kTol = kLayoutTolerance;

// The spacing s counts once per axis, not once per side: a footprint 10 wide with s = 2 needs a
// free width of 12.
bool fits(const Rectangle& freeRect, const Rectangle& r, float s)
{
    return freeRect.width() - (r.width() + s) >= -kTol && freeRect.depth() - (r.depth() + s) >= -kTol;
}

// a holds b within the tolerance.
bool holds(const Rectangle& a, const Rectangle& b)
{
    // The four side tests alone would let b be wider than a by twice the tolerance; the width and
    // depth tests hold that to one.
    return a.width() - b.width() >= -kTol && a.maxY - b.maxY >= -kTol && a.maxX - b.maxX >= -kTol
        && a.minY - b.minY <= kTol && a.minX - b.minX <= kTol && a.depth() - b.depth() >= -kTol;
}

// Overlap by more than the tolerance on both axes.
bool overlapsBeyondTolerance(const Rectangle& f, const Rectangle& n)
{
    return f.minX - n.maxX < -kTol && f.maxX - n.minX > kTol && f.minY - n.maxY < -kTol
        && f.maxY - n.minY > kTol;
}

float truncated(float v)
{
    return std::trunc(v);
}

} // namespace

// Each piece keeps the full extent of f on the other axis, so pieces overlap at the corners.
// Cutting 4..6 by 4..6 out of 0..10 by 0..10 gives 0..4 and 6..10 at full depth, then 0..4 and
// 6..10 at full width. Strips within the tolerance are dropped, and an r that covers f leaves
// nothing. The two must overlap: with r wholly to the right of f, the first piece would reach past
// f.
std::vector<Rectangle> splitRectangle(const Rectangle& f, const Rectangle& r)
{
    std::vector<Rectangle> pieces;
    if (r.minX - f.minX > kTol)
        pieces.push_back({f.minX, f.minY, r.minX, f.maxY});
    if (r.maxX - f.maxX < -kTol)
        pieces.push_back({r.maxX, f.minY, f.maxX, f.maxY});
    if (r.minY - f.minY > kTol)
        pieces.push_back({f.minX, f.minY, f.maxX, r.minY});
    if (r.maxY - f.maxY < -kTol)
        pieces.push_back({f.minX, r.maxY, f.maxX, f.maxY});
    return pieces;
}

ModelLayout::ModelLayout(float width, float depth)
    : m_frameWidth(width)
    , m_frameDepth(depth)
{
}

// Pieces are gathered in a separate list rather than put back into free, so the loop doesn't meet
// them and the caller can merge them afterwards.
void ModelLayout::splitRemainingRectangle(Rectangles& free, Rectangles& pieces, const Rectangle& r)
{
    for (size_t i = 0; i < free.size();) {
        // A copy, because the erase below would leave a reference pointing at the next entry.
        const Rectangle f = free[i];
        // Rectangles that only touch within the tolerance do not overlap.
        if (f.minX - r.maxX >= -kTol || f.maxX - r.minX <= kTol || f.minY - r.maxY >= -kTol
            || f.maxY - r.minY <= kTol) {
            ++i;
            continue;
        }
        // The index stays put after an erase, since the next entry slides into this place.
        free.erase(free.begin() + static_cast<std::ptrdiff_t>(i));
        const std::vector<Rectangle> split = splitRectangle(f, r);
        pieces.insert(pieces.end(), split.begin(), split.end());
    }
}

// Offers each piece to the entries it overlaps, in list order. A piece inside an entry is dropped,
// a piece around an entry replaces it, and a piece with the same span on one axis stretches it.
// The first entry that takes the piece ends the scan.
void ModelLayout::updateRemainingRectangle(Rectangles& free, const Rectangles& pieces, float)
{
    for (const Rectangle& n : pieces) {
        if (free.empty()) {
            free.push_back(n);
            continue;
        }
        bool done = false;
        bool merged = false;
        for (Rectangle& f : free) {
            if (!overlapsBeyondTolerance(f, n))
                continue;
            if (holds(f, n)) {
                done = true;
                break;
            }
            if (holds(n, f)) {
                // Overwriting in place keeps the entry's position in the list, which decides
                // between equal candidates later.
                f = n;
                done = true;
                break;
            }
            // With equal x spans and overlapping y spans the union is itself a rectangle, so f can
            // grow without claiming occupied area: f at y 0..5 and n at y 3..8 become y 0..8.
            if (std::fabs(f.maxX - n.maxX) <= kTol && std::fabs(f.minX - n.minX) <= kTol) {
                if (n.minY - f.minY < -kTol) {
                    f.minY = n.minY;
                    merged = true;
                }
                if (n.maxY - f.maxY > kTol) {
                    f.maxY = n.maxY;
                    done = true;
                    break;
                }
                if (merged)
                    break;
                continue;
            }
            if (std::fabs(f.maxY - n.maxY) <= kTol && std::fabs(f.minY - n.minY) <= kTol) {
                if (n.minX - f.minX < -kTol) {
                    f.minX = n.minX;
                    merged = true;
                }
                if (n.maxX - f.maxX > kTol) {
                    f.maxX = n.maxX;
                    done = true;
                    break;
                }
                if (merged)
                    break;
                continue;
            }
        }
        // Appended only after the scan, since growing the vector inside the range loop would
        // invalidate its iterators. Later pieces are then compared with this one too.
        if (!done && !merged)
            free.push_back(n);
    }
}

void ModelLayout::cutRemainingRectangle(Rectangles& free, const Rectangle& r)
{
    Rectangles pieces;
    splitRemainingRectangle(free, pieces, r);
    updateRemainingRectangle(free, pieces);
}

// Inserts nothing: it returns the index of the fitting rectangle with the lowest minY, or -1 if
// none fits. The fit is tested without spacing, so r must already include any that is wanted.
int ModelLayout::insertRemainingRectangle(const Rectangle& r, const Rectangles& rects)
{
    int best = -1;
    float bestY = FLOAT_MAX;
    const int count = static_cast<int>(std::min<size_t>(rects.size(), INT32_MAX));
    for (int i = 0; i < count; ++i) {
        if (fits(rects[static_cast<size_t>(i)], r, 0.0f) && rects[static_cast<size_t>(i)].minY < bestY) {
            bestY = rects[static_cast<size_t>(i)].minY;
            best = i;
        }
    }
    return best;
}

// Same search and same -1 result, but ranked by the distance from the lower corner of the free
// rectangle to point.
int ModelLayout::insertRemainingRectangle(const Rectangle& r, const Rectangles& rects,
                                          const qvmesh::Vector2& point)
{
    int best = -1;
    float bestDistance = FLOAT_MAX;
    const int count = static_cast<int>(std::min<size_t>(rects.size(), INT32_MAX));
    for (int i = 0; i < count; ++i) {
        const Rectangle& f = rects[static_cast<size_t>(i)];
        if (!fits(f, r, 0.0f))
            continue;
        const float dx = f.minX - point.x;
        const float dy = f.minY - point.y;
        const float distance = std::sqrt(dx * dx + dy * dy);
        if (distance < bestDistance) {
            bestDistance = distance;
            best = i;
        }
    }
    return best;
}

void ModelLayout::removeSmallRectangle(Rectangles& free, const Rectangle& small,
                                       const Rectangle& bounds, float s)
{
    // A rectangle too narrow for the smallest footprint survives while it
    // lies against a side of the bounds: the area may still grow there.
    free.erase(std::remove_if(free.begin(), free.end(),
                              [&](const Rectangle& f) {
                                  // Width and depth are judged apart: lying against an x side
                                  // excuses a narrow rectangle but not a shallow one, which needs
                                  // a y side.
                                  const bool narrow = f.width() - (small.width() + s) < -kTol
                                      && std::fabs(bounds.minX - f.minX) > kTol
                                      && std::fabs(bounds.maxX - f.maxX) > kTol;
                                  const bool shallow = f.depth() - (small.depth() + s) < -kTol
                                      && std::fabs(bounds.minY - f.minY) > kTol
                                      && std::fabs(bounds.maxY - f.maxY) > kTol;
                                  return narrow || shallow;
                              }),
               free.end());
}

ModelLayout::Rectangles ModelLayout::getOptimalRectangle(const Rectangles& rects, const Rectangle& r,
                                                         float s)
{
    Rectangles out;
    for (const Rectangle& f : rects)
        if (fits(f, r, s))
            out.push_back(f);
    return out;
}

// Rectangles that neither fit nor touch a side of the bounds end up in neither list. Both outputs
// are cleared before rects is read, so rects must not be one of them.
void ModelLayout::getValidRectangle(Rectangles& valid, Rectangles& edge, const Rectangles& rects,
                                    const Rectangle& r, const Rectangle& bounds, float s)
{
    valid.clear();
    edge.clear();
    for (const Rectangle& f : rects) {
        if (fits(f, r, s))
            valid.push_back(f);
        else if (std::fabs(f.minX - bounds.minX) <= kTol || std::fabs(f.minY - bounds.minY) <= kTol
                 || std::fabs(f.maxX - bounds.maxX) <= kTol || std::fabs(f.maxY - bounds.maxY) <= kTol)
            edge.push_back(f);
    }
}

// Puts r into one corner of each rectangle and returns the centre nearest the origin. Where a
// rectangle starts at the minimum side of the bounds, r goes to its far side: for x from -50 to
// -10, a width of 10 and s = 2, x is -10 - 2 - 5 = -17. The fit isn't tested here, and an empty
// list gives (0, 0), which is also a possible real centre.
qvmesh::Vector2 ModelLayout::getOptimalPosition(const Rectangles& rects, const Rectangle& r,
                                                const Rectangle& bounds, float s)
{
    qvmesh::Vector2 best(0.0f, 0.0f);
    float bestDistance = FLOAT_MAX;
    for (const Rectangle& f : rects) {
        const float x = std::fabs(f.minX - bounds.minX) <= kTol ? f.maxX - s - r.width() / 2
                                                                : f.minX + s + r.width() / 2;
        const float y = std::fabs(f.minY - bounds.minY) <= kTol ? f.maxY - s - r.depth() / 2
                                                                : f.minY + s + r.depth() / 2;
        const float distance = x * x + y * y;
        if (distance < bestDistance) {
            bestDistance = distance;
            best = qvmesh::Vector2(x, y);
        }
    }
    return best;
}

Rectangle ModelLayout::expendRectangle(const Rectangle& r, const qvmesh::Vector3& half,
                                       const qvmesh::Vector2& c)
{
    Rectangle out = r;
    out.minX = std::min(out.minX, c.x - half.x);
    out.minY = std::min(out.minY, c.y - half.y);
    out.maxX = std::max(out.maxX, c.x + half.x);
    out.maxY = std::max(out.maxY, c.y + half.y);
    return out;
}

// The frame is centred on the origin, so a width of 200 spans -100..100. Touching the edge still
// counts as inside, and no tolerance is applied.
bool ModelLayout::isOutOfFrame(const qvmesh::Vector2& v, const Rectangle& r) const
{
    const float hw = m_frameWidth * 0.5f;
    const float hd = m_frameDepth * 0.5f;
    return r.minX + v.x < -hw || r.minY + v.y < -hd || r.maxX + v.x > hw || r.maxY + v.y > hd;
}

// The sums are used as half extents, so all models in a row would fit on either side of the
// origin. Sizes 10 x 20 and 30 x 10 with s = 5 give w = 50 and d = 40, hence -50..50 by -40..40.
Rectangle ModelLayout::makeMaxRectangle(const ModelPtrs& models, float s)
{
    float w = 0.0f;
    float d = 0.0f;
    for (const ModelPtr& model : models) {
        if (!layout::isUsable(model))
            continue;
        const qvmesh::Vector3 size = model->allAABB().getSize();
        w += size.x + s;
        d += size.y + s;
    }
    return Rectangle{-w, -d, w, d};
}

// The two minima may come from different models: 10 x 40 and 30 x 20 with s = 5 give 15 x 25.
// Without a usable model the result is s by s.
Rectangle ModelLayout::calcSmallestRectangle(const ModelPtrs& models, float s)
{
    float mx = FLOAT_MAX;
    float my = FLOAT_MAX;
    bool any = false;
    for (const ModelPtr& model : models) {
        if (!layout::isUsable(model))
            continue;
        const qvmesh::Vector3 size = model->allAABB().getSize();
        mx = std::min(mx, size.x);
        my = std::min(my, size.y);
        any = true;
    }
    if (!any)
        return Rectangle{0.0f, 0.0f, s, s};
    return Rectangle{0.0f, 0.0f, mx + s, my + s};
}

// Starts again from one area with its corner at the origin, cut to whole units, and takes every
// placed rectangle out of it. Only the axis chosen by growX is stretched to the frame: placed
// maxima of 120.7 and 80.3 in a 200 x 200 frame give 200 by 80 with growX. If nothing is placed,
// free stays as it was.
void ModelLayout::rebuildRemainingRectangle(Rectangles& free, const Rectangles& placed, float s,
                                            bool growX) const
{
    if (placed.empty())
        return;
    float a = 0.0f;
    float b = 0.0f;
    for (const Rectangle& p : placed) {
        if (p.maxX > a)
            a = truncated(p.maxX);
        if (p.maxY > b)
            b = truncated(p.maxY);
    }
    if (growX) {
        if (m_frameWidth > a)
            a = truncated(m_frameWidth);
    } else if (m_frameDepth > b) {
        b = truncated(m_frameDepth);
    }
    free.assign(1, Rectangle{0.0f, 0.0f, a, b});
    for (const Rectangle& p : placed)
        cutRemainingRectangle(free, layout::withSpacing(p, s));
}

// Offsets run parallel to models, and a null model or one without a centre gets zero. The others
// move the box centre to the target in x and y and its bottom to z = 0, so a box from z 3 to 8
// gets -3.
void ModelLayout::convertPosition(Offsets& offsets, const ModelPtrs& models,
                                  const std::map<ModelPtr, qvmesh::Vector2>& centres)
{
    offsets.assign(models.size(), qvmesh::Vector3(0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < models.size(); ++i) {
        const auto it = models[i] ? centres.find(models[i]) : centres.end();
        if (it == centres.end())
            continue;
        const qvmesh::AABB box = models[i]->allAABB();
        const qvmesh::Vector3 c = box.getCenter();
        offsets[i] = qvmesh::Vector3(it->second.x - c.x, it->second.y - c.y, -box.min.z);
    }
}

} // namespace graph
