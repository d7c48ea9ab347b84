/*
 * Turns a picture into a relief mesh. The type selects a generator, which writes flat coordinates
 * and triangle indices; the coordinates are then packed into vertices, triangles with bad indices
 * are removed, and face normals and the bounding box are derived. The order matters: the normals
 * look up vertices without a check and rely on the filtering before them.
 */
#include "graph/ModelLoader.h"

#include "qvmesh/relief/Image2Stl.h"
#include "qvmesh/relief/ReliefImage.h"

#include <cmath>
#include <vector>

namespace graph {

std::shared_ptr<qvmesh::Mesh> ModelLoader::getReliefImageMesh(const QImage& image,
                                                              const AnaglyphParam& p,
                                                              qvmesh::ProgressCallback, void*)
{
    auto mesh = std::make_shared<qvmesh::Mesh>();
    std::vector<float> xyz;
    // A reference into the mesh, so the generators fill its index list directly.
    std::vector<uint32_t>& indices = mesh->indices();

    // Tested unsigned, so a negative type makes a stamp like any unknown one.
    switch (static_cast<uint32_t>(p.type)) {
    case 0:
        ReliefImage::makeReliefImage(xyz, indices, image, p.value1, p.value2, p.value4, p.value6,
                                     p.value9, p.invert);
        break;
    case 1:
        ReliefImage::makeReliefImagecolumn(xyz, indices, image, p.value10 * 0.5f, p.value11 * 0.5f,
                                           p.value3, p.value4, p.value6, 0.0f, p.value9, p.invert,
                                           true);
        break;
    // Same call as type 1, except that value8 goes where that one passes zero.
    case 2:
        ReliefImage::makeReliefImagecolumn(xyz, indices, image, p.value10 * 0.5f, p.value11 * 0.5f,
                                           p.value3, p.value4, p.value6, p.value8, p.value9, p.invert,
                                           true);
        break;
    case 3:
        // The third column kind takes the diameters the other way round and
        // turns the picture.
        ReliefImage::makeReliefImagecolumn(xyz, indices, image, p.value11 * 0.5f, p.value10 * 0.5f,
                                           p.value3, p.value4, p.value6, p.value7, p.value9, p.invert,
                                           false);
        break;
    default:
        Image2Stl::makeSeal(xyz, indices, image, p.value1, p.value2, p.value3, p.value5, p.value9,
                            p.invert);
        break;
    }

    std::vector<qvmesh::Vector3>& vertices = mesh->vertices();
    // Whole triples only: 10 floats give 3 vertices and the last float is ignored.
    vertices.resize(xyz.size() / 3);
    for (size_t i = 0; i < vertices.size(); ++i)
        vertices[i] = qvmesh::Vector3(xyz[3 * i], xyz[3 * i + 1], xyz[3 * i + 2]);

    // A generator's index that points past its vertices would be drawn from
    // outside the list: such a triangle is dropped.
    const size_t vertexCount = vertices.size();
    // Write position for compacting in place. It never passes t, so no unread index is
    // overwritten: if the second of three triangles is bad, the third moves from 6..8 to 3..5 and
    // kept ends at 6.
    size_t kept = 0;
    for (size_t t = 0; t + 2 < indices.size(); t += 3) {
        if (indices[t] >= vertexCount || indices[t + 1] >= vertexCount || indices[t + 2] >= vertexCount)
            continue;
        for (int k = 0; k < 3; ++k)
            indices[kept + k] = indices[t + k];
        kept += 3;
    }
    // Cuts off the leftovers of the compaction along with an incomplete last triangle.
    indices.resize(kept);

    std::vector<qvmesh::Vector3>& normals = mesh->normals();
    // One normal per triangle, not per vertex.
    normals.resize(indices.size() / 3);
    for (size_t t = 0; t < normals.size(); ++t) {
        const qvmesh::Vector3& a = vertices[indices[3 * t]];
        const qvmesh::Vector3& b = vertices[indices[3 * t + 1]];
        const qvmesh::Vector3& c = vertices[indices[3 * t + 2]];
        // The direction follows the corner order. For (0,0,0), (1,0,0), (0,2,0) the product is
        // (0,0,2), and dividing by its length 2 gives (0,0,1).
        qvmesh::Vector3 n = (b - a).cross(c - a);
        const float length = n.length();
        // A triangle without area keeps a zero normal; dividing would give NaN.
        if (length > 0.0f)
            n = n / length;
        normals[t] = n;
    }
    mesh->updateBoundingBox();
    return mesh;
}

} // namespace graph
