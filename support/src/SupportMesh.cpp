/*
 * Builds and caches the simple solids used for supports: frustums, a cylinder, a sphere, a half
 * sphere and a box. Both getMesh overloads map a type number to a cached mesh and create it on
 * first use; frustums are looked up by their two radii. One mutex guards the cache. Callers
 * receive the cached mesh itself, so changing it changes it for other holders.
 */
#include "support/SupportMesh.h"

#include <cmath>

#include "qvmesh/Simple3DObject.h"
#include "qvmesh/base/Maths.h"

namespace support {

namespace {

constexpr float kKeyTolerance = 0.001f;
constexpr int kSegments = 16;

} // namespace

// Radii within 0.001 count as equal, and the bottom radius decides only when the tops match. This
// equality does not chain: 0.5000 matches 0.5008 and that matches 0.5016, yet the outer two
// differ. A sorted container could not rely on it; frustum scans instead.
bool SupportMesh::FrustumKey::operator<(const FrustumKey& o) const
{
    const float dTop = topRadius - o.topRadius;
    if (dTop < -kKeyTolerance)
        return true;
    if (std::fabs(dTop) <= kKeyTolerance)
        return bottomRadius - o.bottomRadius < -kKeyTolerance;
    return false;
}

bool SupportMesh::FrustumKey::sameAs(const FrustumKey& o) const
{
    return !(*this < o) && !(o < *this);
}

SupportMesh::~SupportMesh()
{
    destory();
}

// The values serve as radii without halving: types 0 and 3 use a and b, the default case b and c.
std::shared_ptr<qvmesh::Mesh> SupportMesh::getMesh(SupportMeshType type, float a, float b,
                                                   float c) const
{
    switch (static_cast<int>(type)) {
    case 0:
    case 3: {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return frustum(FrustumKey{a, b});
    }
    case 1:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
        // No lock is held here, because the other overload takes the same std::mutex and a thread
        // must not lock it twice. These shapes do not depend on the parameters, so a default set
        // will do.
        return getMesh(type, SupportStructureParam());
    default: {
        const std::lock_guard<std::mutex> lock(m_mutex);
        return frustum(FrustumKey{b, c});
    }
    }
}

// Sizes are halved to radii: a tip of 0.4 and a post of 1.0 give the key 0.2, 0.5.
std::shared_ptr<qvmesh::Mesh> SupportMesh::getMesh(SupportMeshType type,
                                                   const SupportStructureParam& param) const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    switch (static_cast<int>(type)) {
    case 1:
        if (!m_cylinder)
            m_cylinder = createShape(1.0f, 1.0f);
        return m_cylinder;
    case 4:
    case 5:
    case 6:
        if (!m_sphere)
            m_sphere = qvmesh::Simple3DObject::makeSphere(1.0f, 16, 16);
        return m_sphere;
    case 7:
        if (!m_semiSphere)
            m_semiSphere = qvmesh::Simple3DObject::makeSemiSphere(1.0f, 16, true);
        return m_semiSphere;
    case 8:
        if (!m_cuboid)
            m_cuboid = createCuboid(1.0f);
        return m_cuboid;
    case 0:
    case 3:
        return frustum(FrustumKey{param.tipSize * 0.5f, param.postSize * 0.5f});
    default:
        return frustum(FrustumKey{param.postSize * 0.5f, param.baseSize * 0.5f});
    }
}

// Must be called with m_mutex held, since it reads and extends the cache.
std::shared_ptr<qvmesh::Mesh> SupportMesh::frustum(const FrustumKey& key) const
{
    // A handful of keys per profile: a scan in insertion order keeps the rule
    // that the first radii asked for stay the key.
    for (const auto& entry : m_frustums) {
        if (key.sameAs(entry.first))
            return entry.second;
    }
    std::shared_ptr<qvmesh::Mesh> mesh = createShape(key.topRadius, key.bottomRadius);
    m_frustums.emplace_back(key, mesh);
    return mesh;
}

// Vertex 0 is the top centre, 1 to 16 the top ring at z = 1, 17 the bottom centre and 18 to 33 the
// bottom ring at z = 0. Normals are stored per face, 64 in total.
std::shared_ptr<qvmesh::Mesh> SupportMesh::createShape(float topRadius, float bottomRadius) const
{
    auto mesh = std::make_shared<qvmesh::Mesh>("Frustum");
    std::vector<qvmesh::Vector3>& v = mesh->vertices();
    std::vector<qvmesh::Vector3>& n = mesh->normals();
    std::vector<uint32_t>& idx = mesh->indices();
    v.reserve(2 * (kSegments + 1));
    n.reserve(4 * kSegments);
    idx.reserve(12 * kSegments);

    float cosA[kSegments];
    float sinA[kSegments];
    for (int k = 0; k < kSegments; ++k) {
        // 22.5 degrees is 360 / 16, so it has to change together with kSegments.
        const float angle = static_cast<float>(k) * 22.5f * qvmesh::Math::deg2Rad;
        cosA[k] = std::cos(angle);
        sinA[k] = std::sin(angle);
    }
    v.emplace_back(0.0f, 0.0f, 1.0f);
    for (int k = 0; k < kSegments; ++k)
        v.emplace_back(topRadius * cosA[k], topRadius * sinA[k], 1.0f);
    v.emplace_back(0.0f, 0.0f, 0.0f);
    for (int k = 0; k < kSegments; ++k)
        v.emplace_back(bottomRadius * cosA[k], bottomRadius * sinA[k], 0.0f);

    auto face = [&](uint32_t a, uint32_t b, uint32_t c, const qvmesh::Vector3& normal) {
        idx.push_back(a);
        idx.push_back(b);
        idx.push_back(c);
        n.push_back(normal);
    };
    const uint32_t top = 0;
    const uint32_t bottom = kSegments + 1; // 17
    for (uint32_t k = 1; k < kSegments; ++k)
        face(top, k, k + 1, qvmesh::Vector3::unitZ);
    // Closes the fan by wrapping from ring vertex 16 back to 1.
    face(top, kSegments, 1, qvmesh::Vector3::unitZ);
    // The ring is walked the other way round, so that these faces wind outward, facing down.
    for (uint32_t k = 1; k < kSegments; ++k)
        face(bottom, bottom + k + 1, bottom + k, qvmesh::Vector3::negativeUnitZ);
    face(bottom, bottom + 1, bottom + kSegments, qvmesh::Vector3::negativeUnitZ);
    // Both triangles of a side quad carry the normal of the first one.
    auto sidePair = [&](uint32_t t0, uint32_t b0, uint32_t b1, uint32_t t1) {
        // The top and bottom edges of a quad are parallel, so it is flat and one normal fits both
        // triangles.
        const qvmesh::Vector3 normal = qvmesh::Math::calculateFaceNormal(v[t0], v[b0], v[b1]);
        face(t0, b0, b1, normal);
        face(t0, b1, t1, normal);
    };
    for (uint32_t k = 1; k < kSegments; ++k)
        sidePair(k, bottom + k, bottom + k + 1, k + 1);
    sidePair(kSegments, bottom + kSegments, bottom + 1, 1);

    mesh->updateBoundingBox();
    return mesh;
}

// The box runs from -h to h in x and y and from 0 to 1 in z. Vertices 0 to 3 are the bottom
// corners, 4 to 7 those above them.
std::shared_ptr<qvmesh::Mesh> SupportMesh::createCuboid(float h) const
{
    auto mesh = std::make_shared<qvmesh::Mesh>("Cuboid");
    std::vector<qvmesh::Vector3>& v = mesh->vertices();
    for (float z : {0.0f, 1.0f}) {
        v.emplace_back(h, -h, z);
        v.emplace_back(h, h, z);
        v.emplace_back(-h, h, z);
        v.emplace_back(-h, -h, z);
    }
    static const uint32_t kFaces[12][3] = {{0, 4, 3}, {3, 4, 7}, {2, 6, 5}, {2, 5, 1},
                                           {2, 7, 6}, {2, 3, 7}, {0, 1, 4}, {1, 5, 4},
                                           {4, 5, 6}, {4, 6, 7}, {0, 2, 1}, {0, 3, 2}};
    static const qvmesh::Vector3 kNormals[6] = {
        qvmesh::Vector3::negativeUnitY, qvmesh::Vector3::unitY, qvmesh::Vector3::negativeUnitX,
        qvmesh::Vector3::unitX,         qvmesh::Vector3::unitZ, qvmesh::Vector3::negativeUnitZ};
    for (int f = 0; f < 12; ++f) {
        for (uint32_t i : kFaces[f])
            mesh->indices().push_back(i);
        // Triangles come in pairs per side: 4 and 5 both take normal 2, the negative x side.
        mesh->normals().push_back(kNormals[f / 2]);
    }
    mesh->updateBoundingBox();
    return mesh;
}

std::size_t SupportMesh::frustumCount() const
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    return m_frustums.size();
}

// Only drops the cache's references; meshes held elsewhere live on, and a later getMesh builds new
// ones.
void SupportMesh::destory()
{
    const std::lock_guard<std::mutex> lock(m_mutex);
    m_cuboid.reset();
    m_cylinder.reset();
    m_sphere.reset();
    m_semiSphere.reset();
    m_frustums.clear();
    m_frustums.shrink_to_fit();
}

} // namespace support
