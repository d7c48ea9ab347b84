/*
 * Finds a place for a group beside models that stay put, first in a gap within their common
 * bounds, then at or outside the edge of those bounds. placeAmong holds the steps, and its callers
 * supply footprints and matching bounds. getOptimalPos moves a whole group by one offset, while
 * makeHighCenterLayout2 feeds models in one at a time, tallest first, each result becoming an
 * obstacle for the next. The two sort predicates at the end set the order in which models are
 * placed.
 */
#include <cmath>

#include "LayoutFootprint.h"
#include "graph/ModelLayout.h"
#include "graph/PublicFunc.h"

// Placing a group of models beside models that stay where they are, and the
// same placing applied to a whole list one model at a time.

namespace graph {

namespace {

constexpr float kTol = kLayoutTolerance;

using Rectangles = ModelLayout::Rectangles;

// The group's footprint centred at p overlaps none of the others.
bool isClear(const qvmesh::Vector2& p, float w, float h, const std::vector<Rectangle>& others)
{
    const Rectangle g{p.x - w / 2, p.y - h / 2, p.x + w / 2, p.y + h / 2};
    for (const Rectangle& o : others)
        if (layout::overlaps(g, o))
            return false;
    return true;
}

// Width to depth of the bounds once the group is added at p. With turnOver a 50 x 100 result
// counts as 2 instead of 0.5, so 1 is the best value; without it, narrow and deep results score
// lowest.
float shapeRatio(const Rectangle& bounds, const qvmesh::Vector3& half, const qvmesh::Vector2& p,
                 bool turnOver)
{
    const Rectangle u = ModelLayout::expendRectangle(bounds, half, p);
    float q = u.width() / u.depth();
    if (turnOver && q < 1.0f)
        q = 1.0f / q;
    return q;
}

// Where a group of footprint g (box size) goes among the others, whose
// footprints are given and whose bounds are b. Steps shared by
// getOptimalPos and makeHighCenterLayout2.
qvmesh::Vector2 placeAmong(const ModelLayout& layout, const Rectangle& g,
                                  const qvmesh::Vector3& half, const Rectangle& b,
                                  const std::vector<Rectangle>& others, float s, bool turnOver)
{
    // What remains of the bounds after every other footprint is cut out are the gaps inside them.
    Rectangles free{b};
    for (const Rectangle& o : others) {
        ModelLayout::cutRemainingRectangle(free, o);
        ModelLayout::removeSmallRectangle(free, g, b, s);
    }
    Rectangles valid;
    Rectangles edge;
    ModelLayout::getValidRectangle(valid, edge, free, g, b, s);
    if (!valid.empty())
        return ModelLayout::getOptimalPosition(valid, g, b, s);

    const float gw = g.width();
    const float gh = g.depth();
    qvmesh::Vector2 p1;
    // Outside the bounds, on the side facing the origin: bounds centred at or below 0 get the
    // group on their high side, others on their low side.
    p1.x = (b.minX + b.maxX) / 2 <= 0.0f ? b.maxX + s + gw / 2 : b.minX - s - gw / 2;
    p1.y = (b.minY + b.maxY) / 2 <= 0.0f ? b.maxY + s + gh / 2 : b.minY - s - gh / 2;
    const float rx = (gw + b.width()) / layout.frameWidth();
    const float ry = (gh + b.depth()) / layout.frameDepth();
    // Only one axis keeps the step outside, the one where the total takes the smaller share of the
    // frame. With a 200 x 200 frame, bounds of 100 x 40 around the origin, a 20 x 20 group and
    // spacing 5, the shares are 0.6 and 0.3, so the group goes to (0, 35).
    if (rx >= ry)
        p1.x = (b.minX + b.maxX) / 2;
    else
        p1.y = (b.minY + b.maxY) / 2;
    if (edge.empty())
        return p1;
    const qvmesh::Vector2 p2 = ModelLayout::getOptimalPosition(edge, g, b, s);
    // An edge place does not hold the group by definition: P2 only where the
    // group stays clear of every other model.
    if (!isClear(p2, gw, gh, others))
        return p1;
    // The place with the lower ratio wins, and the one outside the bounds is kept on a tie.
    return shapeRatio(b, half, p1, turnOver) > shapeRatio(b, half, p2, turnOver) ? p2 : p1;
}

} // namespace

void ModelLayout::getOptimalPos(qvmesh::Vector3& offset, const ModelPtrs& others,
                                const ModelPtrs& models, float s)
{
    offset = qvmesh::Vector3(0.0f, 0.0f, 0.0f);
    const qvmesh::AABB box = PublicFunc::getModelAABB(models, true, false);
    // A group without geometry has an inverted box, and the offset stays zero.
    if (!(box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z))
        return; // nothing to place
    const qvmesh::Vector3 gc = box.getCenter();
    const Rectangle g = layout::footprint(box);

    std::vector<Rectangle> footprints;
    // Starts inside out, so the first footprint sets all four sides.
    Rectangle b{FLOAT_MAX, FLOAT_MAX, -FLOAT_MAX, -FLOAT_MAX};
    for (const ModelPtr& other : others) {
        if (!layout::isUsable(other))
            continue;
        const Rectangle f = layout::footprint(other->allAABB());
        footprints.push_back(f);
        b.minX = std::min(b.minX, f.minX);
        b.minY = std::min(b.minY, f.minY);
        b.maxX = std::max(b.maxX, f.maxX);
        b.maxY = std::max(b.maxY, f.maxY);
    }
    // With nothing to avoid, the group is centred on the origin and set on z = 0.
    if (footprints.empty()) {
        offset = qvmesh::Vector3(-gc.x, -gc.y, -box.min.z);
        return;
    }
    const qvmesh::Vector2 p = placeAmong(*this, g, box.getHalfSize(), b, footprints, s, true);
    offset = qvmesh::Vector3(p.x - gc.x, p.y - gc.y, -box.min.z);
}

void ModelLayout::makeHighCenterLayout2(Offsets& offsets, const ModelPtrs& models, float s)
{
    if (models.empty())
        return;
    const ModelPtrs sorted = layout::sortedCopy(models, ModelSortHighFunc);
    std::map<ModelPtr, qvmesh::Vector3> result;
    std::vector<Rectangle> placed;
    // Starting from the origin adds nothing false to the bounds, as the first model is centred
    // there.
    Rectangle b{0.0f, 0.0f, 0.0f, 0.0f};
    for (const ModelPtr& model : sorted) {
        const qvmesh::AABB box = model->allAABB();
        const qvmesh::Vector3 c = box.getCenter();
        const Rectangle a = layout::footprint(box);
        qvmesh::Vector3 offset(-c.x, -c.y, -box.min.z);
        if (!placed.empty()) {
            // Without turning ratios below 1 over, as this procedure has it.
            const qvmesh::Vector2 p = placeAmong(*this, a, box.getHalfSize(), b, placed, s, false);
            offset.x = p.x - c.x;
            offset.y = p.y - c.y;
        }
        result[model] = offset;
        // The footprint at its new place, since the model itself has not moved yet and the next
        // one must avoid the planned position.
        const Rectangle at = layout::moved(a, offset.x, offset.y);
        placed.push_back(at);
        b.minX = std::min(b.minX, at.minX);
        b.minY = std::min(b.minY, at.minY);
        b.maxX = std::max(b.maxX, at.maxX);
        b.maxY = std::max(b.maxY, at.maxY);
    }
    offsets.assign(models.size(), qvmesh::Vector3(0.0f, 0.0f, 0.0f));
    for (size_t i = 0; i < models.size(); ++i) {
        const auto it = models[i] ? result.find(models[i]) : result.end();
        if (it != result.end())
            offsets[i] = it->second;
    }
}

// Longer footprint diagonal first, compared as squares: 30 x 40 gives 2500 and goes before 45 x 20
// with 2425. Both pointers must be non-null, which sortedCopy sees to.
bool ModelSortSizeFunc(const ModelPtr& a, const ModelPtr& b)
{
    const qvmesh::Vector3 sa = a->allAABB().getSize();
    const qvmesh::Vector3 sb = b->allAABB().getSize();
    return (sa.x * sa.x + sa.y * sa.y) - (sb.x * sb.x + sb.y * sb.y) > kTol;
}

// Taller first; heights within the tolerance count as equal, and the larger footprint then
// decides.
bool ModelSortHighFunc(const ModelPtr& a, const ModelPtr& b)
{
    const float za = a->allAABB().getSize().z;
    const float zb = b->allAABB().getSize().z;
    if (za - zb > kTol)
        return true;
    if (std::fabs(zb - za) > kTol)
        return false;
    return ModelSortSizeFunc(a, b);
}

} // namespace graph
