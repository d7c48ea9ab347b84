#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "graph/GraphTypes.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace graph {

// A plan-view rectangle in millimetres. No invariant is enforced; callers
// compare with the layout tolerance of 0.001.
struct Rectangle {
    float minX = 0.0f;
    float minY = 0.0f;
    float maxX = 0.0f;
    float maxY = 0.0f;

    float width() const { return maxX - minX; }
    float depth() const { return maxY - minY; }
};

// The arrangement the user's arrange command asks for.
using LayoutType = int32_t;
enum : int32_t {
    LAYOUT_DEFAULT = 0,
    LAYOUT_HIGH_CENTER = 1,
    LAYOUT_NO_LAYOUT = 2,
    LAYOUT_X_FIRST = 3,
    LAYOUT_Y_FIRST = 4,
};

// Model orders of the layout: larger footprint diagonal first; tallest
// first, equal heights by footprint. Both read Model::allAABB().
bool ModelSortSizeFunc(const ModelPtr& a, const ModelPtr& b);
bool ModelSortHighFunc(const ModelPtr& a, const ModelPtr& b);

// Automatic arrangement of models on the build platform in plan view. The
// object holds the frame size only; every call works on lists of its own and
// returns one offset per model (x and y move the footprint centre to its
// place, z lifts the lowest point to 0). Models are never moved here.
class ModelLayout {
public:
    using Offsets = std::vector<qvmesh::Vector3>;
    using Rectangles = std::vector<Rectangle>;

    ModelLayout(float width, float depth);
    ~ModelLayout() = default;

    float frameWidth() const { return m_frameWidth; }
    float frameDepth() const { return m_frameDepth; }

    // Procedures. Types 2 and unknown leave the offsets as passed; so does an
    // empty model list.
    void makeLayout(Offsets& offsets, const ModelPtrs& models, LayoutType type, float spacing);
    void makeDefaultLayout(Offsets& offsets, const ModelPtrs& models, float spacing);
    void makeHighCenterLayout(Offsets& offsets, const ModelPtrs& models, float spacing);
    // Name kept as the interface gives it.
    void makeXFisrtLayout(Offsets& offsets, const ModelPtrs& models, float spacing);
    void makeYFirstLayout(Offsets& offsets, const ModelPtrs& models, float spacing);
    // Parts split off by drain holes: the largest stays, the others pack
    // around it, clear of the fixed models.
    void makeHighFixLayout(Offsets& offsets, const ModelPtrs& models, const ModelPtrs& fixed,
                           float spacing);
    // One offset moving the group as a block to the free place nearest the
    // platform centre among the other models, or beside them.
    void getOptimalPos(qvmesh::Vector3& offset, const ModelPtrs& others, const ModelPtrs& models,
                       float spacing);
    // getOptimalPos applied to each model, tallest first, against those
    // placed before it.
    void makeHighCenterLayout2(Offsets& offsets, const ModelPtrs& models, float spacing);

    // Free-rectangle bookkeeping shared by the procedures.
    static void splitRemainingRectangle(Rectangles& free, Rectangles& pieces, const Rectangle& placed);
    // The float has no effect; kept for the interface.
    static void updateRemainingRectangle(Rectangles& free, const Rectangles& pieces, float unused = 0.0f);
    static int insertRemainingRectangle(const Rectangle& r, const Rectangles& rects);
    static int insertRemainingRectangle(const Rectangle& r, const Rectangles& rects,
                                        const qvmesh::Vector2& point);
    static void removeSmallRectangle(Rectangles& free, const Rectangle& small, const Rectangle& bounds,
                                     float spacing);
    static Rectangles getOptimalRectangle(const Rectangles& rects, const Rectangle& r, float spacing);
    static void getValidRectangle(Rectangles& valid, Rectangles& edge, const Rectangles& rects,
                                  const Rectangle& r, const Rectangle& bounds, float spacing);
    static qvmesh::Vector2 getOptimalPosition(const Rectangles& rects, const Rectangle& r,
                                              const Rectangle& bounds, float spacing);
    // Name kept as the interface gives it.
    static Rectangle expendRectangle(const Rectangle& r, const qvmesh::Vector3& half,
                                     const qvmesh::Vector2& centre);
    bool isOutOfFrame(const qvmesh::Vector2& offset, const Rectangle& r) const;
    static Rectangle makeMaxRectangle(const ModelPtrs& models, float spacing);
    static Rectangle calcSmallestRectangle(const ModelPtrs& models, float spacing);
    void rebuildRemainingRectangle(Rectangles& free, const Rectangles& placed, float spacing,
                                   bool growX) const;
    static void convertPosition(Offsets& offsets, const ModelPtrs& models,
                                const std::map<ModelPtr, qvmesh::Vector2>& centres);

    // Cuts the free list with r: split, then merge the pieces back.
    static void cutRemainingRectangle(Rectangles& free, const Rectangle& r);

private:
    float m_frameWidth;
    float m_frameDepth;
};

} // namespace graph
