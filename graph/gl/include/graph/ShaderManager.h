#pragma once

#include "graph/Color.h"
#include "graph/ShaderParams.h"
#include "graph/Singleton.h"

#include <memory>

class QGLShaderProgram;

namespace graph {

// What the programs read at each use from the colour store and the scene,
// which sit in higher areas of the library: they install a source with
// ShaderManager::setSceneStateSource. Without one, no current-height line is
// drawn and the line width is that of the perspective view at scale 1.
struct ShaderSceneState {
    float currentHeight = -3.4028235e38f; // below 0: no current-height line
    Color currentColor{1.0f, 1.0f, 1.0f, 1.0f};
    int gradualLayerCount = 0;
    bool orthographic = false;
    float scaleFactor = 1.0f;
};
using ShaderSceneStateSource = ShaderSceneState (*)();

// The six GLSL programs of the 3D view, bound with their uniforms around the
// drawing of the scene objects. Everything else (matrices, light 0, the light
// model, materials, vertex colours) comes from the fixed-function state the
// callers set. One process-wide object: Singleton<ShaderManager>::instance().
class ShaderManager {
public:
    ShaderManager();
    ~ShaderManager();

    // Compiles and links the six programs once, with the view's context
    // current. A failure leaves the manager uninitialised for good: every use
    // then prints "shader not initialize success" and returns false.
    bool initialize();
    bool isInitialized() const { return m_initialized; }

    bool useGridFloorShader(const GridFloorShaderParam& param);
    void unuseGridFloorShader();
    bool useModelShader(const ModelShaderParam& param);
    void unuseModelShader();
    bool useFloorClipShader(const FloorClipShaderParam& param);
    void unuseFloorClipShader();
    bool useGradualShader(const GradualShaderParam& param);
    void unuseGradualShader();
    bool useBatchShader(const BatchShaderParam& param);
    void unuseBatchShader();
    // Platform width and depth in mm.
    bool useFrameHoleShader(float width, float height);
    void unuseFrameHoleShader();

    void setSceneStateSource(ShaderSceneStateSource source) { m_stateSource = source; }
    // 0.5 mm in perspective, 0.2 mm in orthographic projection, divided by
    // the scene's scale factor, never below 0.01.
    static float lineWidth(bool orthographic, float scaleFactor);

    static const char* const gfVertexShader;
    static const char* const gfFragmentShader;
    static const char* const modelVertexShader;
    static const char* const modelFragmentShader;
    static const char* const floorClipVertexShader;
    static const char* const floorClipFragmentShader;
    static const char* const gradualVertexShader;
    static const char* const gradualFragmentShader;
    static const char* const batchVertexShader;
    static const char* const batchFragmentShader;
    static const char* const frameHoleVertexShader;
    static const char* const frameHoleFragmentShader;

private:
    bool initGridFloorProgram();
    bool initModelProgram();
    bool initModelClipProgram();
    bool initGradualProgram();
    bool initBatchProgram();
    bool initFrameHoleProgram();
    // The name keeps its historical spelling.
    bool initShaderProgrem(std::unique_ptr<QGLShaderProgram>& program, const char* vertexSource,
                           const char* fragmentSource);
    bool checkValue(int location, const char* name, const char* label) const;
    // Looks up the uniforms of one program in order; false at the first
    // missing one when check is set.
    bool locate(QGLShaderProgram& program, const char* const* names, int* locations, int count,
                const char* label, bool check);

    bool bindProgram(QGLShaderProgram* program, const char* bindFailure);
    void releaseProgram(QGLShaderProgram* program);
    ShaderSceneState sceneState() const;
    // Uniforms the Model and Batch programs share (their first eleven).
    void setModelUniforms(QGLShaderProgram* program, const int* loc, bool showOverhang,
                          bool showCurrHeight, float overhangSin, float clipUpper, float clipLower,
                          const Color& overhangColor, const Color& colorOnFloor,
                          const qvmesh::Matrix4& transform);

    bool m_initialized = false;
    bool m_attempted = false;
    // Made by initialize, in the context current then (a program belongs to
    // the context it was created in).
    std::unique_ptr<QGLShaderProgram> m_gridFloorProgram;
    std::unique_ptr<QGLShaderProgram> m_modelProgram;
    std::unique_ptr<QGLShaderProgram> m_floorClipProgram;
    std::unique_ptr<QGLShaderProgram> m_gradualProgram;
    std::unique_ptr<QGLShaderProgram> m_batchProgram;
    std::unique_ptr<QGLShaderProgram> m_frameHoleProgram;

    // Uniform locations in lookup order, -1 until found.
    int m_gridFloorLoc[1];
    int m_modelLoc[11];
    int m_floorClipLoc[1];
    int m_gradualLoc[9];
    int m_batchLoc[12];
    int m_frameHoleLoc[2];

    ShaderSceneStateSource m_stateSource = nullptr;
};

} // namespace graph
