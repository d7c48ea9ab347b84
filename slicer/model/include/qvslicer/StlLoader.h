#pragma once
#include <istream>
#include <vector>

#include "qvslicer/IVirtualFile.h"
#include "qvslicer/TriMesh.h"

namespace qvslicer {

// STL meshes, ASCII or binary. Every failure is std::runtime_error("read stl failed!")
// (or "invalid stl coordinate!" for a coordinate that is not finite or beyond 1e6 mm).
class StlLoader {
public:
    static TriMesh load(const VirtualFilePtr& file);

    // ASCII when the first bytes of the file (up to 256) hold no zero byte.
    static bool isAscii(std::istream& is);
    // Lines whose first word is "vertex"; lines over 1023 characters are skipped.
    static size_t countAsciiVertex(std::istream& is);
    static void loadAscii(std::istream& is, std::vector<Point3i32>& soup);
    static void loadBin(std::istream& is, std::vector<Point3i32>& soup);
};

} // namespace qvslicer
