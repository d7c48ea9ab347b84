// The reader of project files of versions 1200 to 1700: header rest, shared
// data blocks, levels and model records.
#include "ProjectReader.h"

#include "ProjectFileError.h"

#include "graph/BaseFrame.h"
#include "graph/MeshModel.h"
#include "graph/PublicFunc.h"
#include "graph/RenderSlcData.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/Scene.h"
#include "graph/Singleton.h"
#include "graph/SlcModel.h"

#include <cmath>
#include <cstdio>
#include <cstring>

namespace graph {

namespace {

// Elements per chunk of mesh reading and writing (progress after each).
constexpr uint32_t readWriteSize = 500;

// Vertices are copied straight from the file into the vector, 12 bytes each, so padding in the
// type would shift every point after the first.
static_assert(sizeof(qvmesh::Vector3) == 12, "points are read as three packed floats");
static_assert(sizeof(qvmesh::Vector2) == 8, "contour points are read as two packed floats");
#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "project files are little-endian and read as the bytes of the values"
#endif

// Contour coordinates beyond this (mm), and NaN or infinite ones, would
// overflow the integer maths of the containment test and of the slicer; the
// engine's contour loader refuses the same range.
constexpr float kMaxContourMm = 1000000.0f;

bool usableContourPoint(const qvmesh::Vector2& p)
{
    // The limit itself passes: 1000000 is accepted on either side of zero, and one bad coordinate
    // rejects the point.
    return std::isfinite(p.x) && std::isfinite(p.y) && std::fabs(p.x) <= kMaxContourMm
        && std::fabs(p.y) <= kMaxContourMm;
}

} // namespace

// Gives one normal per triangle, not per vertex, so 36 indices make 12 normals. The indices are
// used without a check here; getMesh_jxr_110 has to reject those out of range first. For p
// (0,0,0), q (1,0,0), r (0,1,0) the result is (0,0,1).
void generateNormal(qvmesh::Mesh& mesh)
{
    const auto& v = mesh.vertices();
    const auto& ix = mesh.indices();
    std::vector<qvmesh::Vector3> normals(ix.size() / 3);
    for (size_t t = 0; t < normals.size(); ++t) {
        const qvmesh::Vector3& p = v[ix[3 * t]];
        const qvmesh::Vector3& q = v[ix[3 * t + 1]];
        const qvmesh::Vector3& r = v[ix[3 * t + 2]];
        const float ax = q.x - p.x, ay = q.y - p.y, az = q.z - p.z;
        const float bx = r.x - p.x, by = r.y - p.y, bz = r.z - p.z;
        qvmesh::Vector3 n(ay * bz - az * by, az * bx - ax * bz, ax * by - ay * bx);
        const float length = std::sqrt(n.x * n.x + n.y * n.y + n.z * n.z);
        // A triangle without area has length 0 and keeps its zero normal; dividing would store
        // NaN.
        if (length > 0.0f)
            n = qvmesh::Vector3(n.x / length, n.y / length, n.z / length);
        normals[t] = n;
    }
    mesh.normals() = std::move(normals);
}

ProjectReader::ProjectReader(const std::vector<char>& bytes, int32_t version,
                             const std::string& fileName, qvmesh::ProgressCallback cb, void* user)
    : m_in(bytes.data(), bytes.size())
    , m_version(version)
    , m_fileName(fileName)
    , m_cb(cb)
    , m_user(user)
{
    m_in.seek(64); // the caller has read the title
}

// The offset is where reading stands when the problem is noticed, which is usually past the bad
// field: a count refused by count() is reported 4 bytes after its start.
void ProjectReader::fail(const std::string& what) const
{
    throw ProjectFileError{what + " at byte " + std::to_string(m_in.pos())};
}

void ProjectReader::need(uint64_t bytes, const char* what)
{
    // Compares with the bytes left instead of adding to the position, so a huge size cannot wrap
    // around. The position does not move.
    if (bytes > m_in.remaining())
        fail(std::string("file ends inside ") + what);
}

void ProjectReader::skip(uint64_t bytes, const char* what)
{
    need(bytes, what);
    m_in.skip(size_t(bytes));
}

int32_t ProjectReader::i32(const char* what)
{
    need(4, what);
    return m_in.i32();
}

float ProjectReader::f32(const char* what)
{
    need(4, what);
    return m_in.f32();
}

// The 16 floats are stored row by row, so the fourth one lands in m[0][3].
qvmesh::Matrix4 ProjectReader::matrix(const char* what)
{
    need(64, what);
    qvmesh::Matrix4 m;
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            m[r][c] = m_in.f32();
    return m;
}

qvmesh::Vector3 ProjectReader::point(const char* what)
{
    need(12, what);
    // Read into named values first: C++ does not fix the order in which constructor arguments are
    // evaluated, so three reads inside the call could swap the coordinates.
    const float x = m_in.f32();
    const float y = m_in.f32();
    const float z = m_in.f32();
    return qvmesh::Vector3(x, y, z);
}

// minBytes is the smallest size of one record, so passing here only shows that the count is
// plausible. Longer records still need their own check when they are read. Zero is a valid count.
int32_t ProjectReader::count(const char* what, uint64_t minBytes)
{
    const int32_t n = i32(what);
    if (n < 0)
        fail(std::string("negative ") + what);
    // The product is taken in 64 bits: 50000000 columns of 96 bytes are 4800000000, which would
    // not fit in 32. With minBytes 0 this test always passes and only the sign is checked.
    if (uint64_t(n) * minBytes > m_in.remaining())
        fail(std::string(what) + " " + std::to_string(n) + " past the end of the file");
    return n;
}

// The percentage is the read position over the whole file, title included, cut to an integer: byte
// 250 of 1000 reports 25. Without a callback nothing happens.
void ProjectReader::report()
{
    if (m_cb && m_in.size() > 0)
        m_cb(int(float(m_in.pos()) / float(m_in.size()) * 100.0f), m_user);
}

// Reads strictly forward: counts and thumbnails, then the shared data blocks, then each level with
// its model records. The records refer to blocks by number, so the blocks must be in modelIndexMap
// before the first level is read.
bool ProjectReader::parserProject_jxr(Project& project)
{
    int32_t dataCount = 0;
    int32_t levelCount = 0;
    if (m_version >= PROJECT_FILE_VERSION_130) {
        const int32_t thumb1 = count("thumbnail 1 size", 1);
        const int32_t thumb2 = count("thumbnail 2 size", 1);
        // Each size was checked alone; skip checks their sum, which is widened first because two
        // large 32-bit sizes could overflow.
        skip(uint64_t(thumb1) + uint64_t(thumb2), "the thumbnails");
        dataCount = count("data-block count", 4);
        // 16 bytes are the fixed part of a level: height, plate flag, column count and model
        // count.
        levelCount = count("level count", 16);
    } else {
        // Version 1200 has the counts first.
        dataCount = count("data-block count", 4);
        levelCount = count("level count", 16);
        const int32_t thumb1 = count("thumbnail 1 size", 1);
        const int32_t thumb2 = count("thumbnail 2 size", 1);
        skip(uint64_t(thumb1) + uint64_t(thumb2), "the thumbnails");
    }
    if (levelCount == 0) {
        std::puts("no scaffold in project");
        return false;
    }
    project.levels.resize(size_t(levelCount));
    report();

    // Fills modelIndexMap, which the record loop below searches.
    getModelData(dataCount);

    for (ScaffoldInfo& level : project.levels) {
        int32_t modelCount = 0;
        getScaffold(level, modelCount);
        for (int32_t i = 0; i < modelCount; ++i) {
            // Six integers (24 bytes) and a matrix (64). The support and hole records that follow
            // are not included.
            need(88, "a model record");
            const int32_t kind = m_in.i32();
            const int32_t sequence = m_in.i32();
            const int32_t dataIndex = m_in.i32();
            const int32_t extruder = m_in.i32();
            const int32_t supportCount = m_in.i32();
            const int32_t holeCount = m_in.i32();
            const qvmesh::Matrix4 placement = matrix("a model record");
            if (supportCount < 0 || holeCount < 0)
                fail("negative support or hole count");
            // The index is a key given out by getModelData. With three models stored the keys are
            // 0 to 2, so 3 or -1 ends the read.
            const auto found = modelIndexMap.find(dataIndex);
            if (found == modelIndexMap.end())
                fail("model data index " + std::to_string(dataIndex) + " names no data block");
            // Kind 0 must name a mesh block, and every other kind a block that is not a mesh.
            const bool meshBlock = PublicFunc::isMeshModel(found->second);
            if ((kind == 0) != meshBlock)
                fail("model kind " + std::to_string(kind) + " does not match its data block");
            // Several records may name the same block, so sequence, placement, extruder and
            // supports go on a duplicate and not on the model kept in the map.
            ModelPtr model = found->second->duplicate();
            model->setSequence(sequence);
            model->setInitMatrix(placement);
            model->setExtruder(extruder == 1 || extruder == 2 ? extruder : 0);
            if (supportCount != 0) {
                // Support records come before hole records in the file, so this call has to come
                // first.
                getSupportStructure(project, supportCount, model, ProjectManagerImpl::defaultSupportParam());
                report();
            }
            getHoleStructure(holeCount, model);
            level.models.push_back(model);
        }
    }
    return true;
}

// Also serves the older layouts that have levels. It reads the fixed part, the plate if there is
// one and the columns, and leaves the position at the first model record, which the caller reads
// modelCount times.
void ProjectReader::getScaffold(ScaffoldInfo& level, int32_t& modelCount)
{
    level.height = f32("a level record");
    const int32_t plate = i32("a level record");
    // A column is eight floats (32 bytes) and a matrix (64).
    const int32_t columns = count("column count", 96);
    modelCount = count("model count", 88);
    if (plate > 0) {
        need(16, "a plate record");
        // The record's last two fields are stored exchanged.
        ScaffoldPlaneParam param;
        param.height = m_in.f32();
        param.thickness = m_in.f32();
        param.reserved = m_in.f32();
        param.type = m_in.i32();
        // As wide and deep as the scene's build volume.
        const BaseFrame* frame = Singleton<Scene>::instance()->baseFrame();
        // The file does not store the plate's width and depth. Without a frame the default vector
        // stands in, so reading goes on.
        const qvmesh::Vector3 size = frame ? frame->getFrameSize() : qvmesh::Vector3();
        auto plane = std::make_shared<ScaffoldPlane>(size.x, size.y);
        plane->setPlaneParam(param);
        level.plate = plane;
    }
    for (int32_t i = 0; i < columns; ++i) {
        need(96, "a column record");
        ScaffoldSupportParam param;
        for (int k = 0; k < 8; ++k)
            param[k] = m_in.f32();
        const qvmesh::Matrix4 placement = matrix("a column record");
        auto column = std::make_shared<ScaffoldSupport>();
        column->setSupportParam(param);
        column->setInitMatrix(placement);
        level.columns.push_back(column);
    }
}

// Turns each block into a model under the next free number. A kind other than 0 or 1 uses up its 4
// bytes but no number: kinds 0, 7, 1 give the keys 0 and 1.
void ProjectReader::getModelData(int32_t count)
{
    for (int32_t i = 0; i < count; ++i) {
        const int32_t kind = i32("a data block");
        if (kind == 0) {
            int32_t state = 0;
            std::shared_ptr<qvmesh::Mesh> mesh = getMesh(state);
            auto model = std::make_shared<MeshModel>(mesh);
            model->setMeshErrorState(state >= 0 && state <= 2 ? state : 0);
            // The size is taken before the new entry is inserted, so the first model gets key 0.
            modelIndexMap[int32_t(modelIndexMap.size())] = model;
        } else if (kind == 1) {
            std::shared_ptr<qvmesh::slc_data_t> data = getSlcModel();
            auto model = std::make_shared<SlcModel>();
            model->setData(std::make_shared<RenderSlcData>(data));
            modelIndexMap[int32_t(modelIndexMap.size())] = model;
        }
        // Any other kind holds nothing more; the next block follows.
    }
}

std::string ProjectReader::getName()
{
    const int32_t length = count("name length", 1);
    // The full stored length is consumed even when the text is shorter: 8 bytes holding "part" and
    // four NULs give "part" and move the position by 8.
    std::string name(size_t(length), '\0');
    m_in.bytes(name.data(), name.size());
    // The text ends at its first NUL, if any.
    name.resize(std::strlen(name.c_str()));
    return name;
}

std::shared_ptr<qvmesh::Mesh> ProjectReader::getMesh(int32_t& state)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    const std::string name = getName();
    const int32_t vertices = i32("a mesh block");
    const int32_t indices = i32("a mesh block");
    // Handed back as stored; getModelData replaces values outside 0 to 2 by 0.
    state = i32("a mesh block");
    getMesh_jxr_110(*mesh, name, vertices, indices);
    return mesh;
}

// Reads geometry at the current position, for the data blocks here and for the older layouts,
// whose headers supply the name and counts. The sizes are checked before the vectors grow, the
// index values before they are used.
void ProjectReader::getMesh_jxr_110(qvmesh::Mesh& mesh, const std::string& name, int32_t vertices,
                                    int32_t indices)
{
    mesh.name() = name.empty() ? m_fileName : name;
    if (vertices <= 0 || indices <= 0)
        fail("mesh without vertices or indices");
    if (indices % 3 != 0)
        fail("mesh index count " + std::to_string(indices) + " is no multiple of 3");
    // Covers both loops below at once: 8 vertices and 36 indices need 96 + 144 = 240 bytes.
    need(uint64_t(vertices) * 12 + uint64_t(indices) * 4, "the mesh geometry");

    mesh.vertices().resize(size_t(vertices));
    for (size_t done = 0; done < size_t(vertices);) {
        // 1200 vertices are read as 500, 500 and 200, with a progress report after each part.
        const size_t n = std::min<size_t>(readWriteSize, size_t(vertices) - done);
        m_in.bytes(mesh.vertices().data() + done, n * 12);
        done += n;
        report();
    }
    mesh.indices().resize(size_t(indices));
    for (size_t done = 0; done < size_t(indices);) {
        const size_t n = std::min<size_t>(readWriteSize, size_t(indices) - done);
        m_in.bytes(mesh.indices().data() + done, n * 4);
        done += n;
        report();
    }
    // Must run before generateNormal, which looks vertices up without a check. A negative index in
    // the file reads as a large unsigned value and fails here too.
    for (uint32_t index : mesh.indices())
        if (index >= uint32_t(vertices))
            fail("mesh index " + std::to_string(index) + " at or above the vertex count "
                 + std::to_string(vertices));
    generateNormal(mesh);
    mesh.updateBoundingBox();
}

std::shared_ptr<qvmesh::slc_data_t> ProjectReader::getSlcModel()
{
    auto data = std::make_shared<qvmesh::slc_data_t>();
    data->fileName = getName();
    // Size 0 tests only the sign, as 12 bytes of fixed fields still lie between this count and the
    // layers.
    const int32_t layers = count("layer count", 0);
    const int32_t unit = i32("a contour block");
    data->layerThickness = f32("a contour block");
    data->minZ = f32("a contour block");
    // Checked here, after the fixed fields: every layer holds its count.
    if (uint64_t(layers) * 4 > m_in.remaining())
        fail("layer count " + std::to_string(layers) + " past the end of the file");
    data->layers.resize(size_t(layers));
    getSlcLayers(*data, unit != 0);
    return data;
}

// Layers hold polygons and polygons hold points, each list led by its own count. Every count is
// checked before its resize, and empty layers and polygons are accepted.
void ProjectReader::getSlcLayers(qvmesh::slc_data_t& data, bool millimetres)
{
    for (qvmesh::SlcLayer& layer : data.layers) {
        layer.resize(size_t(count("polygon count", 4)));
        for (qvmesh::SlcContour& polygon : layer) {
            polygon.resize(size_t(count("point count", 8)));
            m_in.bytes(polygon.data(), polygon.size() * 8);
            // Inches: the points only; thickness and z stay as stored.
            if (!millimetres)
                for (qvmesh::Vector2& p : polygon) {
                    // Scaling comes before the range check: 40000 inches is below the limit as a
                    // number, but becomes 1016000 mm and is refused.
                    p.x *= 25.4f;
                    p.y *= 25.4f;
                }
            // Bounded in millimetres, as the later maths takes them.
            for (const qvmesh::Vector2& p : polygon)
                if (!usableContourPoint(p))
                    fail("contour point that is not a number or beyond 1000000 mm");
        }
        report();
    }
}

} // namespace graph
