/*
 * Loads STL files, ASCII or binary, into an indexed mesh and saves placed meshes in either form.
 * loadMesh first opens the file to tell the two forms apart, closes it, opens it again in the
 * right mode and hands over to one of the two loaders; these weld equal corners into shared
 * vertices and end in finishLoad, which computes the normals. saveMesh picks a writer, and both
 * writers get their triangles from forEachPlacedFacet. All of them share m_stream, so the loaders
 * and writers work only after openStream has succeeded.
 */
#include "qvmesh/STLParser.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>

#include "binio/LineReader.h"
#include "binio/TextNumber.h"
#include "STLAscii.h"
#include "qvmesh/LoadProblem.h"
#include "qvmesh/MeshUtils.h"
#include "qvmesh/base/QVAssert.h"
#include "qvmesh/VertexWelder.h"

namespace qvmesh {

using binio::LineReader;

namespace {
const char* const kSolidLine = "solid Korvanetic_EXPORT_STL";      // exact text of the format
const char* const kEndSolidLine = "endsolid Korvanetic_EXPORT_STL";
// Must not begin with "solid": isBinary looks at the first five letters, and these give "KORVA".
const char* const kBinaryHeader = "korvanetic stl export: ";
// A record is 12 bytes of normal, 36 bytes of corners and 2 more bytes. The 84 bytes of the header
// are 80 of text and the 4-byte facet count.
constexpr size_t kRecordSize = 50;
constexpr size_t kHeaderSize = 84;

// The C library's white space among the characters 1 to 127, without a call
// per character (this runs for every byte of an ASCII file).
inline bool isBlank(char c)
{
    return c == ' ' || (c >= '\t' && c <= '\r');
}

// Changes the letters a to z only and does not depend on the locale.
inline char upper(char c) { return (c >= 'a' && c <= 'z') ? char(c - 32) : c; }

// First five characters, upper-cased.
std::string head5(const char* s)
{
    // A text shorter than five characters gives a shorter result, which then matches neither
    // "SOLID" nor "FACET".
    std::string h;
    for (int i = 0; i < 5 && s[i]; ++i)
        h.push_back(upper(s[i]));
    return h;
}

void putU32(char* p, uint32_t v) { std::memcpy(p, &v, 4); }

// Crossing with c - b gives the same vector as crossing with c - a, since the two differ by b - a,
// which is parallel to the first factor.
Vector3 facetNormal(const Vector3& a, const Vector3& b, const Vector3& c)
{
    return (b - a).cross(c - b).normalised();
}

// Calls f(A, B, C) for every face of every placed mesh, in list order, with
// the corners transformed; a mirroring placement (negative determinant)
// gives A, C, B so that the faces keep pointing outwards.
template <typename F>
void forEachPlacedFacet(const MeshMatrixList& meshes, F&& f)
{
    // One buffer serves all meshes. The references passed to f point into it and are overwritten
    // by the next mesh, so f must copy what it wants to keep.
    std::vector<Vector3> placed;
    for (const auto& entry : meshes) {
        if (!entry.first)
            continue;
        const Mesh& mesh = *entry.first;
        STLParser::transformVertex(placed, mesh.vertices(), entry.second);
        const bool mirrored = entry.second.determinant() < 0.0f;
        const auto& ix = mesh.indices();
        for (size_t t = 0; t + 2 < ix.size(); t += 3)
            f(placed[ix[t]], placed[ix[t + (mirrored ? 2 : 1)]], placed[ix[t + (mirrored ? 1 : 2)]]);
    }
}

// Has to agree with the number of calls forEachPlacedFacet makes, because the binary header is
// written before the facets. Both skip null meshes and ignore leftover indices: 7 indices make 2
// facets.
uint64_t totalFacets(const MeshMatrixList& meshes)
{
    uint64_t n = 0;
    for (const auto& e : meshes)
        if (e.first)
            n += e.first->indices().size() / 3;
    return n;
}
} // namespace

STLParser::STLParser(void* user) : m_user(user) {}

STLParser::~STLParser() { closeStream(); }

bool STLParser::isSTLFile(const std::string& path) const
{
    if (path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".STL")
        return true;
    std::printf("File (%s) Is Not STL!\n", path.c_str());
    return false;
}

bool STLParser::openStream(const std::string& path, bool binary, bool write)
{
    return MeshUtils::openFileStream(m_stream, path, binary, write);
}

void STLParser::closeStream()
{
    if (m_stream.is_open())
        m_stream.close();
}

// Returns the next line with text in it, trimmed. Lines holding nothing but blanks are passed
// over, while a line without any characters gives an empty string, as the end of the input and a
// read error do.
std::string STLParser::readLine()
{
    LineReader reader(m_stream);
    for (;;) {
        const LineReader::Status st = reader.next();
        if (st == LineReader::End || st == LineReader::Error)
            return std::string();
        if (st == LineReader::TooLong) {
            // Cut at 1023 characters; the rest of the line was skipped.
            std::string s(reader.buffer());
            MeshUtils::trim(s);
            if (!s.empty())
                return s;
            continue;
        }
        std::string s(reader.buffer());
        if (s.empty())
            return s;
        MeshUtils::trim(s);
        if (!s.empty())
            return s;
    }
}

// Both lines are needed for the decision, since the free text of a binary header may itself start
// with "solid". The indentation usual before "facet" does no harm because readLine trims it. The
// stream is closed again, so the caller has to reopen it.
bool STLParser::isBinary(const std::string& path)
{
    // A file that cannot be opened counts as binary here; loadMesh then fails on its own attempt
    // to open it and returns -1.
    if (!openStream(path, false, false))
        return true;
    m_stream.seekg(0);
    const std::string first = readLine();
    const std::string second = readLine();
    closeStream();
    return !(head5(first.c_str()) == "SOLID" && head5(second.c_str()) == "FACET");
}

int STLParser::loadMesh(Mesh& mesh, const std::string& path, ProgressCallback cb)
{
    std::printf("Begin LoadMesh\n");
    if (!isSTLFile(path))
        return 0;
    const bool binary = isBinary(path);
    int result = -1;
    if (openStream(path, binary, false))
        result = binary ? loadBinaryMesh(mesh, cb) : loadAsciiMesh(mesh, cb);
    closeStream();
    std::printf("Vertex Count: %lu\n", static_cast<unsigned long>(mesh.vertices().size()));
    // There is one normal per facet, so the size of that list is the triangle count.
    std::printf("Triangle Count: %lu\n", static_cast<unsigned long>(mesh.normals().size()));
    return result;
}

size_t STLParser::getAsciiFacetNumber()
{
    if (!m_stream.is_open())
        return 0;
    // The flags are cleared before the seek because a seek does nothing on a stream whose fail bit
    // is set. The same pair at the end leaves the stream at its start for the next reader.
    m_stream.clear();
    m_stream.seekg(0);
    LineReader reader(m_stream);
    size_t count = 0;
    for (;;) {
        const LineReader::Status st = reader.next();
        if (st == LineReader::End || st == LineReader::Error)
            break;
        if (st == LineReader::TooLong)
            continue;
        const char* p = reader.buffer();
        while (*p && isBlank(*p))
            ++p;
        if (head5(p) == "FACET")
            ++count;
    }
    m_stream.clear();
    m_stream.seekg(0);
    return count;
}

// Last step of both loaders. They release the welder, which was built on the vertex list, before
// calling this, because shrink_to_fit may move that list. A file with facet lines but no usable
// vertex line ends here with -1.
int STLParser::finishLoad(Mesh& mesh, ProgressTracker& progress)
{
    if (mesh.vertices().empty())
        return -1;
    mesh.vertices().shrink_to_fit();
    generateNormals(mesh.normals(), mesh.vertices(), mesh.indices());
    progress.finish();
    return 0;
}

int STLParser::loadAsciiMesh(Mesh& mesh, ProgressCallback cb)
{
    if (!m_stream.is_open())
        return -1;
    mesh.clear();
    m_stream.clear();
    m_stream.seekg(0, std::ios::end);
    const std::streamoff size = m_stream.tellg();
    m_stream.clear();
    m_stream.seekg(0);
    // Large blocks straight from the file; the lines are parsed in the reader.
    bool readError = false;
    const stlascii::ReadFn read = [this, &readError](char* dst, size_t n) -> size_t {
        if (readError)
            return 0;
        m_stream.read(dst, std::streamsize(n));
        const size_t got = size_t(m_stream.gcount());
        if (m_stream.bad())
            readError = true;
        // A read that meets the end of the file sets the fail bit although it may have delivered
        // bytes. Only that bit is dropped: the end bit stays, so the next call reads nothing and
        // returns 0, which tells the parser that the input is over.
        m_stream.clear(m_stream.rdstate() & ~std::ios::failbit);
        return readError ? 0 : got;
    };
    // An unknown size becomes 0: the reserves then shrink to their minimum and no percentages are
    // set. A file of 4,000,000 bytes starts the welder at 10,016 vertices.
    const size_t total = size > 0 ? size_t(size) : 0;
    // Corners are welded block by block in file order, while the next block
    // is parsed, so the vertices keep their order of first appearance. The
    // table starts at about one vertex per 400 bytes and grows as needed.
    VertexWelder welder(mesh.vertices(), std::min<size_t>(total / 400 + 16, size_t(1) << 22));
    ProgressTracker progress(cb, m_user);
    auto& ix = mesh.indices();
    // Only a first guess, capped at 67,108,864 indices for huge files; the resize in the sink
    // grows the list past it when needed.
    ix.reserve(std::min<size_t>(total / 90, size_t(1) << 26)); // three per facet of some 260 bytes
    bool nonFinite = false;
    const stlascii::CornerSink weld = [&](const Vector3* corners, size_t n, size_t bytesDone) {
        // NaN or infinite corners poison every later step: the file is refused.
        size_t good = 0;
        while (good < n && std::isfinite(corners[good].x) && std::isfinite(corners[good].y)
               && std::isfinite(corners[good].z))
            ++good;
        const size_t first = ix.size();
        // The list is resized before its data pointer is taken, as growing may move it. The welder
        // fills in one index per corner, so corners that repeat a known vertex still get their own
        // entry.
        ix.resize(first + good);
        welder.insertBatch(corners, good, ix.data() + first);
        if (good < n) {
            // Returning false ends the corners but not the facet count, so such a file passes the
            // test for zero facets below and is reported as damaged.
            nonFinite = true;
            return false;
        }
        if (total > 0)
            progress.set(100.0 * double(bytesDone) / double(total));
        return true;
    };
    const stlascii::Result parsed = stlascii::parse(read, total, stlascii::Options(), weld);
    if (readError || parsed.facets == 0) {
        mesh.clear();
        return -1;
    }
    if (nonFinite) {
        std::printf("STLParser: non-finite coordinate\n");
        noteLoadProblem(LoadProblem::Damaged);
        mesh.clear();
        return -1;
    }
    welder.release();
    return finishLoad(mesh, progress);
}

int STLParser::loadBinaryMesh(Mesh& mesh, ProgressCallback cb)
{
    if (!m_stream.is_open())
        return -1;
    mesh.clear();
    m_stream.clear();
    m_stream.seekg(0, std::ios::end);
    const std::streamoff end = m_stream.tellg();
    const uint64_t size = end > 0 ? uint64_t(end) : 0;
    // Whole records that fit behind the header: a file of 300 bytes holds (300 - 84) / 50 = 4
    // facets, and the last 16 bytes are ignored.
    const uint64_t capacity = size >= kHeaderSize ? (size - kHeaderSize) / kRecordSize : 0;

    int32_t stored = 0;
    m_stream.seekg(80);
    if (size >= kHeaderSize)
        m_stream.read(reinterpret_cast<char*>(&stored), 4);
    // The count is read as a signed number, so one above 2147483647 looks negative and is replaced
    // by the capacity, like a count of zero. A stored 10 in a file with room for 4 loads 4 facets
    // and notes both numbers. A stored count below the capacity is used as it stands.
    uint64_t count = stored > 0 ? uint64_t(stored) : 0;
    if (stored <= 0 || count > capacity) {
        std::printf("triangle size too large(%i), modify it to %i\n", stored,
                    static_cast<int>(std::min<uint64_t>(capacity, INT32_MAX)));
        // A cut-off file opens with what it holds; the user is told so.
        if (stored > 0 && capacity > 0)
            noteLoadProblem(LoadProblem::TrianglesMissing, capacity, count);
        else if (stored > 0)
            noteLoadProblem(LoadProblem::Damaged);
        count = capacity;
    }
    // Index list limit: 32-bit indices of at most UINT32_MAX vertices.
    count = std::min<uint64_t>(count, uint64_t(UINT32_MAX) / 3);
    // Also keeps the progress step below from dividing by zero.
    if (count == 0)
        return -1;

    mesh.indices().reserve(size_t(count) * 3);
    // A closed triangle mesh has about half as many vertices as facets, so 1,000,000 facets
    // reserve 500,016. The list can still grow if few corners are shared.
    mesh.vertices().reserve(size_t(count / 2 + 16));
    ProgressTracker progress(cb, m_user, 100.0 / double(count));
    VertexWelder welder(mesh.vertices(), size_t(count / 2 + 16));

    m_stream.clear();
    m_stream.seekg(kHeaderSize);
    constexpr size_t kChunk = 8192; // facets per read
    std::vector<char> buf(kChunk * kRecordSize);
    std::vector<Vector3> corners(kChunk * 3);
    uint64_t done = 0;
    while (done < count) {
        // The last chunk takes what is left: 20,000 facets are read as 8192, 8192 and 3616.
        const size_t n = size_t(std::min<uint64_t>(kChunk, count - done));
        m_stream.read(buf.data(), std::streamsize(n * kRecordSize));
        if (size_t(m_stream.gcount()) != n * kRecordSize)
            return -1; // the file shrank under us
        // Skips the 12 bytes of the stored normal, which is computed anew in finishLoad, and takes
        // the three corners as one run of 36 bytes. Copying is needed because records of 50 bytes
        // do not keep the floats aligned. It relies on Vector3 being three floats without padding.
        for (size_t i = 0; i < n; ++i)
            std::memcpy(&corners[3 * i], buf.data() + i * kRecordSize + 12, 36);
        // NaN or infinite corners poison every later step: refuse the file.
        for (size_t i = 0; i < 3 * n; ++i) {
            if (!std::isfinite(corners[i].x) || !std::isfinite(corners[i].y) || !std::isfinite(corners[i].z)) {
                std::printf("STLParser: non-finite coordinate\n");
                noteLoadProblem(LoadProblem::Damaged);
                mesh.clear();
                return -1;
            }
        }
        auto& ix = mesh.indices();
        const size_t first = ix.size();
        ix.resize(first + 3 * n);
        welder.insertBatch(corners.data(), 3 * n, ix.data() + first);
        for (size_t i = 0; i < n; ++i)
            progress.advance();
        done += n;
    }
    welder.release();
    return finishLoad(mesh, progress);
}

// The order of the corners decides which side a normal points to. All indices must be below
// vertices.size(), as no check is made here.
void STLParser::generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices)
{
    // Swapping with an empty vector also gives back the old memory, which clear() would keep.
    std::vector<Vector3>().swap(normals);
    if (vertices.empty() || indices.empty())
        return;
    const size_t n = indices.size() / 3;
    normals.resize(n);
    for (size_t t = 0; t < n; ++t) {
        const Vector3& a = vertices[indices[3 * t]];
        const Vector3& b = vertices[indices[3 * t + 1]];
        const Vector3& c = vertices[indices[3 * t + 2]];
        normals[t] = (b - a).cross(c - a).normalised();
    }
}

void STLParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& in,
                                const Matrix4& m)
{
    out.resize(in.size());
    for (size_t i = 0; i < in.size(); ++i)
        out[i] = m * in[i];
}

int STLParser::saveMesh(const std::string& path, const MeshMatrixList& meshes, bool binary,
                        ProgressCallback cb)
{
    if (meshes.empty() || !isSTLFile(path))
        return 0;
    if (!openStream(path, binary, true))
        return -1;
    // The writer's own result is not final: bytes may still wait in the stream's buffer, and a
    // full disk may show up only in the flush or the close. Either one turns a 0 into -1.
    int result = binary ? writeBinaryMesh(meshes, cb) : writeAsciiMesh(meshes, cb);
    // A failed write or close (a full disk) is a failure, never a success.
    if (m_stream.is_open()) {
        m_stream.flush();
        if (m_stream.fail())
            result = -1;
        m_stream.close();
        if (m_stream.fail())
            result = -1;
    }
    return result;
}

int STLParser::writeBinaryMesh(const MeshMatrixList& meshes, ProgressCallback cb)
{
    if (meshes.empty() || !m_stream.is_open())
        return -1;
    const uint64_t facetNum = totalFacets(meshes);
    QV_ASSERT(facetNum <= UINT32_MAX, "facetNum <= UINT32_MAX", "src/StlParser");
    // With no facets the step is 0, which avoids a division by zero.
    ProgressTracker progress(cb, m_user, facetNum ? double(100.0f / float(facetNum)) : 0.0);

    char header[84] = {};
    const std::string text = kBinaryHeader + MeshUtils::getTimeString();
    // Text beyond 80 characters is cut so that it cannot reach the count at offset 80; shorter
    // text leaves zero bytes behind it.
    std::memcpy(header, text.data(), std::min<size_t>(text.size(), 80));
    putU32(header + 80, uint32_t(facetNum));
    m_stream.write(header, sizeof header);

    constexpr size_t kChunk = 8192;
    std::vector<char> buf;
    buf.reserve(kChunk * kRecordSize);
    forEachPlacedFacet(meshes, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        const Vector3 n = facetNormal(a, b, c);
        // Zero-filled, so the 2 bytes after the corners go out as zeros.
        char rec[kRecordSize] = {};
        std::memcpy(rec, &n, 12);
        std::memcpy(rec + 12, &a, 12);
        std::memcpy(rec + 24, &b, 12);
        std::memcpy(rec + 36, &c, 12);
        buf.insert(buf.end(), rec, rec + kRecordSize);
        // Records are gathered into writes of 8192 * 50 = 409,600 bytes. What remains after the
        // last full block is written once the loop is over.
        if (buf.size() >= kChunk * kRecordSize) {
            m_stream.write(buf.data(), std::streamsize(buf.size()));
            buf.clear();
        }
        progress.advance();
    });
    m_stream.write(buf.data(), std::streamsize(buf.size()));
    progress.finish();
    return m_stream.fail() ? -1 : 0;
}

int STLParser::writeAsciiMesh(const MeshMatrixList& meshes, ProgressCallback cb)
{
    if (meshes.empty() || !m_stream.is_open())
        return -1;
    const uint64_t facetNum = totalFacets(meshes);
    ProgressTracker progress(cb, m_user, facetNum ? double(100.0f / float(facetNum)) : 0.0);
    std::ostream& os = m_stream;
    os << kSolidLine << '\n';
    // Ends the line itself, so the text put out before a call must not contain a line feed. The
    // blanks between the numbers matter to the reader, which takes a vertex line only if three
    // more words follow the keyword.
    auto writeVec = [&os](const Vector3& v) {
        binio::text::writeG(os, v.x);
        os.put(' ');
        binio::text::writeG(os, v.y);
        os.put(' ');
        binio::text::writeG(os, v.z);
        os.put('\n');
    };
    // The corners arrive already placed and in their final order, so the normal computed from them
    // agrees with the order in which they are written.
    forEachPlacedFacet(meshes, [&](const Vector3& a, const Vector3& b, const Vector3& c) {
        os << "  facet normal ";
        writeVec(facetNormal(a, b, c));
        os << "    outer loop\n";
        for (const Vector3* v : {&a, &b, &c}) {
            os << "      vertex ";
            writeVec(*v);
        }
        os << "    endloop\n  endfacet\n";
        progress.advance();
    });
    os << kEndSolidLine << '\n';
    progress.finish();
    return m_stream.fail() ? -1 : 0;
}

} // namespace qvmesh
