#pragma once
// Merges vertices that are exactly equal, keeping them in the order of their
// first occurrence; there is no tolerance. Open addressing over indices into the
// caller's vertex list, so the table costs 4 bytes a slot.
#include <cstdint>
#include <cstring>
#include <vector>

#include "qvmesh/base/Vector3.h"

namespace qvmesh {

class VertexWelder {
public:
    VertexWelder(std::vector<Vector3>& vertices, size_t expected) : m_vertices(vertices)
    {
        size_t cap = 1024;
        while (cap < expected * 2 && cap < (size_t(1) << 31))
            cap <<= 1;
        m_slots.assign(cap, kEmpty);
        m_mask = cap - 1;
    }

    // Index of the vertex equal to p, adding p when it is new.
    uint32_t insert(const Vector3& p)
    {
        // A point with a NaN coordinate never equals another one: it gets its
        // own vertex and stays out of the table, where a file full of equal
        // NaN patterns would otherwise make one probe chain of all of them.
        if (p.x != p.x || p.y != p.y || p.z != p.z) {
            const uint32_t idx = uint32_t(m_vertices.size());
            m_vertices.push_back(p);
            return idx;
        }
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        size_t h = hash(bits) & m_mask;
        for (;;) {
            const uint32_t s = m_slots[h];
            if (s == kEmpty)
                break;
            uint32_t other[3];
            std::memcpy(other, &m_vertices[s], sizeof other);
            // Equal as floats (so a NaN never matches) and bit for bit (so
            // +0 and -0 stay two vertices).
            if (m_vertices[s].x == p.x && m_vertices[s].y == p.y && m_vertices[s].z == p.z
                && other[0] == bits[0] && other[1] == bits[1] && other[2] == bits[2])
                return s;
            h = (h + 1) & m_mask;
        }
        const uint32_t idx = uint32_t(m_vertices.size());
        m_vertices.push_back(p);
        m_slots[h] = idx;
        if (++m_count * 2 > m_slots.size())
            grow();
        return idx;
    }

    // Index of the vertex equal to p, or -1 when there is none (a point with
    // a NaN coordinate is never found).
    int64_t find(const Vector3& p) const
    {
        if (p.x != p.x || p.y != p.y || p.z != p.z || m_slots.empty())
            return -1;
        uint32_t bits[3];
        std::memcpy(bits, &p, sizeof bits);
        for (size_t h = hash(bits) & m_mask;; h = (h + 1) & m_mask) {
            const uint32_t s = m_slots[h];
            if (s == kEmpty)
                return -1;
            uint32_t other[3];
            std::memcpy(other, &m_vertices[s], sizeof other);
            if (other[0] == bits[0] && other[1] == bits[1] && other[2] == bits[2])
                return s;
        }
    }

    // Welds n points into out[0..n); the table slots are prefetched a few
    // points ahead, which hides most of the cache misses of a large table.
    void insertBatch(const Vector3* pts, size_t n, uint32_t* out)
    {
        constexpr size_t kAhead = 8;
        for (size_t i = 0; i < n; ++i) {
            if (i + kAhead < n) {
                uint32_t bits[3];
                std::memcpy(bits, &pts[i + kAhead], sizeof bits);
                __builtin_prefetch(&m_slots[hash(bits) & m_mask]);
            }
            out[i] = insert(pts[i]);
        }
    }

    void release() { std::vector<uint32_t>().swap(m_slots); }

private:
    static constexpr uint32_t kEmpty = 0xFFFFFFFFu;

    static size_t hash(const uint32_t* b)
    {
        uint64_t h = uint64_t(b[0]) * 0x9E3779B97F4A7C15ull;
        h ^= uint64_t(b[1]) * 0xC2B2AE3D27D4EB4Full + (h >> 29);
        h ^= uint64_t(b[2]) * 0x165667B19E3779F9ull + (h >> 32);
        h ^= h >> 31;
        return size_t(h);
    }

    void grow()
    {
        std::vector<uint32_t> old;
        old.swap(m_slots);
        m_slots.assign(old.size() * 2, kEmpty);
        m_mask = m_slots.size() - 1;
        for (uint32_t s : old) {
            if (s == kEmpty)
                continue;
            uint32_t bits[3];
            std::memcpy(bits, &m_vertices[s], sizeof bits);
            size_t h = hash(bits) & m_mask;
            while (m_slots[h] != kEmpty)
                h = (h + 1) & m_mask;
            m_slots[h] = s;
        }
    }

    std::vector<Vector3>& m_vertices;
    std::vector<uint32_t> m_slots;
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace qvmesh
