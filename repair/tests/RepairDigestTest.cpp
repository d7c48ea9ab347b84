// The repair road's exact output on fixed broken meshes, held as digests made
// from a known-good build: any change of the faces out, their order, their
// normals, the vertices or the progress calls shows here. Speed work on the
// road must leave these digests as they are.
#include "MeshFixtures.h"

#include "qvrepair/RepairModel.h"
#include "taskpool/ThreadCount.h"

#include <gtest/gtest.h>

#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

using namespace qvrepair;
using namespace qvrepair::test;

namespace {

// FNV-1a over raw bytes: float bit patterns count, not values.
class Digest {
public:
    void add(const void* data, size_t size)
    {
        const auto* p = static_cast<const unsigned char*>(data);
        for (size_t i = 0; i < size; ++i) {
            m_hash ^= p[i];
            m_hash *= 0x100000001b3ull;
        }
    }
    template <typename T>
    void addList(const std::vector<T>& list)
    {
        const uint64_t n = list.size();
        add(&n, sizeof n);
        if (!list.empty())
            add(list.data(), list.size() * sizeof(T));
    }
    std::string hex() const
    {
        char text[17];
        std::snprintf(text, sizeof text, "%016" PRIx64, m_hash);
        return text;
    }

private:
    uint64_t m_hash = 0xcbf29ce484222325ull;
};

void recordProgress(int percent, void* user) { static_cast<std::vector<int>*>(user)->push_back(percent); }

struct Outcome {
    std::string digest;
    size_t faces = 0;
};

Outcome repairDigest(const _s_mesh_data& in)
{
    std::vector<int> progress;
    _s_mesh_data out;
    testing::internal::CaptureStdout();
    RepairModel model(in);
    const int code = model.repairAuto(out, &recordProgress, &progress);
    testing::internal::GetCapturedStdout();
    Digest d;
    d.add(&code, sizeof code);
    d.addList(progress);
    d.addList(out.vertices);
    d.addList(out.normals);
    d.addList(out.indices);
    return {d.hex(), out.indices.size() / 3};
}

_s_mesh_data dropFaces(const _s_mesh_data& m, const std::vector<size_t>& faces)
{
    std::vector<char> drop(m.indices.size() / 3, 0);
    for (size_t f : faces)
        drop[f] = 1;
    _s_mesh_data r;
    r.vertices = m.vertices;
    for (size_t f = 0; f < drop.size(); ++f)
        if (!drop[f])
            addFace(r, m.indices[3 * f], m.indices[3 * f + 1], m.indices[3 * f + 2]);
    return r;
}

// Every face with its own three corners, as an STL file gives them.
_s_mesh_data unwelded(const _s_mesh_data& m)
{
    _s_mesh_data r;
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const uint32_t base = uint32_t(r.vertices.size() / 3);
        for (int k = 0; k < 3; ++k) {
            const uint32_t v = m.indices[i + size_t(k)];
            addVertex(r, m.vertices[3 * v], m.vertices[3 * v + 1], m.vertices[3 * v + 2]);
        }
        addFace(r, base, base + 1, base + 2);
    }
    return r;
}

// A closed sphere with every fault the road mends: holes of one, two and a
// strip of faces, fins on one edge (three faces) and two on another (four), a
// doubled face, a degenerate face, a lone face far off, an unwelded box with
// a side missing and a face on a non-finite corner.
_s_mesh_data brokenSphere()
{
    const _s_mesh_data sphere = makeSphere(16, 24);
    std::vector<size_t> holes = {100, 300, 500, 501};
    for (size_t f = 200; f < 212; ++f)
        holes.push_back(f);
    _s_mesh_data m = dropFaces(sphere, holes);

    auto finOn = [&](size_t f, float out) {
        const uint32_t a = sphere.indices[3 * f], b = sphere.indices[3 * f + 1];
        const uint32_t v = uint32_t(m.vertices.size() / 3);
        for (int k = 0; k < 3; ++k)
            m.vertices.push_back(0.5f * (sphere.vertices[3 * a + k] + sphere.vertices[3 * b + k]) * out);
        addFace(m, a, b, v);
    };
    finOn(400, 1.2f);
    finOn(600, 1.15f);
    finOn(600, 1.3f);

    addFace(m, m.indices[30], m.indices[31], m.indices[32]); // doubled
    addFace(m, m.indices[60], m.indices[60], m.indices[61]); // degenerate

    const uint32_t lone = uint32_t(m.vertices.size() / 3);
    addVertex(m, 40.0f, 0.0f, 0.0f);
    addVertex(m, 41.0f, 0.0f, 0.0f);
    addVertex(m, 40.0f, 1.0f, 0.0f);
    addFace(m, lone, lone + 1, lone + 2);

    const _s_mesh_data box = dropFaces(makeCube(3.0f, 20.0f), {4});
    append(m, unwelded(box));

    const uint32_t bad = uint32_t(m.vertices.size() / 3);
    addVertex(m, std::numeric_limits<float>::quiet_NaN(), 0.0f, 0.0f);
    addFace(m, bad, m.indices[0], m.indices[1]);
    return m;
}

// A finer sphere with many one- and two-face holes and fins spread over it,
// large enough for every size-dependent path of the road.
_s_mesh_data damagedFineSphere(int rings = 64, int segments = 128)
{
    const _s_mesh_data sphere = makeSphere(rings, segments);
    const size_t faces = sphere.indices.size() / 3;
    std::vector<size_t> holes;
    for (size_t f = 150; f + 1 < faces; f += 97) {
        holes.push_back(f);
        if ((f / 97) % 3 == 0)
            holes.push_back(f + 1);
    }
    _s_mesh_data m = dropFaces(sphere, holes);
    for (size_t f = 131; f < faces; f += 211) {
        const uint32_t a = sphere.indices[3 * f + 1], b = sphere.indices[3 * f + 2];
        const uint32_t v = uint32_t(m.vertices.size() / 3);
        for (int k = 0; k < 3; ++k)
            m.vertices.push_back(0.5f * (sphere.vertices[3 * a + k] + sphere.vertices[3 * b + k]) * 1.1f);
        addFace(m, a, b, v);
    }
    return m;
}

// An open wavy sheet: one long boundary loop.
_s_mesh_data openSheet(int nx, int ny)
{
    _s_mesh_data m;
    for (int y = 0; y <= ny; ++y)
        for (int x = 0; x <= nx; ++x)
            addVertex(m, float(x) * 0.5f, float(y) * 0.5f,
                      std::sin(float(x) * 0.4f) * std::cos(float(y) * 0.3f));
    auto id = [&](int x, int y) { return uint32_t(y * (nx + 1) + x); };
    for (int y = 0; y < ny; ++y)
        for (int x = 0; x < nx; ++x) {
            addFace(m, id(x, y), id(x + 1, y), id(x + 1, y + 1));
            addFace(m, id(x, y), id(x + 1, y + 1), id(x, y + 1));
        }
    return m;
}

} // namespace

TEST(RepairRoadDigest, OutputOnFixedBrokenMeshesIsUnchanged)
{
    struct Case {
        const char* name;
        _s_mesh_data mesh;
        size_t faces;
        const char* digest;
    };
    const Case cases[] = {
        {"broken sphere", brokenSphere(), 732, "447d95326ce3ece5"},
        {"open sheet", openSheet(12, 8), 230, "52a323322a76d28d"},
        {"damaged fine sphere", damagedFineSphere(), 16128, "68cba0fa3d9256bd"},
    };
    for (const Case& c : cases) {
        const Outcome o = repairDigest(c.mesh);
        EXPECT_EQ(o.faces, c.faces) << c.name;
        EXPECT_EQ(o.digest, c.digest) << c.name;
    }
}

// The road spreads its steps over threads only from 50 000 or 100 000 records
// per range; a mesh this large takes those branches, and must come out as
// one thread makes it.
TEST(RepairRoadDigest, ThreadedBranchesGiveOneThreadsOutput)
{
    struct Restore {
        ~Restore() { taskpool::setThreadSetting(0); }
    } restore;
    const _s_mesh_data mesh = damagedFineSphere(330, 420);
    ASSERT_GE(mesh.indices.size() / 3, size_t(2 * 100000));
    taskpool::setThreadSetting(1);
    const Outcome one = repairDigest(mesh);
    taskpool::setThreadSetting(4);
    const Outcome four = repairDigest(mesh);
    EXPECT_EQ(four.digest, one.digest);
    EXPECT_EQ(four.faces, one.faces);
    EXPECT_EQ(one.faces, size_t(2 * 420 * (330 - 1))) << "every hole filled, every fin gone";
}
