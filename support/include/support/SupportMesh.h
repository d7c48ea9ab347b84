#pragma once
// The shared template meshes of support parts. Held by
// Singleton<SupportMesh>.

namespace support {

class SupportMesh {
public:
    SupportMesh() = default;

    // Drops the cache's share of the templates; pieces handed out stay valid.
    void destory(); // name kept as the interface gives it
};

} // namespace support
