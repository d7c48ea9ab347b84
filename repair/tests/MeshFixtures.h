#pragma once

#include "qvrepair/MeshRecord.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <vector>

namespace qvrepair::test {

inline void addVertex(_s_mesh_data& m, float x, float y, float z)
{
    m.vertices.push_back(x);
    m.vertices.push_back(y);
    m.vertices.push_back(z);
}

inline void addFace(_s_mesh_data& m, uint32_t a, uint32_t b, uint32_t c)
{
    m.indices.push_back(a);
    m.indices.push_back(b);
    m.indices.push_back(c);
    for (int k = 0; k < 3; ++k)
        m.normals.push_back(0.0f);
}

// Axis-aligned cube from (x0, 0, 0) to (x0 + s, s, s), outward-facing,
// 8 vertices and 12 faces.
inline _s_mesh_data makeCube(float s = 1.0f, float x0 = 0.0f)
{
    _s_mesh_data m;
    for (int i = 0; i < 8; ++i)
        addVertex(m, x0 + ((i & 1) ? s : 0.0f), (i & 2) ? s : 0.0f, (i & 4) ? s : 0.0f);
    const uint32_t quads[6][4] = {
        {0, 2, 3, 1}, // z = 0, normal -z
        {4, 5, 7, 6}, // z = s, normal +z
        {0, 1, 5, 4}, // y = 0, normal -y
        {2, 6, 7, 3}, // y = s, normal +y
        {0, 4, 6, 2}, // x = 0, normal -x
        {1, 3, 7, 5}, // x = s, normal +x
    };
    for (const auto& q : quads) {
        addFace(m, q[0], q[1], q[2]);
        addFace(m, q[0], q[2], q[3]);
    }
    return m;
}

// Appends mesh b to mesh a with its indices shifted.
inline void append(_s_mesh_data& a, const _s_mesh_data& b)
{
    const uint32_t base = uint32_t(a.vertices.size() / 3);
    a.vertices.insert(a.vertices.end(), b.vertices.begin(), b.vertices.end());
    a.normals.insert(a.normals.end(), b.normals.begin(), b.normals.end());
    for (uint32_t i : b.indices)
        a.indices.push_back(i + base);
}

// Closed UV sphere with the given rings and segments, outward-facing.
inline _s_mesh_data makeSphere(int rings, int segments, float r = 10.0f)
{
    _s_mesh_data m;
    const float pi = 3.14159265f;
    addVertex(m, 0, 0, r);
    for (int i = 1; i < rings; ++i) {
        const float th = pi * float(i) / float(rings);
        for (int j = 0; j < segments; ++j) {
            const float ph = 2.0f * pi * float(j) / float(segments);
            addVertex(m, r * std::sin(th) * std::cos(ph), r * std::sin(th) * std::sin(ph),
                      r * std::cos(th));
        }
    }
    addVertex(m, 0, 0, -r);
    const uint32_t south = uint32_t(m.vertices.size() / 3 - 1);
    auto ring = [&](int i, int j) { return uint32_t(1 + (i - 1) * segments + (j % segments)); };
    for (int j = 0; j < segments; ++j)
        addFace(m, 0, ring(1, j), ring(1, j + 1));
    for (int i = 1; i < rings - 1; ++i) {
        for (int j = 0; j < segments; ++j) {
            addFace(m, ring(i, j), ring(i + 1, j), ring(i + 1, j + 1));
            addFace(m, ring(i, j), ring(i + 1, j + 1), ring(i, j + 1));
        }
    }
    for (int j = 0; j < segments; ++j)
        addFace(m, ring(rings - 1, j), south, ring(rings - 1, j + 1));
    return m;
}

// n copies of one facet, all on the same three vertices.
inline _s_mesh_data makeFacetCopies(int n)
{
    _s_mesh_data m;
    addVertex(m, 0.0f, 0.0f, 0.0f);
    addVertex(m, 10.0f, 0.0f, 0.0f);
    addVertex(m, 0.0f, 10.0f, 0.0f);
    for (int i = 0; i < n; ++i)
        addFace(m, 0, 1, 2);
    return m;
}

// A book of n pages: faces (0, 1, 2 + i) on the spine from (0, 0, 0) to
// (0, 0, 10), page i turned by 360 * i / n degrees around it.
inline _s_mesh_data makeBook(int n)
{
    _s_mesh_data m;
    addVertex(m, 0.0f, 0.0f, 0.0f);
    addVertex(m, 0.0f, 0.0f, 10.0f);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / n;
        addVertex(m, float(10.0 * std::cos(a)), float(10.0 * std::sin(a)), 5.0f);
        addFace(m, 0, 1, uint32_t(2 + i));
    }
    return m;
}

// A closed box of side 4 whose top is cut into eight faces around a sliver
// (8, 10, 9) whose middle corner lies just past the line of the other two:
// the mesh agrees along every edge, but the sliver's normal points down
// against the three faces around it.
inline _s_mesh_data makeBoxWithFoldedSliver()
{
    _s_mesh_data m = makeCube(4.0f);
    // The cube's two top faces are its faces 2 and 3.
    m.indices.erase(m.indices.begin() + 6, m.indices.begin() + 12);
    m.normals.erase(m.normals.begin() + 6, m.normals.begin() + 12);
    addVertex(m, 1.0f, 2.0f, 4.0f);   // 8
    addVertex(m, 3.0f, 2.0f, 4.0f);   // 9
    addVertex(m, 2.0f, 2.001f, 4.0f); // 10
    const uint32_t a = 4, b = 5, c = 7, d = 6, p = 8, q = 9, s = 10;
    for (const auto& f : {std::array<uint32_t, 3>{p, q, c}, {p, c, d}, {a, b, q}, {a, q, s}, {a, s, p},
                          {p, s, q}, {b, c, q}, {a, p, d}})
        addFace(m, f[0], f[1], f[2]);
    return m;
}

// An open cone of n faces, outward-facing: apex (x0, 0, h) over a rim of n
// vertices on the circle of radius r about (x0, 0) in z = 0, which is one
// hole of n edges.
inline _s_mesh_data makeOpenCone(int n, float r = 20.0f, float h = 30.0f, float x0 = 0.0f)
{
    _s_mesh_data m;
    addVertex(m, x0, 0.0f, h);
    for (int i = 0; i < n; ++i) {
        const double a = 2.0 * 3.14159265358979 * i / n;
        addVertex(m, float(x0 + r * std::cos(a)), float(r * std::sin(a)), 0.0f);
    }
    for (int i = 0; i < n; ++i)
        addFace(m, 0, uint32_t(1 + i), uint32_t(1 + (i + 1) % n));
    return m;
}

// The cone closed by a fan from its first rim vertex: a base of n - 2
// slivers, the thinner the nearer they lie to that vertex.
inline _s_mesh_data makeFanClosedCone(int n)
{
    _s_mesh_data m = makeOpenCone(n);
    for (int i = 1; i + 1 < n; ++i)
        addFace(m, 1, uint32_t(2 + i), uint32_t(1 + i));
    return m;
}

} // namespace qvrepair::test
