// The package scan, step by step: the archive's entries counted, its parts
// scanned, the build resolved, the package the library reads written.
#include "_3mfPackageScan.h"
#include "_3mfPackageWriter.h"
#include "_3mfResolver.h"
#include "_3mfScanner.h"
#include "_3mfZip.h"

#include "binio/LargeTempFolder.h"

#include <QFile>

#include <algorithm>
#include <string>

namespace graph {

namespace {

using scan3mf::ObjectKey;
using scan3mf::Placement;
using scan3mf::Resolver;
using scan3mf::ScannedObject;
using scan3mf::Stop;
using scan3mf::Unresolved;
using zip3mf::ZipPtr;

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

// Why the package could not be written, for the message and the log.
PackageScan unsaved(const package3mf::PackageWriter& package, PackageSize& size)
{
    if (package.tooLarge())
        return PackageScan::TooLarge;
    size.folder = package.folder();
    size.cause = package.cause();
    size.log = package.error();
    return PackageScan::Unsaved;
}

// The rest of the one model part of the package the library reads, after
// the mesh objects the scan wrote as it read: the components objects in
// order, the build.
PackageScan writePackage(scan3mf::Scanner& scanner, const Resolver& resolver, package3mf::PackageWriter& package,
                         PackageSize& size)
{
    const auto idOf = [&](const ObjectKey& key) { return scanner.objects.at(key).id; };
    std::string rest = std::move(scanner.meshes);
    for (const ScannedObject* object : resolver.order()) {
        rest += "<object id=\"" + std::to_string(object->id) + "\"><components>";
        for (const Placement& child : object->children)
            appendPlacement(rest, "component", idOf(child.object), child.transform);
        rest += "</components></object>";
    }
    rest += "</resources><build>";
    for (const Placement& item : scanner.items)
        appendPlacement(rest, "item", idOf(item.object), item.transform);
    rest += "</build></model>";
    if (scanner.written + rest.size() > package3mf::kMaxWrittenModelBytes)
        return PackageScan::TooLarge;
    if (!package.finish(scanner.unit, rest))
        return unsaved(package, size);
    return PackageScan::Measured;
}

PackageScan scanned(Stop stop, const scan3mf::Scanner& scanner, uint64_t maxObjects, uint64_t maxTriangles,
                    PackageSize& size)
{
    switch (stop) {
    case Stop::None:
        break;
    case Stop::Broken:
        return PackageScan::Damaged;
    case Stop::Unwritable:
        return PackageScan::Unwritable;
    case Stop::TooLarge:
        return PackageScan::TooLarge;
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
    case Stop::Vertices:
        size.allowance = scanner.allowance;
        size.vertices = scanner.vertices;
        return PackageScan::TooManyVertices;
    case Stop::Unsaved:
        return PackageScan::Unsaved;
    case Stop::DocumentType:
        return PackageScan::DocumentType;
    case Stop::Encoding:
        size.encoding = scanner.encoding;
        return PackageScan::Encoding;
    }
    return PackageScan::Measured;
}

} // namespace

PackageScan measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles, PackageSize& size,
                           package3mf::PackageWriter* package)
{
    size = PackageSize{};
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
    if (package && !package->open(QFile::decodeName(QByteArray::fromStdString(binio::largeTempFolder()))))
        return unsaved(*package, size);

    // 1. Scan: every model part read and counted, its meshes written.
    scan3mf::Scanner scanner(zip.get(), maxObjects, maxTriangles, package);
    const Stop stop = scanner.scan();
    size.part = scanner.stoppedIn;
    size.missing = scanner.missing;
    if (stop == Stop::Unsaved && package)
        return unsaved(*package, size);
    const PackageScan scan = scanned(stop, scanner, maxObjects, maxTriangles, size);
    if (scan != PackageScan::Measured || stop != Stop::None)
        return scan;

    // 2. Resolve: what the build places, through its components.
    Resolver resolver(scanner.objects, maxObjects, maxTriangles);
    resolver.resolveBuild(scanner.items, size);
    if (resolver.failed() == Unresolved::TooDeep)
        return PackageScan::NestedTooDeep;
    if (resolver.failed() == Unresolved::Missing)
        return PackageScan::Unwritable;

    // 3. Write: the rest of the package the library reads.
    if (package && !resolver.beyond(size))
        return writePackage(scanner, resolver, *package, size);
    return PackageScan::Measured;
}

} // namespace graph
