#include "_3mfScanner.h"

#include "_3mfModelText.h"
#include "_3mfObjectNumber.h"
#include "_3mfPackageScan.h"
#include "_3mfPackageWriter.h"
#include "_3mfTriangleCount.h"
#include "_3mfZip.h"

#include <QDir>
#include <QUrl>

#include <algorithm>

namespace graph {
namespace scan3mf {

namespace {

using zip3mf::partKey;

const char kModelRelType[] = "http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel";
const char kCoreNs[] = "http://schemas.microsoft.com/3dmanufacturing/core/2015/02";
const char kProductionNs[] = "http://schemas.microsoft.com/3dmanufacturing/production/2015/06";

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
// objects are kept together, so no spelling of it names a second object.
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

// The entry names a part may be read from: as written, unescaped, and
// cleaned.
QStringList spellings(const QString& name)
{
    const QString decoded = QUrl::fromPercentEncoding(name.toUtf8());
    QStringList names{withoutSlash(name), withoutSlash(decoded), withoutSlash(QDir::cleanPath('/' + name)),
                      withoutSlash(QDir::cleanPath('/' + decoded))};
    names.removeDuplicates();
    return names;
}

// Small beside the token bound: the reader's buffer stays near it.
constexpr int kChunkBytes = 1 << 20;
// Mesh text goes to the package in pieces of about this size.
constexpr size_t kFlushBytes = size_t(1) << 20;

} // namespace

Scanner::Scanner(zip_t* zip, uint64_t maxObjects, uint64_t maxTriangles, package3mf::PackageWriter* package)
    : m_zip(zip), m_maxObjects(maxObjects), m_maxTriangles(maxTriangles), m_package(package)
{
}

Scanner::~Scanner() = default;

Stop Scanner::scan()
{
    std::vector<QString> roots;
    // A package without its model is refused, as the library refused it.
    if (!modelRelationships("/_rels/.rels", "/", roots) || roots.empty())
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

// The entries of a part name under any of its spellings (none when the
// archive lacks it), looked up by the archive's own index of names.
std::vector<zip_uint64_t> Scanner::entries(const QString& name) const
{
    std::vector<zip_uint64_t> found;
    for (const QString& spelt : spellings(name)) {
        const zip_int64_t at = zip_name_locate(m_zip, spelt.toUtf8().constData(), 0);
        if (at >= 0 && std::find(found.begin(), found.end(), zip_uint64_t(at)) == found.end())
            found.push_back(zip_uint64_t(at));
    }
    return found;
}

// Each spelling once.
void Scanner::queue(const QString& part, bool root)
{
    const QString key = withoutSlash(part);
    if (root ? m_roots.insert(key).second : !m_queued.count(key)) {
        m_queued.insert(key);
        m_queue.emplace_back(part, root);
    }
}

// Objects of one part, however it is spelt, share its index.
uint32_t Scanner::partIndex(const QString& part)
{
    return m_partIndex.emplace(canonicalKey(part), uint32_t(m_partIndex.size())).first->second;
}

// The targets of the model relationships in the relationship part rels;
// relative ones start from folder. A missing part holds none.
bool Scanner::modelRelationships(const QString& rels, const QString& folder, std::vector<QString>& targets)
{
    for (zip_uint64_t index : entries(rels)) {
        QByteArray bytes;
        if (!zip3mf::readEntry(m_zip, index, bytes))
            return false;
        // A part read under two spellings tells of its missing parts once.
        const bool firstRead = m_relsRead.insert(index).second;
        QXmlStreamReader xml(bytes);
        while (!xml.atEnd()) {
            if (xml.readNext() != QXmlStreamReader::StartElement || xml.name() != QLatin1String("Relationship"))
                continue;
            const QXmlStreamAttributes a = xml.attributes();
            if (a.value("TargetMode").compare(QLatin1String("External"), Qt::CaseInsensitive) == 0)
                continue;
            if (a.value("Type") == QLatin1String(kModelRelType))
                targets.push_back(absoluteName(a.value("Target").toString(), folder));
            else if (firstRead)
                noteMissing(a.value("Target").toString(), folder);
        }
        if (xml.hasError())
            return false;
    }
    return true;
}

// A part another relationship names (a thumbnail, a texture) that the archive
// lacks, under any spelling and in any case, named as written and unescaped.
void Scanner::noteMissing(const QString& target, const QString& folder)
{
    const QString name = QUrl::fromPercentEncoding(target.toUtf8());
    if (name.isEmpty())
        return;
    for (const QString& spelt : spellings(absoluteName(name, folder)))
        if (zip_name_locate(m_zip, spelt.toUtf8().constData(), ZIP_FL_NOCASE) >= 0)
            return;
    missing << (name.startsWith('/') ? name : QDir::cleanPath(withoutSlash(folder) + name));
}

// The object a build item or component names: in the part its production
// path names, or in part itself; a part named here is scanned too.
ObjectKey Scanner::reference(const QXmlStreamAttributes& a, const QString& part)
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
bool Scanner::counted(uint64_t& count, uint64_t bound, Stop stop)
{
    ++m_counted;
    if (++count <= bound)
        return true;
    m_stop = stop;
    return false;
}

void Scanner::scanPart(const QString& part, bool root)
{
    std::vector<QString> related;
    const QString rels = folderOf(part) + "_rels/" + part.mid(part.lastIndexOf('/') + 1) + ".rels";
    if (!modelRelationships(rels, folderOf(part), related))
        return broken();
    for (const QString& other : related)
        queue(other, false);
    const std::vector<zip_uint64_t> found = entries(part);
    if (root && found.empty())
        return broken();
    // An entry found under two spellings of one part is read once.
    for (zip_uint64_t index : found)
        if (m_stop == Stop::None && m_scanned.insert(canonicalKey(part) + '#' + QString::number(index)).second)
            scanEntry(index, part, root);
}

Placement Scanner::placement(const QXmlStreamAttributes& a, const QString& part, bool& ok)
{
    Placement p;
    p.object = reference(a, part);
    const QStringRef transform = a.value(QLatin1String("transform"));
    ok = p.object.part != kNoPart && (transform.isNull() || modeltext::appendTransform(transform, p.transform));
    return p;
}

bool Scanner::beginObject(const QXmlStreamAttributes& a, uint32_t partKey)
{
    ObjectKey key{partKey, 0};
    // An object the library could not number, or a number defined twice in
    // one part, is refused there too.
    if (!objectNumber(a.value(QLatin1String("id")), key.number))
        return false;
    const auto made = objects.emplace(key, ScannedObject{});
    if (!made.second)
        return false;
    m_current = &made.first->second;
    m_current->id = ++m_nextId;
    return true;
}

// A mesh object is written whole as it is read: its vertices, then its
// triangles.
bool Scanner::beginMesh()
{
    if (!m_current || m_current->kind != ScannedObject::Empty)
        return false;
    m_current->kind = ScannedObject::Mesh;
    m_meshTriangles = false;
    m_meshVertices = 0;
    ++m_partMeshes;
    meshes += "<object id=\"" + std::to_string(m_current->id) + "\"><mesh><vertices>";
    return true;
}

bool Scanner::vertex(const QXmlStreamAttributes& a)
{
    if (m_meshTriangles)
        return false; // the library reads no vertex after the triangles
    meshes += "<vertex x=\"";
    if (!modeltext::appendNumber(a.value(QLatin1String("x")), meshes))
        return false;
    meshes += "\" y=\"";
    if (!modeltext::appendNumber(a.value(QLatin1String("y")), meshes))
        return false;
    meshes += "\" z=\"";
    if (!modeltext::appendNumber(a.value(QLatin1String("z")), meshes))
        return false;
    meshes += "\"/>";
    return true;
}

bool Scanner::triangle(const QXmlStreamAttributes& a)
{
    if (!m_meshTriangles) {
        meshes += "</vertices><triangles>";
        m_meshTriangles = true;
    }
    meshes += "<triangle v1=\"";
    if (!modeltext::appendIndex(a.value(QLatin1String("v1")), meshes))
        return false;
    meshes += "\" v2=\"";
    if (!modeltext::appendIndex(a.value(QLatin1String("v2")), meshes))
        return false;
    meshes += "\" v3=\"";
    if (!modeltext::appendIndex(a.value(QLatin1String("v3")), meshes))
        return false;
    meshes += "\"/>";
    return true;
}

// One element of the core namespace (or of none) where the core places it is
// taken; any other is left behind with all it holds. False when the element is
// taken but cannot be written as it stands.
bool Scanner::start(QXmlStreamReader& xml, uint32_t partKey, const QString& part, bool root)
{
    Where next = Where::Leaf;
    // Compared as UTF-16 once made: it is asked of every element. A model
    // part of no namespace is read by the library as of the core.
    static const QString core = QString::fromLatin1(kCoreNs);
    const QStringRef ns = xml.namespaceUri();
    bool taken = ns.isEmpty() || ns == core;
    const QStringRef name = xml.name();
    const Where at = m_where.empty() ? Where::Outside : m_where.back();
    if (taken) {
        switch (at) {
        case Where::Outside:
            taken = name == QLatin1String("model");
            next = Where::Model;
            if (taken && root && !m_unitRead) {
                m_unitRead = true;
                // The library reads a unit it does not know as millimetres.
                const QStringRef u = xml.attributes().value(QLatin1String("unit"));
                if (modeltext::knownUnit(u))
                    unit = u.toString().toStdString();
            }
            break;
        case Where::Model:
            if (name == QLatin1String("resources"))
                next = Where::Resources;
            else if (name == QLatin1String("build") && root)
                next = Where::Build;
            else
                taken = false;
            break;
        case Where::Resources:
            taken = name == QLatin1String("object");
            next = Where::Object;
            if (taken) {
                if (!counted(m_definitions, m_maxObjects, Stop::Objects))
                    return true;
                if (!beginObject(xml.attributes(), partKey))
                    return false;
            }
            break;
        case Where::Object:
            if (name == QLatin1String("mesh")) {
                next = Where::Mesh;
                if (!beginMesh())
                    return false;
            } else if (name == QLatin1String("components")) {
                next = Where::Components;
                if (m_current->kind != ScannedObject::Empty)
                    return false;
                m_current->kind = ScannedObject::Components;
            } else {
                taken = false;
            }
            break;
        case Where::Mesh:
            if (name == QLatin1String("vertices"))
                next = Where::Vertices;
            else if (name == QLatin1String("triangles"))
                next = Where::Triangles;
            else
                taken = false;
            break;
        case Where::Vertices:
            taken = name == QLatin1String("vertex");
            if (taken) {
                ++m_counted;
                ++m_meshVertices;
                if (!vertex(xml.attributes()))
                    return false;
                if (!verticesReachable()) {
                    m_stop = Stop::Vertices;
                    return true;
                }
            }
            break;
        case Where::Triangles:
            taken = name == QLatin1String("triangle");
            if (taken) {
                if (!counted(m_triangles, m_maxTriangles, Stop::Triangles))
                    return true;
                ++m_current->triangles;
                if (!triangle(xml.attributes()))
                    return false;
            }
            break;
        case Where::Components:
            taken = name == QLatin1String("component");
            if (taken) {
                if (!counted(m_components, m_maxObjects, Stop::Objects))
                    return true;
                bool ok = false;
                m_current->children.push_back(placement(xml.attributes(), part, ok));
                if (!ok)
                    return false;
            }
            break;
        case Where::Build:
            taken = name == QLatin1String("item");
            if (taken) {
                if (!counted(m_items, m_maxObjects, Stop::Objects))
                    return true;
                bool ok = false;
                items.push_back(placement(xml.attributes(), part, ok));
                if (!ok)
                    return false;
            }
            break;
        case Where::Leaf:
            taken = false;
            break;
        }
    }
    if (taken)
        m_where.push_back(next);
    else
        m_skipped = 1;
    return true;
}

void Scanner::end()
{
    if (m_skipped) {
        --m_skipped;
        return;
    }
    if (m_where.empty())
        return;
    const Where closed = m_where.back();
    m_where.pop_back();
    if (closed == Where::Mesh)
        endMesh();
    else if (closed == Where::Object)
        m_current = nullptr;
}

// The vertices of the mesh read so far against what its triangles (as many
// as the part holds for it further on: all its vertices come before its
// triangles) and the spare vertices left can reach.
bool Scanner::verticesReachable()
{
    const uint64_t spare = kSpareVertices - std::min(kSpareVertices, m_unreachable);
    if (m_meshVertices <= 3 * m_current->triangles + spare)
        return true;
    if (!m_ahead)
        m_ahead = std::make_unique<TriangleCount>(m_zip, m_entry);
    const uint64_t needed = (m_meshVertices - spare + 2) / 3;
    if (m_ahead->atLeast(m_partMeshes, needed))
        return true;
    allowance = 3 * m_ahead->counted() + spare;
    vertices = m_meshVertices;
    return false;
}

// A model part is read in UTF-8 or UTF-16 alone, as its first bytes show
// and as it declares, if it does; false (the encoding noted) otherwise.
bool Scanner::encodingRead(const char* first, size_t bytes, const QStringRef& declared)
{
    const auto* b = reinterpret_cast<const unsigned char*>(first);
    if (bytes >= 4 && ((b[0] == 0 && b[1] == 0) || (b[2] == 0 && b[3] == 0))) {
        encoding = declared.isEmpty() ? QStringLiteral("UTF-32") : declared.toString();
        return false;
    }
    const bool wide = bytes >= 2 && ((b[0] == 0xFF && b[1] == 0xFE) || (b[0] == 0xFE && b[1] == 0xFF)
                                     || (b[0] == '<' && b[1] == 0) || (b[0] == 0 && b[1] == '<'));
    if (declared.isEmpty())
        return true;
    const bool utf16 = declared.compare(QLatin1String("UTF-16"), Qt::CaseInsensitive) == 0
        || declared.compare(QLatin1String("UTF-16LE"), Qt::CaseInsensitive) == 0
        || declared.compare(QLatin1String("UTF-16BE"), Qt::CaseInsensitive) == 0;
    const bool utf8 = declared.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0;
    if (wide ? utf16 : utf8)
        return true;
    encoding = declared.toString();
    if (utf8 || utf16)
        encoding = "declared " + encoding + ", its bytes " + (wide ? "UTF-16" : "UTF-8");
    return false;
}

void Scanner::endMesh()
{
    meshes += m_meshTriangles ? "</triangles></mesh></object>" : "</vertices></mesh></object>";
    const uint64_t reach = 3 * m_current->triangles;
    if (m_meshVertices <= reach)
        return;
    const uint64_t spare = kSpareVertices - std::min(kSpareVertices, m_unreachable);
    m_unreachable += m_meshVertices - reach;
    if (m_unreachable > kSpareVertices) {
        m_stop = Stop::Vertices;
        allowance = reach + spare;
        vertices = m_meshVertices;
    }
}

// The mesh text made so far goes into the package.
bool Scanner::flush()
{
    if (m_package && !m_package->appendMeshes(unit, meshes))
        return false;
    written += meshes.size();
    meshes.clear();
    return true;
}

// One model part, streamed in chunks; its unpacked size, each token and what
// it holds beyond what it contributes bounded by what the reader has taken
// in (whatever the archive declares).
void Scanner::scanEntry(zip_uint64_t index, const QString& part, bool root)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(m_zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_SIZE) && st.size > kMaxModelPartBytes) {
        m_stop = Stop::PartSize;
        stoppedIn = part;
        return;
    }
    zip_file_t* file = zip_fopen_index(m_zip, index, 0);
    if (!file)
        return broken();
    QXmlStreamReader xml;
    QByteArray chunk(kChunkBytes, Qt::Uninitialized);
    const uint32_t partKey = partIndex(part);
    m_current = nullptr;
    m_where.clear();
    m_skipped = 0;
    m_entry = index;
    m_ahead.reset();
    m_partMeshes = 0;
    uint64_t unpacked = 0;
    char first[4] = {};
    size_t firstBytes = 0; // of the part, which show its encoding
    qint64 tokenStart = 0; // the reader's offset after its last token
    // One allowance for all model parts: many parts hold no more than one.
    const auto beyondAllowance = [&] {
        const uint64_t allowed = kFixedAllowance + kAllowancePerCounted * m_counted;
        if (m_read + uint64_t(xml.characterOffset()) <= allowed)
            return false;
        allowance = allowed;
        return true;
    };
    while (m_stop == Stop::None) {
        while (m_stop == Stop::None && !xml.atEnd()) {
            const QXmlStreamReader::TokenType token = xml.readNext();
            if (token == QXmlStreamReader::Invalid)
                break;
            if (xml.characterOffset() - tokenStart > qint64(kMaxTokenChars))
                return finish(file, Stop::Token, part);
            tokenStart = xml.characterOffset();
            // A document type could define entities that spell markup:
            // no part may hold one.
            if (token == QXmlStreamReader::DTD)
                return finish(file, Stop::DocumentType, part);
            if (token == QXmlStreamReader::StartDocument
                && !encodingRead(first, firstBytes, xml.documentEncoding()))
                return finish(file, Stop::Encoding, part);
            if (token == QXmlStreamReader::StartElement) {
                if (m_skipped)
                    ++m_skipped;
                else if (!start(xml, partKey, part, root))
                    return finish(file, Stop::Unwritable, part);
            } else if (token == QXmlStreamReader::EndElement) {
                end();
            }
            // What is written goes into one model part of the part bound.
            if (written + meshes.size() > package3mf::kMaxWrittenModelBytes)
                return finish(file, Stop::TooLarge, part);
            if (meshes.size() >= kFlushBytes && !flush())
                return finish(file, Stop::Unsaved, part);
            if (beyondAllowance())
                return finish(file, Stop::Uncounted, part);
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
        if (beyondAllowance())
            return finish(file, Stop::Uncounted, part);
        const zip_int64_t got = zip_fread(file, chunk.data(), zip_uint64_t(chunk.size()));
        if (got <= 0) {
            m_stop = Stop::Broken; // cut short, or a read error
            break;
        }
        while (firstBytes < sizeof first && firstBytes < unpacked + uint64_t(got)) {
            first[firstBytes] = chunk[int(firstBytes - unpacked)];
            ++firstBytes;
        }
        unpacked += uint64_t(got);
        if (unpacked > kMaxModelPartBytes)
            return finish(file, Stop::PartSize, part);
        // addData copies; the chunk is reused for the next read.
        xml.addData(QByteArray::fromRawData(chunk.constData(), int(got)));
    }
    m_read += uint64_t(xml.characterOffset());
    zip_fclose(file);
    m_current = nullptr;
    m_ahead.reset();
}

void Scanner::finish(zip_file_t* file, Stop stop, const QString& part)
{
    m_ahead.reset();
    zip_fclose(file);
    m_current = nullptr;
    m_stop = stop;
    stoppedIn = part;
}

} // namespace scan3mf
} // namespace graph
