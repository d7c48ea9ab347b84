#include "qvmesh/MeshBoolean.h"

#include <dlfcn.h>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <mutex>
#include <vector>

#include "IvKit.h"

namespace qvmesh {

void* MeshBoolean::s_hModule = nullptr;
void* MeshBoolean::s_iv3dCreate = nullptr;
void* MeshBoolean::s_iv3dDone = nullptr;

namespace {

// init and uninit run on the GUI thread while processors are made on the task
// thread; the lock keeps the three handles consistent for both.
std::mutex g_kitMutex;

// The result's face count is the kit's word; reserve no more than this up front.
constexpr size_t kMaxReservedFaces = size_t(1) << 24;

} // namespace

bool MeshBoolean::init(const std::string& libraryPath)
{
    std::lock_guard<std::mutex> lock(g_kitMutex);
    if (s_hModule)
        return true;
    if (libraryPath.empty())
        return false; // dlopen would hand back the program itself
    void* handle = dlopen(libraryPath.c_str(), RTLD_NOW | RTLD_LOCAL);
    if (!handle)
        return false;
    void* create = dlsym(handle, "ivCreateBoolean");
    void* done = dlsym(handle, "iv3dDone");
    if (!create || !done) {
        dlclose(handle);
        return false;
    }
    s_hModule = handle;
    s_iv3dCreate = create;
    s_iv3dDone = done;
    return true;
}

void MeshBoolean::uninit()
{
    std::lock_guard<std::mutex> lock(g_kitMutex);
    if (!s_hModule)
        return;
    reinterpret_cast<Iv3dDoneFn>(s_iv3dDone)();
    dlclose(s_hModule);
    s_hModule = nullptr;
    s_iv3dCreate = nullptr;
    s_iv3dDone = nullptr;
}

bool MeshBoolean::isLoaded()
{
    std::lock_guard<std::mutex> lock(g_kitMutex);
    return s_hModule != nullptr;
}

MeshBoolean::MeshBoolean()
{
    std::lock_guard<std::mutex> lock(g_kitMutex);
    if (s_hModule)
        m_processor = reinterpret_cast<IvCreateBooleanFn>(s_iv3dCreate)();
}

MeshBoolean::~MeshBoolean()
{
    if (m_processor)
        m_processor->Destroy();
}

bool MeshBoolean::addMesh(const std::pair<std::shared_ptr<Mesh>, Matrix4>& placed,
                          BooleanChannel channel)
{
    const std::shared_ptr<Mesh>& mesh = placed.first;
    const Matrix4& matrix = placed.second;
    if (!m_processor || !mesh)
        return false;
    ivkit::IIvObject* source = m_processor->AddSource(channel, nullptr);
    if (!source)
        return false;

    const std::vector<Vector3>& vertices = mesh->vertices();
    const std::vector<uint32_t>& indices = mesh->indices();
    const size_t faceCount = indices.size() / 3;
    if (vertices.size() > std::numeric_limits<uint32_t>::max() ||
        faceCount > std::numeric_limits<uint32_t>::max())
        return false;
    for (uint32_t index : indices)
        if (index >= vertices.size())
            return false;

    std::vector<float> points;
    points.reserve(vertices.size() * 3);
    for (const Vector3& v : vertices) {
        const Vector3 p = matrix * v;
        points.push_back(p.x);
        points.push_back(p.y);
        points.push_back(p.z);
    }
    if (!source->SetPoints(points.data(), uint32_t(vertices.size())) ||
        !source->SetNumFaces(uint32_t(faceCount)))
        return false;

    // A mirroring placement turns the mesh inside out; swapping two corners
    // keeps its faces pointing outwards, as the mesh writers do.
    const bool mirrored = matrix.determinant() < 0.0f;
    for (size_t f = 0; f < faceCount; ++f) {
        uint32_t corners[3] = {indices[3 * f], indices[3 * f + 1], indices[3 * f + 2]};
        if (mirrored)
            std::swap(corners[1], corners[2]);
        if (!source->NewFace(3, corners))
            return false;
    }
    return true;
}

bool MeshBoolean::doBoolean(BooleanMode mode)
{
    if (!m_processor)
        return false;
    // 4 is the reduction pass value the kit is always run with.
    return m_processor->Process(mode, 4);
}

bool MeshBoolean::getMesh(const std::shared_ptr<Mesh>& mesh)
{
    if (!m_processor || !mesh)
        return false;
    ivkit::IIvObject* result = m_processor->GetResult();
    if (!result)
        return false;
    const float* points = nullptr;
    uint32_t pointCount = 0;
    if (!result->GetPoints(&points, &pointCount) || (pointCount > 0 && !points))
        return false;

    std::vector<Vector3>& vertices = mesh->vertices();
    const size_t offset = vertices.size();
    if (offset + pointCount > std::numeric_limits<uint32_t>::max())
        return false;

    // The whole result is read and checked before the mesh is touched.
    const uint32_t faceCount = result->GetNumFaces();
    std::vector<uint32_t> triangles;
    triangles.reserve(std::min<size_t>(faceCount, kMaxReservedFaces) * 3);
    for (uint32_t f = 0; f < faceCount; ++f) {
        ivkit::IvFace face;
        if (!result->GetFace(f, &face))
            return false;
        if (face.count < 3)
            continue; // no area: nothing to draw or slice
        if (!face.corners)
            return false;
        for (uint32_t k = 0; k < face.count; ++k)
            if (face.corners[k] >= pointCount)
                return false;
        // Faces with more corners are fanned from their first corner.
        for (uint32_t k = 1; k + 1 < face.count; ++k) {
            triangles.push_back(uint32_t(offset + face.corners[0]));
            triangles.push_back(uint32_t(offset + face.corners[k]));
            triangles.push_back(uint32_t(offset + face.corners[k + 1]));
        }
    }

    std::vector<uint32_t>& indices = mesh->indices();
    vertices.reserve(offset + pointCount);
    indices.reserve(indices.size() + triangles.size());
    for (uint32_t i = 0; i < pointCount; ++i)
        vertices.emplace_back(points[3 * i], points[3 * i + 1], points[3 * i + 2]);
    indices.insert(indices.end(), triangles.begin(), triangles.end());
    mesh->generateNormal();
    mesh->updateBoundingBox();
    return true;
}

void MeshBoolean::reset()
{
    if (m_processor)
        m_processor->Reset();
}

} // namespace qvmesh
