/*
 * Gives the mesh tests a temporary folder, raw byte appending, a progress recorder and checks on
 * triangle meshes. The mesh checks walk indices() three at a time and ignore an incomplete last
 * triple.
 */
#pragma once
// A temporary folder per test and small file helpers.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <filesystem>
#include <map>
#include <fstream>
#include <memory>
#include <string>
#include <unistd.h>

#include "qvmesh/Mesh.h"
#include "testsupport/TempDir.h"
#include "qvmesh/Simple3DObject.h"

namespace qvtest {

class TempDir : public lumitest::TempDir {
public:
    TempDir() : lumitest::TempDir("qvmesh") {}
};

using lumitest::readFile;
using lumitest::writeFile;

// Copies the object's bytes in host order, so T must be trivially copyable, and its type sets the
// width: uint32_t(3) adds 4 bytes.
template <typename T>
void append(std::string& s, const T& v)
{
    s.append(reinterpret_cast<const char*>(&v), sizeof v);
}

// Records every progress value.
struct ProgressLog {
    std::vector<int> values;
    // The user pointer must be the address of a live ProgressLog.
    static void cb(int p, void* user) { static_cast<ProgressLog*>(user)->values.push_back(p); }
    bool ascendingTo100() const
    {
        if (values.empty() || values.back() != 100)
            return false;
        // Equal neighbours pass: 0, 50, 50, 100 is accepted, while 0, 60, 50, 100 is not.
        for (size_t i = 1; i < values.size(); ++i)
            if (values[i] < values[i - 1])
                return false;
        return true;
    }
};

// Six times the signed volume of a closed mesh.
inline double volume6(const qvmesh::Mesh& m)
{
    double v = 0;
    const auto& p = m.vertices();
    const auto& ix = m.indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        const auto& a = p[ix[i]];
        const auto& b = p[ix[i + 1]];
        const auto& c = p[ix[i + 2]];
        // Adds the triple product a . (b x c). On a closed mesh the choice of origin cancels out;
        // a unit cube gives 6 with outward counter-clockwise faces and -6 when they are turned
        // over.
        v += double(a.x) * (double(b.y) * c.z - double(b.z) * c.y)
            - double(a.y) * (double(b.x) * c.z - double(b.z) * c.x)
            + double(a.z) * (double(b.x) * c.y - double(b.y) * c.x);
    }
    return v;
}

// Geometry equality up to vertex order: same triangles as vertex triples.
inline std::vector<std::array<float, 9>> triangleSet(const qvmesh::Mesh& m)
{
    std::vector<std::array<float, 9>> out;
    const auto& ix = m.indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3) {
        std::array<float, 9> t;
        for (int k = 0; k < 3; ++k) {
            const auto& v = m.vertices()[ix[i + k]];
            t[3 * k] = v.x;
            t[3 * k + 1] = v.y;
            t[3 * k + 2] = v.z;
        }
        out.push_back(t);
    }
    // Removes the face order only: a triangle listed from another starting corner still compares
    // as different.
    std::sort(out.begin(), out.end());
    return out;
}

// Every directed edge is matched by exactly one opposite edge.
inline bool isClosed(const qvmesh::Mesh& m)
{
    // Keys are vertex indices, so faces that meet at equal positions through separate vertices do
    // not count as joined.
    std::map<std::pair<uint32_t, uint32_t>, int> edges;
    const auto& ix = m.indices();
    for (size_t i = 0; i + 2 < ix.size(); i += 3)
        for (int k = 0; k < 3; ++k)
            ++edges[{ix[i + size_t(k)], ix[i + size_t((k + 1) % 3)]}];
    for (const auto& [e, n] : edges) {
        auto it = edges.find({e.second, e.first});
        if (n != 1 || it == edges.end() || it->second != 1)
            return false;
    }
    return true;
}

} // namespace qvtest
