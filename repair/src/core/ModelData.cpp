/*
 * Holds an indexed triangle mesh with one normal per face, and provides merging, centring and ray
 * picking on it. centerModel and pickFace trust the stored bounding box, so updateBoundingBox has
 * to run after the positions change. Display lists are formed on first request and released by
 * clear.
 */
#include "qvrepair/ModelData.h"

#include "core/Math.h"

#include <algorithm>
#include <cassert>
#include <cfloat>

namespace qvrepair {

ModelData::ModelData() : m_boundingBox(AABB::invalidAABB) {}

ModelData::~ModelData() { clear(); }

void ModelData::clear()
{
    // Display lists exist only after a form operation ran in a GL context;
    // without any the data side never touches OpenGL.
    clearNormalDisplayList();
    clearNormalOutlineDisplayList();
    // Swapping with an empty temporary gives the memory back, whereas vector::clear would keep the
    // capacity.
    std::vector<Vector3>().swap(m_positions);
    std::vector<Vector3>().swap(m_normals);
    std::vector<uint32_t>().swap(m_indices);
}

// Restarts from the invalid box, so the result can shrink as well as grow; without positions it
// stays invalid.
void ModelData::updateBoundingBox()
{
    m_boundingBox = AABB::invalidAABB;
    for (const Vector3& p : m_positions) {
        for (int k = 0; k < 3; ++k) {
            m_boundingBox.minimum[k] = std::min(m_boundingBox.minimum[k], p[k]);
            m_boundingBox.maximum[k] = std::max(m_boundingBox.maximum[k], p[k]);
        }
    }
}

// Takes the centre from the stored box and shifts the box along with the positions instead of
// scanning them again. A box from (0, 0, 0) to (10, 4, 2) ends as (-5, -2, -1) to (5, 2, 1).
void ModelData::centerModel()
{
    const Vector3 c = m_boundingBox.getCenter();
    for (Vector3& p : m_positions)
        p -= c;
    m_boundingBox.minimum -= c;
    m_boundingBox.maximum -= c;
}

// Forms the lists only when there are none. After a failure the returned vector is empty, and the
// next call tries again.
const std::vector<uint32_t>& ModelData::getNormalDisplayIndex()
{
    if (m_normalLists.empty())
        formNormalDisplayLists();
    return m_normalLists;
}

const std::vector<int32_t>& ModelData::getNormalOutlineDisplayIndex()
{
    if (m_outlineLists.empty())
        formNormalOutlineDisplayLists();
    return m_outlineLists;
}

// Appends the transformed positions and shifts the indices by the old position count: with 100
// positions present, face 0, 1, 2 becomes 100, 101, 102. Returns the number of faces added. The
// source must be another object, since its positions are walked while this one's grow.
size_t ModelData::merge(const ModelDataInfo& dataInfo)
{
    assert(dataInfo.data);
    const ModelData& other = *dataInfo.data;
    const Matrix4& mat = dataInfo.matrix;
    const size_t base = m_positions.size();
    const size_t first = m_positions.size();
    for (const Vector3& p : other.m_positions)
        m_positions.push_back(mat * p);

    size_t added = 0;
    if (other.m_indices.size() >= 3) {
        for (size_t i = 0; i + 2 < other.m_indices.size(); i += 3) {
            const uint32_t a = other.m_indices[i];
            const uint32_t b = other.m_indices[i + 1];
            const uint32_t c = other.m_indices[i + 2];
            // The normal comes from the transformed corners, so it stays right under uneven
            // scaling.
            Vector3 n = Math::calculateFaceNormal(m_positions.at(first + a), m_positions.at(first + b),
                                                  m_positions.at(first + c));
            n.normalise();
            m_normals.push_back(n);
            m_indices.push_back(a + uint32_t(base));
            m_indices.push_back(b + uint32_t(base));
            m_indices.push_back(c + uint32_t(base));
            ++added;
        }
    }
    return added;
}

bool ModelData::pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal)
{
    distance = FLT_MAX;
    if (!Math::intersects(ray, m_boundingBox).first)
        return false;
    bool result = false;
    const size_t faces = m_indices.size() / 3;
    for (size_t f = 0; f < faces; ++f) {
        const Vector3& n = m_normals.at(f);
        // Only faces turned towards the ray are tested.
        if (n.dotProduct(ray.direction) >= -1e-4f)
            continue;
        const auto hit = Math::intersects(ray, m_positions.at(m_indices[3 * f]),
                                          m_positions.at(m_indices[3 * f + 1]),
                                          m_positions.at(m_indices[3 * f + 2]));
        if (hit.first) {
            result = true;
            // The strict comparison keeps the earlier face when two are equally near.
            if (hit.second < distance) {
                distance = hit.second;
                hitNormal = n;
            }
        }
    }
    // Meaningful only when a face was hit; otherwise distance is still FLT_MAX.
    hitPoint = ray.origin + ray.direction * distance;
    return result;
}

} // namespace qvrepair
