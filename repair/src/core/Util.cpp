/*
 * Implements the text, log, box and matrix helpers as static functions that share no state. The
 * trims edit the caller's buffer in place, while the other string helpers return new strings. The
 * box functions merge points or boxes into an inverted start box, and the two that take a list
 * return that start box when the list is empty.
 */
#include "core/Util.h"

#include "qvrepair/ModelData.h"


#include <algorithm>
#include <cassert>
#include <cctype>
#include <cfloat>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>

namespace qvrepair {

void Util::leftTrim(char* s)
{
    size_t n = 0;
    while (s[n] == ' ' || s[n] == '\t')
        ++n;
    // The ranges overlap, hence memmove; the + 1 carries the terminator along.
    if (n > 0)
        std::memmove(s, s + n, std::strlen(s + n) + 1);
}

void Util::rightTrim(char* s)
{
    size_t len = std::strlen(s);
    // Testing len first keeps an all-blank string from being read before its start.
    while (len > 0 && (s[len - 1] == ' ' || s[len - 1] == '\t'))
        --len;
    s[len] = '\0';
}

void Util::trim(char* s)
{
    leftTrim(s);
    rightTrim(s);
}

std::string Util::toUpper(const std::string& s)
{
    std::string r = s;
    // The cast matters because toupper is undefined for negative char values other than EOF.
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string Util::toLower(const std::string& s)
{
    std::string r = s;
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Takes what follows the last dot, in lower case: "part.old.STL" gives "stl", and a name without a
// dot gives an empty string.
std::string Util::getFileExt(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(path.substr(dot + 1));
}

std::string Util::getFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return toLower(path);
    return toLower(path.substr(0, slash));
}

std::string Util::getTimeString()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buf[80];
    const size_t n = std::strftime(buf, sizeof buf, "%Y%m%d %I:%M:%S", &local);
    return std::string(buf, n);
}

// OpenGL stores matrices by column, so element [0][3], the x translation, lands in glmat[12].
void Util::toGLMatrix(const Matrix4& m, double* glmat)
{
    assert(glmat);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 4; ++r)
            glmat[4 * c + r] = m.m[r][c];
}

void Util::printLog(const char* file, int line, const char* format, ...)
{
    std::printf("[%s, %d]: ", file, line);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// Transforms each position rather than the corners of a finished box, which keeps the result tight
// under rotation.
AABB Util::getTransformedAABB(const ModelDataInfo& dataInfo)
{
    assert(dataInfo.data);
    AABB box(Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    for (const Vector3& p : dataInfo.data->m_positions) {
        const Vector3 q = dataInfo.matrix * p;
        box.merge(AABB(q, q));
    }
    return box;
}

AABB Util::getModelAABB(const std::vector<FaceModel*>& models)
{
    AABB box(Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    for (const FaceModel* model : models)
        box.merge(model->getBoundingBox());
    return box;
}

Ray Util::transformRay(const Ray& ray, const Matrix4& m)
{
    // m has to be invertible. The direction comes from two mapped points, so the translation in
    // both cancels out.
    const Matrix4 inv = m.inverse();
    const Vector3 a = inv * ray.origin;
    const Vector3 b = inv * (ray.origin + ray.direction * 100.0f);
    Vector3 dir = b - a;
    dir.normalise();
    return Ray(a, dir);
}

AABB Util::transformBox(const Matrix4& m, const AABB& box)
{
    AABB out(Vector3(FLT_MAX, FLT_MAX, FLT_MAX), Vector3(-FLT_MAX, -FLT_MAX, -FLT_MAX));
    for (int i = 0; i < 8; ++i) {
        // The bits of i choose the corner: i = 5 takes maximum x, minimum y and maximum z.
        const Vector3 corner((i & 1) ? box.maximum.x : box.minimum.x,
                             (i & 2) ? box.maximum.y : box.minimum.y,
                             (i & 4) ? box.maximum.z : box.minimum.z);
        const Vector3 q = m * corner;
        out.merge(AABB(q, q));
    }
    return out;
}

// The inverse transpose keeps normals perpendicular under uneven scaling: a scale of (2, 1, 1)
// gives (0.5, 1, 1). Results still need normalising.
Matrix3 Util::getNormalMatrix(const Matrix4& m)
{
    Matrix3 upper;
    m.extract3x3Matrix(upper);
    Matrix3 inv;
    upper.Inverse(inv, 1e-6f);
    return inv.Transpose();
}

} // namespace qvrepair
