// Reading 3MF files and the library version check.
#include "graph/_3mfParser.h"

#include "NMRAutoPtr.h"
#include "_3mfPackageScan.h"
#include "_3mfPackageWriter.h"
#include "qvmesh/LoadProblem.h"
#include "qvmesh/MeshSurface.h"

#include <cstdio>

namespace graph {

namespace {

// Components nest; the package scan refuses a deeper tree than this.
constexpr int kMaxComponentDepth = kMaxNestingDepth;

// convertMesh casts the storage of the vertex vector to the library's type and lets the library
// fill it in place. With another element size each vertex after the first would land at the wrong
// offset.
static_assert(sizeof(NMR::MODELMESHVERTEX) == sizeof(qvmesh::Vector3),
              "lib3mf vertices are read straight into the mesh");
// The index list is flat: triangle t takes the places 3t to 3t + 2, so triangle 4 is read from 12,
// 13 and 14.
static_assert(sizeof(NMR::MODELMESHTRIANGLE) == 3 * sizeof(uint32_t),
              "lib3mf triangles are read straight into the mesh");

// Changes the type alone. Nothing is acquired or released here, so the caller's NMRAutoPtr must
// keep the object alive during the call.
NMR::PLib3MFBase* handle(void** h) { return static_cast<NMR::PLib3MFBase*>(h); }

// Millimetres per file unit; unknown units count as millimetres.
float unitFactor(unsigned unit)
{
    switch (unit) {
    case NMR::MODELUNIT_MICROMETER: return 0.001f;
    case NMR::MODELUNIT_CENTIMETER: return 10.0f;
    case NMR::MODELUNIT_INCH: return 25.4f;
    case NMR::MODELUNIT_FOOT: return 304.8f;
    case NMR::MODELUNIT_METER: return 1000.0f;
    // Millimetres come through here too. The exact 1 lets convertMatrix leave such a placement
    // untouched.
    default: return 1.0f;
    }
}

qvmesh::Matrix4 fromTransform(const float (&t)[3][4])
{
    // The first three rows are taken as they stand, with the translation in the fourth column. The
    // added row 0 0 0 1 makes the matrix square, so nested placements can be multiplied together.
    return qvmesh::Matrix4(t[0][0], t[0][1], t[0][2], t[0][3], t[1][0], t[1][1], t[1][2], t[1][3],
                           t[2][0], t[2][1], t[2][2], t[2][3], 0, 0, 0, 1);
}

// The line, problem and result of a package the scan refused.
int refused(PackageScan scan, const PackageSize& size, const QString& path)
{
    // Held in a variable because several of the messages take a pointer into it. The unnamed
    // conversions below last just until the end of their printf.
    const QByteArray file = path.toUtf8();
    // The results fall into two groups: 2 where the file, or the package made from it, could not
    // be read or written through, and 3 where the scan stopped at a bound or a rule of its own.
    // With no default label, a compiler that warns about unhandled enumerators can point at a scan
    // result added later.
    switch (scan) {
    case PackageScan::Measured:
        break;
    case PackageScan::TooManyEntries:
        std::printf("3MF file holds more than %llu entries; refused\n",
                    static_cast<unsigned long long>(kMaxPackageEntries));
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TooManyEntries, size.entries, kMaxPackageEntries);
        return 3;
    case PackageScan::Damaged:
        std::printf("could not parse file: a relationship or model part is broken\n");
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::Damaged);
        return 2;
    case PackageScan::NoArchive:
        std::printf("could not parse file: %s is no readable 3MF archive\n", file.constData());
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::Damaged);
        return 2;
    case PackageScan::Unwritable:
        // The last two placeholders go together: when the scan names no part, both are empty and
        // the sentence closes without a dangling "in".
        std::printf("could not parse file: 3MF file %s holds a model that cannot be read as it is written%s%s; "
                    "refused\n",
                    file.constData(), size.part.isEmpty() ? "" : " in ", size.part.toUtf8().constData());
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::Damaged);
        return 2;
    case PackageScan::PartTooLarge:
        std::printf("3MF part %s unpacks to more than %llu bytes; refused\n", size.part.toUtf8().constData(),
                    static_cast<unsigned long long>(kMaxModelPartBytes));
        // The scan gives no exact size for the part, so the smallest size past the bound stands
        // for it: 4294967297 bytes against 4294967296.
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::PartTooLarge, kMaxModelPartBytes + 1, kMaxModelPartBytes);
        return 3;
    case PackageScan::TokenTooLong:
        std::printf("3MF part %s holds a text or tag of more than %llu characters; refused\n",
                    size.part.toUtf8().constData(), static_cast<unsigned long long>(kMaxTokenChars));
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TokenTooLong, kMaxTokenChars + 1, kMaxTokenChars);
        return 3;
    case PackageScan::Uncounted:
        std::printf("3MF file %s: part %s holds more than %llu characters besides its models; refused\n",
                    file.constData(), size.part.toUtf8().constData(),
                    static_cast<unsigned long long>(size.allowance));
        // This bound is no constant: it goes with the package and comes back from the scan in
        // size.allowance.
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::UncountedContent, size.allowance + 1, size.allowance);
        return 3;
    case PackageScan::NestedTooDeep:
        std::printf("3MF file %s nests components more than %d levels deep; refused\n", file.constData(),
                    kMaxNestingDepth);
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::NestedTooDeep, uint64_t(kMaxNestingDepth) + 1,
                                uint64_t(kMaxNestingDepth));
        return 3;
    case PackageScan::TooManyVertices:
        std::printf("3MF file %s holds more than %llu vertices, more than its triangles can use; refused\n",
                    file.constData(), static_cast<unsigned long long>(size.allowance));
        // Unlike the neighbouring cases, both numbers come from the scan: the vertices it had read
        // and the allowance they passed.
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TooManyVertices, size.vertices, size.allowance);
        return 3;
    case PackageScan::Unsaved:
        std::printf("could not parse file: 3MF file %s could not be read through a temporary file in %s: %s\n",
                    file.constData(), size.folder.toUtf8().constData(), size.log.toUtf8().constData());
        // The problem gets the folder and the system's word apart from each other, while the
        // printed line above takes size.log, which also says what failed.
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TempUnusable, size.folder.toStdString(),
                                size.cause.toStdString());
        return 2;
    case PackageScan::TooLarge:
        std::printf("3MF file %s holds models of more than %llu bytes as the library reads them; refused\n",
                    file.constData(), static_cast<unsigned long long>(package3mf::kMaxWrittenModelBytes));
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::PackageTooLarge, package3mf::kMaxWrittenModelBytes + 1,
                                package3mf::kMaxWrittenModelBytes);
        return 3;
    case PackageScan::DocumentType:
        std::printf("3MF file %s: part %s declares a document type, which no part of a 3MF file may; refused\n",
                    file.constData(), size.part.toUtf8().constData());
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::DocumentType);
        return 3;
    case PackageScan::Encoding:
        std::printf("3MF file %s: part %s is not written in UTF-8 or UTF-16 (%s); refused\n", file.constData(),
                    size.part.toUtf8().constData(), size.encoding.toUtf8().constData());
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::UnknownEncoding);
        return 3;
    }
    // Reached by Measured, which is no refusal. loadModels does not call this function for it.
    return 2;
}

} // namespace

bool _3mfParser::checkVersion()
{
    DWORD major = 0, minor = 0, micro = 0;
    // A result other than 0 means the three numbers cannot be relied on, so they are not compared.
    const LIB3MFRESULT result = NMR::lib3mf_getinterfaceversion(&major, &minor, &micro);
    if (result != 0) {
        std::printf("could not get 3MF Library version: %x\n", unsigned(result));
        return false;
    }
    // The 1.x interface reports three parts; what is used here is there from 1.8 on.
    if (major != 1 || minor < 8) {
        std::printf("invalid 3MF Library version: %d.%d.%d\n", int(major), int(minor), int(micro));
        return false;
    }
    return true;
}

bool _3mfParser::checkInterface() { return checkVersion(); }

qvmesh::Matrix4 _3mfParser::convertMatrix(const float (&transform)[3][4], unsigned unit)
{
    const qvmesh::Matrix4 m = fromTransform(transform);
    const float f = unitFactor(unit);
    // Comparing floats exactly is sound here, since unitFactor returns literals and nothing is
    // computed from them before this test.
    if (f == 1.0f)
        return m;
    // The whole placement goes to millimetres, translation included, so the
    // parts of an inch file keep their distances as well as their sizes.
    const qvmesh::Matrix4 scale(f, 0, 0, 0, 0, f, 0, 0, 0, 0, f, 0, 0, 0, 0, 1);
    // The scale stands on the left so that it acts after the placement. In an inch file a vertex
    // at x = 1 in an item moved by 2 ends at (1 + 2) * 25.4 = 76.2 mm; the other order would give
    // 1 * 25.4 + 2 = 27.4.
    return scale * m;
}

// Returns 0 when models were added, 1 for an unusable library version, 2 for a file that could not
// be read and 3 for one refused or without a single converted model. The caller's list is appended
// to, and just on success.
int _3mfParser::loadModels(std::vector<std::shared_ptr<MeshModel>>& models, const QString& path)
{
    if (!checkVersion())
        return 1;
    // The library reads no byte of the file itself: the package scan reads
    // every model part, measures what its build resolves to and writes what
    // it read and counted as a new package, which is all the library sees.
    PackageSize size;
    // Must outlive readModel: the package's path opens the file while this writer holds it, and
    // its destructor closes the file and removes any name it kept.
    package3mf::PackageWriter package;
    const PackageScan scan = measurePackage(path, kMaxObjects, kMaxTriangles, size, &package);
    if (scan != PackageScan::Measured)
        return refused(scan, size, path);
    // Measured does not yet mean within bounds: a scan that stops at too many objects or triangles
    // also reports Measured, with the count one past the bound. This test has to come before
    // readModel, because the package is complete only for a build within the bounds.
    if (!withinBounds(size))
        return 3;
    // Parts another program listed but never wrote (a thumbnail) are not in
    // the package the library reads; the user is still told of them.
    for (const QString& part : size.missing)
        std::printf("warning: 3MF file %s names the missing part %s; read without it\n",
                    path.toUtf8().constData(), part.toUtf8().constData());
    NMRAutoPtr model;
    if (NMR::lib3mf_createmodel(model.out()) != 0 || !model)
        return 2;
    if (!readModel(model.get(), package))
        return 2;
    // Collected apart from the caller's list, so a failed conversion leaves that list as it was.
    std::vector<std::shared_ptr<MeshModel>> loaded;
    const bool converted = convertModel(model.get(), loaded);
    // Cleared whether or not the conversion succeeded. The cache is keyed by resource ids, which
    // mean something within one model only; an entry left here could be handed out for an object
    // of the next file that has the same id.
    meshCache.clear();
    if (!converted)
        return 3;
    models.insert(models.end(), loaded.begin(), loaded.end());
    return 0;
}

bool _3mfParser::readModel(Handle model, const package3mf::PackageWriter& package)
{
    NMRAutoPtr reader;
    if (NMR::lib3mf_model_queryreader(handle(model), "3mf", reader.out()) != 0 || !reader)
        return false;
    // The library opens the written package by a path of its open file (the
    // file has no name of its own), or by the name of ours it keeps where
    // such paths cannot be opened.
    const QByteArray file = package.path().toUtf8();
    const LIB3MFRESULT result = NMR::lib3mf_reader_readfromfileutf8(reader.get(), file.constData());
    if (result != 0) {
        std::printf("could not parse file: %x\n", unsigned(result));
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::Damaged);
        return false;
    }
    return true;
}

bool _3mfParser::convertModel(Handle model, std::vector<std::shared_ptr<MeshModel>>& models)
{
    DWORD unit = NMR::MODELUNIT_MILLIMETER;
    // Set again on failure, so that nothing the failed call may have left in unit is used.
    if (NMR::lib3mf_model_getunit(handle(model), &unit) != 0)
        unit = NMR::MODELUNIT_MILLIMETER;
    m_unit = unit;

    NMRAutoPtr items;
    if (NMR::lib3mf_model_getbuilditems(handle(model), items.out()) != 0 || !items)
        return false;
    BOOL hasNext = true;
    // A failing step ends the loop just as the last item does, and the items converted up to then
    // are kept.
    while (NMR::lib3mf_builditemiterator_movenext(items.get(), &hasNext) == 0 && hasNext) {
        NMRAutoPtr item;
        if (NMR::lib3mf_builditemiterator_getcurrent(items.get(), item.out()) != 0 || !item)
            return false;
        NMRAutoPtr object;
        if (NMR::lib3mf_builditem_getobjectresource(item.get(), object.out()) != 0 || !object)
            return false;
        NMR::MODELTRANSFORM transform{};
        // An item whose transform cannot be had is placed by the identity, whereas a component in
        // the same case ends its object in convertObject.
        if (NMR::lib3mf_builditem_getobjecttransform(item.get(), &transform) != 0)
            transform = NMR::MODELTRANSFORM{{{1, 0, 0, 0}, {0, 1, 0, 0}, {0, 0, 1, 0}}};
        // A broken item leaves out what it would have added; the rest loads.
        convertObject(object.get(), convertMatrix(transform.m_fFields, m_unit), models, 0);
    }
    // False for an empty build and also when no item yielded a mesh; loadModels then returns 3.
    return !models.empty();
}

// Walks the tree below one build item and adds a MeshModel for each mesh placement it reaches. A
// failure ends every enclosing components object, but what was added before stays: if the second
// of three children fails, the first remains in models and the third is not tried.
bool _3mfParser::convertObject(Handle object, const qvmesh::Matrix4& matrix,
                               std::vector<std::shared_ptr<MeshModel>>& models, int depth)
{
    // Build items start at depth 0, so an object 64 levels down is still converted and one at 65
    // is not.
    if (depth > kMaxComponentDepth)
        return false;
    // Both flags start false, so an object whose kind cannot be asked passes through both branches
    // and adds nothing.
    BOOL isComponents = false, isMesh = false;
    NMR::lib3mf_object_iscomponentsobject(handle(object), &isComponents);
    NMR::lib3mf_object_ismeshobject(handle(object), &isMesh);

    if (isComponents) {
        DWORD count = 0;
        if (NMR::lib3mf_componentsobject_getcomponentcount(handle(object), &count) != 0)
            return false;
        for (DWORD i = 0; i < count; ++i) {
            NMRAutoPtr component;
            if (NMR::lib3mf_componentsobject_getcomponent(handle(object), i, component.out()) != 0
                || !component)
                return false;
            // Component transforms stay in file units, because the matrix of the build item
            // already carries the unit factor. Using convertMatrix here as well would scale an
            // inch file twice, by 25.4 * 25.4 = 645.16.
            NMR::MODELTRANSFORM transform{};
            if (NMR::lib3mf_component_gettransform(component.get(), &transform) != 0)
                return false;
            NMRAutoPtr child;
            if (NMR::lib3mf_component_getobjectresource(component.get(), child.out()) != 0 || !child)
                return false;
            // Parent first: the outer placement applies to the inner one.
            if (!convertObject(child.get(), matrix * fromTransform(transform.m_fFields), models,
                               depth + 1))
                return false;
        }
        return true;
    }

    if (isMesh) {
        CachedMesh cached;
        if (!convertMesh(object, cached))
            return false;
        // Each placement gets a model of its own with its own matrix, while the mesh handed to it
        // is the cached one.
        auto model = std::make_shared<MeshModel>(cached.mesh);
        model->setMeshErrorState(cached.sound ? 2 : 1);
        model->setInitMatrix(matrix);
        models.push_back(model);
    }
    // An object of neither kind counts as converted, so it does not stop its siblings from
    // loading.
    return true;
}

bool _3mfParser::withinBounds(const PackageSize& total)
{
    // The totals count placements, not definitions: a mesh of 1000 triangles placed by three build
    // items makes 3 objects and 3000 triangles. A total equal to the bound passes.
    if (total.objects > kMaxObjects) {
        std::printf("3MF file holds more than %u objects; refused\n", kMaxObjects);
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TooManyObjects, total.objects, kMaxObjects);
        return false;
    }
    if (total.triangles > kMaxTriangles) {
        std::printf("3MF file holds more than %llu triangles; refused\n",
                    static_cast<unsigned long long>(kMaxTriangles));
        qvmesh::noteLoadProblem(qvmesh::LoadProblem::TooManyTriangles, total.triangles, kMaxTriangles);
        return false;
    }
    return true;
}

bool _3mfParser::convertMesh(Handle object, CachedMesh& out)
{
    DWORD id = 0;
    if (NMR::lib3mf_resource_getresourceid(handle(object), &id) != 0)
        return false;
    // An object placed many times is read from the library once. The copy below takes the shared
    // pointer and the flag, not the vertices.
    auto found = meshCache.find(id);
    if (found != meshCache.end()) {
        out = found->second;
        return true;
    }

    // Filled completely before it enters the cache, so a read that fails midway leaves no
    // half-made mesh for the next placement to find.
    CachedMesh entry;
    entry.mesh = std::make_shared<qvmesh::Mesh>();
    BOOL sound = false;
    // A check that cannot be made counts as not sound.
    entry.sound = NMR::lib3mf_meshobject_ismanifoldandoriented(handle(object), &sound) == 0 && sound != 0;

    DWORD vertexCount = 0, triangleCount = 0;
    if (NMR::lib3mf_meshobject_getvertexcount(handle(object), &vertexCount) != 0
        || NMR::lib3mf_meshobject_gettrianglecount(handle(object), &triangleCount) != 0)
        return false;
    std::vector<qvmesh::Vector3>& vertices = entry.mesh->vertices();
    std::vector<uint32_t>& indices = entry.mesh->indices();
    vertices.resize(vertexCount);
    // Widened before multiplying: in 32 bits, 1431655766 triangles times 3 would wrap to 2 and the
    // library would write far past the list.
    indices.resize(size_t(triangleCount) * 3);
    DWORD got = 0;
    // The call is skipped for a count of zero, where data() of the empty vector may be null. A
    // short count fails the mesh, as the places not filled would otherwise pass for vertices at
    // the origin.
    if (vertexCount > 0
        && (NMR::lib3mf_meshobject_getvertices(
                handle(object), reinterpret_cast<NMR::MODELMESHVERTEX*>(vertices.data()),
                vertexCount, &got) != 0
            || got != vertexCount))
        return false;
    if (triangleCount > 0
        && (NMR::lib3mf_meshobject_gettriangleindices(
                handle(object), reinterpret_cast<NMR::MODELMESHTRIANGLE*>(indices.data()),
                triangleCount, &got) != 0
            || got != triangleCount))
        return false;

    // The library checks indices when it reads; a triangle that still points
    // past the vertices is dropped rather than drawn from outside the list.
    size_t kept = 0;
    // Closes the gaps in place. kept never runs ahead of t, so no triangle is overwritten before
    // it is read: with the second of four dropped, the third moves from 6 to 3, the fourth from 9
    // to 6, and kept ends at 9.
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertexCount || indices[t + 1] >= vertexCount || indices[t + 2] >= vertexCount)
            continue;
        indices[kept] = indices[t];
        indices[kept + 1] = indices[t + 1];
        indices[kept + 2] = indices[t + 2];
        kept += 3;
    }
    indices.resize(kept);

    // An object of no surface is not sound: nothing of it can be printed.
    if (!qvmesh::holdsSurface(*entry.mesh))
        entry.sound = false;
    // Normals and bounding box come after the list is cut to size, so both work on the mesh as it
    // will be kept.
    entry.mesh->generateNormal();
    entry.mesh->updateBoundingBox();
    // The cache and the caller now share one mesh, so a later change through either would show in
    // every placement of the object.
    meshCache.emplace(id, entry);
    out = entry;
    return true;
}

} // namespace graph
