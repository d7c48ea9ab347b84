/*
 * Lists the parts that a package's relationships name but its archive lacks. missingRelatedParts
 * gathers the key of every entry name, then reads each .rels entry and has missingTargets check
 * its targets against that set. An archive that is too large, can't be opened or has too many
 * entries gives an empty list, just as a complete one does.
 */
#include "_3mfPackage.h"
#include "_3mfZip.h"

#include <QDir>
#include <QDomDocument>
#include <QFileInfo>
#include <QSet>
#include <QUrl>

#include <zip.h>


namespace graph {

namespace {

// A package beyond this is not looked through for missing parts.
constexpr qint64 kMaxPackageBytes = qint64(1) << 30;

const char kModelRelType[] = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";

using zip3mf::partKey;
using zip3mf::readEntry;
using zip3mf::sourceFolder;
using zip3mf::ZipPtr;

// Adds the targets of one .rels part that the archive lacks, model parts
// left out (a package without its model is refused as such).
void missingTargets(const QString& relsName, const QByteArray& xml, const QSet<QString>& parts,
                    QStringList& dropped)
{
    // Namespace processing must be on, as localName() is empty without it and every relationship
    // would be passed over.
    QDomDocument doc;
    if (!doc.setContent(xml, true))
        return;
    for (QDomElement rel = doc.documentElement().firstChildElement(); !rel.isNull();
         rel = rel.nextSiblingElement()) {
        const bool external = rel.attribute("TargetMode").compare("External", Qt::CaseInsensitive) == 0;
        // Targets are URIs, so "my%20pic.png" has to be decoded to match an entry named "my
        // pic.png".
        const QString target = QUrl::fromPercentEncoding(rel.attribute("Target").toUtf8());
        if (rel.localName() != "Relationship" || external || target.isEmpty()
            || rel.attribute("Type") == kModelRelType)
            continue;
        // A relative target is joined to its source's folder and cleaned: "/3D/" with
        // "../Metadata/a.png" gives "/Metadata/a.png".
        const QString name = target.startsWith('/') ? target : QDir::cleanPath(sourceFolder(relsName) + target);
        // Both sides go through partKey, so they must keep using the same key. A part named by two
        // relationships is listed twice.
        if (!parts.contains(partKey(name)))
            dropped << name;
    }
}

} // namespace

QStringList missingRelatedParts(const QString& path)
{
    QStringList dropped;
    if (QFileInfo(path).size() > kMaxPackageBytes)
        return dropped;
    int code = 0;
    ZipPtr in(zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &code));
    if (!in)
        return dropped;
    const zip_int64_t count = zip_get_num_entries(in.get(), 0);
    if (count <= 0 || count > zip_int64_t(kMaxPackageEntries))
        return dropped;

    // Filled completely before any .rels is read, since a .rels entry may come ahead of its
    // targets in the archive.
    QSet<QString> parts;
    for (zip_int64_t i = 0; i < count; ++i) {
        if (const char* name = zip_get_name(in.get(), zip_uint64_t(i), 0))
            parts.insert(partKey(QString::fromUtf8(name)));
    }
    for (zip_int64_t i = 0; i < count; ++i) {
        const char* raw = zip_get_name(in.get(), zip_uint64_t(i), 0);
        // An entry without a name becomes an empty string, which fails the suffix test and is
        // skipped.
        const QString name = raw ? QString::fromUtf8(raw) : QString();
        if (!name.endsWith(".rels", Qt::CaseInsensitive))
            continue;
        QByteArray xml;
        // A .rels entry that can't be read adds nothing, and the others are still checked.
        if (readEntry(in.get(), zip_uint64_t(i), xml))
            missingTargets(name, xml, parts, dropped);
    }
    return dropped;
}

} // namespace graph
