// The read-ahead triangle count of a 3MF model part against the XML reader
// the scan reads it with: for any text, each mesh the reader takes where the
// scan takes it holds no more triangles than the count allows for it, so the
// count never refuses vertices a sound part's triangles reach. The text is
// the one deflated entry of an archive in memory.
#include "_3mfTriangleCount.h"

#include <QByteArray>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstdint>
#include <cstdlib>
#include <vector>

namespace {

const char kCoreNs[] = "http://schemas.microsoft.com/3dmanufacturing/core/2015/02";

bool readable(const QStringRef& declared)
{
    return declared.isEmpty() || declared.compare(QLatin1String("UTF-8"), Qt::CaseInsensitive) == 0
        || declared.compare(QLatin1String("UTF-16"), Qt::CaseInsensitive) == 0
        || declared.compare(QLatin1String("UTF-16LE"), Qt::CaseInsensitive) == 0
        || declared.compare(QLatin1String("UTF-16BE"), Qt::CaseInsensitive) == 0;
}

// The triangles of each mesh as the scan takes them, up to the reader's
// first error; false for a part the scan refuses before any mesh (a
// document type, an encoding it does not read).
bool readByXml(const QByteArray& text, std::vector<uint64_t>& meshes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(text.constData());
    if (text.size() >= 4 && ((b[0] == 0 && b[1] == 0) || (b[2] == 0 && b[3] == 0)))
        return false;
    enum class Where { Outside, Model, Resources, Object, Mesh, Triangles };
    std::vector<Where> open;
    uint64_t skipped = 0;
    QXmlStreamReader xml(text);
    const QString core = QString::fromLatin1(kCoreNs);
    while (!xml.atEnd()) {
        const QXmlStreamReader::TokenType token = xml.readNext();
        if (token == QXmlStreamReader::DTD)
            return false;
        if (token == QXmlStreamReader::StartDocument && !readable(xml.documentEncoding()))
            return false;
        if (token == QXmlStreamReader::EndElement) {
            if (skipped)
                --skipped;
            else if (!open.empty())
                open.pop_back();
        }
        if (token != QXmlStreamReader::StartElement)
            continue;
        if (skipped) {
            ++skipped;
            continue;
        }
        const bool taken = xml.namespaceUri().isEmpty() || xml.namespaceUri() == core;
        const QStringRef name = xml.name();
        const Where at = open.empty() ? Where::Outside : open.back();
        bool next = false;
        Where where = Where::Outside;
        if (taken) {
            const auto step = [&](const char* wanted, Where to) {
                if (name == QLatin1String(wanted)) {
                    next = true;
                    where = to;
                }
            };
            switch (at) {
            case Where::Outside: step("model", Where::Model); break;
            case Where::Model: step("resources", Where::Resources); break;
            case Where::Resources: step("object", Where::Object); break;
            case Where::Object: step("mesh", Where::Mesh); break;
            case Where::Mesh: step("triangles", Where::Triangles); break;
            case Where::Triangles:
                if (name == QLatin1String("triangle"))
                    ++meshes.back();
                break;
            }
        }
        if (next && where == Where::Mesh)
            meshes.push_back(0);
        if (next)
            open.push_back(where);
        else
            skipped = 1;
    }
    return true;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray text(reinterpret_cast<const char*>(data), int(size));
    std::vector<uint64_t> meshes;
    if (!readByXml(text, meshes))
        return 0;

    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* archive = zip_source_buffer_create(nullptr, 0, 0, &error);
    zip_t* made = archive ? zip_open_from_source(archive, ZIP_TRUNCATE, &error) : nullptr;
    if (!made) {
        zip_source_free(archive);
        return 0;
    }
    zip_source_keep(archive);
    zip_source_t* entry = zip_source_buffer(made, data, size, 0);
    if (!entry || zip_file_add(made, "3D/3dmodel.model", entry, 0) < 0) {
        zip_source_free(entry);
        zip_discard(made);
        zip_source_free(archive);
        return 0;
    }
    if (zip_close(made) != 0) {
        zip_discard(made);
        zip_source_free(archive);
        return 0;
    }
    zip_t* zip = zip_open_from_source(archive, ZIP_RDONLY, &error);
    if (!zip) {
        zip_source_free(archive);
        return 0;
    }
    {
        graph::scan3mf::TriangleCount count(zip, 0);
        for (size_t k = 0; k < meshes.size(); ++k)
            if (meshes[k] > 0 && !count.atLeast(k + 1, meshes[k]))
                std::abort(); // a sound mesh's triangles undercounted
    }
    zip_discard(zip);
    return 0;
}
