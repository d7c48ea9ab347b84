/*
 * Decides whether two mesh faces cross, choosing the test by how many vertex ids they share, since
 * a shared corner or side already makes them touch. testFaceFaceIntersection is the entry and
 * branches to the segment, coplanar or interval tests. The coplanar tests drop one axis and work
 * in 2D float, while the line and interval tests copy the corners to double. No state is kept
 * between calls.
 */
#include "core/Intersect.h"

#include <cassert>
#include <cmath>
#include <utility>

namespace qvrepair {

namespace {

// The two projection axes left after dropping the largest component of |n|.
void projectionAxes(const Vector3& n, int& i0, int& i1)
{
    // Dropping the largest component keeps the projected triangle from collapsing to a line. For n
    // = (0.1, 0.2, 0.9) the z axis goes, leaving 0 and 1.
    const float ax = std::fabs(n.x), ay = std::fabs(n.y), az = std::fabs(n.z);
    if (ax > ay) {
        if (ax > az) { i0 = 1; i1 = 2; }
        else { i0 = 0; i1 = 1; }
    } else {
        if (az > ay) { i0 = 0; i1 = 1; }
        else { i0 = 0; i1 = 2; }
    }
}

// Edge v0-v1 (given as v0 and its direction ax, ay) against edge u0-u1.
bool edgeEdgeTest(const Vector3& v0, float ax, float ay, const Vector3& u0, const Vector3& u1, int i0, int i1)
{
    const float bx = u0[i0] - u1[i0];
    const float by = u0[i1] - u1[i1];
    const float cx = v0[i0] - u0[i0];
    const float cy = v0[i1] - u0[i1];
    // The crossing lies at fraction d / f along v0-v1 and e / f along u0-u1; comparing d and e
    // with f avoids dividing. Edges (0,0)-(2,2) and (0,2)-(2,0) give f = -8, d = e = -4, so both
    // fractions are 0.5. Parallel edges have f = 0 and are not reported, even when they overlap.
    const float f = ay * bx - ax * by;
    const float d = by * cx - bx * cy;
    if ((f > 0 && d >= 0 && d <= f) || (f < 0 && d <= 0 && d >= f)) {
        const float e = ax * cy - ay * cx;
        if (f > 0) {
            if (e >= 0 && e <= f)
                return true;
        } else {
            if (e <= 0 && e >= f)
                return true;
        }
    }
    return false;
}

bool edgeAgainstTriEdges(const Vector3& v0, const Vector3& v1, const Vector3& u0, const Vector3& u1,
                         const Vector3& u2, int i0, int i1)
{
    const float ax = v1[i0] - v0[i0];
    const float ay = v1[i1] - v0[i1];
    return edgeEdgeTest(v0, ax, ay, u0, u1, i0, i1) || edgeEdgeTest(v0, ax, ay, u1, u2, i0, i1) ||
           edgeEdgeTest(v0, ax, ay, u2, u0, i0, i1);
}

// Puts the point into the line equation of each side and wants one sign from all three, so either
// winding works. A point exactly on a side gives zero and counts as outside; border contact is
// left to the edge tests.
bool pointInTri(const Vector3& v0, const Vector3& u0, const Vector3& u1, const Vector3& u2, int i0, int i1)
{
    float a = u1[i1] - u0[i1];
    float b = -(u1[i0] - u0[i0]);
    float c = -a * u0[i0] - b * u0[i1];
    const float d0 = a * v0[i0] + b * v0[i1] + c;
    a = u2[i1] - u1[i1];
    b = -(u2[i0] - u1[i0]);
    c = -a * u1[i0] - b * u1[i1];
    const float d1 = a * v0[i0] + b * v0[i1] + c;
    a = u0[i1] - u2[i1];
    b = -(u0[i0] - u2[i0]);
    c = -a * u2[i0] - b * u2[i1];
    const float d2 = a * v0[i0] + b * v0[i1] + c;
    return d0 * d1 > 0.0f && d0 * d2 > 0.0f;
}

Box3 boxOf(const Vector3& a, const Vector3& b, const Vector3& c)
{
    Box3 box;
    box.add(a);
    box.add(b);
    box.add(c);
    return box;
}

// The two corners of a face other than slot k, in the order (1,2), (2,0), (0,1).
std::pair<int, int> otherSlots(int k)
{
    if (k == 0) return {1, 2};
    if (k == 1) return {2, 0};
    return {0, 1};
}

} // namespace

// Counts matching id pairs and writes at most three to shared, which needs room for three ints.
// Faces that repeat an id can exceed three: {5, 5, 7} against {5, 5, 9} gives 4.
int Intersect::getSharedVertexCount(const Face* f0, const Face* f1, int* shared)
{
    int count = 0;
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 3; ++j)
            if (f0->vertexIds[i] == f1->vertexIds[j]) {
                if (count < 3)
                    shared[count] = f0->vertexIds[i];
                ++count;
            }
    return count;
}

bool Intersect::testFaceFaceIntersection(Face* f0, Face* f1)
{
    assert(f0 != f1);
    int shared[3] = {-1, -1, -1};
    const int k = getSharedVertexCount(f0, f1, shared);
    const double nn = std::fabs(double(f0->normal.dotProduct(f1->normal)));
    if (k >= 3)
        return true;
    if (k == 2) {
        // Faces hinged on a common side can overlap only when nearly in one plane; 0.9999 allows
        // about 0.8 degrees. The negated comparison also sends a NaN to false.
        if (!(nn > 0.9999))
            return false;
        int q0 = 0, q1 = 0;
        for (int i = 0; i < 3; ++i) {
            if (f0->vertexIds[i] != shared[0] && f0->vertexIds[i] != shared[1]) q0 = i;
            if (f1->vertexIds[i] != shared[0] && f1->vertexIds[i] != shared[1]) q1 = i;
        }
        int b = 0, c = 0;
        for (int i = 0; i < 3; ++i) {
            if (f0->vertexIds[i] == shared[0]) b = i;
            if (f0->vertexIds[i] == shared[1]) c = i;
        }
        const Vector3& pb = f0->corner(b);
        const Vector3& pc = f0->corner(c);
        const Vector3& Q0 = f0->corner(q0);
        const Vector3& Q1 = f1->corner(q1);
        // The dot product is positive when both opposite corners lie on the same side of pb-pc, so
        // one face is folded over the other. With pb = (0,0,0), pc = (1,0,0) and Q0 = (0,1,0), a
        // Q1 of (0,2,0) gives 2 and a Q1 of (0,-1,0) gives -1.
        return (Q0 - pb).crossProduct(Q0 - pc).dotProduct((Q1 - pb).crossProduct(Q1 - pc)) > 0.0f;
    }
    if (k == 1) {
        int s0 = 0, s1 = 0;
        for (int i = 0; i < 3; ++i) {
            if (f0->vertexIds[i] == shared[0]) s0 = i;
            if (f1->vertexIds[i] == shared[0]) s1 = i;
        }
        // Nearly parallel planes through a common point are practically one plane, where a segment
        // has no clear piercing point, so the 2D test takes over.
        if (nn > 0.999999)
            return isShare1PntFaceIntersect(f0->normal, f0->corner(0), f0->corner(1), f0->corner(2),
                                            f1->corner(0), f1->corner(1), f1->corner(2), s0, s1);
        // An overlap beyond the shared corner must reach the side opposite it in one of the faces,
        // so only those two sides are tested. The other sides touch at the shared corner anyway.
        const auto side0 = otherSlots(s0);
        if (intersectionOfSegment2Triangle(f0->corner(side0.first), f0->corner(side0.second), f1))
            return true;
        const auto side1 = otherSlots(s1);
        return intersectionOfSegment2Triangle(f1->corner(side1.first), f1->corner(side1.second), f0);
    }
    // Faces more than about 45 degrees apart must first pass a float check that drops pairs merely
    // touching each other's plane. Flatter pairs skip it, so contact alone can count there.
    if (nn < 0.707 && !checkTri2TriDisWhenVertical(f0, f1))
        return false;
    return intersectionOfTriangle2Triangle(f0, f1);
}

namespace {

struct DVec {
    double x, y, z;
    double operator[](int i) const { return i == 0 ? x : (i == 1 ? y : z); }
};

DVec dvec(const Vector3& v) { return {double(v.x), double(v.y), double(v.z)}; }
DVec sub(const DVec& a, const DVec& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }
DVec cross(const DVec& a, const DVec& b)
{
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
}
double dot(const DVec& a, const DVec& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }

// Finds where a triangle cuts the other plane, as positions a + b / x0 and a + c / x1 on the
// common line; a is the position of the corner alone on its side. For vv = (0, 4, 2) and d = (1,
// 1, -1) that is corner 2: a = 2, b = 2, c = -2, x0 = x1 = -2, giving 1 and 3. False means all
// three distances are zero.
bool computeIntervalsD(double vv0, double vv1, double vv2, double d0, double d1, double d2, double d0d1,
                       double d0d2, double& a, double& b, double& c, double& x0, double& x1)
{
    if (d0d1 > 0.0) {
        a = vv2; b = (vv0 - vv2) * d2; c = (vv1 - vv2) * d2; x0 = d2 - d0; x1 = d2 - d1;
    } else if (d0d2 > 0.0) {
        a = vv1; b = (vv0 - vv1) * d1; c = (vv2 - vv1) * d1; x0 = d1 - d0; x1 = d1 - d2;
    } else if (d1 * d2 > 0.0 || d0 != 0.0) {
        // From here on corners may lie on the plane; the order of the cases picks one whose
        // distance differs from both others, keeping x0 and x1 nonzero.
        a = vv0; b = (vv1 - vv0) * d0; c = (vv2 - vv0) * d0; x0 = d0 - d1; x1 = d0 - d2;
    } else if (d1 != 0.0) {
        a = vv1; b = (vv0 - vv1) * d1; c = (vv2 - vv1) * d1; x0 = d1 - d0; x1 = d1 - d2;
    } else if (d2 != 0.0) {
        a = vv2; b = (vv0 - vv2) * d2; c = (vv1 - vv2) * d2; x0 = d2 - d0; x1 = d2 - d1;
    } else {
        return false;
    }
    return true;
}

} // namespace

bool Intersect::intersectionOfTriangle2Triangle(const Face* f0, const Face* f1)
{
    // The interval test of Moller (1997), division-free. Planes and signed
    // distances are taken in double from the corners: in single precision, or
    // with the stored (snapped) unit normals, the signs of the tiny distances
    // between neighbouring faces of a finely curved surface are rounding noise
    // and clean meshes were reported as crossing themselves.
    const DVec v0 = dvec(f0->corner(0)), v1 = dvec(f0->corner(1)), v2 = dvec(f0->corner(2));
    const DVec u0 = dvec(f1->corner(0)), u1 = dvec(f1->corner(1)), u2 = dvec(f1->corner(2));

    const DVec n1 = cross(sub(v1, v0), sub(v2, v0));
    const double d1 = -dot(n1, v0);
    const double du0 = dot(n1, u0) + d1;
    const double du1 = dot(n1, u1) + d1;
    const double du2 = dot(n1, u2) + d1;
    const double du0du1 = du0 * du1;
    const double du0du2 = du0 * du2;
    if (du0du1 > 0.0 && du0du2 > 0.0)
        return false;

    const DVec n2 = cross(sub(u1, u0), sub(u2, u0));
    const double d2 = -dot(n2, u0);
    const double dv0 = dot(n2, v0) + d2;
    const double dv1 = dot(n2, v1) + d2;
    const double dv2 = dot(n2, v2) + d2;
    const double dv0dv1 = dv0 * dv1;
    const double dv0dv2 = dv0 * dv2;
    if (dv0dv1 > 0.0 && dv0dv2 > 0.0)
        return false;

    // The planes meet in a line along dir. One coordinate is enough to order points on it, and the
    // largest component of dir separates them best.
    const DVec dir = cross(n1, n2);
    double mx = std::fabs(dir.x);
    int index = 0;
    if (std::fabs(dir.y) > mx) { mx = std::fabs(dir.y); index = 1; }
    if (std::fabs(dir.z) > mx) index = 2;

    double a, b, c, x0, x1;
    if (!computeIntervalsD(v0[index], v1[index], v2[index], dv0, dv1, dv2, dv0dv1, dv0dv2, a, b, c, x0, x1))
        return intersectionOfTriangle2TrianlgeInCoplanar(f0->normal, f0->corner(0), f0->corner(1),
                                                          f0->corner(2), f1->corner(0), f1->corner(1),
                                                          f1->corner(2));
    double d, e, f, y0, y1;
    if (!computeIntervalsD(u0[index], u1[index], u2[index], du0, du1, du2, du0du1, du0du2, d, e, f, y0, y1))
        return intersectionOfTriangle2TrianlgeInCoplanar(f0->normal, f0->corner(0), f0->corner(1),
                                                          f0->corner(2), f1->corner(0), f1->corner(1),
                                                          f1->corner(2));

    // Multiplying both intervals by x0 * x1 * y0 * y1 removes the divisions: a + b / x0 becomes a
    // * xxyy + b * x1 * yy. The ends can come out in either order, hence the swaps.
    const double xx = x0 * x1;
    const double yy = y0 * y1;
    const double xxyy = xx * yy;
    double tmp = a * xxyy;
    double isect1[2] = {tmp + b * x1 * yy, tmp + c * x0 * yy};
    tmp = d * xxyy;
    double isect2[2] = {tmp + e * xx * y1, tmp + f * xx * y0};
    if (isect1[0] > isect1[1]) std::swap(isect1[0], isect1[1]);
    if (isect2[0] > isect2[1]) std::swap(isect2[0], isect2[1]);
    // Touching intervals count as crossing.
    return isect2[0] <= isect1[1] && isect1[0] <= isect2[1];
}

bool Intersect::intersectionOfTriangle2TrianlgeInCoplanar(const Vector3& n, const Vector3& v0,
                                                         const Vector3& v1, const Vector3& v2,
                                                         const Vector3& u0, const Vector3& u1,
                                                         const Vector3& u2)
{
    int i0, i1;
    projectionAxes(n, i0, i1);
    if (edgeAgainstTriEdges(v0, v1, u0, u1, u2, i0, i1)) return true;
    if (edgeAgainstTriEdges(v1, v2, u0, u1, u2, i0, i1)) return true;
    if (edgeAgainstTriEdges(v2, v0, u0, u1, u2, i0, i1)) return true;
    if (pointInTri(v0, u0, u1, u2, i0, i1)) return true;
    return pointInTri(u0, v0, v1, v2, i0, i1);
}

bool Intersect::isShare1PntFaceIntersect(const Vector3& n, const Vector3& p0, const Vector3& p1,
                                         const Vector3& p2, const Vector3& q0, const Vector3& q1,
                                         const Vector3& q2, int firstSlot, int secondSlot)
{
    int i0, i1;
    projectionAxes(n, i0, i1);
    const Vector3 p[3] = {p0, p1, p2};
    const Vector3 q[3] = {q0, q1, q2};
    // Tests the side opposite the shared corner, then its ends for lying inside. Both directions
    // are needed: with p = (0,0), (4,0), (0,4) and q = (0,0), (1,0.5), (0.5,1), the side of p
    // misses q, but the ends of q's side lie inside p.
    auto sideAgainst = [&](const Vector3* a, int slot, const Vector3* b) {
        const auto side = otherSlots(slot);
        const Vector3& s0 = a[side.first];
        const Vector3& s1 = a[side.second];
        if (edgeAgainstTriEdges(s0, s1, b[0], b[1], b[2], i0, i1))
            return true;
        return pointInTri(s0, b[0], b[1], b[2], i0, i1) || pointInTri(s1, b[0], b[1], b[2], i0, i1);
    };
    return sideAgainst(p, firstSlot, q) || sideAgainst(q, secondSlot, p);
}

// True only if each face passes through the plane of the other, not just up to it. Signed
// distances (0, 2, 3) or (0, 0, 3) give false, (0, -2, 3) gives true.
bool Intersect::checkTri2TriDisWhenVertical(const Face* f0, const Face* f1)
{
    auto straddles = [](const Face* plane, const Face* other) {
        const Vector3& n = plane->normal;
        const float base = n.dotProduct(plane->corner(0));
        const float d0 = n.dotProduct(other->corner(0)) - base;
        const float d1 = n.dotProduct(other->corner(1)) - base;
        const float d2 = n.dotProduct(other->corner(2)) - base;
        if (d0 * d1 > 0.0f && d0 * d2 > 0.0f) return false;
        if (d0 == 0.0f && d1 * d2 >= 0.0f) return false;
        if (d1 == 0.0f && d0 * d2 >= 0.0f) return false;
        if (d2 == 0.0f && d0 * d1 >= 0.0f) return false;
        return true;
    };
    return straddles(f0, f1) && straddles(f1, f0);
}

bool Intersect::intersectionOfSegment2Triangle(const Vector3& a, const Vector3& b, Face* f)
{
    Box3 seg;
    seg.add(a);
    seg.add(b);
    const Box3 tri = boxOf(f->corner(0), f->corner(1), f->corner(2));
    if (!seg.overlaps(tri))
        return false;
    const Vector3 d = b - a;
    Vector3 hit;
    if (!intersectionOfLine2Box(tri, a, d, hit))
        return false;
    for (int k = 0; k < 3; ++k)
        if (hit[k] < seg.min[k] || hit[k] > seg.max[k])
            return false;
    return intersectionOfLine2Triangle(f, a, d);
}

bool Intersect::intersectionOfLine2Triangle(const Face* f, const Vector3& o, const Vector3& d)
{
    // Moller-Trumbore, two-sided, in double: for long faces lying nearly in
    // one plane the single-precision determinant is rounding noise and gave
    // hits far outside the face.
    const DVec v0 = dvec(f->corner(0));
    const DVec e1 = sub(dvec(f->corner(1)), v0);
    const DVec e2 = sub(dvec(f->corner(2)), v0);
    const DVec dir = dvec(d);
    const DVec p = cross(dir, e2);
    const double det = dot(e1, p);
    // A line parallel to the face has det = 0. det also grows with the lengths of the face sides
    // and of d, so the limit is not a pure angle.
    if (!(std::fabs(det) > 1e-6))
        return false;
    const double inv = 1.0 / det;
    const DVec s = sub(dvec(o), v0);
    const double u = dot(s, p) * inv;
    if (u < 0.0 || u > 1.0)
        return false;
    const DVec q = cross(s, e1);
    const double v = dot(dir, q) * inv;
    if (v < 0.0 || u + v > 1.0)
        return false;
    // The hit must lie on the segment o .. o + d itself (t up to 1): allowing t
    // up to |d| reached past the segment's end and reported neighbouring faces
    // of clean meshes as crossing.
    const double t = dot(e2, q) * inv;
    if (t < 0.0 || t > 1.0)
        return false;
    // A hit exactly on the side between corners 1 and 2 has u + v = 1 and does not count, while
    // hits on the other two sides do.
    return u + v < 1.0;
}

// Follows the half-line from o along d with no upper limit. On true, hit is the entry point, or o
// itself when o is already in the box.
bool Intersect::intersectionOfLine2Box(const Box3& box, const Vector3& o, const Vector3& d, Vector3& hit)
{
    enum { Left, Right, Middle };
    int quadrant[3];
    float candidate[3] = {0, 0, 0};
    bool inside = true;
    for (int k = 0; k < 3; ++k) {
        if (o[k] < box.min[k]) {
            quadrant[k] = Left;
            candidate[k] = box.min[k];
            inside = false;
        } else if (o[k] > box.max[k]) {
            quadrant[k] = Right;
            candidate[k] = box.max[k];
            inside = false;
        } else {
            quadrant[k] = Middle;
        }
    }
    if (inside) {
        hit = o;
        return true;
    }
    float maxT[3];
    // The box is entered at the last of the planes facing an outside origin, so the largest t
    // wins; -1 marks an axis without one. For a box from 1 to 2 on each axis, o = (0, 0, 1.5) and
    // d = (1, 2, 0) give t = 1 for x, 0.5 for y and the hit (1, 2, 1.5).
    for (int k = 0; k < 3; ++k)
        maxT[k] = (quadrant[k] != Middle && d[k] != 0.0f) ? (candidate[k] - o[k]) / d[k] : -1.0f;
    int plane = 0;
    for (int k = 1; k < 3; ++k)
        if (maxT[plane] < maxT[k])
            plane = k;
    if (maxT[plane] < 0.0f)
        return false;
    for (int k = 0; k < 3; ++k) {
        if (k == plane) {
            hit[k] = candidate[k];
        } else {
            hit[k] = o[k] + maxT[plane] * d[k];
            if (hit[k] < box.min[k] || hit[k] > box.max[k])
                return false;
        }
    }
    return true;
}

} // namespace qvrepair
