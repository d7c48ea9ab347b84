#include "QvmLoader.h"

#include <cstring>
#include <stdexcept>
#include <vector>

#include "LoaderCommon.h"
#include "LoaderStream.h"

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

    char header[16];
    in.read(header, sizeof header);
    if (std::memcmp(header, kMagic, sizeof kMagic) != 0) throw std::runtime_error("invalid qvm file header!");
    const uint32_t vertexCount = in.u32();
    const uint32_t indexCount = in.u32();
    const uint64_t faceCount = indexCount > 2 ? indexCount / 3 : 0;
    const uint64_t needed = 12ULL * vertexCount + 12ULL * faceCount;
    if (needed > static_cast<uint64_t>(in.left())) throw std::runtime_error("invalid qvm file size!");

    std::vector<Point3i32> vertices(vertexCount);
    for (Point3i32& v : vertices) {
        const float x = in.f32(), y = in.f32(), z = in.f32();
        v = Point3i32{loader::meshCoord(x, "invalid qvm coordinate!"), loader::meshCoord(y, "invalid qvm coordinate!"),
                      loader::meshCoord(z, "invalid qvm coordinate!")};
    }
    std::vector<tri_face_t> faces(faceCount);
    for (tri_face_t& f : faces) {
        for (int32_t& idx : f.vertex) {
            const uint32_t i = in.u32();
            if (i >= vertexCount) throw std::runtime_error("invalid qvm face index!");
            idx = static_cast<int32_t>(i);
        }
    }
    file->close();
    return TriMesh(std::move(vertices), std::move(faces));
}

} // namespace qvslicer
