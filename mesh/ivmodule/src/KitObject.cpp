#include "KitObject.h"

#include <algorithm>
#include <new>

namespace ivkit {

namespace {
// SetNumFaces is only a hint from the caller; never reserve more than this
// many faces up front, so a wrong count cannot trigger a huge allocation.
constexpr uint32_t kMaxReservedFaces = 1u << 22;
} // namespace

bool KitObject::SetPoints(const float* points, uint32_t count) noexcept
{
    if (count > 0 && points == nullptr)
        return false;
    try {
        m_points.assign(points, points + size_t(count) * 3);
    } catch (const std::bad_alloc&) {
        m_points.clear();
        return false;
    }
    return true;
}

bool KitObject::SetNumFaces(uint32_t count) noexcept
{
    m_corners.clear();
    m_faceStarts.assign(1, 0);
    try {
        const size_t reserved = std::min(count, kMaxReservedFaces);
        m_corners.reserve(reserved * 3);
        m_faceStarts.reserve(reserved + 1);
    } catch (const std::bad_alloc&) {
        // Only a hint: the faces can still be added one by one.
    }
    return true;
}

bool KitObject::NewFace(uint32_t cornerCount, const uint32_t* corners) noexcept
{
    if (cornerCount < 3 || corners == nullptr)
        return false;
    try {
        m_corners.insert(m_corners.end(), corners, corners + cornerCount);
        m_faceStarts.push_back(m_corners.size());
    } catch (const std::bad_alloc&) {
        m_corners.resize(m_faceStarts.back());
        return false;
    }
    return true;
}

bool KitObject::GetPoints(const float** points, uint32_t* count) const noexcept
{
    if (points == nullptr || count == nullptr)
        return false;
    *points = m_points.empty() ? nullptr : m_points.data();
    *count = static_cast<uint32_t>(pointCount());
    return true;
}

uint32_t KitObject::GetNumFaces() const noexcept
{
    return static_cast<uint32_t>(faceCount());
}

bool KitObject::GetFace(uint32_t index, IvFace* face) const noexcept
{
    if (face == nullptr || index >= faceCount())
        return false;
    face->corners = m_corners.data() + m_faceStarts[index];
    face->count = static_cast<uint32_t>(m_faceStarts[index + 1] - m_faceStarts[index]);
    return true;
}

void KitObject::clear() noexcept
{
    m_points.clear();
    m_corners.clear();
    m_faceStarts.assign(1, 0); // capacity is kept, so this cannot throw
}

void KitObject::assign(std::vector<float>&& points, std::vector<uint32_t>&& corners,
                       std::vector<size_t>&& faceStarts) noexcept
{
    m_points = std::move(points);
    m_corners = std::move(corners);
    m_faceStarts = std::move(faceStarts);
    if (m_faceStarts.empty())
        m_faceStarts.assign(1, 0);
}

} // namespace ivkit
