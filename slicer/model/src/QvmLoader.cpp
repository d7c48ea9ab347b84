/*
 * Turns a binary mesh file into a TriMesh. The header's counts are checked against the bytes left
 * before the arrays are allocated. Vertices are then read ahead of faces, and each face index is
 * tested against the vertex count. Both passes share one byte buffer and the same little-endian
 * decoding, and a stream failure on the way becomes an error that names the file.
 */
#include "qvslicer/QvmLoader.h"

#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "LoaderCommon.h"
#include "qvslicer/LoaderStream.h"

namespace qvslicer {

namespace {
// Fifteen bytes: the text and its terminating zero; byte 15 is not examined.
const char kMagic[15] = "#Tavrelmoor100";
} // namespace

TriMesh QvmLoader::load(const VirtualFilePtr& file)
{
    file->open(OPEN_READ);
    loader::FileCloser closer(*file);
    std::istream is(file->rdbuf());
    is.exceptions(std::ios_base::failbit | std::ios_base::badbit);
    LoaderStream in(is);

    std::vector<Point3i32> vertices;
    std::vector<tri_face_t> faces;
    try {
        char header[16];
        in.read(header, sizeof header);
        if (std::memcmp(header, kMagic, sizeof kMagic) != 0) throw std::runtime_error("invalid qvm file header!");
        const uint32_t vertexCount = in.u32();
        const uint32_t indexCount = in.u32();
        // Leftover indices that do not fill a triangle are ignored: 7 indices give 2 faces.
        const uint64_t faceCount = indexCount > 2 ? indexCount / 3 : 0;
        // Twelve bytes per vertex (three floats) and per face (three indices), in 64 bits so that
        // large 32-bit counts cannot wrap. 8 vertices and 36 indices need 96 + 144 = 240 bytes.
        const uint64_t needed = 12ULL * vertexCount + 12ULL * faceCount;
        if (needed > static_cast<uint64_t>(in.left())) throw std::runtime_error("invalid qvm file size!");

        // Read in blocks: files of millions of vertices are common.
        constexpr size_t kBlock = 64 * 1024;
        std::vector<unsigned char> buf;
        // Joined byte by byte, so neither the host's byte order nor the alignment of the offset
        // matters.
        auto u32At = [&](size_t off) {
            return static_cast<uint32_t>(buf[off]) | static_cast<uint32_t>(buf[off + 1]) << 8 |
                   static_cast<uint32_t>(buf[off + 2]) << 16 | static_cast<uint32_t>(buf[off + 3]) << 24;
        };
        auto f32At = [&](size_t off) {
            const uint32_t bits = u32At(off);
            float f;
            std::memcpy(&f, &bits, sizeof f);
            return f;
        };
        vertices.resize(vertexCount);
        for (size_t first = 0; first < vertices.size(); first += kBlock) {
            // The last block may be shorter: 100000 vertices come as 65536 and then 34464.
            const size_t n = std::min(kBlock, vertices.size() - first);
            buf.resize(n * 12);
            in.read(buf.data(), buf.size());
            for (size_t i = 0; i < n; ++i) {
                vertices[first + i] = Point3i32{loader::meshCoord(f32At(i * 12), "invalid qvm coordinate!"),
                                                loader::meshCoord(f32At(i * 12 + 4), "invalid qvm coordinate!"),
                                                loader::meshCoord(f32At(i * 12 + 8), "invalid qvm coordinate!")};
            }
        }
        faces.resize(faceCount);
        for (size_t first = 0; first < faces.size(); first += kBlock) {
            const size_t n = std::min(kBlock, faces.size() - first);
            buf.resize(n * 12);
            in.read(buf.data(), buf.size());
            for (size_t i = 0; i < n; ++i) {
                for (int k = 0; k < 3; ++k) {
                    const uint32_t idx = u32At(i * 12 + k * 4);
                    // Tested before the cast to a signed index; with no vertices, any index is
                    // refused.
                    if (idx >= vertexCount) throw std::runtime_error("invalid qvm face index!");
                    faces[first + i].vertex[k] = static_cast<int32_t>(idx);
                }
            }
        }
    } catch (const std::ios_base::failure&) {
        // Name the file instead of the bare stream error.
        throw std::runtime_error("read qvm failed: " + file->path() + ": file ends early");
    }
    file->close();
    return TriMesh(std::move(vertices), std::move(faces));
}

} // namespace qvslicer
