#pragma once

#include "qvrepair/AABB.h"
#include "qvrepair/Matrix3.h"
#include "qvrepair/Matrix4.h"
#include "qvrepair/Ray.h"
#include "qvrepair/Vector2.h"

class QString;

#include <string>
#include <vector>

namespace qvrepair {

struct ModelDataInfo;

// Anything that can report its own box; the element type of getModelAABB.
class FaceModel {
public:
    virtual ~FaceModel() = default;
    virtual AABB getBoundingBox() const = 0;
};

// String, file-name, log and OpenGL bridge helpers of the repair module.
class Util {
public:
    static void leftTrim(char* s);
    static void rightTrim(char* s);
    static void trim(char* s);
    static std::string toUpper(const std::string& s);
    static std::string toLower(const std::string& s);
    static std::string getFileExt(const std::string& path);
    static std::string getFilePath(const std::string& path);
    static std::string getTimeString();
    static std::string toNativeStdFilePath(const QString& path);
    static void toGLMatrix(const Matrix4& m, double* glmat);
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    static AABB getTransformedAABB(const ModelDataInfo& dataInfo);
    static AABB getModelAABB(const std::vector<FaceModel*>& models);
    // Reads the current OpenGL viewport and projection: needs a current context.
    static Ray getRay(const Vector2& screen, const Matrix4& modelView);
    static Ray transformRay(const Ray& ray, const Matrix4& m);
    static AABB transformBox(const Matrix4& m, const AABB& box);
    static Matrix3 getNormalMatrix(const Matrix4& m);
};

} // namespace qvrepair
