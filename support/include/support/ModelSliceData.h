#pragma once
// The sliced scene between engine calls: sliced layers and the per-layer
// lookup structures prepared from them. Held by Singleton<ModelSliceData>.
#include <cstddef>

namespace support {

class ModelSliceData {
public:
    ModelSliceData() = default;

    // Drops the sliced layers and everything prepared from them.
    void clearup();
    size_t layerCount() const { return m_layerCount; }

private:
    size_t m_layerCount = 0;
};

} // namespace support
