// Compiling, binding and feeding the six programs.
#include "graph/GraphGL.h"

#include "graph/ShaderManager.h"

#include <QGenericMatrix>
#include <QMatrix4x4>

#include <algorithm>
#include <cstdio>

namespace graph {

namespace {

const char kNotInitialized[] = "shader not initialize success";

void printLine(const char* text) { std::printf("%s\n", text); }

// Uniform names in lookup order.
const char* const kGridFloorUniforms[] = {"Radius"};
const char* const kModelUniforms[] = {"ColorOnFloor", "ModelTransform", "NormalTransform",
                                      "OverhangColor", "OverhangSin", "ShowOverhang",
                                      "ClipUpperValue", "ClipLowerValue", "CurrHeight",
                                      "CurrColor", "LineWidth"};
const char* const kFloorClipUniforms[] = {"ModelTransform"};
const char* const kGradualUniforms[] = {"ModelTransform", "NormalTransform", "InterpolationTexture",
                                        "InterpolationCount", "MinHeight", "MaxHeight",
                                        "CurrHeight", "CurrColor", "LineWidth"};
const char* const kBatchUniforms[] = {"ColorOnFloor", "ModelTransform", "NormalTransform",
                                      "OverhangColor", "OverhangSin", "ShowOverhang",
                                      "ClipUpperValue", "ClipLowerValue", "CurrHeight",
                                      "CurrColor", "LineWidth", "Shininess"};
const char* const kFrameHoleUniforms[] = {"Width", "Height"};

// Positions in the Model and Batch location tables.
enum ModelUniform {
    kColorOnFloor, kModelTransform, kNormalTransform, kOverhangColor, kOverhangSin,
    kShowOverhang, kClipUpper, kClipLower, kCurrHeight, kCurrColor, kLineWidth, kShininess
};
// Positions in the Gradual location table.
enum GradualUniform {
    kGModelTransform, kGNormalTransform, kGTexture, kGCount, kGMinHeight, kGMaxHeight,
    kGCurrHeight, kGCurrColor, kGLineWidth
};

constexpr float kLowestFloat = -3.4028235e38f;

// The record's row-major matrix; QMatrix4x4 takes rows and uploads columns,
// so GLSL sees the same matrix.
QMatrix4x4 toQMatrix(const qvmesh::Matrix4& m) { return QMatrix4x4(&m.m[0][0]); }

// Normals follow the inverse transpose of the upper 3x3 block.
QMatrix3x3 normalMatrix(const qvmesh::Matrix4& m)
{
    const qvmesh::Matrix3 n = m.extract3x3().inverse(0.0f).transpose();
    return QMatrix3x3(&n.m[0][0]);
}

QVector4D toVector(const Color& c) { return QVector4D(c.r, c.g, c.b, c.a); }

} // namespace

ShaderManager::ShaderManager()
{
    std::fill(std::begin(m_gridFloorLoc), std::end(m_gridFloorLoc), -1);
    std::fill(std::begin(m_modelLoc), std::end(m_modelLoc), -1);
    std::fill(std::begin(m_floorClipLoc), std::end(m_floorClipLoc), -1);
    std::fill(std::begin(m_gradualLoc), std::end(m_gradualLoc), -1);
    std::fill(std::begin(m_batchLoc), std::end(m_batchLoc), -1);
    std::fill(std::begin(m_frameHoleLoc), std::end(m_frameHoleLoc), -1);
}

ShaderManager::~ShaderManager() = default;

bool ShaderManager::initialize()
{
    printLine("Begin Initialize Shader!");
    // The programs are built once and live until exit; a failed attempt is
    // not retried, so drawing stays on the fixed-function colours.
    if (m_initialized) {
        printLine("Success Initialize Shader!");
        return true;
    }
    if (m_attempted)
        return false;
    m_attempted = true;
    const bool ok = initGridFloorProgram() && initModelProgram() && initModelClipProgram()
        && initGradualProgram() && initBatchProgram() && initFrameHoleProgram();
    if (!ok)
        return false;
    m_initialized = true;
    printLine("Success Initialize Shader!");
    return true;
}

bool ShaderManager::initShaderProgrem(std::unique_ptr<QGLShaderProgram>& program,
                                      const char* vertexSource, const char* fragmentSource)
{
    program = std::make_unique<QGLShaderProgram>();
    if (!program->addShaderFromSourceCode(QGLShader::Vertex, vertexSource)) {
        std::printf("Fail To Load Vertex Shader(%s), Log(%s)!\n", vertexSource,
                    program->log().toLocal8Bit().constData());
        return false;
    }
    if (!program->addShaderFromSourceCode(QGLShader::Fragment, fragmentSource)) {
        std::printf("Fail To Load Fragment Shader(%s), Log(%s)!\n", fragmentSource,
                    program->log().toLocal8Bit().constData());
        return false;
    }
    if (!program->link()) {
        std::printf("Fail To Link Shader Program!, Log(%s)\n",
                    program->log().toLocal8Bit().constData());
        return false;
    }
    return true;
}

bool ShaderManager::checkValue(int location, const char* name, const char* label) const
{
    if (location != -1)
        return true;
    std::printf("Unable To Locate \"%s\" In \"%s\" Shader!\n", name, label);
    return false;
}

bool ShaderManager::locate(QGLShaderProgram& program, const char* const* names, int* locations,
                           int count, const char* label, bool check)
{
    for (int i = 0; i < count; ++i) {
        locations[i] = program.uniformLocation(names[i]);
        if (check && !checkValue(locations[i], names[i], label))
            return false;
    }
    return true;
}

bool ShaderManager::initGridFloorProgram()
{
    if (!initShaderProgrem(m_gridFloorProgram, gfVertexShader, gfFragmentShader)) {
        printLine("Fail To Initialize GridFloorShader!");
        return false;
    }
    return locate(*m_gridFloorProgram, kGridFloorUniforms, m_gridFloorLoc, 1, "GridFloor", true);
}

bool ShaderManager::initModelProgram()
{
    if (!initShaderProgrem(m_modelProgram, modelVertexShader, modelFragmentShader)) {
        printLine("Fail To Initialize Model Shader!");
        return false;
    }
    return locate(*m_modelProgram, kModelUniforms, m_modelLoc, 11, "Overhang", true);
}

bool ShaderManager::initModelClipProgram()
{
    if (!initShaderProgrem(m_floorClipProgram, floorClipVertexShader, floorClipFragmentShader)) {
        printLine("Fail To Initialize ModelImage Shader!");
        return false;
    }
    return locate(*m_floorClipProgram, kFloorClipUniforms, m_floorClipLoc, 1, "FloorClip", true);
}

bool ShaderManager::initGradualProgram()
{
    if (!initShaderProgrem(m_gradualProgram, gradualVertexShader, gradualFragmentShader)) {
        printLine("Fail to initialize ModelGradualColor Shader!");
        return false;
    }
    return locate(*m_gradualProgram, kGradualUniforms, m_gradualLoc, 9, "ModelGradualColor", true);
}

bool ShaderManager::initBatchProgram()
{
    if (!initShaderProgrem(m_batchProgram, batchVertexShader, batchFragmentShader)) {
        printLine("Fail To Initialize Batch Shader!");
        return false;
    }
    return locate(*m_batchProgram, kBatchUniforms, m_batchLoc, 12, "BatchShader", true);
}

bool ShaderManager::initFrameHoleProgram()
{
    if (!initShaderProgrem(m_frameHoleProgram, frameHoleVertexShader, frameHoleFragmentShader))
        return false; // the compile or link report says why
    return locate(*m_frameHoleProgram, kFrameHoleUniforms, m_frameHoleLoc, 2, "", false);
}

bool ShaderManager::bindProgram(QGLShaderProgram* program, const char* bindFailure)
{
    if (!m_initialized) {
        printLine(kNotInitialized);
        return false;
    }
    if (!program->bind()) {
        printLine(bindFailure);
        return false;
    }
    return true;
}

void ShaderManager::releaseProgram(QGLShaderProgram* program)
{
    if (!m_initialized) {
        printLine(kNotInitialized);
        return;
    }
    program->release();
}

float ShaderManager::lineWidth(bool orthographic, float scaleFactor)
{
    const float width = (orthographic ? 0.2f : 0.5f) / scaleFactor;
    // Written so that a NaN scale also gives the floor.
    return width >= 0.01f ? width : 0.01f;
}

ShaderSceneState ShaderManager::sceneState() const
{
    return m_stateSource ? m_stateSource() : ShaderSceneState{};
}

void ShaderManager::setModelUniforms(QGLShaderProgram* program, const int* loc, bool showOverhang,
                                     bool showCurrHeight, float overhangSin, float clipUpper,
                                     float clipLower, const Color& overhangColor,
                                     const Color& colorOnFloor, const qvmesh::Matrix4& transform)
{
    const ShaderSceneState state = sceneState();
    program->setUniformValue(loc[kColorOnFloor], toVector(colorOnFloor));
    program->setUniformValue(loc[kModelTransform], toQMatrix(transform));
    program->setUniformValue(loc[kNormalTransform], normalMatrix(transform));
    program->setUniformValue(loc[kOverhangColor], toVector(overhangColor));
    program->setUniformValue(loc[kOverhangSin], overhangSin);
    program->setUniformValue(loc[kShowOverhang], GLint(showOverhang ? 1 : 0));
    program->setUniformValue(loc[kClipUpper], clipUpper);
    program->setUniformValue(loc[kClipLower], clipLower);
    program->setUniformValue(loc[kCurrHeight], showCurrHeight ? state.currentHeight : kLowestFloat);
    program->setUniformValue(loc[kCurrColor], toVector(state.currentColor));
    program->setUniformValue(loc[kLineWidth], lineWidth(state.orthographic, state.scaleFactor));
}

bool ShaderManager::useGridFloorShader(const GridFloorShaderParam& param)
{
    if (!bindProgram(m_gridFloorProgram.get(), "Fail To bind GridFloor Shader Program!"))
        return false;
    m_gridFloorProgram->setUniformValue(m_gridFloorLoc[0], param.radius);
    return true;
}

void ShaderManager::unuseGridFloorShader() { releaseProgram(m_gridFloorProgram.get()); }

bool ShaderManager::useModelShader(const ModelShaderParam& param)
{
    if (!bindProgram(m_modelProgram.get(), "Fail To bind ColorOnFloor Shader Program!"))
        return false;
    setModelUniforms(m_modelProgram.get(), m_modelLoc, param.showOverhang, param.showCurrHeight,
                     param.overhangSin, param.clipUpperValue, param.clipLowerValue,
                     param.overhangColor, param.colorOnFloor, param.modelTransform);
    return true;
}

void ShaderManager::unuseModelShader() { releaseProgram(m_modelProgram.get()); }

bool ShaderManager::useFloorClipShader(const FloorClipShaderParam& param)
{
    if (!bindProgram(m_floorClipProgram.get(), "Fail To bind ColorOnFloor Shader Program!"))
        return false;
    m_floorClipProgram->setUniformValue(m_floorClipLoc[0], toQMatrix(param.modelTransform));
    return true;
}

void ShaderManager::unuseFloorClipShader() { releaseProgram(m_floorClipProgram.get()); }

bool ShaderManager::useGradualShader(const GradualShaderParam& param)
{
    if (!bindProgram(m_gradualProgram.get(), "Fail To bind ModelColoring Shader Program!"))
        return false;
    const ShaderSceneState state = sceneState();
    QGLShaderProgram* p = m_gradualProgram.get();
    p->setUniformValue(m_gradualLoc[kGModelTransform], toQMatrix(param.modelTransform));
    p->setUniformValue(m_gradualLoc[kGNormalTransform], normalMatrix(param.modelTransform));
    // The gradual texture stays bound to the 1D target of unit 0.
    p->setUniformValue(m_gradualLoc[kGTexture], GLint(0));
    p->setUniformValue(m_gradualLoc[kGCount], GLint(state.gradualLayerCount));
    p->setUniformValue(m_gradualLoc[kGMinHeight], 0.0f);
    p->setUniformValue(m_gradualLoc[kGMaxHeight], std::max(param.maxHeight, 0.0f));
    p->setUniformValue(m_gradualLoc[kGCurrHeight], state.currentHeight);
    p->setUniformValue(m_gradualLoc[kGCurrColor], toVector(state.currentColor));
    p->setUniformValue(m_gradualLoc[kGLineWidth], lineWidth(state.orthographic, state.scaleFactor));
    return true;
}

void ShaderManager::unuseGradualShader() { releaseProgram(m_gradualProgram.get()); }

bool ShaderManager::useBatchShader(const BatchShaderParam& param)
{
    if (!bindProgram(m_batchProgram.get(), "Fail To bind Batch Shader Program!"))
        return false;
    setModelUniforms(m_batchProgram.get(), m_batchLoc, param.showOverhang, param.showCurrHeight,
                     param.overhangSin, param.clipUpperValue, param.clipLowerValue,
                     param.overhangColor, param.colorOnFloor, param.modelTransform);
    m_batchProgram->setUniformValue(m_batchLoc[kShininess], param.shininess);
    return true;
}

void ShaderManager::unuseBatchShader() { releaseProgram(m_batchProgram.get()); }

bool ShaderManager::useFrameHoleShader(float width, float height)
{
    if (!bindProgram(m_frameHoleProgram.get(), "Fail To bind Frame Hole Shader Program!"))
        return false;
    m_frameHoleProgram->setUniformValue(m_frameHoleLoc[0], width);
    m_frameHoleProgram->setUniformValue(m_frameHoleLoc[1], height);
    return true;
}

void ShaderManager::unuseFrameHoleShader() { releaseProgram(m_frameHoleProgram.get()); }

} // namespace graph
