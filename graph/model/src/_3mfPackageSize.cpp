// The size of a 3MF package's build, measured from the raw parts before the
// library reads them.
#include "_3mfPackage.h"
#include "_3mfZip.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace graph {

namespace {

using zip3mf::partKey;
using zip3mf::ZipPtr;

constexpr int kMaxDepth = 64; // as the reader's own bound on nesting

const char kModelRelType[] = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";
const char kProductionNs[] = "http://schemas.microsoft.com/3dmanufacturing/production/2015/06";

struct ObjectParts {
    std::vector<QString> children; // keys of the objects its components place
    uint64_t triangles = 0;
};

// The folder of a part name, with its slash: "3D/" of "/3D/3dmodel.model".
QString folderOf(const QString& part)
{
    const int at = part.lastIndexOf('/');
    return at < 0 ? QString() : part.left(at + 1);
}

// A target or production path as an absolute part name, from the folder of
// the part that names it; spelt as written otherwise.
QString absoluteName(const QString& target, const QString& folder)
{
    return target.startsWith('/') ? target : folder + target;
}

// The one key of a part however its name is spelt (escapes, "..", case): its
// objects are counted together, so no spelling the library may read escapes.
QString canonicalKey(const QString& name)
{
    return partKey(QDir::cleanPath('/' + QUrl::fromPercentEncoding(name.toUtf8())));
}

QString withoutSlash(QString name)
{
    while (name.startsWith('/'))
        name.remove(0, 1);
    return name;
}

// The entry names a part may be read from: as written (the library takes it
// so), unescaped, and cleaned.
QStringList spellings(const QString& name)
{
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    QStringList names{withoutSlash(name), withoutSlash(decoded), withoutSlash(QDir::cleanPath('/' + name)),
                      withoutSlash(QDir::cleanPath('/' + decoded))};
    names.removeDuplicates();
    return names;
}

class Scanner {
public:
    explicit Scanner(zip_t* zip) : m_zip(zip) {}

    // Every model part the reader reads: the targets of the package's model
    // relationships (build items count there), then what those parts relate
    // to or name in production paths. False when a part could not be read
    // through.
    bool scan()
    {
        std::vector<QString> roots;
        if (!modelRelationships("/_rels/.rels", "/", roots))
            return false;
        for (const QString& root : roots)
            queue(root, true);
        while (!m_queue.empty()) {
            const std::pair<QString, bool> next = m_queue.front();
            m_queue.pop_front();
            if (!scanPart(next.first, next.second))
                return false;
        }
        return true;
    }

    std::unordered_map<QString, ObjectParts> objects; // by object key
    std::vector<QString> items;                       // object keys of the build

private:
    // The entries of a part name under any of its spellings (none when the
    // archive lacks it).
    std::vector<zip_uint64_t> entries(const QString& name) const
    {
        // Looked up as spelt, as the library does (by the archive's own index
        // of names: no copy of 100,000 names is made here).
        std::vector<zip_uint64_t> found;
        for (const QString& spelt : spellings(name)) {
            const zip_int64_t at = zip_name_locate(m_zip, spelt.toUtf8().constData(), 0);
            if (at >= 0 && std::find(found.begin(), found.end(), zip_uint64_t(at)) == found.end())
                found.push_back(zip_uint64_t(at));
        }
        return found;
    }

    // Each spelling once: the library reads the entry of the name as written.
    void queue(const QString& part, bool root)
    {
        const QString key = withoutSlash(part);
        if (root ? m_roots.insert(key).second : !m_queued.count(key)) {
            m_queued.insert(key);
            m_queue.emplace_back(part, root);
        }
    }

    // The targets of the model relationships in the relationship part rels;
    // relative ones start from folder. A missing part holds none.
    bool modelRelationships(const QString& rels, const QString& folder, std::vector<QString>& targets)
    {
        for (zip_uint64_t index : entries(rels)) {
            QByteArray bytes;
            if (!zip3mf::readEntry(m_zip, index, bytes))
                return false;
            QXmlStreamReader xml(bytes);
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement
                    || xml.name() != QLatin1String("Relationship"))
                    continue;
                const QXmlStreamAttributes a = xml.attributes();
                if (a.value("Type") == QLatin1String(kModelRelType)
                    && a.value("TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) != 0)
                    targets.push_back(absoluteName(a.value("Target").toString(), folder));
            }
            if (xml.hasError())
                return false;
        }
        return true;
    }

    // The key of object id in the part a production path names, or in part
    // itself; a part named here is scanned too.
    QString objectKey(const QXmlStreamAttributes& a, const QString& attribute, const QString& part)
    {
        const QStringRef path = a.value(QLatin1String(kProductionNs), QLatin1String("path"));
        const QString in = path.isEmpty() ? part : absoluteName(path.toString(), folderOf(part));
        // Components of one part mostly name the same path: its key is kept.
        if (in != m_lastName) {
            m_lastName = in;
            m_lastKey = canonicalKey(in) + '#';
            if (!path.isEmpty())
                queue(in, false);
        }
        return m_lastKey + a.value(attribute);
    }

    bool scanPart(const QString& part, bool root)
    {
        std::vector<QString> related;
        const QString rels = folderOf(part) + "_rels/" + part.mid(part.lastIndexOf('/') + 1) + ".rels";
        if (!modelRelationships(rels, folderOf(part), related))
            return false;
        for (const QString& other : related)
            queue(other, false);
        // An entry found under two spellings of one part is counted once.
        for (zip_uint64_t index : entries(part))
            if (m_scanned.insert(canonicalKey(part) + '#' + QString::number(index)).second
                && !scanEntry(index, part, root))
                return false;
        return true;
    }

    // One model part, streamed: objects, their components and triangles, and
    // (of a root part) the build items.
    bool scanEntry(zip_uint64_t index, const QString& part, bool root)
    {
        zip_file_t* file = zip_fopen_index(m_zip, index, 0);
        if (!file)
            return false;
        QXmlStreamReader xml;
        QByteArray chunk(1 << 20, Qt::Uninitialized);
        const QString prefix = canonicalKey(part) + '#';
        ObjectParts* current = nullptr;
        bool ok = true;
        for (;;) {
            while (!xml.atEnd()) {
                if (xml.readNext() != QXmlStreamReader::StartElement)
                    continue;
                const QStringRef name = xml.name();
                if (name == QLatin1String("triangle")) {
                    if (current)
                        ++current->triangles;
                } else if (name == QLatin1String("object")) {
                    current = &objects[prefix + xml.attributes().value("id")];
                } else if (name == QLatin1String("component")) {
                    if (current)
                        current->children.push_back(objectKey(xml.attributes(), "objectid", part));
                } else if (name == QLatin1String("item")) {
                    const QString key = objectKey(xml.attributes(), "objectid", part);
                    if (root)
                        items.push_back(key);
                }
            }
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
                // What the scan cannot read through it cannot measure.
                ok = xml.error() == QXmlStreamReader::NoError;
                break;
            }
            const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
            if (got <= 0) {
                ok = false; // cut short, or a read error
                break;
            }
            xml.addData(QByteArray::fromRawData(chunk.constData(), int(got)));
            // addData copies; the chunk is reused for the next read.
        }
        zip_fclose(file);
        return ok;
    }

    zip_t* m_zip;
    std::deque<std::pair<QString, bool>> m_queue;                      // part, root
    std::unordered_set<QString> m_queued, m_roots;                     // part names as spelt
    std::unordered_set<QString> m_scanned;                             // part key and entry
    QString m_lastName, m_lastKey;                                     // of objectKey
};

struct Resolver {
    const std::unordered_map<QString, ObjectParts>& objects;
    uint64_t maxObjects, maxTriangles;
    std::unordered_map<QString, PackageSize> done;

    void add(PackageSize& to, const PackageSize& o) const
    {
        to.objects = std::min(to.objects + o.objects, maxObjects + 1);
        to.triangles = std::min(to.triangles + o.triangles, maxTriangles + 1);
    }
    bool beyond(const PackageSize& s) const { return s.objects > maxObjects || s.triangles > maxTriangles; }

    // cut is set when the nesting bound stopped the count below key: such a
    // size is kept for no other place, where the same object may sit higher
    // and count in full.
    PackageSize resolve(const QString& key, int depth, bool& cut)
    {
        const auto found = done.find(key);
        if (found != done.end())
            return found->second;
        PackageSize size;
        size.objects = 1; // an unknown object counts too: it is no cheaper to refuse
        const auto object = objects.find(key);
        if (object == objects.end())
            return size;
        if (depth > kMaxDepth) {
            cut = true;
            return size;
        }
        size.triangles = std::min(object->second.triangles, maxTriangles + 1);
        bool below = false;
        for (const QString& child : object->second.children) {
            if (beyond(size))
                break;
            add(size, resolve(child, depth + 1, below));
        }
        if (below)
            cut = true;
        else
            done.emplace(key, size);
        return size;
    }
};

} // namespace

PackageScan measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles,
                           PackageSize& size)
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
    Scanner scanner(zip.get());
    if (!scanner.scan())
        return PackageScan::Damaged;
    Resolver resolver{scanner.objects, maxObjects, maxTriangles, {}};
    for (const QString& item : scanner.items) {
        if (resolver.beyond(size))
            break;
        bool cut = false;
        resolver.add(size, resolver.resolve(item, 0, cut));
    }
    return PackageScan::Measured;
}

} // namespace graph
