/*
 * Turns runs of G1Command into box-shaped beads that GcodePath::render() can draw. Both
 * GcodeLayer::setPath() overloads walk neighbouring commands and pass each pair to addSegment(),
 * which lets GcodePath::setPath() size the bead and then files it under model or support. Hidden
 * segments are stored too, but getAABB() skips them and they leave m_empty as it is.
 */
#include <algorithm>
#include <cmath>

#include "graph/GcodeModel.h"

using qvmesh::Vector3;

namespace graph {

namespace {

// Filament volume per mm of a 1.75 mm filament (pi x 0.875²), mm³.
constexpr double kFilamentArea = 2.405281875404685;
// Extruders sit 34 mm apart: a change of extruder moves the start by it.
constexpr float kExtruderShift = 34.0f;
constexpr float kEndExtension = 0.2f;

Vector3 position(const G1Command& c)
{
    return Vector3(c.x, c.y, c.z);
}

} // namespace

// Returns false, with the fields untouched, when the ends lie within 0.001 mm of each other; a
// hidden segment still returns true, so it is stored, but without a mesh.
bool GcodePath::setPath(const G1Command& a, const G1Command& b, float thickness)
{
    Vector3 from = position(a);
    if (a.extruder != b.extruder)
        from.x += b.extruder == 2 ? kExtruderShift : -kExtruderShift;
    const Vector3 to = position(b);
    const float length = (to - from).length();
    if (length <= 0.001f)
        return false;
    start = from;
    end = to;
    extruder = b.extruder;
    // An extruder change or a retraction is not drawn.
    if (a.extruder != b.extruder || a.e > b.e) {
        hidden = true;
        return true;
    }
    const double volume = (b.e - a.e) * kFilamentArea;
    float width = 0;
    if (std::fabs(thickness) > 0.001f) {
        // Width is volume over height times length: 1 mm of filament laid over 10 mm at 0.2 mm
        // thickness gives 2.405 / 2 = 1.2 mm.
        width = static_cast<float>(volume / (static_cast<double>(thickness) * length));
    } else {
        // With no thickness given, the bead is taken as 1.5 times as wide as high, so volume = 1.5
        // x h² x length. Retractions have returned above, so the root gets no negative volume.
        const float h = static_cast<float>(std::sqrt(volume / (static_cast<double>(length) * 1.5)));
        width = 1.5f * h;
    }
    // Travel moves, and blobs wider than ten times their length, are hidden.
    if (width <= 0.001f || width / length - 10.0f > 0.001f) {
        hidden = true;
        return true;
    }
    generateMesh(from, to, width, thickness);
    hidden = false;
    return true;
}

// Even corners belong to the start and odd ones to the end: 0 and 1 bottom at -side, 2 and 3
// bottom at +side, 4 and 5 top at +side, 6 and 7 top at -side. GcodePath::render() relies on this
// order and on that of the normals.
void GcodePath::generateMesh(const Vector3& p0, const Vector3& p1, float width, float height)
{
    const Vector3 dir = (p1 - p0).normalised();
    const Vector3 side = Vector3(-dir.y, dir.x, 0.0f).normalised();
    const Vector3 s = p0 - dir * kEndExtension;
    const Vector3 span = (p1 - p0) + dir * (2.0f * kEndExtension);
    const float a = 0.5f * width;
    const float bottom = std::max(0.0f, s.z - height);
    auto atZ = [](Vector3 v, float z) {
        v.z = z;
        return v;
    };
    corners[0] = atZ(s - side * a, bottom);
    corners[1] = corners[0] + span;
    corners[2] = atZ(s + side * a, bottom);
    corners[3] = corners[2] + span;
    corners[4] = atZ(s + side * a, s.z);
    corners[5] = corners[4] + span;
    corners[6] = atZ(s - side * a, s.z);
    corners[7] = corners[6] + span;
    normals[0] = -side;
    normals[1] = Vector3(0.0f, 0.0f, -1.0f);
    normals[2] = side;
    normals[3] = Vector3(0.0f, 0.0f, 1.0f);
}

void GcodeLayer::addSegment(const G1Command& a, const G1Command& b, float thickness, GcodeGroup& model,
                            GcodeGroup& support)
{
    // A segment crossing a model/support boundary is not made.
    if (a.model != b.model)
        return;
    GcodePath path;
    if (!path.setPath(a, b, thickness))
        return;
    if (!path.hidden)
        m_empty = false;
    (b.model ? model : support).paths.push_back(path);
}

void GcodeLayer::setPath(const std::vector<PathCommand>& paths)
{
    for (const PathCommand& p : paths) {
        if (p.commands.empty())
            continue;
        // Both lists get a group even if one stays without segments, so within this call equal
        // positions in the two lists mean the same path.
        m_model.push_back({p.thickness, {}});
        m_support.push_back({p.thickness, {}});
        GcodeGroup& model = m_model.back();
        GcodeGroup& support = m_support.back();
        model.paths.reserve(p.commands.size() - 1);
        for (size_t i = 0; i + 1 < p.commands.size(); ++i)
            addSegment(p.commands[i], p.commands[i + 1], p.thickness, model, support);
    }
}

void GcodeLayer::setPath(const G1Command* first, const G1Command* last, float baseZ)
{
    m_model.assign(1, GcodeGroup{});
    m_support.assign(1, GcodeGroup{});
    // Without this test an empty range would turn -1 into a huge size_t.
    if (last - first >= 2)
        m_model[0].paths.reserve(static_cast<size_t>(last - first - 1));
    for (const G1Command* c = first; c + 1 < last; ++c)
        addSegment(c[0], c[1], c[1].z - baseZ, m_model[0], m_support[0]);
}

void GcodeLayer::merge(const GcodeLayer& other)
{
    m_model.insert(m_model.end(), other.m_model.begin(), other.m_model.end());
    m_support.insert(m_support.end(), other.m_support.begin(), other.m_support.end());
    m_empty = m_empty && other.m_empty;
}

qvmesh::AABB GcodeLayer::getAABB() const
{
    qvmesh::AABB box = qvmesh::AABB::invalid;
    for (const auto* groups : {&m_model, &m_support})
        for (const GcodeGroup& g : *groups)
            for (const GcodePath& p : g.paths) {
                if (p.hidden)
                    continue;
                box.merge(p.start);
                box.merge(p.end);
            }
    return box;
}

} // namespace graph
