// The size of a 3MF package's build, measured from the raw parts before the
// library reads them, and the package the library reads in their place.
#include "_3mfPackage.h"
#include "_3mfScanner.h"
#include "_3mfZip.h"

#include <QFile>

#include <algorithm>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace graph {

namespace {

using scan3mf::ObjectKey;
using scan3mf::ObjectKeyHash;
using scan3mf::Placement;
using scan3mf::ScannedObject;
using scan3mf::Stop;
using zip3mf::ZipPtr;

const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">)"
    R"(<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>)"
    R"(<Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/>)"
    R"(</Types>)";
const char kRootRels[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>)"
    R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
    R"(<Relationship Target="/3D/3dmodel.model" Id="rel0" )"
    R"(Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>)"
    R"(</Relationships>)";

// Why a resolution failed.
enum class Unresolved { None, Missing, TooDeep };

// What each build item places, once per object: objects (itself and all
// below it) and triangles, the sums stopping just past the bounds, and how
// deep its components nest. Components objects are listed after all they
// place, so the package written from them defines each object before it is
// placed.
struct Resolver {
    const std::unordered_map<ObjectKey, ScannedObject, ObjectKeyHash>& objects;
    uint64_t maxObjects, maxTriangles;
    struct Resolved {
        PackageSize size;
        int height = 0; // levels of components below
    };
    std::unordered_map<ObjectKey, Resolved, ObjectKeyHash> done;
    std::unordered_set<ObjectKey, ObjectKeyHash> open; // being resolved: a cycle nests without end
    std::vector<const ScannedObject*> order;             // components objects, inner ones first
    Unresolved failed = Unresolved::None;

    void add(PackageSize& to, const PackageSize& o) const
    {
        to.objects = std::min(to.objects + o.objects, maxObjects + 1);
        to.triangles = std::min(to.triangles + o.triangles, maxTriangles + 1);
    }
    bool beyond(const PackageSize& s) const { return s.objects > maxObjects || s.triangles > maxTriangles; }

    // The object at key, depth levels of components below a build item.
    Resolved resolve(const ObjectKey& key, int depth)
    {
        Resolved r;
        const auto found = done.find(key);
        if (found != done.end()) {
            if (depth + found->second.height > kMaxNestingDepth)
                failed = Unresolved::TooDeep;
            return found->second;
        }
        if (depth > kMaxNestingDepth || open.count(key)) {
            failed = Unresolved::TooDeep;
            return r;
        }
        const auto object = objects.find(key);
        if (object == objects.end() || object->second.kind == ScannedObject::Empty) {
            failed = Unresolved::Missing; // the library finds no object to place there either
            return r;
        }
        open.insert(key);
        r.size.objects = 1;
        r.size.triangles = std::min(object->second.triangles, maxTriangles + 1);
        for (const Placement& child : object->second.children) {
            if (beyond(r.size) || failed != Unresolved::None)
                break;
            const Resolved below = resolve(child.object, depth + 1);
            add(r.size, below.size);
            r.height = std::max(r.height, below.height + 1);
        }
        open.erase(key);
        done.emplace(key, r);
        if (object->second.kind == ScannedObject::Components)
            order.push_back(&object->second);
        return r;
    }
};

void appendPlacement(std::string& out, const char* element, uint32_t id, const std::string& transform)
{
    out += '<';
    out += element;
    out += " objectid=\"";
    out += std::to_string(id);
    if (!transform.empty()) {
        out += "\" transform=\"";
        out += transform;
    }
    out += "\"/>";
}

// The one model part of the package the library reads: the unit, the mesh
// objects as the scan wrote them (taken from it, not copied), the components
// objects in order, the build.
bool writePackage(scan3mf::Scanner& scanner, const Resolver& resolver, std::vector<unsigned char>& package)
{
    const auto idOf = [&](const ObjectKey& key) { return scanner.objects.at(key).id; };
    const std::string head =
        R"(<?xml version="1.0" encoding="UTF-8"?><model unit=")" + scanner.unit
        + R"(" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources>)";
    std::string tail;
    for (const ScannedObject* object : resolver.order) {
        tail += "<object id=\"" + std::to_string(object->id) + "\"><components>";
        for (const Placement& child : object->children)
            appendPlacement(tail, "component", idOf(child.object), child.transform);
        tail += "</components></object>";
    }
    tail += "</resources><build>";
    for (const Placement& item : scanner.items)
        appendPlacement(tail, "item", idOf(item.object), item.transform);
    tail += "</build></model>";
    if (head.size() + scanner.meshes.size() + tail.size() > kMaxModelPartBytes)
        return false;
    std::string model = std::move(scanner.meshes);
    model.reserve(head.size() + model.size() + tail.size());
    model.insert(0, head);
    model += tail;
    std::vector<zip3mf::NamedBytes> entries{
        {"3D/3dmodel.model", std::move(model)}, {"[Content_Types].xml", kContentTypes}, {"_rels/.rels", kRootRels}};
    return zip3mf::storedArchive(entries, package);
}

} // namespace

PackageScan measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles, PackageSize& size,
                           std::vector<unsigned char>* package)
{
    size = PackageSize{};
    if (package)
        package->clear();
    // Padding is refused before the archive's directory is read at all.
    const uint64_t declared = zip3mf::declaredEntries(path);
    if (declared > kMaxPackageEntries) {
        size.entries = kMaxPackageEntries + 1;
        return PackageScan::TooManyEntries;
    }
    int code = 0;
    ZipPtr zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!zip)
        return PackageScan::NoArchive;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0)
        return PackageScan::NoArchive;
    size.entries = std::min(uint64_t(count), kMaxPackageEntries + 1);
    if (uint64_t(count) > kMaxPackageEntries)
        return PackageScan::TooManyEntries;
    scan3mf::Scanner scanner(zip.get(), maxObjects, maxTriangles);
    const Stop stop = scanner.scan();
    size.part = scanner.stoppedIn;
    switch (stop) {
    case Stop::None:
        break;
    case Stop::Broken:
        return PackageScan::Damaged;
    case Stop::Unwritable:
        return PackageScan::Unwritable;
    case Stop::Objects:
        size.objects = maxObjects + 1;
        return PackageScan::Measured;
    case Stop::Triangles:
        size.triangles = maxTriangles + 1;
        return PackageScan::Measured;
    case Stop::PartSize:
        return PackageScan::PartTooLarge;
    case Stop::Token:
        return PackageScan::TokenTooLong;
    case Stop::Uncounted:
        size.allowance = scanner.allowance;
        return PackageScan::Uncounted;
    }
    Resolver resolver{scanner.objects, maxObjects, maxTriangles, {}, {}, {}, Unresolved::None};
    for (const Placement& item : scanner.items) {
        if (resolver.beyond(size))
            break;
        resolver.add(size, resolver.resolve(item.object, 0).size);
        if (resolver.failed == Unresolved::TooDeep)
            return PackageScan::NestedTooDeep;
        if (resolver.failed == Unresolved::Missing)
            return PackageScan::Unwritable;
    }
    if (package && !resolver.beyond(size) && !writePackage(scanner, resolver, *package)) {
        package->clear();
        return PackageScan::Unwritable;
    }
    return PackageScan::Measured;
}

} // namespace graph
