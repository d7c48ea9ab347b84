// Test tool: loads an STL, runs automatic supports through the facade and
// writes the structures as text (type, flags, points, piece kinds and
// matrices, relations), or compares them with a golden dump.
//
//   qvsupport_dump SCENE.stl OUT.txt [--compare] [--raise MM] [--link] [--no-trunks]
//                  [--inner]
#include <cstdarg>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "qvmesh/MeshLoader.h"
#include "support/SupportGenerator.h"

using namespace support;

namespace {

// The attribute stands on a declaration of its own because GCC does not take it in this place on a
// definition. It lets the compiler check the arguments from the third on against the format.
void line(std::ostringstream& out, const char* format, ...) __attribute__((format(printf, 2, 3)));
void line(std::ostringstream& out, const char* format, ...)
{
    // vsnprintf cuts longer text off instead of overrunning the buffer, so a single call must stay
    // under 512 characters.
    char buf[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buf, sizeof(buf), format, args);
    va_end(args);
    out << buf;
}

// Writes numbers with four decimals, so most changes far below 0.0001 do not show. The sign does
// survive rounding: -0.00001 is printed as -0.0000 and differs from 0.0000 in a comparison.
std::string dump(const std::vector<SupportStructures>& result)
{
    std::ostringstream out;
    for (size_t l = 0; l < result.size(); ++l) {
        const SupportStructures& list = result[l];
        // Relations are written as positions in the list, since addresses would differ between
        // runs. A target outside the list is written as -1.
        std::map<const SupportStructure*, size_t> index;
        for (size_t i = 0; i < list.size(); ++i)
            index[list[i].get()] = i;
        line(out, "list %zu structures %zu\n", l, list.size());
        for (size_t i = 0; i < list.size(); ++i) {
            const SupportStructure& s = *list[i];
            line(out, "structure %zu type %d tip %d onModel %d linkable %d scale %.4f\n", i,
                 int(s.type), int(s.data.hasTip), int(s.data.bottomOnModel), int(s.data.linkable),
                 double(s.data.scale));
            for (const qvmesh::Vector3& p : s.data.points)
                line(out, " point %.4f %.4f %.4f\n", double(p.x), double(p.y), double(p.z));
            for (const qvmesh::Vector3& p : s.data.bottomContacts)
                line(out, " contact %.4f %.4f %.4f\n", double(p.x), double(p.y), double(p.z));
            for (const MeshTypeInfo& m : s.meshes) {
                // The kind and the 16 matrix values share one line, so the line break follows only
                // after the loops.
                line(out, " piece %d", int(m.type));
                for (int r = 0; r < 4; ++r)
                    for (int c = 0; c < 4; ++c)
                        line(out, " %.4f", double(m.transform.m[r][c]));
                out << "\n";
            }
            for (const SupportStructurePtr& c : s.connects) {
                const auto found = index.find(c.get());
                line(out, " connect %ld\n", found == index.end() ? -1L : long(found->second));
            }
            for (const AdheringInfo& a : s.adherings) {
                const auto found = index.find(a.support.get());
                line(out, " adhering %ld %.4f %.4f %.4f %d\n",
                     found == index.end() ? -1L : long(found->second), double(a.point.x),
                     double(a.point.y), double(a.point.z), int(a.atEnd));
            }
        }
    }
    return out.str();
}

// Writes a temporary file next to the target and renames it at the end, so a failed write leaves
// an existing dump as it was.
bool writeWhole(const std::string& path, const std::string& text)
{
    const std::string temp = path + ".tmp";
    {
        // The inner block closes the file before the rename. A failed open needs no check of its
        // own, because the stream then stays in a failed state and flush reports it.
        std::ofstream f(temp, std::ios::binary);
        f << text;
        if (!f.flush())
            return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

} // namespace

// Exit codes: 0 when the dump was written or matches, 1 when it differs from the golden one, 2 for
// bad usage or a file that cannot be read or written.
int main(int argc, char** argv)
{
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s SCENE.stl OUT.txt [--compare] [--raise MM] [--link] "
                             "[--no-trunks] [--inner]\n", argv[0]);
        return 2;
    }
    SupportParam param;
    param.layerHeight = 0.1f;
    param.reservedFlag = false;
    bool compare = false;
    float raise = 0.0f;
    for (int i = 3; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--compare"))
            compare = true;
        else if (!std::strcmp(argv[i], "--link"))
            param.linkPosts = true;
        else if (!std::strcmp(argv[i], "--no-trunks"))
            param.yConnection = false;
        else if (!std::strcmp(argv[i], "--inner"))
            param.exteriorSupport = false;
        else if (!std::strcmp(argv[i], "--raise") && i + 1 < argc)
            raise = std::strtof(argv[++i], nullptr);
        else {
            // Also reached by --raise as the last argument, since it needs a value after it.
            std::fprintf(stderr, "unknown option %s\n", argv[i]);
            return 2;
        }
    }
    const std::shared_ptr<qvmesh::Mesh> mesh = qvmesh::MeshLoader::loadMesh(argv[1], nullptr, nullptr);
    if (!mesh) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 2;
    }
    ModelInfo info;
    MeshEntry entry;
    entry.mesh = mesh;
    entry.matrix = qvmesh::Matrix4::identity;
    // The lift is put into the matrix only, and the vertices of the mesh stay as loaded.
    entry.matrix.m[2][3] = raise;
    // Starts from the invalid box, so the first merged vertex sets it. The vertices are
    // transformed first, and so the box includes the lift.
    entry.aabb = qvmesh::AABB::invalid;
    for (const qvmesh::Vector3& v : mesh->vertices())
        entry.aabb.merge(entry.matrix * v);
    info.meshes.push_back(entry);
    info.aabb = entry.aabb;

    std::vector<SupportStructures> result;
    SupportGenerator gen;
    const int rc = gen.generateSupport(result, {0}, info, param, {}, nullptr, nullptr);
    // The return code becomes the first line of the text, not the exit code, so a run that fails
    // is dumped and compared like any other.
    std::string text = "rc " + std::to_string(rc) + "\n" + dump(result);
    for (SupportStructures& list : result)
        for (const SupportStructurePtr& s : list) {
            // The text is complete by now, so the links can be cut. Structures that refer to each
            // other would otherwise hold each other in memory.
            s->connects.clear();
            s->adherings.clear();
        }
    gen.clearup();

    if (!compare) {
        if (!writeWhole(argv[2], text)) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 2;
        }
        return 0;
    }
    std::ifstream golden(argv[2], std::ios::binary);
    if (!golden) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[2]);
        return 2;
    }
    std::stringstream want;
    want << golden.rdbuf();
    if (want.str() == text)
        return 0;
    std::istringstream a(want.str()), b(text);
    std::string la, lb;
    // Runs to the end of the longer text and stops at the first difference.
    for (int n = 1;; ++n) {
        const bool ha = bool(std::getline(a, la)), hb = bool(std::getline(b, lb));
        if (!ha && !hb)
            break;
        // Comparing ha with hb catches a text that ends early, even when the leftover strings
        // happen to be equal.
        if (la != lb || ha != hb) {
            std::fprintf(stderr, "first difference at line %d:\n  golden: %s\n  now:    %s\n", n,
                         ha ? la.c_str() : "(end)", hb ? lb.c_str() : "(end)");
            break;
        }
    }
    // Reached also when only the last line break differs: getline drops it, so no line is
    // reported, but the texts are still unequal.
    return 1;
}
