#pragma once
// Project files written record by record from the documented layout, for
// tests only: fixtures of every version and damaged copies.
#include "binio/ByteWriter.h"

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/Vector3.h"

#include <string>
#include <vector>

namespace graph::test {

class ProjectBytes {
public:
    // The 64-byte title.
    explicit ProjectBytes(const std::string& title) { w.text(title, 64); }

    ProjectBytes& i32(int32_t v) { w.i32(v); return *this; }
    ProjectBytes& u16(uint16_t v) { w.u16(v); return *this; }
    ProjectBytes& u8(uint8_t v) { w.u8(v); return *this; }
    ProjectBytes& f32(float v) { w.f32(v); return *this; }
    ProjectBytes& name(const std::string& s) { w.i32(int32_t(s.size())).bytes(s.data(), s.size()); return *this; }
    ProjectBytes& text(const std::string& s, size_t n) { w.text(s, n); return *this; }
    ProjectBytes& point(const qvmesh::Vector3& p) { return f32(p.x).f32(p.y).f32(p.z); }
    ProjectBytes& matrix(const qvmesh::Matrix4& m)
    {
        for (int r = 0; r < 4; ++r)
            for (int c = 0; c < 4; ++c)
                f32(m[r][c]);
        return *this;
    }

    // A mesh block of one triangle-fan square: 4 vertices, 2 triangles.
    ProjectBytes& squareMesh(const std::string& meshName, int32_t state = 2)
    {
        i32(0).name(meshName).i32(4).i32(6).i32(state);
        for (const qvmesh::Vector3& p : {qvmesh::Vector3(0, 0, 0), qvmesh::Vector3(10, 0, 0),
                                         qvmesh::Vector3(10, 10, 0), qvmesh::Vector3(0, 10, 0)})
            point(p);
        for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u})
            w.u32(i);
        return *this;
    }
    // A level record.
    ProjectBytes& level(float height, int32_t plate, int32_t columns, int32_t models)
    {
        return f32(height).i32(plate).i32(columns).i32(models);
    }
    // An 88-byte model record.
    ProjectBytes& model(int32_t kind, int32_t sequence, int32_t dataIndex, int32_t extruder,
                        int32_t supports, int32_t holes,
                        const qvmesh::Matrix4& m = qvmesh::Matrix4::identity)
    {
        return i32(kind).i32(sequence).i32(dataIndex).i32(extruder).i32(supports).i32(holes).matrix(m);
    }
    // The 40-byte support parameter block.
    ProjectBytes& supportParam(int32_t kind, float post, float tip, float tipLength, float signedBall,
                               float base, float baseHeight, float bottomTip, int32_t contacts)
    {
        return i32(kind).f32(post).f32(tip).f32(0).f32(tipLength).f32(signedBall).f32(base)
            .f32(baseHeight).f32(bottomTip).i32(contacts);
    }
    // A version-1700 support record without lists beyond its path.
    ProjectBytes& support1700(const std::vector<qvmesh::Vector3>& path, float signedBall = -0.8f,
                              int32_t kind = 2)
    {
        u8(1).u8(0).u16(0);
        supportParam(kind, 2.0f, 0.6f, 2.0f, signedBall, 3.6f, 0.4f, 0.6f, 1);
        i32(int32_t(path.size())).matrix(qvmesh::Matrix4::identity).u8(0).f32(1.0f).i32(0).i32(0).i32(0);
        for (const auto& p : path)
            point(p);
        return *this;
    }
    // A 108-byte hole record.
    ProjectBytes& hole1700(int32_t shape, float size, const qvmesh::Vector3& at)
    {
        i32(shape).f32(size).f32(size).f32(1.0f).i32(0).point(at).point({0, 0, -1});
        return matrix(qvmesh::Matrix4::identity);
    }

    size_t size() const { return w.size(); }
    std::string bytes() const { return std::string(w.buffer().begin(), w.buffer().end()); }

    binio::ByteWriter w;
};

// A small valid version-1700 file: one shared square mesh, one level with two
// models using it, the first with one support and one hole.
inline std::string smallProject1700()
{
    ProjectBytes b("#Lumivexaline17 Project File: 20260101 01:00:00");
    b.i32(0).i32(0);            // no thumbnails
    b.i32(1).i32(1);            // one data block, one level
    b.squareMesh("square");
    b.level(0.0f, 0, 0, 2);
    b.model(0, 0, 0, 0, 1, 1);
    b.support1700({{5, 5, 10}, {5, 5, 8}, {5, 5, 0}});
    b.hole1700(0, 2.0f, {5, 5, 0});
    b.model(0, 1, 0, 2, 0, 0);
    return b.bytes();
}

} // namespace graph::test
