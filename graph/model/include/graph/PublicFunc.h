#pragma once

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "graph/GraphTypes.h"
#include "graph/PickResult.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/base/AABB.h"
#include "qvmesh/base/Matrix3.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Plane.h"
#include "qvmesh/base/Ray.h"
#include "qvmesh/base/Rect.h"
#include "qvmesh/base/Vector2.h"
#include "qvmesh/base/Vector3.h"

namespace support {
struct SupportStructureParam;
} // namespace support

namespace graph {

// Static functions shared by the whole scene code. No state.
//
// Projection inputs are OpenGL arrays: a model-view matrix (view x model, so
// points are in the object's own coordinates), the projection as 16 doubles
// in column order and the viewport as 4 ints. Window coordinates have their
// origin at the bottom left, y up. A point that cannot be projected (clip
// w = 0) is skipped by the rectangle and box functions, and a triangle with
// such a corner does not meet a rectangle.
class PublicFunc {
public:
    PublicFunc() = delete;

    // Strings and paths.
    static void leftTrim(char* text);
    static void rightTrim(char* text);
    static void trim(char* text);
    static std::string toUpper(const std::string& text);
    static std::string toLower(const std::string& text);
    // Text after the last dot, lower case; empty without a dot.
    static std::string getFileExt(const std::string& path);
    // Everything before the last "/" or "\"; empty without one.
    static std::string getFilePath(const std::string& path);
    // Everything after the last "/" or "\".
    static std::string getFileName(const std::string& path);
    static void splitFileName(const std::string& path, std::string& dir, std::string& name);
    // Local time as "%Y%m%d %I:%M:%S"; safe from any thread.
    static std::string getTimeString();
    // "[file, line]: " then the formatted message, on standard output.
    static void printLog(const char* file, int line, const char* format, ...)
        __attribute__((format(printf, 3, 4)));
    // Malformed sequences become U+FFFD.
    static std::wstring utf8ToWStr(const std::string& text);
    static bool openFileStream(std::fstream& stream, const std::string& path, bool write,
                               bool binary);

    // Boxes and screen rectangles of models.
    static qvmesh::AABB getModelAABB(const ModelPtrs& models, bool withSupport, bool withHole);
    static qvmesh::Rect getModelProjectRect(const ModelPtrs& models, const qvmesh::Matrix4& modelView,
                                            const double* projection, const int* viewport);
    static qvmesh::Rect calcProjectRect(const std::vector<qvmesh::Vector3>& points,
                                        const qvmesh::Matrix4& modelView, const double* projection,
                                        const int* viewport);
    static qvmesh::Rect calcProjectRect(const std::shared_ptr<qvmesh::Mesh>& mesh,
                                        const qvmesh::Matrix4& modelView, const double* projection,
                                        const int* viewport);

    // Transforms. A point is taken as (x, y, z, 1) and divided by w.
    static qvmesh::AABB calcAABB(const std::vector<qvmesh::Vector3>& points,
                                 const qvmesh::Matrix4& m);
    static qvmesh::AABB transformBox(const qvmesh::Matrix4& m, const qvmesh::AABB& box);
    static std::vector<qvmesh::Vector3> transformVertex(const std::vector<qvmesh::Vector3>& points,
                                                        const qvmesh::Matrix4& m);
    static qvmesh::Ray transformRay(const qvmesh::Ray& ray, const qvmesh::Matrix4& m);
    // The plane carried by the inverse of m.
    static qvmesh::Plane transformPlane(const qvmesh::Plane& plane, const qvmesh::Matrix4& m);
    // Inverse transpose of the upper 3x3 block.
    static qvmesh::Matrix3 getNormalMatrix(const qvmesh::Matrix4& m);

    // Projection (GLU; no GL context is needed).
    static qvmesh::Ray getRay(const qvmesh::Vector2& windowPoint, const qvmesh::Matrix4& modelView,
                              const int* viewport, const double* projection);
    static qvmesh::Vector3 sceneToViewport(const qvmesh::Vector3& point,
                                           const qvmesh::Matrix4& modelView,
                                           const double* projection, const int* viewport);
    static void projectRect(const qvmesh::AABB& box, const qvmesh::Matrix4& modelView,
                            const double* projection, const int* viewport, qvmesh::Vector2& min,
                            qvmesh::Vector2& max);
    static void calcProjectionAABB(const qvmesh::Vector3& point, const double* modelView,
                                   const double* projection, const int* viewport,
                                   qvmesh::Vector3& min, qvmesh::Vector3& max);
    static void sortVertexByZ(qvmesh::Vector3& a, qvmesh::Vector3& b, qvmesh::Vector3& c);

    // 2D polygons (y up). isPointInPolygon takes a list closed by repeating
    // its first point; an empty list holds no point.
    static bool isPointInPolygon(const qvmesh::Vector2& point,
                                 const std::vector<qvmesh::Vector2>& polygon);
    static bool isPolygonClockwise(const std::vector<qvmesh::Vector2>& polygon);

    // OpenGL matrices: element [row][col] goes to index col x 4 + row.
    static void toGLMatrix(const qvmesh::Matrix4& m, double* out);
    static void makeIdentityMatrix(double* out);

    // Ray hits on a mesh (in mesh coordinates), nearest first; none when the
    // ray misses the mesh's own box.
    static void pointPick(const std::shared_ptr<qvmesh::Mesh>& mesh, const qvmesh::Ray& ray,
                          std::vector<PickResult>& results);
    // True when the projected mesh meets the closed screen rectangle of the
    // two corners (any order).
    static bool rectanglePick(const std::shared_ptr<qvmesh::Mesh>& mesh,
                              const qvmesh::Matrix4& modelView, const double* projection,
                              const int* viewport, const qvmesh::Vector2& corner1,
                              const qvmesh::Vector2& corner2);

    // Exact type tests: a subclass does not count; a null model is no type.
    static bool isMeshModel(const ModelPtr& model);
    static bool isSlcModel(const ModelPtr& model);
    static std::shared_ptr<MeshModel> modelToMeshModel(const ModelPtr& model);
    static std::vector<std::shared_ptr<MeshModel>> modelToMeshModel(const ModelPtrs& models);

    // A new mesh model whose mesh is the model's mesh with the given mesh
    // (scene coordinates) appended; null for a null or non-mesh model.
    static ModelPtr addMeshIntoMeshModeled(const ModelPtr& model,
                                           const std::shared_ptr<qvmesh::Mesh>& mesh);

    // The tip length of the support parameters (negative: as thick as the post).
    static float calcTipLength(const support::SupportStructureParam& param);
};

} // namespace graph
