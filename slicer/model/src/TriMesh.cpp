#include "qvslicer/TriMesh.h"

#include <algorithm>
#include <stdexcept>

namespace qvslicer {

namespace {

// Open-addressing set of vertex indices keyed by the coordinates they point
// to. The plain x + y + z hash collides on every diagonal of a planar grid,
// so the coordinates are mixed properly instead; the index order stays that
// of first appearance, which is all callers rely on.
class VertexIndex {
public:
    explicit VertexIndex(const std::vector<Point3i32>& vertices, size_t expected)
        : m_vertices(vertices)
    {
        size_t cap = 16;
        while (cap < expected * 2) cap <<= 1;
        m_slots.assign(cap, -1);
        m_mask = cap - 1;
    }

    // Index of p, or -1 after reserving the slot for `next` when p is new.
    int32_t findOrInsert(const Point3i32& p, int32_t next)
    {
        if (static_cast<size_t>(next) * 2 >= m_slots.size()) grow();
        size_t i = hash(p) & m_mask;
        while (true) {
            const int32_t idx = m_slots[i];
            if (idx < 0) {
                m_slots[i] = next;
                return -1;
            }
            if (m_vertices[idx] == p) return idx;
            i = (i + 1) & m_mask;
        }
    }

private:
    static size_t hash(const Point3i32& p)
    {
        uint64_t h = static_cast<uint32_t>(p.x);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(p.y);
        h = h * 0x9E3779B97F4A7C15ULL ^ static_cast<uint32_t>(p.z);
        h ^= h >> 29;
        h *= 0xBF58476D1CE4E5B9ULL;
        h ^= h >> 32;
        return static_cast<size_t>(h);
    }

    void grow()
    {
        std::vector<int32_t> old;
        old.swap(m_slots);
        m_slots.assign(old.size() * 2, -1);
        m_mask = m_slots.size() - 1;
        for (int32_t idx : old) {
            if (idx < 0) continue;
            size_t i = hash(m_vertices[idx]) & m_mask;
            while (m_slots[i] >= 0) i = (i + 1) & m_mask;
            m_slots[i] = idx;
        }
    }

    const std::vector<Point3i32>& m_vertices;
    std::vector<int32_t> m_slots;
    size_t m_mask = 0;
};

} // namespace

TriMesh::TriMesh(std::vector<Point3i32>&& soup)
{
    convertVertices(std::move(soup));
    generateAABB();
    generateAdjacents();
}

TriMesh::TriMesh(std::vector<Point3i32>&& vertices, std::vector<tri_face_t>&& faces)
    : m_vertices(std::move(vertices))
    , m_faces(std::move(faces))
{
    const size_t nv = m_vertices.size();
    for (const tri_face_t& f : m_faces) {
        for (int32_t v : f.vertex) {
            if (v < 0 || static_cast<size_t>(v) >= nv)
                throw std::invalid_argument("invalid mesh face index");
        }
    }
    generateAABB();
    generateAdjacents();
}

void TriMesh::convertVertices(std::vector<Point3i32>&& soup)
{
    std::vector<Point3i32> points(std::move(soup));
    const size_t faceCount = points.size() / 3;
    if (faceCount >= static_cast<size_t>(tri_face_t::kNoFace))
        throw std::length_error("mesh too large");
    m_faces.assign(faceCount, tri_face_t());
    m_vertices.clear();
    // A closed mesh has about half as many vertices as faces.
    m_vertices.reserve(faceCount / 2 + 3);
    VertexIndex index(m_vertices, faceCount / 2 + 3);
    for (size_t k = 0; k < faceCount * 3; ++k) {
        const int32_t next = static_cast<int32_t>(m_vertices.size());
        int32_t idx = index.findOrInsert(points[k], next);
        if (idx < 0) {
            m_vertices.push_back(points[k]);
            idx = next;
        }
        m_faces[k / 3].vertex[k % 3] = idx;
    }
    m_vertices.shrink_to_fit();
    // The soup is released on return.
}

void TriMesh::generateAABB()
{
    m_min = Point3i32{2147483647, 2147483647, 2147483647};
    m_max = Point3i32{-2147483647 - 1, -2147483647 - 1, -2147483647 - 1};
    for (const Point3i32& p : m_vertices) {
        m_min.x = std::min(m_min.x, p.x);
        m_min.y = std::min(m_min.y, p.y);
        m_min.z = std::min(m_min.z, p.z);
        m_max.x = std::max(m_max.x, p.x);
        m_max.y = std::max(m_max.y, p.y);
        m_max.z = std::max(m_max.z, p.z);
    }
}

void TriMesh::makeAdjacent(std::vector<tri_face_t>& faces, int32_t a, int32_t b)
{
    auto place = [](tri_face_t& f, int32_t other) {
        if (f.adjacent[0] == tri_face_t::kNoFace)
            f.adjacent[0] = other;
        else if (f.adjacent[1] == tri_face_t::kNoFace)
            f.adjacent[1] = other;
        else
            f.adjacent[2] = other;
    };
    place(faces[a], b);
    place(faces[b], a);
}

// Faces are walked in order, edges k = 0, 1, 2 in order. An edge (a, b) pairs
// with the earliest still-unpaired stored edge (b, a); an edge that finds none
// is stored. Instead of a multimap (whose equal-key order is not first-in), the
// directed edges are kept per start vertex, sorted by end vertex and then by
// time, so the stored edges of one key form a first-in run with a cursor.
void TriMesh::generateAdjacents()
{
    for (tri_face_t& f : m_faces)
        std::fill(f.adjacent, f.adjacent + 3, tri_face_t::kNoFace);
    const size_t nf = m_faces.size();
    const size_t nv = m_vertices.size();
    if (nf == 0) return;
    const size_t ne = nf * 3;
    if (nf >= static_cast<size_t>(tri_face_t::kNoFace) || ne > 0xFFFFFFFFULL) throw std::length_error("mesh too large");

    // Directed edges grouped by start vertex; each entry is end << 32 | time.
    std::vector<uint32_t> start(nv + 1, 0);
    for (const tri_face_t& f : m_faces)
        for (int k = 0; k < 3; ++k) ++start[f.vertex[k] + 1];
    for (size_t v = 0; v < nv; ++v) start[v + 1] += start[v];
    std::vector<uint64_t> edges(ne);
    {
        std::vector<uint32_t> fill(start.begin(), start.end() - 1);
        for (size_t f = 0; f < nf; ++f) {
            for (int k = 0; k < 3; ++k) {
                const uint32_t a = static_cast<uint32_t>(m_faces[f].vertex[k]);
                const uint32_t b = static_cast<uint32_t>(m_faces[f].vertex[(k + 1) % 3]);
                edges[fill[a]++] = (static_cast<uint64_t>(b) << 32) | static_cast<uint32_t>(f * 3 + k);
            }
        }
    }
    for (size_t v = 0; v < nv; ++v) {
        if (start[v + 1] - start[v] > 1)
            std::sort(edges.begin() + start[v], edges.begin() + start[v + 1]);
    }

    enum : uint8_t { kPending = 0, kStored = 1, kDone = 2 };
    std::vector<uint8_t> state(ne, kPending);
    // Cursor of each run, kept at the run's first entry.
    std::vector<uint32_t> cursor(ne);
    for (size_t i = 0; i < ne; ++i) cursor[i] = static_cast<uint32_t>(i);

    for (size_t f = 0; f < nf; ++f) {
        for (int k = 0; k < 3; ++k) {
            const uint32_t t = static_cast<uint32_t>(f * 3 + k);
            const uint32_t a = static_cast<uint32_t>(m_faces[f].vertex[k]);
            const uint32_t b = static_cast<uint32_t>(m_faces[f].vertex[(k + 1) % 3]);
            // Run of edges (b, a) among b's edges.
            const auto first = edges.begin() + start[b];
            const auto last = edges.begin() + start[b + 1];
            const uint64_t key = static_cast<uint64_t>(a) << 32;
            const auto run = std::lower_bound(first, last, key);
            bool paired = false;
            if (run != last && (*run >> 32) == a) {
                const size_t runPos = static_cast<size_t>(run - edges.begin());
                size_t c = cursor[runPos];
                while (c < start[b + 1] && (edges[c] >> 32) == a) {
                    const uint32_t te = static_cast<uint32_t>(edges[c]);
                    if (te >= t) break; // not decided yet
                    if (state[te] == kStored) {
                        state[te] = kDone;
                        ++c;
                        makeAdjacent(m_faces, static_cast<int32_t>(f), static_cast<int32_t>(te / 3));
                        paired = true;
                        break;
                    }
                    ++c;
                }
                cursor[runPos] = static_cast<uint32_t>(c);
            }
            state[t] = paired ? kDone : kStored;
        }
    }
}

} // namespace qvslicer
