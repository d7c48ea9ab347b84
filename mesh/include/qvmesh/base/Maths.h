#pragma once
#include <utility>
#include <vector>

#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Triangle.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace qvmesh {

// Numeric constants and static geometric tests. Results are pairs of a hit
// flag and a value; a miss gives false with 0 or the zero vector.
class Math {
public:
    static constexpr float pi = 3.1415927f;
    static constexpr float twoPi = 6.2831855f;
    static constexpr float halfPi = 1.5707964f;
    static constexpr float deg2Rad = 0.017453292f;
    static constexpr float rad2Deg = 57.295776f;

    // (b - a) x (c - a), normalised when its length is above 0.
    static Vector3 calculateFaceNormal(const Vector3& a, const Vector3& b, const Vector3& c);

    // Ray against box: (true, 0) from inside, else the nearest entry face.
    static std::pair<bool, float> intersects(const Ray& ray, const AABB& box);
    // Ray against sphere: t of the line point nearest to the centre.
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& centre, float radius);
    // Two-sided ray-triangle test; t may be negative (behind the origin).
    static std::pair<bool, float> intersects(const Ray& ray, const Triangle& tri);
    static std::pair<bool, float> intersects(const Ray& ray, const Vector3& a, const Vector3& b,
                                             const Vector3& c);
    // Circle against segment, against a 2D triangle, and against a triangle
    // seen from above (with the height of the point found).
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius,
                                               const Vector2& a, const Vector2& b);
    static std::pair<bool, Vector2> intersects(const Vector2& centre, float radius,
                                               const Vector2& a, const Vector2& b,
                                               const Vector2& c);
    static std::pair<bool, Vector3> intersects(const Vector2& centre, float radius,
                                               const Vector3& a, const Vector3& b,
                                               const Vector3& c);
    static bool isPointInCircle(const Vector2& centre, float radius, const Vector2& p);

    // Position, scale and rotation (axis scaled by the angle in degrees).
    static void decomposeMatrix(const Matrix4& m, Vector3& position, Vector3& scale,
                                Vector3& rotation);
    // Points every sep along a -> b, a excluded.
    static void split(std::vector<Vector2>& points, const Vector2& a, const Vector2& b, float sep);

    // jxg print-file codecs; implemented beside the print-file readers.
    static bool compressJxgData(unsigned char* output, int& outLen, const unsigned char* data,
                                int len, int w, bool grey);
    static bool decompressJxgData(unsigned char* output, const unsigned char* data, int dataLen,
                                  int len);
    static void encrypteDecrypteData(unsigned char* data, int len, unsigned int key, int layer,
                                     int unused);
    static void convertRGB888ToJxg(unsigned short* output, int& outCount,
                                   const unsigned int* imgData, int count);
    static bool convertJxgToRGB565(unsigned short* output, const unsigned short* data, int count,
                                   int capacity);
};

} // namespace qvmesh
