// The size of a 3MF package's build, measured from the raw parts before the
// library reads them.
#include "_3mfObjectNumber.h"
#include "_3mfPackage.h"
#include "_3mfZip.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <QXmlStreamReader>

#include <algorithm>
#include <deque>
#include <functional>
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

// An object as the library finds it: the part it is defined in (by the
// index of the part's key) and its number. A reference the library cannot
// read names no part.
constexpr uint32_t kNoPart = UINT32_MAX;
struct ObjectKey {
    uint32_t part = kNoPart;
    uint32_t number = 0;
    bool operator==(const ObjectKey& o) const { return part == o.part && number == o.number; }
};
struct ObjectKeyHash {
    size_t operator()(const ObjectKey& k) const { return std::hash<uint64_t>()(uint64_t(k.part) << 32 | k.number); }
};

struct ObjectParts {
    std::vector<ObjectKey> children; // the objects its components place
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

// Why a scan stopped before the end.
enum class Stop { None, Broken, Objects, Triangles, PartSize, Token };

class Scanner {
public:
    Scanner(zip_t* zip, uint64_t maxObjects, uint64_t maxTriangles)
        : m_zip(zip), m_maxObjects(maxObjects), m_maxTriangles(maxTriangles)
    {
    }

    // Every model part the reader reads: the targets of the package's model
    // relationships (build items count there), then what those parts relate
    // to or name in production paths. Stops at the first part it could not
    // read through and at the first bound passed.
    Stop scan()
    {
        std::vector<QString> roots;
        if (!modelRelationships("/_rels/.rels", "/", roots))
            return Stop::Broken;
        for (const QString& root : roots)
            queue(root, true);
        while (!m_queue.empty() && m_stop == Stop::None) {
            const std::pair<QString, bool> next = m_queue.front();
            m_queue.pop_front();
            scanPart(next.first, next.second);
        }
        return m_stop;
    }

    std::unordered_map<ObjectKey, ObjectParts, ObjectKeyHash> objects;
    std::vector<ObjectKey> items; // of the build
    QString stoppedIn;            // the part of a PartSize or Token stop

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

    // The index of a part's key: objects of one part, however it is spelt,
    // share it.
    uint32_t partIndex(const QString& part)
    {
        return m_partIndex.emplace(canonicalKey(part), uint32_t(m_partIndex.size())).first->second;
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

    // The object a build item or component names: in the part its
    // production path names, or in part itself; a part named here is
    // scanned too.
    ObjectKey reference(const QXmlStreamAttributes& a, const QString& part)
    {
        const QStringRef path = a.value(QLatin1String(kProductionNs), QLatin1String("path"));
        const QString in = path.isEmpty() ? part : absoluteName(path.toString(), folderOf(part));
        // Components of one part mostly name the same path: its index is kept.
        if (in != m_lastName) {
            m_lastName = in;
            m_lastPart = partIndex(in);
            if (!path.isEmpty())
                queue(in, false);
        }
        ObjectKey key;
        if (objectNumber(a.value(QLatin1String("objectid")), key.number))
            key.part = m_lastPart;
        return key;
    }

    // Each count stops the scan at the first step past its bound.
    bool counted(uint64_t& count, uint64_t bound, Stop stop)
    {
        if (++count <= bound)
            return true;
        m_stop = stop;
        return false;
    }

    void scanPart(const QString& part, bool root)
    {
        std::vector<QString> related;
        const QString rels = folderOf(part) + "_rels/" + part.mid(part.lastIndexOf('/') + 1) + ".rels";
        if (!modelRelationships(rels, folderOf(part), related)) {
            m_stop = Stop::Broken;
            return;
        }
        for (const QString& other : related)
            queue(other, false);
        // An entry found under two spellings of one part is counted once.
        for (zip_uint64_t index : entries(part))
            if (m_stop == Stop::None && m_scanned.insert(canonicalKey(part) + '#' + QString::number(index)).second)
                scanEntry(index, part, root);
    }

    void stopIn(Stop stop, const QString& part)
    {
        m_stop = stop;
        stoppedIn = part;
    }

    // One element of a model part: objects, their components and triangles,
    // and (of a root part) the build items.
    void element(QXmlStreamReader& xml, uint32_t partKey, const QString& part, bool root)
    {
        const QStringRef name = xml.name();
        if (name == QLatin1String("triangle")) {
            if (counted(m_triangles, m_maxTriangles, Stop::Triangles) && m_current)
                ++m_current->triangles;
        } else if (name == QLatin1String("object")) {
            if (!counted(m_definitions, m_maxObjects, Stop::Objects))
                return;
            ObjectKey key{partKey, 0};
            // An object the library cannot number is placed by nothing; its
            // contents still count.
            m_current = objectNumber(xml.attributes().value(QLatin1String("id")), key.number) ? &objects[key]
                                                                                              : &m_unnumbered;
            m_unnumbered.children.clear();
        } else if (name == QLatin1String("component")) {
            if (counted(m_components, m_maxObjects, Stop::Objects) && m_current)
                m_current->children.push_back(reference(xml.attributes(), part));
        } else if (name == QLatin1String("item")) {
            const ObjectKey key = reference(xml.attributes(), part);
            if (root && counted(m_items, m_maxObjects, Stop::Objects))
                items.push_back(key);
        }
    }

    // One model part, streamed in chunks, its unpacked size and each token
    // bounded by what the reader has taken in (whatever the archive
    // declares).
    void scanEntry(zip_uint64_t index, const QString& part, bool root)
    {
        zip_stat_t st;
        zip_stat_init(&st);
        if (zip_stat_index(m_zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > kMaxModelPartBytes)
            return stopIn(Stop::PartSize, part);
        zip_file_t* file = zip_fopen_index(m_zip, index, 0);
        if (!file) {
            m_stop = Stop::Broken;
            return;
        }
        QXmlStreamReader xml;
        QByteArray chunk(kChunkBytes, Qt::Uninitialized);
        const uint32_t partKey = partIndex(part);
        m_current = nullptr;
        uint64_t unpacked = 0;
        qint64 tokenStart = 0; // the reader's offset after its last token
        while (m_stop == Stop::None) {
            while (m_stop == Stop::None && !xml.atEnd()) {
                const QXmlStreamReader::TokenType token = xml.readNext();
                if (token == QXmlStreamReader::Invalid)
                    break;
                if (xml.characterOffset() - tokenStart > qint64(kMaxTokenChars))
                    return finish(file, Stop::Token, part);
                tokenStart = xml.characterOffset();
                if (token == QXmlStreamReader::StartElement)
                    element(xml, partKey, part, root);
                else if (token == QXmlStreamReader::EndElement && xml.name() == QLatin1String("object"))
                    m_current = nullptr;
            }
            if (m_stop != Stop::None)
                break;
            if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError) {
                // What the scan cannot read through it cannot measure.
                if (xml.error() != QXmlStreamReader::NoError)
                    m_stop = Stop::Broken;
                break;
            }
            // The token under way is held whole until it ends.
            if (xml.characterOffset() - tokenStart > qint64(kMaxTokenChars))
                return finish(file, Stop::Token, part);
            const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
            if (got <= 0) {
                m_stop = Stop::Broken; // cut short, or a read error
                break;
            }
            unpacked += uint64_t(got);
            if (unpacked > kMaxModelPartBytes)
                return finish(file, Stop::PartSize, part);
            // addData copies; the chunk is reused for the next read.
            xml.addData(QByteArray::fromRawData(chunk.constData(), int(got)));
        }
        zip_fclose(file);
        m_current = nullptr;
    }

    void finish(zip_file_t* file, Stop stop, const QString& part)
    {
        zip_fclose(file);
        m_current = nullptr;
        stopIn(stop, part);
    }

    // Small beside the token bound: the reader's buffer stays near it.
    static constexpr int kChunkBytes = 1 << 20;

    zip_t* m_zip;
    const uint64_t m_maxObjects, m_maxTriangles;
    Stop m_stop = Stop::None;
    uint64_t m_items = 0, m_components = 0, m_definitions = 0, m_triangles = 0;
    ObjectParts* m_current = nullptr; // the object being read
    ObjectParts m_unnumbered;         // an object no reference can reach
    std::deque<std::pair<QString, bool>> m_queue;                      // part, root
    std::unordered_set<QString> m_queued, m_roots;                     // part names as spelt
    std::unordered_set<QString> m_scanned;                             // part key and entry
    std::unordered_map<QString, uint32_t> m_partIndex;                 // by part key
    QString m_lastName;                                                // of reference
    uint32_t m_lastPart = kNoPart;
};

struct Resolver {
    const std::unordered_map<ObjectKey, ObjectParts, ObjectKeyHash>& objects;
    uint64_t maxObjects, maxTriangles;
    std::unordered_map<ObjectKey, PackageSize, ObjectKeyHash> done;

    void add(PackageSize& to, const PackageSize& o) const
    {
        to.objects = std::min(to.objects + o.objects, maxObjects + 1);
        to.triangles = std::min(to.triangles + o.triangles, maxTriangles + 1);
    }
    bool beyond(const PackageSize& s) const { return s.objects > maxObjects || s.triangles > maxTriangles; }

    // cut is set when the nesting bound stopped the count below key: such a
    // size is kept for no other place, where the same object may sit higher
    // and count in full.
    PackageSize resolve(const ObjectKey& key, int depth, bool& cut)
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
        for (const ObjectKey& child : object->second.children) {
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
    Scanner scanner(zip.get(), maxObjects, maxTriangles);
    switch (scanner.scan()) {
    case Stop::None:
        break;
    case Stop::Broken:
        return PackageScan::Damaged;
    case Stop::Objects:
        size.objects = maxObjects + 1;
        return PackageScan::Measured;
    case Stop::Triangles:
        size.triangles = maxTriangles + 1;
        return PackageScan::Measured;
    case Stop::PartSize:
        size.part = scanner.stoppedIn;
        return PackageScan::PartTooLarge;
    case Stop::Token:
        size.part = scanner.stoppedIn;
        return PackageScan::TokenTooLong;
    }
    Resolver resolver{scanner.objects, maxObjects, maxTriangles, {}};
    for (const ObjectKey& item : scanner.items) {
        if (resolver.beyond(size))
            break;
        bool cut = false;
        resolver.add(size, resolver.resolve(item, 0, cut));
    }
    return PackageScan::Measured;
}

} // namespace graph
