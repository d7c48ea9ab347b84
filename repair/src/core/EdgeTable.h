#pragma once

#include <cstdint>
#include <vector>

namespace qvrepair {

// Open-addressing hash table from a vertex pair to an edge id, used while the
// topology is built (a node-based map spends most of the build in cache misses).
class EdgeTable {
public:
    explicit EdgeTable(size_t expected)
    {
        size_t cap = 16;
        while (cap < expected * 2)
            cap <<= 1;
        m_keys.assign(cap, kEmpty);
        m_ids.resize(cap);
        m_mask = cap - 1;
    }

    static uint64_t key(int32_t a, int32_t b)
    {
        const uint32_t lo = uint32_t(a < b ? a : b);
        const uint32_t hi = uint32_t(a < b ? b : a);
        return (uint64_t(lo) << 32) | hi;
    }

    // The id stored for the key, or -1.
    int32_t find(uint64_t k) const
    {
        for (size_t i = slot(k);; i = (i + 1) & m_mask) {
            if (m_keys[i] == k)
                return m_ids[i];
            if (m_keys[i] == kEmpty)
                return -1;
        }
    }

    void insert(uint64_t k, int32_t id)
    {
        if ((m_count + 1) * 2 > m_keys.size())
            grow();
        size_t i = slot(k);
        while (m_keys[i] != kEmpty && m_keys[i] != k)
            i = (i + 1) & m_mask;
        if (m_keys[i] == kEmpty)
            ++m_count;
        m_keys[i] = k;
        m_ids[i] = id;
    }

private:
    // No edge has this key: vertex ids are below 2^31.
    static constexpr uint64_t kEmpty = ~uint64_t(0);

    size_t slot(uint64_t k) const { return size_t((k * 0x9E3779B97F4A7C15ull) >> 20) & m_mask; }

    void grow()
    {
        std::vector<uint64_t> keys;
        std::vector<int32_t> ids;
        keys.swap(m_keys);
        ids.swap(m_ids);
        m_keys.assign(keys.size() * 2, kEmpty);
        m_ids.resize(keys.size() * 2);
        m_mask = m_keys.size() - 1;
        m_count = 0;
        for (size_t i = 0; i < keys.size(); ++i)
            if (keys[i] != kEmpty)
                insert(keys[i], ids[i]);
    }

    std::vector<uint64_t> m_keys;
    std::vector<int32_t> m_ids;
    size_t m_mask = 0;
    size_t m_count = 0;
};

} // namespace qvrepair
