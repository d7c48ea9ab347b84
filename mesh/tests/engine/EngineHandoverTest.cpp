/*
 * Writes files with the qvmesh writers and reads them with the qvslicer loaders, to show that both
 * sides agree on placement, units and layer order. Matrices are given to the writer, so the
 * expected values are worked out from the transformed geometry. The mesh loader answers in
 * micrometres, the contour loader in the units that were written.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "qvslicer/DiskFile.h"
#include "qvmesh/QVMParser.h"
#include "qvslicer/QvmLoader.h"
#include "qvslicer/SlcLoader.h"
#include "qvmesh/SlcParser.h"
#include "TestFiles.h"

using namespace qvtest;

TEST(EngineHandover, QvmMeshesArriveInWorldCoordinates)
{
    TempDir dir;
    const std::string path = dir.file("models.qvm");
    auto torus = qvmesh::Simple3DObject::makeTorus(10, 3, 12, 24);
    auto cube = qvmesh::Simple3DObject::makeCube(5);
    qvmesh::Matrix4 place;
    place.makeTransform(qvmesh::Vector3(20, -5, 1), qvmesh::Vector3(1, 1, 1), qvmesh::Matrix3::identity);
    qvmesh::Matrix4 mirror = qvmesh::Matrix4::identity;
    mirror[0][0] = -1;
    qvmesh::QVMParser writer;
    ASSERT_EQ(writer.save(path, {{torus, place}, {cube, mirror}}, nullptr, nullptr), 0);

    qvslicer::TriMesh mesh = qvslicer::QvmLoader::load(std::make_shared<qvslicer::DiskFile>(path));
    ASSERT_EQ(mesh.m_faces.size(), torus->triangleCount() + cube->triangleCount());
    // Every engine vertex is one of the placed vertices, in micrometres.
    const qvmesh::Vector3 first = place * torus->vertices()[torus->indices()[0]];
    // Comparing the first corner of the first face also requires the object order and the corner
    // order to survive the trip.
    const auto& v0 = mesh.m_vertices[size_t(mesh.m_faces[0].vertex[0])];
    EXPECT_NEAR(v0.x, first.x * 1000.0f, 1.0f);
    EXPECT_NEAR(v0.y, first.y * 1000.0f, 1.0f);
    EXPECT_NEAR(v0.z, first.z * 1000.0f, 1.0f);
    // The torus reaches 10 + 3 mm from its centre, which stands at x = 20.
    EXPECT_NEAR(mesh.m_max.x, 20000 + 13000, 2);
    EXPECT_NEAR(mesh.m_min.x, -2500, 2) << "the mirrored cube";
}

TEST(EngineHandover, SlcContoursAndMirroredStack)
{
    TempDir dir;
    const std::string path = dir.file("contours.slc");
    qvmesh::slc_data_t data;
    data.minZ = 0.5f;
    data.layerThickness = 0.05f;
    for (int k = 0; k < 10; ++k) {
        const float s = 1.0f + 0.1f * float(k);
        data.layers.push_back({{{0, 0}, {s, 0}, {s, s}, {0, s}, {0, 0}}});
    }
    qvmesh::Matrix4 m = qvmesh::Matrix4::identity;
    m[2][2] = -1; // turned over: the last layer comes first
    m[2][3] = 2;
    m[0][3] = 7;
    qvmesh::SlcParser writer;
    ASSERT_EQ(writer.saveSlc(path, data, m, nullptr, nullptr), 0);

    const qvslicer::SlcData read = qvslicer::SlcLoader::load(std::make_shared<qvslicer::DiskFile>(path));
    ASSERT_EQ(read.m_layers.size(), 10u);
    // z becomes 2 - z, so the stack from 0.5 to 1.0 lands on 1.0 to 1.5 and its minimum is 1.0.
    EXPECT_FLOAT_EQ(read.m_minZLevel, 2.0f - (0.5f + 10 * 0.05f));
    EXPECT_FLOAT_EQ(read.m_layerThickness, 0.05f);
    ASSERT_EQ(read.m_layers[0].size(), 1u);
    // The last layer has side 1 + 0.1 * 9 = 1.9. Point 1 also shows the contour's direction: run
    // backwards, it would be (0, s) and give x = 7.
    EXPECT_FLOAT_EQ(read.m_layers[0][0][1].x, 7.0f + 1.9f);
    EXPECT_FLOAT_EQ(read.m_layers[9][0][1].x, 7.0f + 1.0f);
}
