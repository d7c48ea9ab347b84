/*
 * Computes one offset per model for several ways of arranging a list on the frame. Usable models
 * are sorted, then placed one by one as footprint rectangles, while a list of free rectangles
 * tracks the gaps left between them. A placed footprint must be cut out of that list before the
 * next search, or two models could get the same spot. Most procedures collect target centres in a
 * map and let convertPosition turn them into offsets; makeHighFixLayout computes its offsets
 * itself, because its largest model stays where it is.
 */
#include "graph/ModelLayout.h"

#include <cmath>
#include <cstdio>

#include "LayoutFootprint.h"

// The procedures that arrange a whole list of models: packing by footprint,
// the tallest in the centre, rows along X, columns along Y, and the parts
// split off by drain holes.

namespace graph {

namespace {

constexpr float kTol = kLayoutTolerance;

using Rectangles = ModelLayout::Rectangles;

// The area used so far, grown to the right of or above itself when no free
// rectangle holds the next footprint.
struct UsedArea {
    float x0 = 0.0f;
    float y0 = 0.0f;
    float x1 = 0.0f;
    float y1 = 0.0f;

    Rectangle bounds() const { return Rectangle{x0, y0, x1, y1}; }

    Rectangle grow(Rectangles& free, float w, float h, float s, float limitW, float limitD,
                   const Rectangle& smallest)
    {
        // The sizes the area would have after growing to the right and after growing upward,
        // spacing included.
        const float wGrown = (x1 - x0) + s + w;
        const float hGrown = (y1 - y0) + s + h;
        // The smaller result wins, which keeps the area near square, unless it breaks its limit
        // and the other does not. With 40 x 30 used, a 20 x 10 model and spacing 5, right gives 65
        // and up gives 45, so it grows up; if limitD is 40 and limitW is 100, it grows right.
        const bool right = (wGrown <= hGrown && (wGrown <= limitW || hGrown > limitD))
            || (wGrown <= limitW && hGrown > limitD);
        Rectangle p;
        Rectangle freed;
        if (right) {
            p = Rectangle{x1 + s, y0, x1 + s + w, y0 + h};
            const float oldX1 = x1;
            const float oldY1 = y1;
            x1 = p.maxX;
            if (y1 > p.maxY) {
                // The model is lower than the used area, so the strip above it is free. With 40 x
                // 30 used, a 20 x 10 model and spacing 5, the model takes x 45 to 65, and the
                // strip spans y 15 to 30 over it.
                freed = Rectangle{oldX1 + s, p.maxY + s, p.maxX, y1};
            } else {
                // The model is taller than the used area, so the gap opens above the old area, and
                // y1 rises to the model's top.
                freed = Rectangle{x0, oldY1 + s, oldX1, p.maxY};
                y1 = p.maxY;
            }
        } else {
            p = Rectangle{x0, y1 + s, x0 + w, y1 + s + h};
            const float oldX1 = x1;
            const float oldY1 = y1;
            y1 = p.maxY;
            if (x1 > p.maxX) {
                // Growing upward mirrors the case above: a narrower model leaves a gap to its
                // right, a wider one leaves it beside the old area.
                freed = Rectangle{p.maxX + s, oldY1 + s, x1, p.maxY};
            } else {
                freed = Rectangle{oldX1 + s, y0, p.maxX, oldY1};
                x1 = p.maxX;
            }
        }
        // Taking off the spacing can turn a narrow strip inside out; only one with a positive area
        // joins the free list.
        if (freed.maxX > freed.minX && freed.maxY > freed.minY)
            ModelLayout::updateRemainingRectangle(free, Rectangles{freed});
        // Has to come after x1 and y1 are updated, since the bounds passed are those of the grown
        // area.
        ModelLayout::removeSmallRectangle(free, smallest, bounds(), s);
        return p;
    }
};

qvmesh::Vector2 centreOf(const Rectangle& r)
{
    return qvmesh::Vector2((r.minX + r.maxX) * 0.5f, (r.minY + r.maxY) * 0.5f);
}

Rectangle placedAt(const Rectangle& f, float w, float h)
{
    return Rectangle{f.minX, f.minY, f.minX + w, f.minY + h};
}

// Fits lists sorted by ModelSortSizeFunc, where the last model has the shortest footprint
// diagonal. The list must not be empty, because back() is undefined then.
Rectangle smallestOfLast(const ModelPtrs& sorted)
{
    const qvmesh::Vector3 size = sorted.back()->allAABB().getSize();
    return Rectangle{0.0f, 0.0f, size.x, size.y};
}

} // namespace

void ModelLayout::makeLayout(Offsets& offsets, const ModelPtrs& models, LayoutType type,
                             float spacing)
{
    switch (type) {
    case LAYOUT_DEFAULT:
        makeDefaultLayout(offsets, models, spacing);
        break;
    case LAYOUT_HIGH_CENTER:
        makeHighCenterLayout(offsets, models, spacing);
        break;
    case LAYOUT_X_FIRST:
        makeXFisrtLayout(offsets, models, spacing);
        break;
    case LAYOUT_Y_FIRST:
        makeYFirstLayout(offsets, models, spacing);
        break;
    default: // no layout: the offsets stay as passed
        break;
    }
}

// Packs models by falling footprint diagonal: into a free gap when one fits, otherwise by growing
// the used area. Placing is done with the low corner at the origin, and the shift to the middle of
// the frame follows once the final size is known.
void ModelLayout::makeDefaultLayout(Offsets& offsets, const ModelPtrs& models, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortSizeFunc);
    std::map<ModelPtr, qvmesh::Vector2> centres;
    // No usable model is left, and smallestOfLast needs at least one.
    if (sorted.empty()) {
        convertPosition(offsets, models, centres);
        return;
    }
    const Rectangle smallest = smallestOfLast(sorted);
    std::vector<Rectangle> placed;
    placed.reserve(sorted.size());
    Rectangles free;
    UsedArea used;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector3 size = sorted[i]->allAABB().getSize();
        const float w = size.x;
        const float h = size.y;
        Rectangle p;
        if (i == 0) {
            p = Rectangle{0.0f, 0.0f, w, h};
            used = UsedArea{0.0f, 0.0f, w, h};
        } else {
            const int j = insertRemainingRectangle(Rectangle{0.0f, 0.0f, w, h}, free);
            if (j >= 0) {
                p = placedAt(free[static_cast<size_t>(j)], w, h);
                // Spacing is added on the right and upper side only, as the neighbours to the left
                // and below have already reserved theirs.
                cutRemainingRectangle(free, layout::withSpacing(p, s));
            } else {
                p = used.grow(free, w, h, s, m_frameWidth, m_frameDepth, smallest);
            }
        }
        placed.push_back(p);
    }
    // The used area is centred when it fits; otherwise its low side sits
    // on the frame edge.
    const float wc = std::min(used.x1, m_frameWidth);
    // A used width of 60 on a frame of 100 shifts by 30 and spans -30 to 30. A used width of 120
    // is capped to 100, so it starts at -50 and runs past the far side.
    const float dc = std::min(used.y1, m_frameDepth);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector2 c = centreOf(placed[i]);
        centres[sorted[i]] = qvmesh::Vector2(c.x - wc / 2, c.y - dc / 2);
    }
    convertPosition(offsets, models, centres);
}

// Puts the tallest model nearest the centre and the others around it in order of falling height.
// Each model looks at all candidate rectangles, is pushed toward the centre within each, and takes
// the best resulting position.
void ModelLayout::makeHighCenterLayout(Offsets& offsets, const ModelPtrs& models, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortHighFunc);
    std::map<ModelPtr, qvmesh::Vector2> centres;
    // A frame without width or depth (the split-hole callers pass 0 x 0)
    // has no aspect to weigh by.
    const float k = (std::fabs(m_frameDepth) <= kTol || std::fabs(m_frameWidth) <= kTol)
        ? 1.0f
        : m_frameDepth / m_frameWidth;
    const Rectangle area = makeMaxRectangle(sorted, s);
    const qvmesh::Vector2 c = centreOf(area);
    // The order is by height here, so the last model need not have the smallest footprint and the
    // size has to be computed over all of them.
    const Rectangle small = calcSmallestRectangle(sorted, s);
    Rectangles free{area};
    for (const ModelPtr& model : sorted) {
        const qvmesh::Vector3 size = model->allAABB().getSize();
        const float w = size.x;
        const float h = size.y;
        const Rectangle r{-w / 2, -h / 2, w / 2, h / 2};
        const Rectangles candidates = getOptimalRectangle(free, r, s);
        // A model without a candidate gets no entry in the centres, and the remaining models are
        // still placed.
        if (candidates.empty()) {
            std::puts("Fail to getOptimalRectangle");
            continue;
        }
        qvmesh::Vector2 choice;
        bool choiceOut = false;
        float choiceD1 = 0.0f;
        float choiceD2 = 0.0f;
        for (size_t i = 0; i < candidates.size(); ++i) {
            const Rectangle& cand = candidates[i];
            qvmesh::Vector2 p = centreOf(cand);
            // Pushed against the side facing the centre, a spacing away,
            // never past the centre.
            if (std::fabs(c.x - p.x) > kTol) {
                // With the centre at 0, width 10 and spacing 2, a candidate from 20 to 60 gives
                // 27. One from -20 to 60 reaches over the centre, so the model goes to 0 itself.
                if (p.x - c.x > kTol)
                    p.x = cand.minX + s > c.x - w / 2 ? cand.minX + s + w / 2 : c.x;
                else
                    p.x = cand.maxX - s < c.x + w / 2 ? cand.maxX - s - w / 2 : c.x;
            }
            if (std::fabs(c.y - p.y) > kTol) {
                if (p.y - c.y > kTol)
                    p.y = cand.minY + s > c.y - h / 2 ? cand.minY + s + h / 2 : c.y;
                else
                    p.y = cand.maxY - s < c.y + h / 2 ? cand.maxY - s - h / 2 : c.y;
            }
            const bool out = isOutOfFrame(p, r);
            const float dx = p.x - c.x;
            const float dy = p.y - c.y;
            const float d1 = dx * dx + dy * dy;
            // Distance weighted by the frame's aspect, used only among places outside the frame.
            // On a 200 x 100 frame k is 0.5, so an offset of (40, 30) counts 400 + 900 = 1300
            // instead of 2500, which favours the longer side.
            const float d2 = (k * dx) * (k * dx) + dy * dy;
            // The first candidate is taken in any case, so there is something to compare with. A
            // place inside the frame then replaces one outside, and two inside compare by plain
            // distance; on a tie the earlier one stays.
            bool take = i == 0;
            if (!take && !out)
                take = choiceOut || d1 < choiceD1;
            // An out-of-frame place never displaces one inside the frame.
            if (!take && out)
                take = choiceOut && d2 < choiceD2;
            if (take) {
                choice = p;
                choiceOut = out;
                choiceD1 = d1;
                choiceD2 = d2;
            }
        }
        centres[model] = choice;
        // Cut without added spacing, unlike in the other procedures, because the push toward the
        // centre already keeps the spacing from the candidate's edge.
        cutRemainingRectangle(free, layout::moved(r, choice.x, choice.y));
        removeSmallRectangle(free, small, area, s);
    }
    convertPosition(offsets, models, centres);
}

// Fills rows along X and opens a new row when nothing fits. On a frame 100 wide with spacing 5, a
// first model of 60 x 30 leaves x 65 to 100 in its row, so a 40 x 20 model starts the next row at
// y 35.
void ModelLayout::makeXFisrtLayout(Offsets& offsets, const ModelPtrs& models, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortSizeFunc);
    std::map<ModelPtr, qvmesh::Vector2> centres;
    std::vector<Rectangle> placed;
    Rectangles free;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector3 size = sorted[i]->allAABB().getSize();
        const float w = size.x;
        const float h = size.y;
        Rectangle p;
        if (i == 0) {
            p = Rectangle{0.0f, 0.0f, w, h};
            // The first row is as deep as its first model and ends at the frame's right edge.
            free.assign(1, Rectangle{w + s, 0.0f, m_frameWidth, h});
        } else {
            const int j = insertRemainingRectangle(Rectangle{0.0f, 0.0f, w, h}, free);
            if (j >= 0) {
                p = placedAt(free[static_cast<size_t>(j)], w, h);
                cutRemainingRectangle(free, layout::withSpacing(p, s));
            } else {
                // A rectangle wide enough that also holds the model's depth:
                // taking one by its width alone lets the model reach over a
                // model beyond its far side.
                int best = -1;
                float bestMaxY = FLOAT_MAX;
                for (size_t k = 0; k < free.size(); ++k) {
                    const Rectangle& f = free[k];
                    // The spacing has to fit as well, except in a rectangle that ends at the
                    // frame's edge, where no neighbour follows.
                    const bool wide = f.width() > w + s
                        || (f.width() > w && std::fabs(f.maxX - m_frameWidth) <= kTol);
                    if (wide && f.depth() - h >= -kTol && f.maxY < bestMaxY) {
                        bestMaxY = f.maxY;
                        best = static_cast<int>(k);
                    }
                }
                if (best >= 0)
                    p = placedAt(free[static_cast<size_t>(best)], w, h);
                else
                    p = Rectangle{0.0f, maxY + s, w, maxY + s + h};
                // The rebuild has to see the new model too. It is taken off again because the push
                // after the branches adds it for every case.
                placed.push_back(p);
                rebuildRemainingRectangle(free, placed, s, true);
                placed.pop_back();
            }
        }
        placed.push_back(p);
        maxX = std::max(maxX, p.maxX);
        maxY = std::max(maxY, p.maxY);
    }
    // The rows are centred in X by their used width, while Y starts at the frame's low edge.
    // Rounding toward zero keeps that start inside the frame: a depth of 205 gives -102 and not
    // -103.
    const float ox = std::trunc(-maxX / 2);
    const float oy = std::trunc(-m_frameDepth / 2);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector2 c = centreOf(placed[i]);
        centres[sorted[i]] = qvmesh::Vector2(c.x + ox, c.y + oy);
    }
    convertPosition(offsets, models, centres);
}

// The same procedure as the rows with the axes swapped: columns along Y, and a new column to the
// right of everything placed when no rectangle is deep and wide enough.
void ModelLayout::makeYFirstLayout(Offsets& offsets, const ModelPtrs& models, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortSizeFunc);
    std::map<ModelPtr, qvmesh::Vector2> centres;
    std::vector<Rectangle> placed;
    Rectangles free;
    float maxX = 0.0f;
    float maxY = 0.0f;
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector3 size = sorted[i]->allAABB().getSize();
        const float w = size.x;
        const float h = size.y;
        Rectangle p;
        if (i == 0) {
            p = Rectangle{0.0f, 0.0f, w, h};
            // The first column is as wide as its first model and ends at the frame's far edge in
            // Y.
            free.assign(1, Rectangle{0.0f, h + s, w, m_frameDepth});
        } else {
            // The first search still takes the fitting rectangle lowest in Y.
            const int j = insertRemainingRectangle(Rectangle{0.0f, 0.0f, w, h}, free);
            if (j >= 0) {
                p = placedAt(free[static_cast<size_t>(j)], w, h);
                cutRemainingRectangle(free, layout::withSpacing(p, s));
            } else {
                // Deep enough, and wide enough to hold the model (see rows).
                int best = -1;
                float bestMaxX = FLOAT_MAX;
                for (size_t k = 0; k < free.size(); ++k) {
                    const Rectangle& f = free[k];
                    const bool deep = f.depth() > h + s
                        || (f.depth() > h && std::fabs(f.maxY - m_frameDepth) <= kTol);
                    if (deep && f.width() - w >= -kTol && f.maxX < bestMaxX) {
                        bestMaxX = f.maxX;
                        best = static_cast<int>(k);
                    }
                }
                if (best >= 0)
                    p = placedAt(free[static_cast<size_t>(best)], w, h);
                else
                    p = Rectangle{maxX + s, 0.0f, maxX + s + w, h};
                placed.push_back(p);
                rebuildRemainingRectangle(free, placed, s, false);
                placed.pop_back();
            }
        }
        placed.push_back(p);
        maxX = std::max(maxX, p.maxX);
        maxY = std::max(maxY, p.maxY);
    }
    // Here X starts at the frame's low edge and Y is centred by the used depth.
    const float ox = std::trunc(-m_frameWidth / 2);
    const float oy = std::trunc(-maxY / 2);
    for (size_t i = 0; i < sorted.size(); ++i) {
        const qvmesh::Vector2 c = centreOf(placed[i]);
        centres[sorted[i]] = qvmesh::Vector2(c.x + ox, c.y + oy);
    }
    convertPosition(offsets, models, centres);
}

// Keeps the largest model and the fixed ones where they are and packs the rest around them. The
// used area starts as the largest model's own box, so positions are in scene coordinates from the
// outset and need no final shift.
void ModelLayout::makeHighFixLayout(Offsets& offsets, const ModelPtrs& models,
                                    const ModelPtrs& fixed, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortSizeFunc);
    // Filled before the early return, so null models and models without geometry keep a zero
    // offset.
    offsets.assign(models.size(), qvmesh::Vector3(0.0f, 0.0f, 0.0f));
    if (sorted.empty())
        return;
    const qvmesh::AABB largest = sorted.front()->allAABB();
    UsedArea used{largest.min.x, largest.min.y, largest.max.x, largest.max.y};
    std::vector<Rectangle> fixedFootprints;
    for (const ModelPtr& model : fixed) {
        if (!layout::isUsable(model))
            continue;
        const qvmesh::AABB box = model->allAABB();
        // Only the high sides are extended, as the area also grows only to the right and upward.
        used.x1 = std::max(used.x1, box.max.x);
        used.y1 = std::max(used.y1, box.max.y);
        fixedFootprints.push_back(layout::footprint(box));
    }
    Rectangles free{used.bounds()};
    // Fixed models can lie anywhere, so they need spacing on all four sides. The largest model
    // sits in the low corner of the area and needs it only to the right and above.
    for (const Rectangle& f : fixedFootprints)
        cutRemainingRectangle(free, Rectangle{f.minX - s, f.minY - s, f.maxX + s, f.maxY + s});
    cutRemainingRectangle(free, layout::withSpacing(layout::footprint(largest), s));

    const Rectangle smallest = smallestOfLast(sorted);
    std::map<ModelPtr, qvmesh::Vector3> result;
    result[sorted.front()] = qvmesh::Vector3(0.0f, 0.0f, 0.0f);
    for (size_t i = 1; i < sorted.size(); ++i) {
        const qvmesh::AABB box = sorted[i]->allAABB();
        const qvmesh::Vector3 size = box.getSize();
        const float w = size.x;
        const float h = size.y;
        Rectangle p;
        const int j = insertRemainingRectangle(Rectangle{0.0f, 0.0f, w, h}, free,
                                               qvmesh::Vector2(used.x0, used.y0));
        if (j >= 0) {
            p = placedAt(free[static_cast<size_t>(j)], w, h);
            cutRemainingRectangle(free, layout::withSpacing(p, s));
        } else {
            p = used.grow(free, w, h, s, m_frameWidth * 0.5f, m_frameDepth * 0.5f, smallest);
        }
        const qvmesh::Vector2 c = centreOf(p);
        const qvmesh::Vector3 boxCentre = box.getCenter();
        // From the current box centre to the target centre, with the bottom set on z = 0. A box
        // centred at x 20 with a target of 50 moves by 30.
        result[sorted[i]] = qvmesh::Vector3(c.x - boxCentre.x, c.y - boxCentre.y, -box.min.z);
    }
    for (size_t i = 0; i < models.size(); ++i) {
        const auto it = models[i] ? result.find(models[i]) : result.end();
        if (it != result.end())
            offsets[i] = it->second;
    }
}

} // namespace graph
