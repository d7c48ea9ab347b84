/*
 * Stands in for a real model in tests: drawing does nothing and picking reports a miss, while the
 * bounding box is worked out on demand from localBox and the full transform, then reused until it
 * is marked stale. The overridden notifications append a short tag to calls, so a test can check
 * which came and in what order.
 */
#pragma once

#include <string>
#include <vector>

#include "graph/Model.h"

// A small concrete model: a box around the origin in mesh coordinates that
// records the order of its notifications.
class TestModel : public graph::Model {
public:
    // Starts with its box computed, clean and with no recorded calls.
    TestModel()
    {
        // The calls are cleared last, so whatever the steps before them record does not reach the
        // test.
        needUpdateAABB();
        aabb();
        clearDirtyFlag();
        calls.clear();
    }
    TestModel(const TestModel& other) = default;

    void render(graph::ModelRenderMode, const qvmesh::AABB&, float, float) override {}
    bool pointPick(graph::PickInfo&, const qvmesh::Ray&, float) override { return false; }
    bool rectanglePick(const qvmesh::Vector2&, const qvmesh::Vector2&, const qvmesh::Matrix4&,
                       const double*, const int*) override
    {
        return false;
    }
    qvmesh::Vector3 modelCenter() override { return centre; }
    qvmesh::AABB aabb() override
    {
        if (m_boxStale) {
            const qvmesh::Matrix4 full = fullTransformedMatrix(false);
            qvmesh::AABB box = qvmesh::AABB::invalid;
            box.merge(full * localBox.min);
            box.merge(full * localBox.max);
            storeBox(box);
        }
        return m_box;
    }

    // These two stop at the record; the dirty and all-box notifications below also run the base
    // class's own handling.
    void needUpdate() override { calls.push_back("update"); }
    void needResave() override { calls.push_back("resave"); }
    void setDirtyFlag() override
    {
        calls.push_back("dirty");
        Model::setDirtyFlag();
    }
    void needUpdateAllAABB() override
    {
        calls.push_back("allbox");
        Model::needUpdateAllAABB();
    }

    qvmesh::Vector3 centre;
    qvmesh::AABB localBox{qvmesh::Vector3(-1, -1, -1), qvmesh::Vector3(1, 1, 1)};
    std::vector<std::string> calls;
};
