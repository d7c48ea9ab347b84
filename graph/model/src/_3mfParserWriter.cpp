// Writing 3MF files and the closed-and-oriented test of a mesh.
#include "graph/_3mfParser.h"

#include "NMRAutoPtr.h"
#include "binio/FileCommit.h"
#include "binio/WriteError.h"

#include <QByteArray>

#include <cerrno>
#include <cmath>
#include <cstdio>
#include <limits>
#include <unordered_map>

namespace graph {

namespace {

// Coordinates beyond this (and NaN or infinite ones) mark a vertex that the
// library would refuse: it is written as the origin and its triangles dropped.
constexpr double kMaxCoordinate = double(_3mfParser::checkRangeMm);

NMR::PLib3MFBase* handle(void** h) { return static_cast<NMR::PLib3MFBase*>(h); }

bool badCoordinate(float c) { return !std::isfinite(c) || std::fabs(double(c)) > kMaxCoordinate; }

} // namespace

int _3mfParser::saveModels(const qvmesh::MeshMatrixList& meshes, const QString& path)
{
    if (!checkVersion())
        return 1;
    NMRAutoPtr model;
    if (NMR::lib3mf_createmodel(model.out()) != 0 || !model)
        return 2;
    if (!convertModel(model.get(), meshes))
        return 2;
    if (!writeModel(model.get(), path))
        return 3;
    return 0;
}

bool _3mfParser::convertModel(Handle model, const qvmesh::MeshMatrixList& meshes)
{
    // Every distinct mesh becomes one object; each pair one build item.
    std::unordered_map<const qvmesh::Mesh*, NMRAutoPtr> objects;
    for (const qvmesh::MeshMatrix& pair : meshes) {
        if (!pair.first)
            return false;
        auto found = objects.find(pair.first.get());
        if (found == objects.end()) {
            Handle object = nullptr;
            if (convertObject(model, *pair.first, &object, true) != 0)
                return false;
            found = objects.emplace(pair.first.get(), NMRAutoPtr(handle(object))).first;
        }
        NMR::MODELTRANSFORM transform{};
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 4; ++c)
                transform.m_fFields[r][c] = pair.second[r][c];
        NMRAutoPtr item;
        if (NMR::lib3mf_model_addbuilditem(handle(model), found->second.get(), &transform, item.out())
            != 0)
            return false;
    }
    return true;
}

unsigned _3mfParser::convertObject(Handle model, const qvmesh::Mesh& mesh, Handle* object, bool filter)
{
    NMRAutoPtr created;
    const LIB3MFRESULT added = NMR::lib3mf_model_addmeshobject(handle(model), created.out());
    if (added != 0)
        return unsigned(added);
    if (!created)
        return 1;
    unsigned vertexCount = 0, triangleCount = 0;
    const qvmesh::Vector3* vertices = convertVertex(mesh, vertexCount, filter);
    const uint32_t* indices = convertIndex(mesh, triangleCount, filter);
    // The library takes non-const buffers but only reads them.
    const LIB3MFRESULT set = NMR::lib3mf_meshobject_setgeometry(
        created.get(),
        reinterpret_cast<NMR::MODELMESHVERTEX*>(const_cast<qvmesh::Vector3*>(vertices)), vertexCount,
        reinterpret_cast<NMR::MODELMESHTRIANGLE*>(const_cast<uint32_t*>(indices)), triangleCount);
    if (set != 0) {
        std::printf("could not set mesh geometry: %x\n", unsigned(set));
        return unsigned(set);
    }
    *object = static_cast<Handle>(created.release());
    return 0;
}

const qvmesh::Vector3* _3mfParser::convertVertex(const qvmesh::Mesh& mesh, unsigned& count, bool filter)
{
    const std::vector<qvmesh::Vector3>& vertices = mesh.vertices();
    count = unsigned(vertices.size());
    if (!filter)
        return vertices.data();
    badVertices.clear();
    for (size_t i = 0; i < vertices.size(); ++i) {
        const qvmesh::Vector3& v = vertices[i];
        if (badCoordinate(v.x) || badCoordinate(v.y) || badCoordinate(v.z))
            badVertices.insert(int(i));
    }
    if (badVertices.empty())
        return vertices.data();
    filteredVertices = vertices;
    for (int i : badVertices)
        filteredVertices[size_t(i)] = qvmesh::Vector3(0, 0, 0);
    return filteredVertices.data();
}

const uint32_t* _3mfParser::convertIndex(const qvmesh::Mesh& mesh, unsigned& count, bool filter)
{
    const std::vector<uint32_t>& indices = mesh.indices();
    const size_t triangles = indices.size() / 3;
    count = unsigned(triangles);
    if (!filter)
        return indices.data();
    const uint32_t vertexCount = uint32_t(mesh.vertices().size());
    auto dropped = [&](uint32_t a, uint32_t b, uint32_t c) {
        return a >= vertexCount || b >= vertexCount || c >= vertexCount || a == b || b == c || a == c
            || badVertices.count(int(a)) || badVertices.count(int(b)) || badVertices.count(int(c));
    };
    size_t t = 0;
    while (t < triangles && !dropped(indices[3 * t], indices[3 * t + 1], indices[3 * t + 2]))
        ++t;
    if (t == triangles && indices.size() == triangles * 3)
        return indices.data();
    filteredIndices.assign(indices.begin(), indices.begin() + long(3 * t));
    for (; t < triangles; ++t) {
        const uint32_t a = indices[3 * t], b = indices[3 * t + 1], c = indices[3 * t + 2];
        if (dropped(a, b, c))
            continue;
        filteredIndices.push_back(a);
        filteredIndices.push_back(b);
        filteredIndices.push_back(c);
    }
    count = unsigned(filteredIndices.size() / 3);
    return filteredIndices.data();
}

bool _3mfParser::writeModel(Handle model, const QString& path)
{
    NMRAutoPtr writer;
    if (NMR::lib3mf_model_querywriter(handle(model), "3mf", writer.out()) != 0 || !writer)
        return false;
    // The library's own file writer throws from a destructor when a write
    // fails (a full disk), which ends the program: it encodes into memory
    // here, and the bytes go to a file written beside the target and renamed
    // over it only when complete, so a failed write never leaves a
    // truncated file in its place.
    ULONG64 size = 0;
    LIB3MFRESULT result = NMR::lib3mf_writer_getstreamsize(writer.get(), &size);
    if (result != 0 || size > ULONG64(std::numeric_limits<int>::max())) {
        std::printf("could not write file: %x\n", unsigned(result));
        return false;
    }
    QByteArray bytes(int(size), Qt::Uninitialized);
    result = NMR::lib3mf_writer_writetobuffer(writer.get(),
                                              reinterpret_cast<BYTE*>(bytes.data()), size);
    if (result != 0) {
        std::printf("could not write file: %x\n", unsigned(result));
        return false;
    }
    binio::FileCommit file(path.toUtf8().toStdString());
    if (!file.open() || !file.write(bytes.constData(), size_t(bytes.size())) || !file.commit()) {
        binio::noteWriteErrno(errno);
        std::printf("could not write file: %x\n", 0u);
        return false;
    }
    return true;
}

bool _3mfParser::withinCheckRange(const qvmesh::Mesh& mesh)
{
    for (const qvmesh::Vector3& v : mesh.vertices())
        if (badCoordinate(v.x) || badCoordinate(v.y) || badCoordinate(v.z))
            return false;
    return true;
}

int _3mfParser::isManifoldAndOriented(const std::shared_ptr<qvmesh::Mesh>& mesh, bool& ok)
{
    // What cannot be checked is not sound: the library refuses a mesh whose
    // faces have one corner twice or whose corners lie beyond its range.
    ok = false;
    if (!checkVersion())
        return 1;
    NMRAutoPtr model;
    if (NMR::lib3mf_createmodel(model.out()) != 0 || !model)
        return 2;
    if (!mesh)
        return 3;
    Handle object = nullptr;
    if (convertObject(model.get(), *mesh, &object, false) != 0)
        return 3;
    NMRAutoPtr owned(handle(object));
    BOOL answer = false;
    if (NMR::lib3mf_meshobject_ismanifoldandoriented(owned.get(), &answer) != 0)
        return 3;
    ok = answer == 1;
    return 0;
}

} // namespace graph
