#pragma once

#include "qvrepair/AABB.h"
#include "qvrepair/Matrix4.h"
#include "qvrepair/Ray.h"
#include "qvrepair/Vector3.h"

#include <cstdint>
#include <string>
#include <vector>

namespace qvrepair {

class ModelData;

// A model placed in a scene: its geometry (not owned) and its matrix.
struct ModelDataInfo {
    ModelData* data = nullptr;
    Matrix4 matrix = Matrix4::IDENTITY;
};

class ModelData;

// The drawing side of ModelData. The repair road runs without one (the display
// list operations then do nothing and answer false); the GL target installs
// its OpenGL display lists with installGLDisplayLists().
class DisplayListBackend {
public:
    virtual ~DisplayListBackend() = default;
    virtual bool formNormal(ModelData& data) = 0;
    virtual bool formOutline(ModelData& data) = 0;
    virtual void clearNormal(ModelData& data) = 0;
    virtual void clearOutline(ModelData& data) = 0;
    virtual int glError(std::string& text) = 0;
};

// Indexed triangle mesh with its box and the OpenGL display lists that draw it.
// The geometry operations need no OpenGL context; the display-list operations
// go to the installed backend, whose OpenGL one needs a current context.
class ModelData {
public:
    ModelData();
    virtual ~ModelData();
    ModelData(const ModelData&) = delete;
    ModelData& operator=(const ModelData&) = delete;

    virtual bool formNormalDisplayLists();
    virtual bool formNormalOutlineDisplayLists();

    void clear();
    void updateBoundingBox();
    void centerModel();
    void clearNormalDisplayList();
    void clearNormalOutlineDisplayList();
    const std::vector<uint32_t>& getNormalDisplayIndex();
    const std::vector<int32_t>& getNormalOutlineDisplayIndex();
    static int getGLError(std::string& text);
    size_t merge(const ModelDataInfo& dataInfo);
    static void setDisplayListBackend(DisplayListBackend* backend);
    static DisplayListBackend* displayListBackend();

    // The OpenGL implementations behind the GL backend (ModelDataGL.cpp).
    bool formNormalDisplayListsGL();
    bool formNormalOutlineDisplayListsGL();
    void clearNormalDisplayListGL();
    void clearNormalOutlineDisplayListGL();
    static int getGLErrorGL(std::string& text);
    bool pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal);

    const AABB& getBoundingBox() const { return m_boundingBox; }

    AABB m_boundingBox;
    std::vector<uint32_t> m_normalLists;
    std::vector<int32_t> m_outlineLists;
    std::vector<Vector3> m_positions;
    std::vector<Vector3> m_normals;
    std::vector<uint32_t> m_indices;
    std::string m_info;
};

} // namespace qvrepair
