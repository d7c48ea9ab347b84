// Polygon mesh held by the kit: a flat point list and faces of any size.
#pragma once

#include "IvKit.h"

#include <cstddef>
#include <vector>

namespace ivkit {

class KitObject final : public IIvObject
{
public:
    bool SetPoints(const float* points, uint32_t count) noexcept override;
    bool SetNumFaces(uint32_t count) noexcept override;
    bool NewFace(uint32_t cornerCount, const uint32_t* corners) noexcept override;
    bool GetPoints(const float** points, uint32_t* count) const noexcept override;
    uint32_t GetNumFaces() const noexcept override;
    bool GetFace(uint32_t index, IvFace* face) const noexcept override;

    void clear() noexcept;

    // Direct access for the boolean code of the kit.
    const std::vector<float>& points() const { return m_points; }
    const std::vector<uint32_t>& corners() const { return m_corners; }
    // Start of every face in corners(), plus one final entry at its end.
    const std::vector<size_t>& faceStarts() const { return m_faceStarts; }
    size_t pointCount() const { return m_points.size() / 3; }
    size_t faceCount() const { return m_faceStarts.size() - 1; }

    // Takes over a finished mesh (used to store a result).
    void assign(std::vector<float>&& points, std::vector<uint32_t>&& corners,
                std::vector<size_t>&& faceStarts) noexcept;

private:
    std::vector<float> m_points;
    std::vector<uint32_t> m_corners;
    std::vector<size_t> m_faceStarts{0};
};

} // namespace ivkit
