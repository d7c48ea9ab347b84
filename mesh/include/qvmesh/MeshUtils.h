#pragma once
#include <fstream>
#include <string>
#include <vector>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Plane.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Stateless helpers of the readers, writers and scene code.
class MeshUtils {
public:
    // In-place trims of a zero-terminated buffer; null gives null. Blanks are
    // characters 1..127 that isspace accepts; a byte of 128 or more stops.
    static char* leftTrim(char* buf);
    static char* rightTrim(char* buf);
    static char* trim(char* buf);
    static std::string& trim(std::string& s);
    // White-space separated words.
    static std::vector<std::string> split(const std::string& text);
    static std::string toUpper(const std::string& s);
    static std::string toLower(const std::string& s);

    // Text after the last '.', lower case ("" without a dot).
    static std::string getFileExt(const std::string& path);
    // Text before the last '/', lower case (the whole path without a '/').
    static std::string getFilePath(const std::string& path);

    // Local time as "%Y%m%d %I:%M:%S".
    static std::string getTimeString();
    // "[file, line]: " and the formatted text on standard output.
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));

    static AABB calcAABB(const std::vector<Vector3>& points, const Matrix4& m);
    static Ray transformRay(const Ray& ray, const Matrix4& m);
    // Carries a plane from m's target space back into its source space.
    static Plane transformPlane(const Plane& plane, const Matrix4& m);
    static Matrix3 getNormalMatrix(const Matrix4& m);

    // UTF-8 to wide string.
    static std::wstring utf8ToWStr(const std::string& s);
    // Opens for reading or writing (truncating); raw adds binary mode.
    static bool openFileStream(std::fstream& fs, const std::string& path, bool raw, bool write);
};

} // namespace qvmesh
