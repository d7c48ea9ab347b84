// A plate column: its layers, the post mesh, box, projection and pick.
#include "graph/ScaffoldSupport.h"

#include <cmath>
#include <new>

#include "graph/ColorManager.h"
#include "graph/PickResult.h"
#include "graph/PublicFunc.h"
#include "graph/Scene.h"
#include "graph/SceneLink.h"
#include "graph/Singleton.h"
#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Maths.h"

namespace graph {

namespace {

// Builds a column from up to two layers, a post and a pad on top of it, and answers box,
// projection and pick queries from them. setSupportParam is the entry point: it rebuilds the
// layers when a parameter really changed, then asks for a new box and a redraw. Each layer carries
// its own offset, which is combined with the model's matrix wherever the column is exported,
// projected, picked or drawn.
constexpr int kSegments = 32;
constexpr float kTolerance = 0.001f;
constexpr float kTwoPi = 6.28318530718f;

qvmesh::Matrix4 offsetBy(const qvmesh::Vector3& v)
{
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    m.m[0][3] = v.x;
    m.m[1][3] = v.y;
    m.m[2][3] = v.z;
    return m;
}

} // namespace

ScaffoldSupport::ScaffoldSupport() = default;

ScaffoldSupport::ScaffoldSupport(const ScaffoldSupport& other)
    : Model(other)
    , m_param(other.m_param)
{
    for (const Layer& layer : other.m_layers) {
        // The meshes are shared with the source, but each layer starts with its own render object,
        // which gets its mesh when first drawn.
        Layer copy;
        copy.mesh = layer.mesh;
        copy.offset = layer.offset;
        m_layers.push_back(copy);
    }
}

ScaffoldSupport::~ScaffoldSupport() = default;

void ScaffoldSupport::needUpdate()
{
    // A column outside a scene, or a link without a callback, makes this a silent no-op.
    if (m_scene && sceneLink().needRerender)
        sceneLink().needRerender(m_scene, UpdateType(5));
}

// Compares with the parameters of the last build, not of the last call, so small steps add up:
// from 10, a value of 10.0006 is ignored, but 10.0012 then rebuilds. Without layers the comparison
// is skipped and a build always follows.
void ScaffoldSupport::setSupportParam(const ScaffoldSupportParam& param)
{
    if (!m_layers.empty()) {
        bool same = true;
        for (int i = 0; i < 8; ++i)
            same = same && std::fabs(param[i] - m_param[i]) <= kTolerance;
        if (same)
            return;
    }
    m_param = param;
    makeLayerStructure();
}

void ScaffoldSupport::makeLayerStructure()
{
    m_layers.clear();
    const ScaffoldSupportParam& p = m_param;
    // The pad's thickness is taken out of the total height. Height 20 with a pad of 2 gives a post
    // of 18 and a pad shifted up by 18. A part no thicker than the tolerance is left out, so the
    // layer list can end up empty.
    const float postHeight = p.height - p.padThickness;
    if (p.padThickness > kTolerance) {
        Layer pad;
        pad.mesh = qvmesh::Simple3DObject::makeCylinder(p.padDiameter / 2, p.padThickness, kSegments);
        pad.offset = offsetBy(qvmesh::Vector3(0.0f, 0.0f, postHeight));
        m_layers.push_back(pad);
    }
    if (postHeight > kTolerance) {
        Layer post;
        post.mesh = makeColumn(p.postDiameter / 2, postHeight, p.topDiameter / 2, p.topHeight,
                               p.bottomDiameter / 2, p.bottomHeight);
        m_layers.push_back(post);
    }
    needUpdateAABB();
    needUpdate();
}

// Makes a closed body from rings listed top to bottom. With h 18, ht 2 and hb 3 the rings lie at
// 18, 16, 3 and 0; without tapers only the two ends remain. The rings stay in descending order
// only while ht and hb together do not exceed h.
std::shared_ptr<qvmesh::Mesh> ScaffoldSupport::makeColumn(float r, float h, float rt, float ht,
                                                          float rb, float hb)
{
    try {
        struct Ring {
            float z;
            float radius;
        };
        std::vector<Ring> rings;
        rings.push_back({h, ht > kTolerance ? rt : r});
        if (ht > kTolerance)
            rings.push_back({h - ht, r});
        if (hb > kTolerance)
            rings.push_back({hb, r});
        rings.push_back({0.0f, hb > kTolerance ? rb : r});

        auto mesh = std::make_shared<qvmesh::Mesh>();
        const uint32_t n = static_cast<uint32_t>(rings.size());
        const uint32_t s = kSegments;
        auto& v = mesh->vertices();
        auto& idx = mesh->indices();
        auto& normals = mesh->normals();
        // Each ring has 32 vertices, plus two cap centres: four rings give 130. The caps and sides
        // make 64 triangles per ring, here 256, with one normal for each triangle, not each
        // vertex.
        v.reserve(s * n + 2);
        idx.reserve(3 * 64 * n);
        normals.reserve(64 * n);
        v.emplace_back(0.0f, 0.0f, h);
        for (const Ring& ring : rings)
            for (uint32_t j = 0; j < s; ++j) {
                const float a = static_cast<float>(j) * kTwoPi / static_cast<float>(s);
                v.emplace_back(ring.radius * std::cos(a), ring.radius * std::sin(a), ring.z);
            }
        const uint32_t bottom = s * n + 1;
        v.emplace_back(0.0f, 0.0f, 0.0f);

        // Index 0 is the top centre, so the rings start at 1. The modulo closes the circle: at(0,
        // 32) is again vertex 1.
        auto at = [&](uint32_t ring, uint32_t j) { return 1 + s * ring + (j % s); };
        auto triangle = [&](uint32_t a, uint32_t b, uint32_t c, const qvmesh::Vector3& normal) {
            idx.push_back(a);
            idx.push_back(b);
            idx.push_back(c);
            normals.push_back(normal);
        };
        for (uint32_t j = 0; j < s; ++j)
            triangle(0, at(0, j), at(0, j + 1), qvmesh::Vector3(0, 0, 1));
        for (uint32_t u = 0; u + 1 < n; ++u)
            for (uint32_t j = 0; j < s; ++j) {
                const uint32_t uj = at(u, j), wj = at(u + 1, j), wj1 = at(u + 1, j + 1),
                               uj1 = at(u, j + 1);
                // Both halves of a side face lie in one plane, tapered or not, so one normal
                // serves both triangles. The corner order makes it point outwards.
                const qvmesh::Vector3 normal = qvmesh::Math::calculateFaceNormal(v[uj], v[wj], v[wj1]);
                triangle(uj, wj, wj1, normal);
                triangle(uj, wj1, uj1, normal);
            }
        for (uint32_t j = 0; j < s; ++j)
            triangle(at(n - 1, j), bottom, at(n - 1, j + 1), qvmesh::Vector3(0, 0, -1));
        mesh->updateBoundingBox();
        return mesh;
    } catch (const std::bad_alloc& e) {
        PublicFunc::printLog("src/ScaffoldSupport", 163, "Exception In makeCylinder, %s\n", e.what());
        throw;
    }
}

// Changes only the translation of the model's own matrix and keeps its other terms. position()
// reads the full matrix, so the two agree only if nothing else contributes to it.
void ScaffoldSupport::setPosition(const qvmesh::Vector3& p)
{
    qvmesh::Matrix4 m = transformMatrix();
    m.m[0][3] = p.x;
    m.m[1][3] = p.y;
    m.m[2][3] = p.z;
    setTransformedMatrix(m);
}

qvmesh::Vector3 ScaffoldSupport::position() const
{
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    return qvmesh::Vector3(full.m[0][3], full.m[1][3], full.m[2][3]);
}

std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>>
ScaffoldSupport::meshInfoList() const
{
    std::vector<std::pair<std::shared_ptr<qvmesh::Mesh>, qvmesh::Matrix4>> out;
    const qvmesh::Matrix4 full = fullTransformedMatrix(true);
    for (const Layer& layer : m_layers)
        out.emplace_back(layer.mesh, full * layer.offset);
    return out;
}

qvmesh::AABB ScaffoldSupport::aabb()
{
    if (!m_boxStale)
        return m_box;
    // Starts invalid so that the first merge sets the extent; without layers it stays invalid. A
    // layer's offset is a pure translation, so moving its box is exact.
    qvmesh::AABB box = qvmesh::AABB::invalid;
    for (const Layer& layer : m_layers) {
        qvmesh::AABB b = layer.mesh->aabb();
        b.translate(qvmesh::Vector3(layer.offset.m[0][3], layer.offset.m[1][3], layer.offset.m[2][3]));
        box.merge(b);
    }
    storeBox(box);
    return m_box;
}

qvmesh::Rect ScaffoldSupport::projectionRect(const qvmesh::Matrix4& modelView,
                                             const double* projection, const int* viewport, bool)
{
    qvmesh::Rect rect = qvmesh::Rect::invalid;
    const qvmesh::Matrix4 full = modelView * fullTransformedMatrix(true);
    for (const Layer& layer : m_layers)
        rect.merge(PublicFunc::calcProjectRect(layer.mesh, full * layer.offset, projection, viewport));
    return rect;
}

// Tests the layers one by one and keeps the closest hit. On a miss the distance is left at
// FLOAT_MAX and the point and normal are not written.
bool ScaffoldSupport::pointPick(PickInfo& info, const qvmesh::Ray& ray, float)
{
    info.distance = FLOAT_MAX;
    bool hit = false;
    const qvmesh::Matrix4 full = fullTransformedMatrix(false);
    for (const Layer& layer : m_layers) {
        const qvmesh::Matrix4 m = full * layer.offset;
        std::vector<PickResult> hits;
        // The ray is brought into the layer's coordinates instead of transforming the mesh; the
        // hit point and normal are converted back below.
        PublicFunc::pointPick(layer.mesh, PublicFunc::transformRay(ray, m.inverse()), hits);
        // Only the first hit of a layer is considered. On equal distances the earlier layer wins,
        // and the negated comparison also rejects a distance that is not a number.
        if (hits.empty() || !(hits.front().distance < info.distance))
            continue;
        info.distance = hits.front().distance;
        info.hitPoint = m * hits.front().hitPoint;
        info.normal = PublicFunc::getNormalMatrix(m) * hits.front().faceNormal;
        hit = true;
    }
    return hit;
}

bool ScaffoldSupport::rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&,
                                    const qvmesh::Matrix4&, const double*, const int*)
{
    return false;
}

// The order decides: the combined state must be tested before hover and pick alone, or its colour
// would never be reached. The scene matters only for a column or plate that is neither picked nor
// hovered, and it may be null.
Color scaffoldColor(const Model& model)
{
    const ColorManager* colours = Singleton<ColorManager>::instance();
    if (model.isPicked() && model.isHovered())
        return colours->pickedSupportHoverColor;
    if (model.isHovered())
        return colours->supportHoverColor;
    if (model.isPicked())
        return colours->pickedSupportColor;
    const Scene* scene = model.scene();
    if (scene && scene->renderMode().type == 4)
        return colours->supportColor;
    return colours->getModelColor(2);
}

} // namespace graph
