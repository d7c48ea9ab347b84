/*
 * Gives support paths that have no normal yet the model's surface normal at their first point.
 * Mesh vertices are moved to world coordinates once per call, then a vertical ray through the
 * first point finds the lowest face it crosses nearby. The plain walk over the faces and the cell
 * grid both go through testFace and finishPick, so they judge a hit alike. The grid is tried only
 * when picks times faces is large, and a refused build falls back to the plain walk.
 */
#include "support/SupportNormal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>

#include "qvmesh/base/Maths.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/base/QVAssert.h"
#include "qvmesh/base/Ray.h"

namespace support {

namespace {

using qvmesh::Vector3;

bool finite(const Vector3& v)
{
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// The faces of one model in world coordinates, as the picks walk them.
struct FaceSet {
    // References only, so the mesh and the world vertices must outlive this object. Normals are
    // indexed by face, world by vertex.
    const std::vector<uint32_t>& indices;
    const std::vector<Vector3>& normals;
    const std::vector<Vector3>& world;

    std::size_t count() const { return indices.size() / 3; }
    // Faces with an index out of range, without a stored normal or with a
    // non-finite corner (a placement with w = 0) can never be hit.
    bool usable(std::size_t f) const
    {
        if (f >= normals.size())
            return false;
        for (int c = 0; c < 3; ++c) {
            const uint32_t i = indices[3 * f + c];
            if (i >= world.size() || !finite(world[i]))
                return false;
        }
        return true;
    }
};

// t and face mean nothing until hit is true.
struct Pick {
    bool hit = false;
    float t = 0.0f;
    std::size_t face = 0;
};

// Tests face f against the vertical line; keeps the strictly smaller t, so
// that walking faces in index order keeps the earlier face on a tie.
void testFace(const FaceSet& faces, std::size_t f, const qvmesh::Ray& ray, float zLow,
              float zHigh, Pick& best)
{
    if (!faces.usable(f))
        return;
    const Vector3& a = faces.world[faces.indices[3 * f]];
    const Vector3& b = faces.world[faces.indices[3 * f + 1]];
    const Vector3& c = faces.world[faces.indices[3 * f + 2]];
    // Faces wholly below or above the window are skipped before the costlier ray test; one that
    // reaches into it is tested in full.
    if (a.z < zLow && b.z < zLow && c.z < zLow)
        return;
    if (a.z > zHigh && b.z > zHigh && c.z > zHigh)
        return;
    const std::pair<bool, float> r = qvmesh::Math::intersects(ray, a, b, c);
    if (!r.first || !std::isfinite(r.second))
        return;
    if (!best.hit || r.second < best.t) {
        best.hit = true;
        best.t = r.second;
        best.face = f;
    }
}

// Leaves the outputs untouched on a miss. The normal is the mesh's stored one; generatePathNormal
// turns it to the model's placement.
bool finishPick(const FaceSet& faces, const Pick& best, const qvmesh::Ray& ray,
                Vector3& hitPoint, Vector3& hitNormal)
{
    if (!best.hit)
        return false;
    hitPoint = ray.origin + ray.direction * best.t;
    hitNormal = faces.normals[best.face];
    return true;
}

// Faces listed per XY cell, in index order, so that a pick that walks only
// the faces of its cell finds the same lowest crossing (and the same face on
// a tie) as the walk over all faces. Built only when many paths pick on a
// large mesh.
class FaceColumns {
public:
    // Returns false when there is nothing to index or the grid would not pay. The object must not
    // be queried then.
    bool build(const FaceSet& faces)
    {
        const std::size_t n = faces.count();
        double minX = std::numeric_limits<double>::max(), minY = minX;
        double maxX = -minX, maxY = -minX;
        for (std::size_t f = 0; f < n; ++f) {
            if (!faces.usable(f))
                continue;
            for (int c = 0; c < 3; ++c) {
                const Vector3& p = faces.world[faces.indices[3 * f + c]];
                minX = std::min(minX, double(p.x));
                maxX = std::max(maxX, double(p.x));
                minY = std::min(minY, double(p.y));
                maxY = std::max(maxY, double(p.y));
            }
        }
        // The extents still hold their starting values when no face is usable.
        if (minX > maxX)
            return false;
        // A margin covers the rounding of the ray test at face edges.
        m_eps = 1e-4 + 1e-6 * std::max({std::fabs(minX), std::fabs(maxX), std::fabs(minY),
                                        std::fabs(maxY)});
        // With coordinates up to 100 the margin is 0.0001 + 0.0001 = 0.0002.
        m_minX = minX - m_eps;
        m_minY = minY - m_eps;
        m_maxX = maxX + m_eps;
        m_maxY = maxY + m_eps;
        // Aims at about one cell per face: 10000 faces give a grid of 100 by 100. The cap of 2048
        // per side bounds the memory.
        const double side = std::ceil(std::sqrt(double(n)));
        m_cols = static_cast<int>(std::clamp(side, 1.0, 2048.0));
        m_rows = m_cols;
        m_cellW = (m_maxX - m_minX) / m_cols;
        m_cellH = (m_maxY - m_minY) / m_rows;
        if (!(m_cellW > 0.0) || !(m_cellH > 0.0))
            return false;

        // Two passes: count per cell, then fill (faces in index order).
        m_start.assign(std::size_t(m_cols) * m_rows + 1, 0);
        // Allows somewhat over 32 cell entries per face on average before the build gives up.
        const std::size_t limit = 32 * n + m_start.size();
        std::size_t total = 0;
        for (int pass = 0; pass < 2; ++pass) {
            for (std::size_t f = 0; f < n; ++f) {
                if (!faces.usable(f))
                    continue;
                int c0, c1, r0, r1;
                faceCells(faces, f, c0, c1, r0, r1);
                for (int r = r0; r <= r1; ++r) {
                    for (int c = c0; c <= c1; ++c) {
                        const std::size_t cell = std::size_t(r) * m_cols + c;
                        if (pass == 0)
                            ++m_start[cell + 1];
                        else
                            m_faces[m_fill[cell]++] = static_cast<uint32_t>(f);
                    }
                }
                if (pass == 0) {
                    total += std::size_t(c1 - c0 + 1) * (r1 - r0 + 1);
                    if (total > limit)
                        return false; // long slivers: the plain walk is cheaper
                }
            }
            if (pass == 0) {
                // Counts were stored one slot higher, so the running sum turns them into start
                // offsets: counts 2, 0, 3 become 0, 2, 2, 5. Cell i then owns the entries from
                // m_start[i] up to m_start[i + 1].
                for (std::size_t i = 1; i < m_start.size(); ++i)
                    m_start[i] += m_start[i - 1];
                m_faces.resize(total);
                // The moving write position of each cell; m_start itself must stay intact for
                // at().
                m_fill.assign(m_start.begin(), m_start.end() - 1);
            }
        }
        m_fill.clear();
        m_fill.shrink_to_fit();
        return true;
    }

    // The faces of the cell under (x, y); none outside the faces' extent.
    std::pair<const uint32_t*, const uint32_t*> at(float x, float y) const
    {
        // Written as a negated test so that NaN coordinates also get an empty range.
        if (!(x >= m_minX && x <= m_maxX && y >= m_minY && y <= m_maxY))
            return {nullptr, nullptr};
        const std::size_t cell = std::size_t(row(y)) * m_cols + col(x);
        return {m_faces.data() + m_start[cell], m_faces.data() + m_start[cell + 1]};
    }

private:
    // The clamp catches the far edge: at x = m_maxX with 100 columns the quotient is 100, which
    // becomes column 99.
    int col(double x) const
    {
        return std::clamp(static_cast<int>(std::floor((x - m_minX) / m_cellW)), 0, m_cols - 1);
    }
    int row(double y) const
    {
        return std::clamp(static_cast<int>(std::floor((y - m_minY) / m_cellH)), 0, m_rows - 1);
    }
    // The face's bounding box is widened by the margin, so a face touching a cell border is listed
    // on both sides of it.
    void faceCells(const FaceSet& faces, std::size_t f, int& c0, int& c1, int& r0, int& r1) const
    {
        double x0 = std::numeric_limits<double>::max(), y0 = x0, x1 = -x0, y1 = -x0;
        for (int c = 0; c < 3; ++c) {
            const Vector3& p = faces.world[faces.indices[3 * f + c]];
            x0 = std::min(x0, double(p.x));
            x1 = std::max(x1, double(p.x));
            y0 = std::min(y0, double(p.y));
            y1 = std::max(y1, double(p.y));
        }
        c0 = col(x0 - m_eps);
        c1 = col(x1 + m_eps);
        r0 = row(y0 - m_eps);
        r1 = row(y1 + m_eps);
    }

    double m_minX = 0, m_minY = 0, m_maxX = 0, m_maxY = 0, m_cellW = 0, m_cellH = 0, m_eps = 0;
    int m_cols = 0, m_rows = 0;
    std::vector<std::size_t> m_start;
    std::vector<std::size_t> m_fill;
    std::vector<uint32_t> m_faces;
};

// Below this many ray tests per model the plain walk is cheaper than an index.
constexpr double kIndexWork = 4.0e6;

struct ModelPick {
    std::vector<Vector3> world;
    qvmesh::Matrix3 normalMatrix;
    // Set at the first pick whatever the outcome, so a refused build is not repeated for later
    // paths.
    bool indexTried = false;
    bool indexed = false;
    FaceColumns columns;
};

} // namespace

// The ray starts halfLength below the point and goes up, so the smallest t is the lowest crossing.
// worldVertices must hold this mesh's vertices in the same order, because the mesh's indices are
// applied to them.
bool SupportNormal::pointPick(const Vector3& point, const std::shared_ptr<qvmesh::Mesh>& mesh,
                              const std::vector<Vector3>& worldVertices, float halfLength,
                              Vector3& hitPoint, Vector3& hitNormal) const
{
    const qvmesh::Ray ray(Vector3(point.x, point.y, point.z - halfLength), Vector3::unitZ);
    const float zLow = point.z - halfLength;
    const float zHigh = point.z + halfLength;
    if (!mesh || mesh->indices().size() < 3)
        return false;
    const FaceSet faces{mesh->indices(), mesh->normals(), worldVertices};
    Pick best;
    for (std::size_t f = 0; f < faces.count(); ++f)
        testFace(faces, f, ray, zLow, zHigh, best);
    return finishPick(faces, best, ray, hitPoint, hitNormal);
}

// Paths that already have a normal are skipped, and a miss leaves a path as it was, so a later
// call tries it again. The result is 0 on both ways out.
int SupportNormal::generatePathNormal(std::vector<SupportPath>& paths, const ModelInfo& info,
                                      const SupportParam& param) const
{
    if (info.meshes.empty() && info.slcs.empty())
        return 0;

    std::vector<ModelPick> models(info.meshes.size());
    for (std::size_t m = 0; m < info.meshes.size(); ++m) {
        const MeshEntry& entry = info.meshes[m];
        // Inverse, orthonormalized, then transposed: for a rotation with uniform positive scale
        // this gives back the pure rotation, so normals keep their length.
        models[m].normalMatrix = entry.matrix.inverse().extract3x3();
        models[m].normalMatrix.orthonormalize();
        models[m].normalMatrix = models[m].normalMatrix.transpose();
        if (!entry.mesh)
            continue;
        const std::vector<Vector3>& v = entry.mesh->vertices();
        models[m].world.reserve(v.size());
        for (const Vector3& p : v)
            models[m].world.push_back(entry.matrix * p);
    }

    // How many picks each model will answer, to decide on a face index.
    std::vector<std::size_t> picks(models.size(), 0);
    for (const SupportPath& path : paths) {
        // The same near-zero test as in the main loop, where such a normal means not yet set. Keep
        // the two in step, or the count misjudges the work.
        if (path.modId >= 0 && std::size_t(path.modId) < models.size() && !path.points.empty()
            && std::fabs(path.normal.x) < 1e-6f && std::fabs(path.normal.y) < 1e-6f
            && std::fabs(path.normal.z) < 1e-6f)
            ++picks[path.modId];
    }

    // Ten layers either way: 2.0 at a layer height of 0.2.
    const float halfLength = 10.0f * param.layerHeight;
    for (SupportPath& path : paths) {
        QV_ASSERT(path.modId >= 0, "path.modId >= 0", "src/SupportNormal");
        if (std::fabs(path.normal.x) >= 1e-6f || std::fabs(path.normal.y) >= 1e-6f
            || std::fabs(path.normal.z) >= 1e-6f)
            continue;
        // A path without a matching mesh, as when only slices were given, points straight down. A
        // negative modId wraps to a huge number and also ends here if the assertion lets it pass.
        if (std::size_t(path.modId) >= info.meshes.size()) {
            path.normal = Vector3::negativeUnitZ;
            continue;
        }
        if (path.points.empty())
            continue;
        ModelPick& model = models[path.modId];
        const std::shared_ptr<qvmesh::Mesh>& mesh = info.meshes[path.modId].mesh;
        if (!mesh || mesh->indices().size() < 3)
            continue;
        SupportPoint& first = path.points.front();
        // Path coordinates are in 1/10000 units: X = 123456 becomes 12.3456. The height comes from
        // the layer number.
        const Vector3 query(static_cast<float>(double(first.pt.X) / 10000.0),
                            static_cast<float>(double(first.pt.Y) / 10000.0),
                            static_cast<float>(first.layer) * param.layerHeight);

        const FaceSet faces{mesh->indices(), mesh->normals(), model.world};
        if (!model.indexTried) {
            model.indexTried = true;
            // 500 picks on 10000 faces make 5000000 tests and ask for the index; 300 picks make
            // 3000000 and stay with the plain walk.
            if (double(picks[path.modId]) * double(faces.count()) > kIndexWork)
                model.indexed = model.columns.build(faces);
        }
        Vector3 hitPoint, hitNormal;
        bool hit;
        if (model.indexed) {
            const qvmesh::Ray ray(Vector3(query.x, query.y, query.z - halfLength),
                                  Vector3::unitZ);
            Pick best;
            // Outside the faces' extent the range is empty, so the loop does not run and the pick
            // is a miss.
            const auto range = model.columns.at(query.x, query.y);
            for (const uint32_t* f = range.first; f != range.second; ++f)
                testFace(faces, *f, ray, query.z - halfLength, query.z + halfLength, best);
            hit = finishPick(faces, best, ray, hitPoint, hitNormal);
        } else {
            hit = pointPick(query, mesh, model.world, halfLength, hitPoint, hitNormal);
        }
        if (!hit)
            continue;
        // A singular placement gives a non-finite normal matrix (the inverse
        // does not check): such a pick counts as a miss.
        const Vector3 normal = model.normalMatrix * hitNormal;
        const double x = std::round(double(hitPoint.x) * 10000.0);
        const double y = std::round(double(hitPoint.y) * 10000.0);
        // Converting a double beyond the integer's range is undefined, hence the limit just below
        // 2^63. The checks come before the first write, so point and normal change together or not
        // at all.
        if (!finite(normal) || !std::isfinite(x) || !std::isfinite(y) || std::fabs(x) > 9e18
            || std::fabs(y) > 9e18)
            continue;
        // Only XY is written back; the layer stays as it was.
        first.pt.X = static_cast<ClipperLib::cInt>(x);
        first.pt.Y = static_cast<ClipperLib::cInt>(y);
        path.normal = normal;
    }
    return 0;
}

} // namespace support
