/*
 * Writes a list of placed meshes into one binary file and reads such a file back as a single mesh.
 * The layout is a header with two counts, then the vertices of all meshes, then all indices, which
 * is why save walks the list once for the vertices and again for the indices. Both directions move
 * the arrays in blocks through writeBlocks and readBlocks, which feed the progress callback. load
 * checks counts, coordinates and indices before generateNormal runs on the mesh.
 */
#include "qvmesh/QVMParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>

#include "qvmesh/MeshUtils.h"
#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

namespace {
// 14 characters and two zero bytes; the engine checks the first fifteen.
const char kFormat[16] = "#Tavrelmoor100";

void notValid() { std::printf("Not valid qvm file\n"); }

// Passes a percent on only when it changed (a large file has hundreds of
// thousands of blocks); -1 reports a failed stream, once.
struct BlockProgress {
    ProgressCallback cb;
    void* user;
    // Starts below -1, so that a first report of 0 or of -1 both get through. Later values must
    // rise: 3, 3, 4 calls back for 3 and 4 only.
    int last = -2;
    void report(int percent)
    {
        if (cb && percent != last && (percent > last || percent < 0)) {
            last = percent;
            cb(percent, user);
        }
    }
};

// Writes an array of elements in blocks, reporting progress after each block.
template <typename T>
void writeBlocks(std::fstream& fs, const T* data, size_t count, BlockProgress& progress, float total)
{
    for (size_t done = 0; done < count; done += QVMParser::readWriteSize) {
        const size_t n = std::min(QVMParser::readWriteSize, count - done);
        fs.write(reinterpret_cast<const char*>(data + done), std::streamsize(n * sizeof(T)));
        if (progress.cb)
            progress.report(fs.fail() ? -1 : QVMParser::calcPercent(float(fs.tellp()), total));
    }
}

// Counterpart of writeBlocks. The bytes go straight into the elements, so T must have the same
// layout in memory as in the file. A short block ends the read with false and leaves the remaining
// elements as they were.
template <typename T>
bool readBlocks(std::fstream& fs, T* data, size_t count, BlockProgress& progress, float total)
{
    for (size_t done = 0; done < count; done += QVMParser::readWriteSize) {
        const size_t n = std::min(QVMParser::readWriteSize, count - done);
        fs.read(reinterpret_cast<char*>(data + done), std::streamsize(n * sizeof(T)));
        if (size_t(fs.gcount()) != n * sizeof(T))
            return false;
        if (progress.cb)
            progress.report(QVMParser::calcPercent(float(fs.tellg()), total));
    }
    return true;
}
} // namespace

QVMParser::~QVMParser()
{
    if (m_fileStream.is_open())
        m_fileStream.close();
}

bool QVMParser::isValidFile(const std::string& path) const
{
    // The length test comes first because size() - 4 would wrap around for a shorter path.
    if (path.size() >= 4 && MeshUtils::toUpper(path.substr(path.size() - 4)) == ".QVM")
        return true;
    std::printf("File (%s) Is Not QVM!\n", path.c_str());
    return false;
}

// Needs the stream open and totals that fit 32 signed bits, which save has checked before the
// call. Null meshes and the one or two indices left over after the last whole triangle are not
// counted, just as save does not write them: 7 indices count as 6.
void QVMParser::makeHeader(QVMHeader& header, const MeshMatrixList& meshes)
{
    QV_ASSERT(m_fileStream.is_open(), "m_fileStream.is_open()", "src/QVMParser");
    std::memcpy(header.format, kFormat, sizeof header.format);
    uint64_t v = 0, i = 0;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        v += e.first->vertices().size();
        i += e.first->indices().size() / 3 * 3;
    }
    header.vertexCount = int32_t(v);
    header.indexCount = int32_t(i);
}

void QVMParser::transformVertex(std::vector<Vector3>& out, const std::vector<Vector3>& in,
                                const Matrix4& m)
{
    out.resize(in.size());
    for (size_t k = 0; k < in.size(); ++k)
        out[k] = m * in[k];
}

void QVMParser::generateNormal(Mesh& mesh)
{
    QV_ASSERT(!mesh.vertices().empty() && !mesh.indices().empty(),
              "!mesh.vertices().empty() && !indices.empty()", "src/QVMParser");
    mesh.generateNormal();
}

int QVMParser::save(const std::string& path, const MeshMatrixList& meshes, ProgressCallback cb,
                    void* user)
{
    if (!isValidFile(path)) {
        notValid();
        return -1;
    }
    if (!MeshUtils::openFileStream(m_fileStream, path, true, true)) {
        std::printf("Fail to open qvm file(%s)\n", path.c_str());
        return -1;
    }
    // Summed in 64 bits so that the limit test sees the true totals; the header fields hold 32-bit
    // values.
    uint64_t vcount = 0, icount = 0;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        vcount += e.first->vertices().size();
        icount += e.first->indices().size() / 3 * 3;
    }
    if (vcount > uint64_t(INT32_MAX) || icount > uint64_t(INT32_MAX)) {
        std::printf("qvm file(%s): too many vertices or indices\n", path.c_str());
        m_fileStream.close();
        return -1;
    }
    QVMHeader header;
    makeHeader(header, meshes);
    m_fileStream.write(reinterpret_cast<const char*>(&header), sizeof header);
    // Expected file size in bytes, used for the percentages: 8 vertices and 36 indices give 24 +
    // 96 + 144 = 264.
    const float total = float(24.0 + 12.0 * double(vcount) + 4.0 * double(icount));
    BlockProgress progress{cb, user};
    progress.report(calcPercent(24.0f, total));

    std::vector<Vector3> placed;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        transformVertex(placed, e.first->vertices(), e.second);
        writeBlocks(m_fileStream, placed.data(), placed.size(), progress, total);
    }
    std::vector<uint32_t> out;
    // Number of vertices in the meshes already written. Indices in the file refer to the joined
    // vertex list, so after a first mesh of 8 vertices the second mesh's index 0 is written as 8.
    // Both passes must skip the same entries and keep the same order, or the offsets would point
    // at the wrong vertices.
    uint32_t offset = 0;
    for (const auto& e : meshes) {
        if (!e.first)
            continue;
        // A mirroring matrix turns the faces inside out; swapping the second and third corner
        // restores their direction.
        const bool mirrored = e.second.determinant() < 0.0f;
        const auto& ix = e.first->indices();
        out.clear();
        out.reserve(ix.size());
        for (size_t t = 0; t + 2 < ix.size(); t += 3) {
            out.push_back(offset + ix[t]);
            out.push_back(offset + ix[t + (mirrored ? 2 : 1)]);
            out.push_back(offset + ix[t + (mirrored ? 1 : 2)]);
        }
        writeBlocks(m_fileStream, out.data(), out.size(), progress, total);
        offset += uint32_t(e.first->vertices().size());
    }
    // The engine would get a truncated file: a failed write or close is -1.
    m_fileStream.flush();
    bool ok = !m_fileStream.fail();
    m_fileStream.close();
    ok = ok && !m_fileStream.fail();
    progress.report(100);
    return ok ? 0 : -1;
}

int QVMParser::load(Mesh& mesh, const std::string& path, ProgressCallback cb, void* user)
{
    if (!isValidFile(path)) {
        notValid();
        return -1;
    }
    if (!MeshUtils::openFileStream(m_fileStream, path, true, false)) {
        std::printf("Fail to open qvm file(%s)\n", path.c_str());
        return -1;
    }
    m_fileStream.seekg(0, std::ios::end);
    // tellg gives -1 on failure, which counts as size 0 below.
    const std::streamoff endPos = m_fileStream.tellg();
    const uint64_t size = endPos > 0 ? uint64_t(endPos) : 0;
    m_fileStream.seekg(0);
    QVMHeader header;
    m_fileStream.read(reinterpret_cast<char*>(&header), sizeof header);
    if (size_t(m_fileStream.gcount()) != sizeof header) {
        std::printf("qvm file(%s) is too short\n", path.c_str());
        m_fileStream.close();
        return -1;
    }
    const float fsize = float(size);
    BlockProgress progress{cb, user};
    progress.report(calcPercent(float(m_fileStream.tellg()), fsize));

    // Going through uint32_t turns a negative count into a huge one, which the size test then
    // refuses: -1 becomes 4294967295 vertices, some 51 GB. The sum is formed in 64 bits and cannot
    // wrap.
    const uint64_t v = uint32_t(header.vertexCount);
    const uint64_t i = uint32_t(header.indexCount);
    // Counts are checked against the file size before anything is allocated.
    if (24 + 12 * v + 4 * i > size) {
        std::printf("qvm file(%s): counts (%llu, %llu) exceed the file size\n", path.c_str(),
                    static_cast<unsigned long long>(v), static_cast<unsigned long long>(i));
        m_fileStream.close();
        return -1;
    }
    mesh.vertices().resize(size_t(v));
    bool ok = readBlocks(m_fileStream, mesh.vertices().data(), size_t(v), progress, fsize);
    mesh.indices().resize(size_t(i));
    ok = ok && readBlocks(m_fileStream, mesh.indices().data(), size_t(i), progress, fsize);
    progress.report(100);
    m_fileStream.close();
    // generateNormal asserts that neither list is empty, so a file with a zero count has to leave
    // here.
    if (!ok || v == 0 || i == 0)
        return -1;
    for (const Vector3& p : mesh.vertices()) {
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || !std::isfinite(p.z)) {
            std::printf("qvm file(%s): non-finite coordinate\n", path.c_str());
            mesh.clear();
            return -1;
        }
    }
    // With v = 8 the highest index accepted is 7.
    for (uint32_t idx : mesh.indices()) {
        if (idx >= v) {
            std::printf("qvm file(%s): index %u out of range\n", path.c_str(), idx);
            return -1;
        }
    }
    generateNormal(mesh);
    return 0;
}

} // namespace qvmesh
