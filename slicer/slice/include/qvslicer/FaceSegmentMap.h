#pragma once
// Face index -> index of that face's segment in one layer's segment list.
// Built once per layer from the list (faces in increasing order, each at most
// once) and then only searched, from the chaining's inner loop: an
// open-addressing table answers in one or two probes where a sorted vector
// needs a dozen.
#include <cstdint>
#include <vector>

namespace qvslicer {

class FaceSegmentMap {
public:
    template <class Segments>
    void build(const Segments& segs)
    {
        size_t capacity = 16;
        while (capacity < segs.size() * 2)
            capacity *= 2;
        m_mask = capacity - 1;
        m_keys.assign(capacity, kEmpty);
        m_values.resize(capacity);
        for (size_t s = 0; s < segs.size(); ++s) {
            size_t slot = hash(segs[s].face) & m_mask;
            while (m_keys[slot] != kEmpty)
                slot = (slot + 1) & m_mask;
            m_keys[slot] = segs[s].face;
            m_values[slot] = static_cast<int32_t>(s);
        }
    }

    // The segment index of the face, or -1.
    int32_t find(int32_t face) const
    {
        if (m_keys.empty())
            return -1;
        for (size_t slot = hash(face) & m_mask;; slot = (slot + 1) & m_mask) {
            if (m_keys[slot] == face)
                return m_values[slot];
            if (m_keys[slot] == kEmpty)
                return -1;
        }
    }

    void clear()
    {
        std::vector<int32_t>().swap(m_keys);
        std::vector<int32_t>().swap(m_values);
    }

private:
    // Face indexes are non-negative, so -1 marks a free slot.
    static constexpr int32_t kEmpty = -1;
    static size_t hash(int32_t face) { return static_cast<uint32_t>(face) * 2654435761u; }

    std::vector<int32_t> m_keys;
    std::vector<int32_t> m_values;
    size_t m_mask = 0;
};

} // namespace qvslicer
