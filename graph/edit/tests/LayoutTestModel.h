#pragma once
// A light model for the layout: a box of given size standing at a place,
// with no mesh and no GL. Its boxes follow its translation.
#include <memory>
#include <random>
#include <vector>

#include "graph/Model.h"
#include "graph/ModelLayout.h"

namespace layouttest {

class BoxModel : public graph::Model {
public:
    BoxModel(const qvmesh::Vector3& size, const qvmesh::Vector3& minCorner)
        : m_local{qvmesh::Vector3(0, 0, 0), size}
    {
        translate(minCorner, false);
        needUpdateAABB();
    }
    void render(graph::ModelRenderMode, const qvmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const qvmesh::Ray&, float) override { return false; }
    bool rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&, const qvmesh::Matrix4&,
                       const double*, const int*) override
    {
        return false;
    }
    qvmesh::Vector3 modelCenter() override { return m_local.getCenter(); }
    qvmesh::AABB aabb() override
    {
        if (m_boxStale) {
            qvmesh::AABB box = m_local;
            box.translate(m_translation);
            storeBox(box);
        }
        return m_box;
    }

private:
    qvmesh::AABB m_local;
};

inline graph::ModelPtr box(float w, float d, float h = 10.0f, float x = 0.0f, float y = 0.0f,
                           float z = 0.0f)
{
    return std::make_shared<BoxModel>(qvmesh::Vector3(w, d, h), qvmesh::Vector3(x, y, z));
}

// Seeded random footprints of 5 to 40 mm, standing anywhere within 50 mm of
// the centre and at heights from -5 to 5.
inline graph::ModelPtrs randomBoxes(size_t count, unsigned seed)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> size(5.0f, 40.0f);
    std::uniform_real_distribution<float> place(-50.0f, 50.0f);
    std::uniform_real_distribution<float> lift(-5.0f, 5.0f);
    graph::ModelPtrs models;
    for (size_t i = 0; i < count; ++i) {
        const float w = size(rng);
        const float d = size(rng);
        const float h = size(rng);
        const float x = place(rng);
        const float y = place(rng);
        const float z = lift(rng);
        models.push_back(box(w, d, h, x, y, z));
    }
    return models;
}

// Footprint of a model after it is moved by an offset.
inline graph::Rectangle movedFootprint(const graph::ModelPtr& m, const qvmesh::Vector3& offset)
{
    const qvmesh::AABB b = m->allAABB();
    return graph::Rectangle{b.min.x + offset.x, b.min.y + offset.y, b.max.x + offset.x,
                            b.max.y + offset.y};
}

inline bool overlap(const graph::Rectangle& a, const graph::Rectangle& b)
{
    const float t = 0.001f;
    return a.minX < b.maxX - t && a.maxX > b.minX + t && a.minY < b.maxY - t && a.maxY > b.minY + t;
}

} // namespace layouttest
