// Render pieces of one support: which template for which stretch of its path,
// with which radii and placement.
#include <algorithm>
#include <cmath>

#include "qvmesh/base/Matrix3.h"
#include "SupportGeneratorImpl.h"
#include "support/Singleton.h"

namespace support {

namespace {

using qvmesh::Matrix3;
using qvmesh::Matrix4;
using qvmesh::Vector3;

// Tolerance per axis for treating two points as one, and also the height above z = 0 from which an
// end counts as standing off the platform.
constexpr float kSame = 0.001f;

bool finite(const Vector3& p)
{
    return std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z);
}

// Records from project files may hold anything: a non-finite value would
// build a new template on every call (NaN keys match nothing) and poison the
// placements, so such a support gets no pieces.
bool usable(const SupportData& d, const SupportStructureParam& s)
{
    const float sizes[] = {d.scale,         s.postSize,     s.tipSize,  s.tipLen,
                           s.tipBallSize,   s.bottomTipSize, s.baseSize, s.baseHeight};
    for (float v : sizes) {
        if (!std::isfinite(v))
            return false;
    }
    for (const Vector3& p : d.points) {
        if (!finite(p))
            return false;
    }
    for (const Vector3& p : d.bottomContacts) {
        if (!finite(p))
            return false;
    }
    return true;
}

// Translation t times uniform scale s.
Matrix4 placeUniform(const Vector3& t, float s)
{
    return Matrix4(s, 0, 0, t.x, 0, s, 0, t.y, 0, 0, s, t.z, 0, 0, 0, 1);
}

// Translation t times the rotation of +Z onto dir times uniform scale s.
Matrix4 placeOnto(const Vector3& dir, const Vector3& t, float s)
{
    // The scale goes into the rotation part alone and the translation is written afterwards, so t
    // is not multiplied by s.
    Matrix3 r;
    r.makeupMatrix(Vector3::unitZ, dir);
    Matrix4 m(r * s);
    m.m[0][3] = t.x;
    m.m[1][3] = t.y;
    m.m[2][3] = t.z;
    return m;
}

// M × diag(rP, rP, 1, 1): the post cylinder's radius.
Matrix4 scaleRadius(Matrix4 m, float r)
{
    // Multiplying columns 0 and 1 scales the template in its own frame, before any lean is
    // applied. Column 2, which holds the stretch's length and direction, and column 3, its
    // position, must stay as they are.
    for (int row = 0; row < 4; ++row) {
        m.m[row][0] *= r;
        m.m[row][1] *= r;
    }
    return m;
}

bool near(const Vector3& a, const Vector3& b)
{
    return std::fabs(a.x - b.x) <= kSame && std::fabs(a.y - b.y) <= kSame
        && std::fabs(a.z - b.z) <= kSame;
}

// Compacts in place and compares with the last point kept, not with the direct predecessor, so
// small steps cannot add up unnoticed: for x = 0, 0.0008, 0.0016 the second goes and the third
// stays. In a run of repeats the first one survives.
void removeRepeats(std::vector<Vector3>& pts)
{
    std::size_t kept = pts.empty() ? 0 : 1;
    for (std::size_t i = 1; i < pts.size(); ++i) {
        if (!near(pts[i], pts[kept - 1]))
            pts[kept++] = pts[i];
    }
    pts.resize(kept);
}

MeshTypeInfo piece(int kind, std::shared_ptr<qvmesh::Mesh> mesh, const Matrix4& m)
{
    MeshTypeInfo info;
    info.type = static_cast<SupportMeshType>(kind);
    info.mesh = std::move(mesh);
    info.transform = m;
    return info;
}

} // namespace

std::vector<MeshTypeInfo> SupportGeneratorImpl::getSupportMeshInfo(SupportType type,
                                                                   const SupportData& data,
                                                                   const SupportStructureParam& param)
{
    return getSupportMesh(type, data, param);
}

// The type does not affect the result. The direction handed on is straight down; addTipSphere
// moves the tip's start along it.
std::vector<MeshTypeInfo> SupportGeneratorImpl::getSupportMesh(
    SupportType /*type*/, const SupportData& data, const SupportStructureParam& param)
{
    return getTreeMeshInfo(*Singleton<SupportMesh>::instance(), data, param,
                           Vector3(-0.0f, -0.0f, -1.0f));
}

// Shrinks the diameters, in place, for a support whose scale is below 1; the bottomTip passed in
// is overwritten, not read. With s = 0.5 and post = 1, a tip of 0.4 is below the scaled post of
// 0.5, so the tips become max(0.2, 0.25) = 0.25. A tip of 0.6 is not, so they become 0.5 - 0.2 =
// 0.3. With s = 0.2 and tip = 0.4, all three end at 0.25.
void SupportGeneratorImpl::getSupportRadiusByScale(float s, float& tip, float& post,
                                                   float& bottomTip)
{
    const float p = post * s;
    if (tip < p) {
        post = p;
        tip = bottomTip = std::max(s * tip, 0.25f);
    } else if (p > 0.25f) {
        post = p;
        tip = bottomTip = std::max(p - 0.2f, 0.2f);
    } else {
        tip = post = bottomTip = 0.25f;
    }
}

// Maps a template of length 1 along +Z onto the stretch between a and b. The origin goes to b and
// the template's z = 1 to a, or the other way round with fromA. Sheared pieces keep their
// cross-sections horizontal, rotated ones keep them square to the stretch.
Matrix4 SupportGeneratorImpl::makeTransformMatrix(const Vector3& a, const Vector3& b, bool fromA,
                                                  bool shear)
{
    Matrix4 p;
    float c;
    if (shear) {
        // The division by c is undone by the column scaling at the end, so column 2 becomes a - b:
        // for a = (2, 0, 5) and b = (0, 0, 1), c is 4 and (0.5, 0, 1) turns into (2, 0, 4). A
        // level stretch gets a height of 1e-6 instead of a division by zero.
        c = a.z - b.z;
        if (c == 0.0f)
            c = 1e-6f;
        if (!fromA)
            p = Matrix4(1, 0, (a.x - b.x) / c, b.x, 0, 1, (a.y - b.y) / c, b.y, 0, 0, 1, b.z, 0, 0,
                        0, 1);
        else
            p = Matrix4(1, 0, (b.x - a.x) / c, a.x, 0, 1, (b.y - a.y) / c, a.y, 0, 0, -1, a.z, 0,
                        0, 0, 1);
    } else {
        // The rotation needs a direction, so the two points must differ. For neighbours on the
        // path removeRepeats has seen to that.
        c = (a - b).length();
        Matrix3 r;
        r.makeupMatrix(Vector3::unitZ, fromA ? b - a : a - b);
        p = Matrix4(r);
        const Vector3& t = fromA ? a : b;
        p.m[0][3] = t.x;
        p.m[1][3] = t.y;
        p.m[2][3] = t.z;
    }
    for (int row = 0; row < 4; ++row)
        p.m[row][2] *= c;
    return p;
}

// Places the contact balls and shortens the path so that the cones start inside them. It edits pts
// and bc, so it has to run before any stretch is measured.
void SupportGeneratorImpl::addTipSphere(const SupportMesh& cache, const SupportData& data,
                                        const SupportStructureParam& param, const Vector3& v,
                                        std::vector<MeshTypeInfo>& pieces,
                                        std::vector<Vector3>& pts,
                                        std::vector<Vector3>& bc)
{
    // The caller guarantees two points or more.
    const float dT = param.tipSize;
    const float dK = param.tipBallSize;
    const float ballRadius = dK * 0.5f;
    // Half the distance from the ball's centre to where its section is as wide as the tip, so the
    // tip's end rim is buried in the ball. For dK = 1 and dT = 0.6 that section lies at 0.4 and g
    // is 0.2. A tip as wide as the ball would make the root zero or imaginary, hence the 0.
    const float g = dT < dK ? 0.25f * std::sqrt(dK * dK - dT * dT) : 0.0f;

    bool tipBall = false;
    // The ball is placed at the contact itself, before pts[0] moves, and only if its underside
    // clears the platform.
    if (data.hasTip && pts[0].z - ballRadius > kSame) {
        pieces.push_back(piece(5, cache.getMesh(SupportMeshType(5), param),
                               placeUniform(pts[0], ballRadius)));
        pts[0] += v * g;
        tipBall = true;
    }

    float lastC = 0.0f;
    // With two points, the one before the last would be the tip, so at least three are needed.
    if (data.bottomOnModel && data.points.back().z > kSame && pts.size() >= 3) {
        const Vector3 q = pts[pts.size() - 2];
        auto ball = [&](Vector3& x) {
            // The centre is lifted until the ball no longer dips below z = 0, and the cone's end
            // is moved by that lift as well: with radius 0.5, g = 0.2 and x.z = 0.2, c is 0.2 +
            // 0.3 = 0.5.
            const float h = std::max(x.z, ballRadius);
            const Vector3 centre(x.x, x.y, h);
            pieces.push_back(piece(6, cache.getMesh(SupportMeshType(6), param),
                                   placeUniform(centre, ballRadius)));
            const float c = g + h - x.z;
            x += (q - centre).normalised() * c;
            lastC = c;
        };
        ball(pts.back());
        for (Vector3& x : bc)
            ball(x);
    }

    // The joint under the tip sinks with the tip's start, but not below the platform.
    pts[1].z = std::max(0.0f, pts[1].z + (tipBall ? g : 0.0f) * v.z);

    if (pts.size() > 2) {
        if (pts.size() == 3 && data.bottomOnModel && data.points.back().z > kSame) {
            // The single inner point belongs to both the top and the bottom cone here, so it goes
            // midway in height between their ends.
            pts[1].z = (pts[0].z + pts[2].z) * 0.5f;
        } else {
            // Raising the lower joint may carry it past the upper one, and the post would then run
            // upwards. Both take the mean instead: 2.8 + 0.5 = 3.3 against 3.0 gives 3.15 for
            // each.
            Vector3& low = pts[pts.size() - 2];
            low.z += lastC;
            if (low.z > pts[1].z)
                low.z = pts[1].z = (low.z + pts[1].z) * 0.5f;
        }
    }
}

std::vector<MeshTypeInfo> SupportGeneratorImpl::getTreeMeshInfo(
    const SupportMesh& cache, const SupportData& data, const SupportStructureParam& param,
    const Vector3& v)
{
    std::vector<MeshTypeInfo> pieces;
    // Fewer than two points (project files hold such) make no support; the
    // ball step would read the second point.
    if (data.points.size() < 2 || !usable(data, param))
        return pieces;
    pieces.reserve(data.points.size() + 1);

    // Working copies, kept per thread so that rebuilding thousands of
    // supports allocates nothing but the piece lists.
    thread_local std::vector<Vector3> pts;
    thread_local std::vector<Vector3> bc;
    // assign replaces whatever the previous support on this thread left behind.
    pts.assign(data.points.begin(), data.points.end());
    bc.assign(data.bottomContacts.begin(), data.bottomContacts.end());

    if (param.tipType == 1)
        addTipSphere(cache, data, param, v, pieces, pts, bc);
    // Comes after the ball step, which may push points together. If one point remains, the balls
    // already placed are still returned.
    removeRepeats(pts);
    if (pts.size() < 2)
        return pieces;

    float post = param.postSize;
    float tip = param.tipSize;
    float bottomTip = param.bottomTipSize;
    if (data.scale < 1.0f)
        getSupportRadiusByScale(data.scale, tip, post, bottomTip);
    const float rP = post * 0.5f;
    const float rT = tip * 0.5f;
    const float rB = bottomTip * 0.5f;
    const float rF = param.baseSize * 0.5f;

    // The three sizes pick the template, and m places it.
    auto add = [&](int kind, float a, float b, float c, const Matrix4& m) {
        pieces.push_back(piece(kind, cache.getMesh(SupportMeshType(kind), a, b, c), m));
    };

    if (pts.size() == 2) {
        const Vector3& p0 = pts[0];
        const Vector3& p1 = pts[1];
        // With two points a single piece spans the whole support, and a tip takes precedence over
        // the kind of foot. Kind 1 alone gets its radius through the matrix.
        int kind = 1;
        if (data.hasTip)
            kind = 0;
        else if (data.bottomOnModel)
            kind = p1.z > kSame ? 3 : 2;
        Matrix4 m = makeTransformMatrix(p0, p1, false, kind != 1);
        if (kind == 1)
            m = scaleRadius(m, rP);
        add(kind, rT, rP, rF, m);
        return pieces;
    }

    const std::size_t k = pts.size() - 1;
    // Top stretch.
    if (data.hasTip) {
        const Vector3 w = (pts[0] - pts[1]).normalised();
        // How far the post's rim drops below p1 when the stretch leans: a tip
        // whose lower rim would reach below the platform is sheared instead.
        const float j = rP * w.cross(Vector3::unitZ).length();
        // With rP = 0.5 and a lean of 30 degrees, j is 0.25, so a joint at z = 0.2 would put the
        // rim at -0.05 and the tip is sheared.
        add(0, rT, rP, rF, makeTransformMatrix(pts[0], pts[1], false, pts[1].z - j < -kSame));
    } else {
        add(1, rT, rP, rF, scaleRadius(makeTransformMatrix(pts[0], pts[1], false, true), rP));
    }

    // Bottom stretch.
    const Vector3& q = pts[k - 1];
    const Vector3& r = pts[k];
    if (data.bottomOnModel) {
        if (r.z > kSame) {
            // Each further contact gets its own cone, fanning out from the same joint q.
            add(3, rP, rB, rF, makeTransformMatrix(q, r, false, false));
            for (const Vector3& x : bc)
                add(3, rP, rB, rF, makeTransformMatrix(q, x, false, false));
        } else if (q.z - r.z > kSame) {
            // Without a base height the foot is a plain post. If q is not above r, no piece is
            // added.
            const bool foot = std::fabs(param.baseHeight) > kSame;
            const Matrix4 m = makeTransformMatrix(q, r, false, true);
            if (foot)
                add(2, rT, rP, rF, m);
            else
                add(1, rT, rP, rF, scaleRadius(m, rP));
        }
    } else {
        add(1, rT, rP, rF, scaleRadius(makeTransformMatrix(q, r, false, false), rP));
        if (data.hasTip && r.z > kSame)
            add(7, rT, rP, rF, placeOnto(r - q, r, rP));
    }

    // Joints where the path bends.
    for (std::size_t j = 1; j < k; ++j) {
        // The product grows with the lengths of both stretches: two stretches of length 1 count as
        // bent from about 0.18 degrees, longer ones from less.
        const Vector3 bend = (pts[j] - pts[j - 1]).cross(pts[j + 1] - pts[j]);
        if (bend.lengthSquared() > 1e-5f)
            add(7, rT, rP, rF, placeOnto(pts[j] - pts[j + 1], pts[j], rP));
    }

    // Middle stretches.
    for (std::size_t j = 1; j + 1 < k; ++j)
        add(1, rT, rP, rF, scaleRadius(makeTransformMatrix(pts[j], pts[j + 1], false, false), rP));

    return pieces;
}

} // namespace support
