#pragma once
// Helpers shared by the model loaders (internal).
#include <cmath>
#include <cstdint>
#include <stdexcept>

#include "qvslicer/IVirtualFile.h"

namespace qvslicer {
namespace loader {

// Closes the file on every way out of a loader.
class FileCloser {
public:
    explicit FileCloser(IVirtualFile& file) : m_file(file) {}
    ~FileCloser() { m_file.close(); }
    FileCloser(const FileCloser&) = delete;
    FileCloser& operator=(const FileCloser&) = delete;

private:
    IVirtualFile& m_file;
};

// Coordinates beyond this (mm) would overflow the micrometre integers and the
// 64-bit products of the slicer.
constexpr float kMaxCoordMm = 1000000.0f;

inline bool validCoord(float v) { return std::isfinite(v) && std::fabs(v) <= kMaxCoordMm; }

// Mesh vertices: trunc((v + 0.00005) * 1000) in single precision.
inline int32_t meshCoord(float v, const char* message)
{
    if (!validCoord(v)) throw std::runtime_error(message);
    return static_cast<int32_t>((v + 0.00005f) * 1000.0f);
}

// Contour and glyph values: trunc(v * 1000) in single precision.
inline int64_t plainCoord(float v, const char* message)
{
    if (!validCoord(v)) throw std::runtime_error(message);
    return static_cast<int64_t>(v * 1000.0f);
}

} // namespace loader
} // namespace qvslicer
