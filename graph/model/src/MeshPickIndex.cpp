#include "MeshPickIndex.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <mutex>
#include <new>

namespace graph {

namespace {

// Beyond this size a coordinate overflows the products of the ray-triangle
// test (three lengths multiplied), which then answers a hit at no number for
// rays nowhere near the triangle.
constexpr float kTameLimit = 1e12f;

// Whether the scan's answer for a triangle with this corner depends on
// where the ray goes; NaN compares false and is not tame either.
bool tame(const qvmesh::Vector3& v)
{
    return std::fabs(v.x) <= kTameLimit && std::fabs(v.y) <= kTameLimit && std::fabs(v.z) <= kTameLimit;
}

bool valid(const qvmesh::AABB& box)
{
    return box.min.x <= box.max.x && box.min.y <= box.max.y && box.min.z <= box.max.z;
}

// Spreads the low 10 bits of v to every third bit.
uint32_t spread(uint32_t v)
{
    v &= 0x3ffu;
    v = (v | (v << 16)) & 0x030000ffu;
    v = (v | (v << 8)) & 0x0300f00fu;
    v = (v | (v << 4)) & 0x030c30c3u;
    v = (v | (v << 2)) & 0x09249249u;
    return v;
}

// The cell of v in 1024 cells from lo, scale cells a millimetre.
uint32_t cell(float v, float lo, float scale)
{
    const float t = (v - lo) * scale;
    if (!(t > 0.0f))
        return 0; // also a centre out of float range
    return t >= 1023.0f ? 1023u : uint32_t(t);
}

float cellScale(float size) { return size > 0.0f ? 1023.0f / size : 0.0f; }

// The mesh is named by its address while it lives: locking the weak
// pointer could leave this lock holding the last owner of a mesh another
// thread just dropped, and free it (and its GL lists) here.
struct Entry {
    std::weak_ptr<qvmesh::Mesh> mesh;
    const qvmesh::Mesh* address = nullptr;
    std::shared_ptr<const MeshPickIndex> index;
};

bool names(const Entry& e, const qvmesh::Mesh* mesh) { return e.address == mesh && !e.mesh.expired(); }

std::mutex s_mutex;
std::vector<Entry> s_entries;
// Counts forget() calls: an index built meanwhile may predate the change.
uint64_t s_forgets = 0;

} // namespace

MeshPickIndex::MeshPickIndex(const qvmesh::Mesh& mesh)
    : m_vertexData(mesh.vertices().data())
    , m_indexData(mesh.indices().data())
    , m_vertexCount(mesh.vertices().size())
    , m_indexCount(mesh.indices().size())
    , m_meshBox(mesh.aabb())
{
    const std::vector<qvmesh::Vector3>& vertices = mesh.vertices();
    const std::vector<uint32_t>& indices = mesh.indices();
    const size_t count = indices.size() / 3;

    // Triangles the scan would try, ordered by the Morton code of their
    // centre (ties in triangle order).
    auto corners = [&](size_t t, const qvmesh::Vector3*& a, const qvmesh::Vector3*& b,
                       const qvmesh::Vector3*& c) {
        const uint32_t i0 = indices[3 * t], i1 = indices[3 * t + 1], i2 = indices[3 * t + 2];
        if (i0 >= vertices.size() || i1 >= vertices.size() || i2 >= vertices.size())
            return false; // never tried by the scan either
        a = &vertices[i0];
        b = &vertices[i1];
        c = &vertices[i2];
        return true;
    };
    qvmesh::AABB centres = qvmesh::AABB::invalid;
    std::vector<uint32_t> triangles;
    triangles.reserve(count);
    for (size_t t = 0; t < count; ++t) {
        const qvmesh::Vector3 *a, *b, *c;
        if (!corners(t, a, b, c))
            continue;
        if (!tame(*a) || !tame(*b) || !tame(*c)) {
            m_always.push_back(uint32_t(t));
            continue;
        }
        centres.merge((*a + *b + *c) * (1.0f / 3.0f));
        triangles.push_back(uint32_t(t));
    }
    const qvmesh::Vector3 size = centres.getSize();
    const float sx = cellScale(size.x), sy = cellScale(size.y), sz = cellScale(size.z);
    std::vector<uint32_t> codes(triangles.size());
    for (size_t i = 0; i < triangles.size(); ++i) {
        const qvmesh::Vector3 *a, *b, *c;
        corners(triangles[i], a, b, c);
        const qvmesh::Vector3 p = (*a + *b + *c) * (1.0f / 3.0f);
        codes[i] = spread(cell(p.x, centres.min.x, sx)) | (spread(cell(p.y, centres.min.y, sy)) << 1)
            | (spread(cell(p.z, centres.min.z, sz)) << 2);
    }
    // Stable radix sort of the 30-bit codes, ten bits a pass.
    std::vector<uint32_t> codesOut(codes.size()), trianglesOut(triangles.size());
    for (int shift = 0; shift < 30; shift += 10) {
        std::vector<size_t> start(1025, 0);
        for (uint32_t code : codes)
            ++start[((code >> shift) & 0x3ffu) + 1];
        for (size_t k = 1; k < start.size(); ++k)
            start[k] += start[k - 1];
        for (size_t i = 0; i < codes.size(); ++i) {
            const size_t at = start[(codes[i] >> shift) & 0x3ffu]++;
            codesOut[at] = codes[i];
            trianglesOut[at] = triangles[i];
        }
        codes.swap(codesOut);
        triangles.swap(trianglesOut);
    }
    m_order = std::move(triangles);

    const size_t leaves = (m_order.size() + kLeafSize - 1) / kLeafSize;
    while (m_leafBase < leaves)
        m_leafBase *= 2;
    m_nodes.assign(2 * m_leafBase, qvmesh::AABB::invalid);
    for (size_t j = 0; j < leaves; ++j) {
        qvmesh::AABB& box = m_nodes[m_leafBase + j];
        const size_t end = std::min(m_order.size(), (j + 1) * kLeafSize);
        for (size_t i = j * kLeafSize; i < end; ++i) {
            const uint32_t* corner = &indices[3 * size_t(m_order[i])];
            for (int k = 0; k < 3; ++k) {
                const qvmesh::Vector3& v = vertices[corner[k]];
                box.min.x = std::min(box.min.x, v.x);
                box.min.y = std::min(box.min.y, v.y);
                box.min.z = std::min(box.min.z, v.z);
                box.max.x = std::max(box.max.x, v.x);
                box.max.y = std::max(box.max.y, v.y);
                box.max.z = std::max(box.max.z, v.z);
            }
        }
    }
    for (size_t n = m_leafBase; n-- > 1;) {
        m_nodes[n] = m_nodes[2 * n];
        m_nodes[n].merge(m_nodes[2 * n + 1]);
    }
}

bool MeshPickIndex::matches(const qvmesh::Mesh& mesh) const
{
    const qvmesh::AABB box = mesh.aabb();
    return mesh.vertices().data() == m_vertexData && mesh.indices().data() == m_indexData
        && mesh.vertices().size() == m_vertexCount && mesh.indices().size() == m_indexCount
        && box.min == m_meshBox.min && box.max == m_meshBox.max;
}

std::shared_ptr<const MeshPickIndex> MeshPickIndex::of(const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    if (!mesh || mesh->indices().size() / 3 < kMinTriangles
        || mesh->indices().size() / 3 > std::numeric_limits<uint32_t>::max())
        return nullptr;
    uint64_t forgets = 0;
    {
        std::lock_guard<std::mutex> lock(s_mutex);
        // Entries of freed meshes go; a mesh at a freed one's address is
        // not taken for it.
        s_entries.erase(std::remove_if(s_entries.begin(), s_entries.end(),
                                       [](const Entry& e) { return e.mesh.expired(); }),
                        s_entries.end());
        for (const Entry& e : s_entries)
            if (names(e, mesh.get()) && e.index->matches(*mesh))
                return e.index;
        forgets = s_forgets;
    }
    // Built outside the lock: picks of other meshes do not wait for it.
    std::shared_ptr<const MeshPickIndex> index;
    try {
        index = std::make_shared<const MeshPickIndex>(*mesh);
    } catch (const std::bad_alloc&) {
        return nullptr; // picked by the full scan
    }
    std::lock_guard<std::mutex> lock(s_mutex);
    // A mesh forgotten while the index was built may have changed under it:
    // this pick scans, the next one builds again.
    if (s_forgets != forgets)
        return nullptr;
    for (Entry& e : s_entries) {
        if (names(e, mesh.get())) {
            e.index = index;
            return index;
        }
    }
    s_entries.push_back(Entry{mesh, mesh.get(), index});
    return index;
}

void MeshPickIndex::forget(const qvmesh::Mesh* mesh)
{
    std::lock_guard<std::mutex> lock(s_mutex);
    ++s_forgets;
    s_entries.erase(std::remove_if(s_entries.begin(), s_entries.end(),
                                   [&](const Entry& e) { return e.mesh.expired() || e.address == mesh; }),
                    s_entries.end());
}

float MeshPickIndex::marginFor(const qvmesh::Ray& ray, const qvmesh::AABB& box)
{
    float reach = 1.0f;
    for (int k = 0; k < 3; ++k)
        reach = std::max({reach, std::fabs(ray.origin[k]), std::fabs(box.min[k]), std::fabs(box.max[k])});
    // Far above the rounding of single precision at that reach (about 1e-7
    // of it), far below the size of a triangle worth indexing.
    return 1e-3f + 1e-4f * reach;
}

bool MeshPickIndex::mayMeet(const qvmesh::Ray& ray, const qvmesh::AABB& box, float margin)
{
    if (!valid(box))
        return false; // holds no corner
    float near = 0.0f;
    float far = std::numeric_limits<float>::infinity();
    for (int k = 0; k < 3; ++k) {
        const float lo = box.min[k] - margin;
        const float hi = box.max[k] + margin;
        const float o = ray.origin[k];
        const float d = ray.direction[k];
        if (d == 0.0f) {
            if (o < lo || o > hi)
                return false;
            continue;
        }
        float a = (lo - o) / d;
        float b = (hi - o) / d;
        if (a > b)
            std::swap(a, b);
        if (a > near)
            near = a;
        if (b < far)
            far = b;
        if (far < near)
            return false;
    }
    return true;
}

void MeshPickIndex::candidates(const qvmesh::Ray& ray, std::vector<uint32_t>& out) const
{
    out.clear();
    if (m_nodes.size() < 2)
        return;
    const float margin = marginFor(ray, m_nodes[1]);
    std::vector<size_t> stack;
    stack.reserve(64);
    stack.push_back(1);
    while (!stack.empty()) {
        const size_t n = stack.back();
        stack.pop_back();
        if (!mayMeet(ray, m_nodes[n], margin))
            continue;
        if (n < m_leafBase) {
            stack.push_back(2 * n + 1);
            stack.push_back(2 * n);
            continue;
        }
        const size_t j = n - m_leafBase;
        const size_t end = std::min(m_order.size(), (j + 1) * kLeafSize);
        for (size_t i = j * kLeafSize; i < end; ++i)
            out.push_back(m_order[i]);
    }
    out.insert(out.end(), m_always.begin(), m_always.end());
    std::sort(out.begin(), out.end());
}

} // namespace graph
