/*
 * Reads and writes OBJ text, using only its vertex and face statements. Loading goes through the
 * file twice: getStatCount sizes the arrays and the progress step and rewinds, then loadMesh hands
 * each line to insertVertex or insertIndex. Faces are checked against the vertices read so far, so
 * line order matters. Saving writes the vertices of all meshes first and then all faces, with
 * indices shifted to the numbering of the whole file.
 */
#include "qvmesh/ObjParser.h"

#include <cmath>

#include <cstdio>

#include "binio/LineReader.h"
#include "binio/TextNumber.h"
#include "qvmesh/LoadProblem.h"
#include "qvmesh/MeshUtils.h"
#include "qvmesh/STLParser.h"

namespace qvmesh {

using binio::LineReader;

namespace {
// Requiring a blank or tab right after the letter keeps out "vn" and "vt" lines. Subtracting 32
// gives the ASCII capital, so "V" and "F" count too.
bool isStatement(const char* line, char letter)
{
    // Tabs separate fields like blanks.
    return (line[0] == letter || line[0] == letter - 32) && (line[1] == ' ' || line[1] == '\t');
}

bool isSep(char c) { return c == ' ' || c == '\t' || c == '\r'; }

// Splits at blanks and tabs, up to max tokens; returns how many were found
// (max + 1 when there are more).
int faceTokens(const char* text, const char* tok[4], int max = 4)
{
    // The tokens are pointers into text, not terminated copies: each ends at the next separator
    // and lives only as long as the line buffer.
    int n = 0;
    const char* p = text;
    for (;;) {
        while (*p && isSep(*p))
            ++p;
        if (!*p || *p == '\r' || *p == '\n')
            break;
        // Tested before storing, so tok is never written past max entries; max must not exceed the
        // 4 that tok holds.
        if (n == max)
            return max + 1;
        tok[n++] = p;
        while (*p && !isSep(*p))
            ++p;
    }
    return n;
}
} // namespace

ObjParser::ObjParser(void* user) : m_user(user) {}

ObjParser::~ObjParser() = default;

// Judges the name only, in any letter case; the content is not looked at.
bool ObjParser::checkFileType(const std::string& path) const
{
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos) {
        std::printf("ObjParser: Unsupport File Type!\n"); // message text kept as the log has it
        return false;
    }
    const std::string ext = path.substr(dot + 1);
    if (MeshUtils::toUpper(ext) == "OBJ")
        return true;
    std::printf("ObjParser: Unsupport File Type (%s)!\n", ext.c_str());
    return false;
}

bool ObjParser::openStream(std::fstream& fs, const std::string& path, bool write) const
{
    return MeshUtils::openFileStream(fs, path, false, write);
}

// The counts only feed reserve() and the progress step, so a wrong count costs speed, not
// correctness. A face of three corners counts as one triangle and one of four as two.
void ObjParser::getStatCount(std::istream& in, size_t& lines, size_t& vertices,
                             size_t& triangles) const
{
    lines = vertices = triangles = 0;
    LineReader reader(in);
    for (;;) {
        const LineReader::Status st = reader.next();
        if (st == LineReader::End || st == LineReader::Error)
            break;
        if (st == LineReader::TooLong)
            continue;
        ++lines;
        const char* line = reader.buffer();
        if (isStatement(line, 'v')) {
            ++vertices;
        } else if (isStatement(line, 'f')) {
            const char* tok[4];
            const int n = faceTokens(line + 1, tok);
            if (n == 3)
                triangles += 1;
            else if (n == 4)
                triangles += 2;
        }
    }
    // Reading to the end leaves the stream in a failed state, in which seekg does nothing; without
    // clear() the second pass would find no lines.
    in.clear();
    in.seekg(0);
}

namespace {
bool isFiniteVertex(const Vector3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
} // namespace

bool ObjParser::insertVertex(std::vector<Vector3>& vertices, const char* text) const
{
    // Three numbers separated by blanks or tabs; fewer add no vertex.
    const char* tok[4];
    // Stopping at three tokens makes a line with more values return 4, which passes, and the extra
    // values are ignored.
    if (faceTokens(text, tok, 3) < 3)
        return false;
    Vector3 v;
    for (int k = 0; k < 3; ++k) {
        // Finds the end of this token so that the number is read from its own characters only.
        const char* e = tok[k];
        while (*e && !isSep(*e) && *e != '\r')
            ++e;
        v[k] = binio::text::readPrefix<float>(tok[k], e);
    }
    vertices.push_back(v);
    // True means that a vertex was appended; loadMesh relies on this before it calls back().
    return true;
}

void ObjParser::insertIndex(std::vector<uint32_t>& indices, const char* text,
                            size_t vertexCount) const
{
    const char* tok[4];
    int n = faceTokens(text, tok);
    // For more than four corners faceTokens returns 5 but fills only tok[0] to tok[3], so n is
    // brought back to the entries that exist.
    if (n > 4)
        n = 4;
    if (n < 3)
        return;
    uint32_t idx[4];
    bool ok[4];
    for (int i = 0; i < n; ++i) {
        const long long k = binio::text::atoiSaturating(tok[i]);
        // Positive indices count from 1, negative ones back from the newest vertex: with 8
        // vertices read, both 8 and -1 give r = 7.
        long long r;
        if (k > 0)
            r = k - 1;
        else
            r = k + static_cast<long long>(vertexCount);
        // Index 0, indices past the vertices read so far, and negative ones
        // reaching before the first vertex would read out of bounds.
        ok[i] = k != 0 && r >= 0 && r < static_cast<long long>(vertexCount);
        idx[i] = ok[i] ? static_cast<uint32_t>(r) : 0;
    }
    // A quad is cut along the diagonal from corner 0 to corner 2: "f 1 2 3 4" gives 0, 1, 2 and 0,
    // 2, 3. Each half is checked alone, so a bad corner 1 drops only the first.
    if (ok[0] && ok[1] && ok[2]) {
        indices.push_back(idx[0]);
        indices.push_back(idx[1]);
        indices.push_back(idx[2]);
    }
    if (n == 4 && ok[0] && ok[2] && ok[3]) {
        indices.push_back(idx[0]);
        indices.push_back(idx[2]);
        indices.push_back(idx[3]);
    }
}

void ObjParser::generateNormals(std::vector<Vector3>& normals, const std::vector<Vector3>& vertices,
                                const std::vector<uint32_t>& indices)
{
    STLParser::generateNormals(normals, vertices, indices);
}

// Serves only as the divisor for the progress step; it does not affect what is written.
size_t ObjParser::getInsertLines(const MeshMatrixList& meshes)
{
    size_t n = 0;
    for (const auto& e : meshes)
        if (e.first)
            n += e.first->indices().size() / 3 + e.first->vertices().size() + e.first->normals().size();
    return n;
}

int ObjParser::loadMesh(const std::string& path, Mesh& mesh, ProgressCallback cb)
{
    if (!checkFileType(path))
        return -1;
    std::fstream fs;
    if (!openStream(fs, path, false))
        return -1;
    size_t lines = 0, vcount = 0, tcount = 0;
    getStatCount(fs, lines, vcount, tcount);
    mesh.vertices().reserve(vcount);
    mesh.indices().reserve(tcount * 3);
    // Each line adds an equal share of 100, for example 0.5 with 200 lines. An empty file gets 0
    // instead of a division by zero.
    ProgressTracker progress(cb, m_user, lines ? double(100.0f / float(lines)) : 0.0);

    LineReader reader(fs);
    for (;;) {
        const LineReader::Status st = reader.next();
        if (st == LineReader::End)
            break;
        if (st == LineReader::Error)
            return -1;
        if (st == LineReader::TooLong)
            continue;
        const char* line = reader.buffer();
        // No statement used here fits in fewer than three characters. The tests run left to right,
        // so nothing is read beyond the terminator.
        if (line[0] == '\0' || line[1] == '\0' || line[2] == '\0')
            continue;
        if (isStatement(line, 'v')) {
            if (insertVertex(mesh.vertices(), line + 1) && !isFiniteVertex(mesh.vertices().back())) {
                // NaN or infinite corners poison every later step: refuse the file.
                std::printf("OBJ file(%s): non-finite coordinate\n", path.c_str());
                noteLoadProblem(LoadProblem::Damaged);
                mesh.clear();
                return -1;
            }
        }
        else if (isStatement(line, 'f'))
            insertIndex(mesh.indices(), line + 1, mesh.vertices().size());
        progress.advance();
    }
    // Needs the complete vertex and index lists, so it waits until the last line is read.
    generateNormals(mesh.normals(), mesh.vertices(), mesh.indices());
    progress.finish();
    return 0;
}

int ObjParser::saveMesh(const std::string& path, const MeshMatrixList& meshes, ProgressCallback cb)
{
    if (!checkFileType(path))
        return -1;
    std::fstream fs;
    if (!openStream(fs, path, true))
        return -1;
    const size_t total = getInsertLines(meshes);
    ProgressTracker progress(cb, m_user, total ? double(100.0f / float(total)) : 0.0);
    std::ostream& os = fs;
    os << "# solid Korvanetic export OBJ\n\n# begin vertex\n"; // exact header of the format
    std::vector<Vector3> placed;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        STLParser::transformVertex(placed, e.first->vertices(), e.second);
        for (const Vector3& v : placed) {
            os << "v ";
            binio::text::writeG(os, v.x);
            os.put(' ');
            binio::text::writeG(os, v.y);
            os.put(' ');
            binio::text::writeG(os, v.z);
            os.put('\n');
            progress.advance();
        }
    }
    os << "# end vertex\n# begin facet\n";
    // OBJ numbers vertices from 1 through the whole file. If the first mesh has 8 vertices, index
    // 0 of the second is written as 8 + 0 + 1 = 9.
    uint64_t offset = 0;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        // A mirroring matrix turns the winding round, so the second and third corners swap to keep
        // faces pointing outwards: 0, 1, 2 is written as 1 3 2.
        const bool mirrored = e.second.determinant() < 0.0f;
        const auto& ix = e.first->indices();
        for (size_t t = 0; t + 2 < ix.size(); t += 3) {
            const uint64_t c[3] = {offset + ix[t] + 1, offset + ix[t + (mirrored ? 2 : 1)] + 1,
                                   offset + ix[t + (mirrored ? 1 : 2)] + 1};
            // Plain vertex indices: "1//" asks for a normal index, so strict
            // readers dropped the faces of the older "f 1// 2// 3// " form.
            os << 'f';
            for (uint64_t i : c) {
                os.put(' ');
                binio::text::writeUInt(os, i);
            }
            os.put('\n');
            progress.advance();
        }
        // Null meshes are skipped in both loops alike; if only one skipped them, all later faces
        // would point at wrong vertices.
        offset += e.first->vertices().size();
    }
    os << "# end facet\n";
    // Buffered output may fail only when it reaches the disk, so the state is tested after the
    // flush and again after the close.
    fs.flush();
    bool ok = !fs.fail();
    fs.close();
    ok = ok && !fs.fail();
    progress.finish();
    return ok ? 0 : -1;
}

} // namespace qvmesh
