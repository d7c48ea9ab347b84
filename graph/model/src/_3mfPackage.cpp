#include "_3mfPackage.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSet>
#include <QUrl>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>
#include <unordered_map>

namespace graph {

namespace {

// Bounds on what is copied into memory; a package beyond them goes to the
// library unchanged.
constexpr qint64 kMaxPackageBytes = qint64(1) << 30;
constexpr zip_int64_t kMaxEntries = 100000;
constexpr zip_uint64_t kMaxRelsBytes = 4u << 20;

const char kModelRelType[] = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// Part names compare without case and without the leading slash.
QString partKey(const QString& name)
{
    QString key = name;
    while (key.startsWith('/'))
        key.remove(0, 1);
    return key.toLower();
}

bool readEntry(zip_t* zip, zip_uint64_t index, QByteArray& out)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, index, 0, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || st.size > kMaxRelsBytes)
        return false;
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return false;
    out.resize(int(st.size));
    const zip_int64_t got = st.size ? zip_fread(file, out.data(), st.size) : 0;
    zip_fclose(file);
    return got == zip_int64_t(st.size);
}

// The folder that relative targets of a relationship part start from:
// "3D/_rels/3dmodel.model.rels" describes "3D/3dmodel.model", so "3D/".
QString sourceFolder(const QString& relsName)
{
    const int at = relsName.lastIndexOf("_rels/");
    return at < 0 ? QString() : relsName.left(at);
}

// Drops the relationships of one .rels part whose targets are missing; true
// when any was dropped (xml then holds the new part).
bool cleanRels(const QString& relsName, QByteArray& xml, const QSet<QString>& parts, QStringList& dropped)
{
    QDomDocument doc;
    if (!doc.setContent(xml, true))
        return false;
    bool changed = false;
    QDomElement root = doc.documentElement();
    QDomElement rel = root.firstChildElement();
    while (!rel.isNull()) {
        const QDomElement next = rel.nextSiblingElement();
        const bool external = rel.attribute("TargetMode").compare("External", Qt::CaseInsensitive) == 0;
        const QString target = QUrl::fromPercentEncoding(rel.attribute("Target").toUtf8());
        if (rel.localName() == "Relationship" && !external && !target.isEmpty()
            && rel.attribute("Type") != kModelRelType) {
            const QString name = target.startsWith('/')
                ? target
                : QDir::cleanPath(sourceFolder(relsName) + target);
            if (!parts.contains(partKey(name))) {
                dropped << name;
                root.removeChild(rel);
                changed = true;
            }
        }
        rel = next;
    }
    if (changed)
        xml = doc.toByteArray(-1);
    return changed;
}

// The whole in-memory archive: every entry of in, the changed .rels parts
// replaced.
bool writeCopy(zip_t* in, zip_int64_t count, const std::map<zip_int64_t, QByteArray>& replaced,
               std::vector<unsigned char>& bytes)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* memory = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!memory)
        return false;
    zip_t* out = zip_open_from_source(memory, ZIP_TRUNCATE, &error);
    if (!out) {
        zip_source_free(memory);
        return false;
    }
    zip_source_keep(memory); // read back after the archive is closed
    bool ok = true;
    for (zip_int64_t i = 0; ok && i < count; ++i) {
        const char* name = zip_get_name(in, zip_uint64_t(i), ZIP_FL_ENC_RAW);
        if (!name)
            continue;
        zip_source_t* source = nullptr;
        const auto found = replaced.find(i);
        if (found != replaced.end()) {
            void* copy = std::malloc(size_t(found->second.size()) + 1);
            if (copy) {
                std::memcpy(copy, found->second.constData(), size_t(found->second.size()));
                source = zip_source_buffer(out, copy, zip_uint64_t(found->second.size()), 1);
                if (!source)
                    std::free(copy);
            }
        } else {
            source = zip_source_zip(out, in, zip_uint64_t(i), 0, 0, -1);
        }
        if (!source || zip_file_add(out, name, source, ZIP_FL_ENC_RAW) < 0) {
            if (source)
                zip_source_free(source);
            ok = false;
        }
    }
    // A failed close leaves the archive to be freed here.
    if (!ok || zip_close(out) != 0) {
        zip_discard(out);
        zip_source_free(memory);
        return false;
    }
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_source_stat(memory, &st) != 0 || !(st.valid & ZIP_STAT_SIZE) || zip_source_open(memory) != 0) {
        zip_source_free(memory);
        return false;
    }
    bytes.resize(size_t(st.size));
    const zip_int64_t got = st.size ? zip_source_read(memory, bytes.data(), st.size) : 0;
    zip_source_close(memory);
    zip_source_free(memory);
    return got == zip_int64_t(st.size);
}

constexpr int kMaxDepth = 64; // as the reader's own bound on nesting

struct ObjectParts {
    std::vector<QString> children; // object ids of its components
    uint64_t triangles = 0;
};

struct Measure {
    std::unordered_map<QString, ObjectParts> objects;
    std::vector<QString> items;
};

// One model part, streamed: objects, their components and triangles, and
// the build items.
bool scanModelPart(zip_t* zip, zip_uint64_t index, Measure& m)
{
    zip_file_t* file = zip_fopen_index(zip, index, 0);
    if (!file)
        return false;
    QXmlStreamReader xml;
    QByteArray chunk(1 << 20, Qt::Uninitialized);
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
                current = &m.objects[xml.attributes().value("id").toString()];
            } else if (name == QLatin1String("component")) {
                if (current)
                    current->children.push_back(xml.attributes().value("objectid").toString());
            } else if (name == QLatin1String("item")) {
                m.items.push_back(xml.attributes().value("objectid").toString());
            }
        }
        if (xml.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            break;
        const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
        if (got <= 0) {
            ok = got == 0;
            break;
        }
        xml.addData(QByteArray::fromRawData(chunk.constData(), int(got)));
        // addData copies; the chunk is reused for the next read.
    }
    zip_fclose(file);
    return ok;
}

struct Resolver {
    const Measure& m;
    uint64_t maxObjects, maxTriangles;
    std::unordered_map<QString, PackageSize> done;

    void add(PackageSize& to, const PackageSize& o) const
    {
        to.objects = std::min(to.objects + o.objects, maxObjects + 1);
        to.triangles = std::min(to.triangles + o.triangles, maxTriangles + 1);
    }
    bool beyond(const PackageSize& s) const { return s.objects > maxObjects || s.triangles > maxTriangles; }

    PackageSize resolve(const QString& id, int depth)
    {
        PackageSize size;
        const auto found = done.find(id);
        if (found != done.end())
            return found->second;
        const auto object = m.objects.find(id);
        if (object == m.objects.end() || depth > kMaxDepth)
            return size; // the reader refuses these on its own
        size.objects = 1;
        size.triangles = std::min(object->second.triangles, maxTriangles + 1);
        for (const QString& child : object->second.children) {
            if (beyond(size))
                break;
            add(size, resolve(child, depth + 1));
        }
        done.emplace(id, size);
        return size;
    }
};

} // namespace

bool measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles, PackageSize& size)
{
    size = PackageSize{};
    int code = 0;
    ZipPtr zip(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!zip)
        return false;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    if (count < 0 || count > kMaxEntries)
        return false;
    Measure m;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* name = zip_get_name(zip.get(), zip_uint64_t(i), 0);
        if (name && QString::fromUtf8(name).endsWith(".model", Qt::CaseInsensitive)
            && !scanModelPart(zip.get(), zip_uint64_t(i), m))
            return false;
    }
    Resolver resolver{m, maxObjects, maxTriangles, {}};
    for (const QString& item : m.items) {
        if (resolver.beyond(size))
            break;
        resolver.add(size, resolver.resolve(item, 0));
    }
    return true;
}

bool withoutDanglingRelationships(const QString& path, std::vector<unsigned char>& bytes,
                                  QStringList& dropped)
{
    bytes.clear();
    dropped.clear();
    if (QFileInfo(path).size() > kMaxPackageBytes)
        return false;
    int code = 0;
    ZipPtr in(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!in)
        return false;
    const zip_int64_t count = zip_get_num_entries(in.get(), 0);
    if (count <= 0 || count > kMaxEntries)
        return false;

    QSet<QString> parts;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(in.get(), zip_uint64_t(i), 0))
            parts.insert(partKey(QString::fromUtf8(name)));
    }
    std::map<zip_int64_t, QByteArray> replaced;
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(in.get(), zip_uint64_t(i), 0);
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!name.endsWith(".rels", Qt::CaseInsensitive))
            continue;
        QByteArray xml;
        if (readEntry(in.get(), zip_uint64_t(i), xml) && cleanRels(name, xml, parts, dropped))
            replaced.emplace(i, xml);
    }
    if (replaced.empty())
        return false;
    if (!writeCopy(in.get(), count, replaced, bytes)) {
        bytes.clear();
        dropped.clear();
        return false;
    }
    return true;
}

} // namespace graph
