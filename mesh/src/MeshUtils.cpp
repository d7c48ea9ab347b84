/*
 * Small stateless helpers for text, paths, logging, geometry and file streams that the parsers and
 * the loader share. The char* trims and the std::string trim edit their argument in place, while
 * the case and path functions return new strings. getFileExt decides which parser a file goes to,
 * and openFileStream opens the files for ObjParser.
 */
#include "qvmesh/MeshUtils.h"

#include <cctype>
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <sstream>

namespace qvmesh {

namespace {
// Characters 1 to 127 that the C library classes as white space.
inline bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// UTF-8 decoding; malformed sequences become U+FFFD.
std::wstring decodeUtf8(const std::string& s)
{
    // Example: the bytes C3 A9 start with cp = 3 and one extra byte, then (3 << 6) | 0x29 gives
    // 0xE9.
    std::wstring out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        unsigned cp;
        size_t extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(L'\xFFFD');
            ++i;
            continue;
        }
        // The last continuation byte sits at i + extra, so this check keeps the loop below inside
        // the string.
        if (i + extra >= s.size()) { // truncated sequence at the end
            out.push_back(L'\xFFFD');
            break;
        }
        bool ok = true;
        for (size_t k = 1; k <= extra; ++k) {
            const unsigned char cc = static_cast<unsigned char>(s[i + k]);
            if ((cc & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (cc & 0x3F);
        }
        if (!ok) {
            out.push_back(L'\xFFFD');
            // Steps over the lead byte only, so the byte that broke the sequence is decoded
            // afresh: E2 41 42 gives U+FFFD, then A and B.
            ++i;
            continue;
        }
        out.push_back(static_cast<wchar_t>(cp));
        i += extra + 1;
    }
    return out;
}
} // namespace

char* MeshUtils::leftTrim(char* buf)
{
    if (!buf)
        return nullptr;
    char* p = buf;
    while (*p && isBlank(*p))
        ++p;
    // Source and target overlap, hence memmove; the + 1 carries the terminator along. The text
    // moves to the front so that buf stays the pointer the caller owns.
    if (p != buf)
        std::memmove(buf, p, std::strlen(p) + 1);
    return buf;
}

char* MeshUtils::rightTrim(char* buf)
{
    if (!buf)
        return nullptr;
    size_t len = std::strlen(buf);
    // The len > 0 test stops a string of blanks only at length 0, which leaves an empty string.
    while (len > 0 && isBlank(buf[len - 1]))
        --len;
    buf[len] = '\0';
    return buf;
}

char* MeshUtils::trim(char* buf)
{
    if (!buf)
        return nullptr;
    return rightTrim(leftTrim(buf));
}

std::string& MeshUtils::trim(std::string& s)
{
    size_t first = 0;
    while (first < s.size() && isBlank(s[first]))
        ++first;
    s.erase(0, first);
    // Taken after the front was erased; for a string of blanks only it is 0 and the second erase
    // removes nothing.
    size_t last = s.size();
    while (last > 0 && isBlank(s[last - 1]))
        --last;
    s.erase(last);
    return s;
}

std::vector<std::string> MeshUtils::split(const std::string& text)
{
    std::vector<std::string> words;
    std::istringstream in(text);
    std::string w;
    while (in >> w)
        if (!w.empty())
            words.push_back(w);
    return words;
}

std::string MeshUtils::toUpper(const std::string& s)
{
    std::string r(s);
    // The cast to unsigned char matters: toupper is undefined for negative values, which bytes
    // above 127 are where char is signed.
    for (char& c : r)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return r;
}

std::string MeshUtils::toLower(const std::string& s)
{
    std::string r(s);
    for (char& c : r)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return r;
}

// Text after the last dot in lower case: "part.v2.QVM" gives "qvm". Without a dot the result is
// empty, which matches no format.
std::string MeshUtils::getFileExt(const std::string& path)
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos)
        return std::string();
    return toLower(path.substr(dot + 1));
}

std::string MeshUtils::getFilePath(const std::string& path)
{
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return toLower(path);
    return toLower(path.substr(0, slash));
}

std::string MeshUtils::getTimeString()
{
    const std::time_t now = std::time(nullptr);
    std::tm tmv{};
    // localtime_r: the plain localtime shares one static result between threads.
    localtime_r(&now, &tmv);
    char buf[80];
    // strftime returns the length without the terminator, so the string takes exactly the
    // characters written.
    const size_t n = std::strftime(buf, sizeof buf, "%Y%m%d %I:%M:%S", &tmv);
    return std::string(buf, n);
}

void MeshUtils::printLog(const char* file, int line, const char* format, ...)
{
    std::printf("[%s, %d]: ", file, line);
    va_list args;
    va_start(args, format);
    std::vprintf(format, args);
    va_end(args);
}

// Transforms each point instead of the corners of a finished box, which keeps the result tight
// under rotation. An empty list returns AABB::invalid.
AABB MeshUtils::calcAABB(const std::vector<Vector3>& points, const Matrix4& m)
{
    AABB box = AABB::invalid;
    for (const Vector3& p : points)
        box.merge(m * p);
    return box;
}

Ray MeshUtils::transformRay(const Ray& ray, const Matrix4& m)
{
    const Vector3 origin = m * ray.origin;
    // A direction cannot go through m as a point, because translation would shift it. Two points
    // on the ray are moved instead and the new direction is their difference, scaled to unit
    // length.
    const Vector3 far = m * (ray.origin + ray.direction * 100.0f);
    return Ray(origin, (far - origin).normalised());
}

// Moves the plane by the inverse of m: the transpose of an orthonormal matrix is its inverse, and
// the point goes through m.inverse().
Plane MeshUtils::transformPlane(const Plane& plane, const Matrix4& m)
{
    Matrix3 r = m.extract3x3();
    r.orthonormalize();
    const Vector3 normal = (r.transpose() * plane.normal).normalised();
    const Vector3 point = m.inverse() * plane.getPointOnPlane();
    return Plane(normal, point);
}

Matrix3 MeshUtils::getNormalMatrix(const Matrix4& m)
{
    Matrix3 r = m.extract3x3();
    r.orthonormalize();
    return r.inverse(0.001f).transpose();
}

std::wstring MeshUtils::utf8ToWStr(const std::string& s) { return decodeUtf8(s); }

bool MeshUtils::openFileStream(std::fstream& fs, const std::string& path, bool raw, bool write)
{
    if (fs.is_open()) {
        fs.close();
        if (fs.fail())
            fs.setstate(std::ios::failbit);
    }
    // Output mode without input creates the file or empties an existing one.
    std::ios::openmode mode = write ? std::ios::out : std::ios::in;
    if (raw)
        mode |= std::ios::binary;
    // Error flags left from earlier use would otherwise survive into the new opening.
    fs.clear();
    fs.open(path, mode);
    if (!fs.is_open())
        fs.setstate(std::ios::failbit);
    else
        fs.clear();
    return fs.is_open();
}

} // namespace qvmesh
