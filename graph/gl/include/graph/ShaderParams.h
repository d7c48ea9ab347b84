#pragma once
// What the drawing code hands to the shader programs, one record per program.
#include "graph/Color.h"

#include "qvmesh/base/Matrix4.h"

namespace graph {

struct GridFloorShaderParam {
    float radius = 0.0f; // mm: the grid fades to transparent here
};

struct ModelShaderParam {
    bool showOverhang = false;
    bool showCurrHeight = false;
    float overhangSin = 0.0f;
    float clipUpperValue = 0.0f; // mm
    float clipLowerValue = 0.0f; // mm
    Color overhangColor;
    Color colorOnFloor;
    qvmesh::Matrix4 modelTransform = qvmesh::Matrix4::identity;
};

struct FloorClipShaderParam {
    qvmesh::Matrix4 modelTransform = qvmesh::Matrix4::identity;
};

struct GradualShaderParam {
    float minHeight = 0.0f; // filled by callers; the program starts its bands at 0
    float maxHeight = 0.0f; // mm
    qvmesh::Matrix4 modelTransform = qvmesh::Matrix4::identity;
};

struct BatchShaderParam {
    bool showOverhang = false;
    bool showCurrHeight = false;
    float overhangSin = 0.0f;
    float clipUpperValue = 0.0f;
    float clipLowerValue = 0.0f;
    float shininess = 0.0f;
    Color overhangColor;
    Color colorOnFloor;
    qvmesh::Matrix4 modelTransform = qvmesh::Matrix4::identity;
};

} // namespace graph
