// The older layouts: this program's version 1100 and the sibling product's
// files up to version 390 (whose layout this program's 1000 shares).
#include "ProjectReader.h"

#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "graph/RenderSlcData.h"
#include "graph/SlcModel.h"

#include <cstdio>
#include <cstring>

namespace graph {

namespace {

// The sibling product's version numbers.
constexpr int32_t PROJECT_FILE_VERSION_QVP_200 = 200;
constexpr int32_t PROJECT_FILE_VERSION_QVP_310 = 310;
constexpr int32_t PROJECT_FILE_VERSION_QVP_320 = 320;
// From here on the model header also stores the check state.
constexpr int32_t PROJECT_FILE_VERSION_QVP_330 = 330;
// The one version in parserProject_qvp_350 that stores a model kind; the others read there hold
// meshes.
constexpr int32_t PROJECT_FILE_VERSION_QVP_350 = 350;
// parserProject_qvp_380 expects thumbnails from this version on.
constexpr int32_t PROJECT_FILE_VERSION_QVP_370 = 370;
// From here on the parameter block has a seventh value, t.
constexpr int32_t PROJECT_FILE_VERSION_QVP_380 = 380;

// These layouts store no level record, so one is made up. The returned reference points into
// project.levels and is valid only while that vector is not resized.
ScaffoldInfo& singleLevel(Project& project)
{
    // Exactly one level on the platform, without plate or columns.
    project.levels.resize(1);
    project.levels[0].height = 0.0f;
    return project.levels[0];
}

// Values other than 1 and 2 become 0. The headers read by getModelHeaderInfo do not go through
// this, as their flag has another meaning.
ExtruderType recordExtruder(int32_t value) { return value == 1 || value == 2 ? value : 0; }

} // namespace

// Consumes the whole field whatever the text's length. A name that fills all 16 bytes has no NUL
// in the file; the string's own terminator then ends the search. An empty name makes
// getMesh_jxr_110 use the file name.
std::string ProjectReader::fixedName(size_t bytes)
{
    need(bytes, "a model name");
    std::string name(bytes, '\0');
    m_in.bytes(name.data(), bytes);
    name.resize(std::strlen(name.c_str())); // NUL-terminated when shorter
    return name;
}

// The caller reads the layer count in its header and calls this once the position is at the first
// layer. Only then do the bytes left belong to the layers, each of which takes at least its 4-byte
// polygon count.
void ProjectReader::getSlcModel_jxr_110(qvmesh::slc_data_t& data, int32_t layers, bool millimetres)
{
    if (layers < 0 || uint64_t(layers) * 4 > m_in.remaining())
        fail("layer count " + std::to_string(layers) + " past the end of the file");
    data.layers.resize(size_t(layers));
    getSlcLayers(data, millimetres);
}

// Overwrites type, sizes and tip in the given set even when the version stores nothing. The
// defaults then give sizes of 0, tip type 2 and a tip ball size of 1.
void ProjectReader::getSupportParamInfo(support::SupportParam& param)
{
    // What a version does not store: k = 0, a to e = 0, t = -1.
    int32_t k = 0;
    float a = 0, b = 0, c = 0, d = 0, e = 0, t = -1.0f;
    // This version stores four floats, without the leading k and the trailing e.
    if (m_version == PROJECT_FILE_VERSION_QVP_310) {
        need(16, "the support parameters");
        a = m_in.f32();
        b = m_in.f32();
        c = m_in.f32();
        d = m_in.f32();
    } else if (m_version >= PROJECT_FILE_VERSION_QVP_320) {
        // Six values of 4 bytes, or seven with t.
        need(m_version >= PROJECT_FILE_VERSION_QVP_380 ? 28 : 24, "the support parameters");
        k = m_in.i32();
        a = m_in.f32();
        b = m_in.f32();
        c = m_in.f32();
        d = m_in.f32();
        e = m_in.f32();
        if (m_version >= PROJECT_FILE_VERSION_QVP_380)
            t = m_in.f32();
    }
    (void)a; // stored, never used
    param.type = support::SupportType(k);
    // Stored sizes are doubled, and k picks the source of the post size: with b = 0.4 and e = 0.6
    // it is 1.2 for k = 1 and 0.8 otherwise.
    param.structureParam.postSize = k == 1 ? 2.0f * e : 2.0f * b;
    param.structureParam.tipSize = 2.0f * c;
    param.structureParam.baseSize = 2.0f * d;
    // The sign of t selects the tip type and its amount the ball size: 0.5 gives type 1 with 0.5,
    // and -0.5 gives type 2 with 0.5.
    if (t > 0.001f) {
        param.structureParam.tipType = 1;
        param.structureParam.tipBallSize = t;
    } else {
        param.structureParam.tipType = 2;
        param.structureParam.tipBallSize = -t;
    }
}

// Reads the headers of all models in one go, since they stand together ahead of the geometry. The
// caller must have refused a negative n. A version without a size below leaves the list empty, and
// so yields no models.
void ProjectReader::getModelHeaderInfo(std::vector<_ModelHeader_350>& headers, int32_t n)
{
    headers.clear();
    // The stored part of the 100-byte header grew with the versions.
    size_t stored = 0;
    // Name 16, two counts 8 and matrix 64 make 88 bytes; extruder flag and support count bring it
    // to 96, the check state to 100.
    if (m_version == PROJECT_FILE_VERSION_QVP_200)
        stored = 88;
    else if (m_version >= PROJECT_FILE_VERSION_QVP_330)
        stored = 100;
    else if (m_version >= 300)
        stored = 96;
    if (stored == 0)
        return;
    // One check for the whole table, made before the resize, so the plain reads in the loop stay
    // inside the file.
    if (uint64_t(n) * stored > m_in.remaining())
        fail("model count " + std::to_string(n) + " past the end of the file");
    headers.resize(size_t(n));
    for (_ModelHeader_350& h : headers) {
        h.name = fixedName(16);
        h.vertices = m_in.i32();
        h.indices = m_in.i32();
        h.matrix = matrix("a model header");
        // Fields the version lacks keep their defaults. For version 200 the extruder flag stays 0,
        // which parserProject_qvp_350 turns into extruder 2.
        if (stored >= 96) {
            h.extruderFlag = m_in.i32();
            h.supportCount = m_in.i32();
        }
        if (stored >= 100)
            h.checkState = m_in.i32();
        if (h.supportCount < 0)
            fail("negative support count");
    }
}

// A mesh file is read as all headers, one parameter block, then geometry and supports model by
// model. A contour file has one header, the parameter block, the layers and the supports.
bool ProjectReader::parserProject_qvp_350(Project& project)
{
    ScaffoldInfo& level = singleLevel(project);
    const int32_t kind = m_version == PROJECT_FILE_VERSION_QVP_350 ? i32("the model kind") : 0;
    // Read without a size check because the header size depends on the version; getModelHeaderInfo
    // makes that check.
    const int32_t modelCount = i32("the model count");
    if (modelCount < 0)
        fail("negative model count");
    support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    if (kind == 0) {
        std::vector<_ModelHeader_350> headers;
        getModelHeaderInfo(headers, modelCount);
        report();
        // The block lies between the headers and the first mesh, so it must be read here even if
        // no model has supports.
        getSupportParamInfo(param);
        project.supportParam = param;
        project.hasSupportParam = true;
        for (const _ModelHeader_350& h : headers) {
            auto mesh = std::make_shared<qvmesh::Mesh>();
            // Geometry follows in header order, each mesh directly followed by its own supports.
            getMesh_jxr_110(*mesh, h.name, h.vertices, h.indices);
            auto model = std::make_shared<MeshModel>(mesh);
            model->setInitMatrix(h.matrix);
            // This header's flag: not 0 is the first extruder, 0 the second.
            model->setExtruder(h.extruderFlag != 0 ? 1 : 2);
            model->setMeshErrorState(checkState(h.checkState));
            if (h.supportCount != 0) {
                getSupportStructure(project, h.supportCount, model, param);
                report();
            }
            level.models.push_back(model);
        }
        return true;
    }
    if (kind == 1) {
        // 16 skipped bytes, five 4-byte fields and a 12-byte offset make 48.
        need(48, "the contour header");
        skip(16, "the contour header");
        const int32_t unit = m_in.i32();
        auto data = std::make_shared<qvmesh::slc_data_t>();
        data->minZ = m_in.f32();
        data->layerThickness = m_in.f32();
        const int32_t layers = m_in.i32();
        const int32_t supports = m_in.i32();
        const qvmesh::Vector3 offset = point("the contour header");
        if (supports < 0)
            fail("negative support count");
        report();
        getSupportParamInfo(param);
        project.supportParam = param;
        project.hasSupportParam = true;
        getSlcModel_jxr_110(*data, layers, unit != 0);
        auto model = std::make_shared<SlcModel>();
        model->setData(std::make_shared<RenderSlcData>(data));
        qvmesh::Matrix4 placement = qvmesh::Matrix4::identity;
        // The offset goes into the fourth column: (10, 20, 5) sets [0][3] to 10, [1][3] to 20 and
        // [2][3] to 5.
        placement[0][3] = offset.x;
        placement[1][3] = offset.y;
        placement[2][3] = offset.z;
        model->setInitMatrix(placement);
        if (supports != 0) {
            getSupportStructure(project, supports, model, param);
            report();
        }
        level.models.push_back(model);
        return true;
    }
    PublicFunc::printLog(__FILE__, __LINE__, "Invalid model type (%i)!\n", int(kind));
    return false;
}

// The record's fixed fields come first, then the geometry, the supports and, with withHoles, the
// holes. The steps must keep this order, as nothing in the record says where a part begins.
ModelPtr ProjectReader::getModelRecord(Project& project, bool withHoles,
                                       const support::SupportParam& param)
{
    // 108 bytes (versions 360 to 390), 112 with a hole count (1100).
    need(withHoles ? 112 : 108, "a model record");
    // Name 16, three integers 12, matrix 64 and four kind-dependent values 16 make 108 bytes. The
    // hole count, when stored, comes right before the matrix.
    const std::string name = fixedName(16);
    const int32_t kind = m_in.i32();
    const int32_t extruder = m_in.i32();
    const int32_t supports = m_in.i32();
    const int32_t holes = withHoles ? m_in.i32() : 0;
    const qvmesh::Matrix4 placement = matrix("a model record");
    if (supports < 0 || holes < 0)
        fail("negative support or hole count");
    ModelPtr model;
    // Kind 0 is a mesh and every other value is read as contours; the last 16 bytes mean different
    // things in the two cases.
    if (kind == 0) {
        const int32_t vertices = m_in.i32();
        const int32_t indices = m_in.i32();
        const int32_t state = m_in.i32();
        // Still has to be read, or the geometry would start 4 bytes early.
        m_in.i32(); // not used
        auto mesh = std::make_shared<qvmesh::Mesh>();
        getMesh_jxr_110(*mesh, name, vertices, indices);
        auto meshModel = std::make_shared<MeshModel>(mesh);
        meshModel->setExtruder(recordExtruder(extruder));
        meshModel->setMeshErrorState(checkState(state));
        model = meshModel;
    } else {
        // A contour model has no name and keeps extruder 0.
        const int32_t unit = m_in.i32();
        auto data = std::make_shared<qvmesh::slc_data_t>();
        // Lowest z comes before the thickness here, the reverse of getSlcModel.
        data->minZ = m_in.f32();
        data->layerThickness = m_in.f32();
        const int32_t layers = m_in.i32();
        getSlcModel_jxr_110(*data, layers, unit != 0);
        auto slc = std::make_shared<SlcModel>();
        slc->setData(std::make_shared<RenderSlcData>(data));
        model = slc;
    }
    model->setInitMatrix(placement);
    if (supports != 0) {
        // Called with the geometry already in the model and the position at the first support
        // record.
        getSupportStructure(project, supports, model, param);
        report();
    }
    if (withHoles)
        getHoleStructure(holes, model);
    return model;
}

bool ProjectReader::parserProject_qvp_380(Project& project)
{
    ScaffoldInfo& level = singleLevel(project);
    const int32_t modelCount = count("model count", 108);
    // Older versions have no thumbnail sizes; reading them there would take bytes of the parameter
    // block.
    if (m_version >= PROJECT_FILE_VERSION_QVP_370) {
        const int32_t thumb1 = count("thumbnail 1 size", 1);
        const int32_t thumb2 = count("thumbnail 2 size", 1);
        skip(uint64_t(thumb1) + uint64_t(thumb2), "the thumbnails");
    }
    // Starts from the defaults; the stored block, where read, then replaces the fields it covers.
    // The same set is passed on for each model's supports.
    support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    if (m_version < PROJECT_FILE_VERSION_QVP_380) {
        // Version 380's support records set the parameters themselves.
        getSupportParamInfo(param);
        project.supportParam = param;
        project.hasSupportParam = true;
    }
    report();
    for (int32_t i = 0; i < modelCount; ++i)
        level.models.push_back(getModelRecord(project, false, param));
    return true;
}

// The level count comes before the thumbnails, and a count of 0 ends the read with success, unlike
// in parserProject_jxr.
bool ProjectReader::parserProject_qvp_390(Project& project)
{
    const int32_t levelCount = count("level count", 16);
    if (levelCount == 0) {
        std::puts("no scaffold in project");
        return true; // an empty project, opened
    }
    const int32_t thumb1 = count("thumbnail 1 size", 1);
    const int32_t thumb2 = count("thumbnail 2 size", 1);
    skip(uint64_t(thumb1) + uint64_t(thumb2), "the thumbnails");
    project.levels.resize(size_t(levelCount));
    report();
    // This layout has no parameter block ahead of the levels, so the defaults go to the support
    // reader unchanged.
    const support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    for (ScaffoldInfo& level : project.levels) {
        int32_t modelCount = 0;
        // Leaves the position at the level's first model record. Its model count is tested with 88
        // bytes per record; getModelRecord checks the real 108.
        getScaffold(level, modelCount);
        for (int32_t i = 0; i < modelCount; ++i)
            level.models.push_back(getModelRecord(project, false, param));
    }
    return true;
}

// Same order as parserProject_qvp_390, but each record is 112 bytes with a hole count, and hole
// records follow the supports. Geometry sits inline in each record, so modelIndexMap is not used.
bool ProjectReader::parserProject_jxr_110(Project& project)
{
    const int32_t levelCount = count("level count", 16);
    if (levelCount == 0) {
        std::puts("no scaffold in project");
        return true; // an empty project, opened
    }
    const int32_t thumb1 = count("thumbnail 1 size", 1);
    const int32_t thumb2 = count("thumbnail 2 size", 1);
    skip(uint64_t(thumb1) + uint64_t(thumb2), "the thumbnails");
    project.levels.resize(size_t(levelCount));
    report();
    const support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    for (ScaffoldInfo& level : project.levels) {
        int32_t modelCount = 0;
        getScaffold(level, modelCount);
        for (int32_t i = 0; i < modelCount; ++i)
            level.models.push_back(getModelRecord(project, true, param));
    }
    return true;
}

} // namespace graph
