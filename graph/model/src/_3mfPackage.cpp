#include "_3mfPackage.h"
#include "_3mfZip.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <zip.h>

#include <cstdlib>
#include <cstring>
#include <map>
#include <memory>

namespace graph {

namespace {

// A package beyond this goes to the library unchanged.
constexpr qint64 kMaxPackageBytes = qint64(1) << 30;

const char kModelRelType[] = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";

using zip3mf::partKey;
using zip3mf::readEntry;
using zip3mf::sourceFolder;
using zip3mf::ZipPtr;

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

} // namespace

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
    if (count <= 0 || count > zip_int64_t(kMaxPackageEntries))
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
