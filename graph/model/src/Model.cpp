/*
 * Keeps a model's placement: an initial matrix, a transform on top of it, and the translation,
 * rotation and scale tracked beside that transform. Moves, turns and scalings multiply a
 * scene-space matrix onto the left of m_transformMatrix and pass the same matrix on so that
 * supports and holes follow. These edits only mark the boxes stale; storeBox() takes a new model
 * box, and allAABB() joins the model's box with those of the supports on demand. Redraw and save
 * notices reach the scene through optional callbacks. A snapshot pair saves and puts back the
 * transform with its boxes.
 */
#include "graph/Model.h"

#include <cmath>

#include "graph/SceneLink.h"
#include "graph/HoleStructure.h"
#include "graph/Support.h"

namespace graph {

namespace {

// T(centre) x A x T(-centre): A applied about the centre point.
qvmesh::Matrix4 aboutPoint(const qvmesh::Matrix4& a, const qvmesh::Vector3& centre)
{
    // Read right to left: the centre goes to the origin, a acts there, and the shift is undone, so
    // the centre stays put. Doubling x about 5 takes a point at 7 to 2, then 4, then 9.
    return qvmesh::translationMatrix(centre) * a * qvmesh::translationMatrix(-centre);
}

} // namespace

// Supports and holes are not taken over, since shared ones would be moved by both models;
// duplicateHoles() gives a target its own holes.
Model::Model(const Model& other)
    : Object(other)
    , m_boxStale(other.m_boxStale)
    , m_allBoxStale(other.m_allBoxStale)
    , m_sequence(other.m_sequence)
    , m_box(other.m_box)
    , m_allBox(other.m_allBox)
    , m_initMatrix(other.m_initMatrix)
    , m_transformMatrix(other.m_transformMatrix)
    , m_rotation(other.m_rotation)
    , m_translation(other.m_translation)
    , m_scale(other.m_scale)
    , m_extruder(other.m_extruder)
{
}

void Model::needUpdate()
{
    // Without a scene or an installed callback this does nothing.
    if (m_scene && sceneLink().needRerender)
        sceneLink().needRerender(m_scene, UpdateType(1));
}

void Model::needResave()
{
    if (m_scene && sceneLink().setDirty)
        sceneLink().setDirty(m_scene, isDirty());
}

void Model::renderForImage() {}

bool Model::isUnrenderable() const
{
    return false;
}

Scene* Model::scene() const
{
    return m_scene;
}

qvmesh::AABB Model::aabb()
{
    return m_box;
}

qvmesh::AABB Model::allAABB()
{
    // The union is rebuilt only when flagged, so a change to the supports must reach
    // needUpdateAllAABB(). Holes add nothing to it.
    if (m_allBoxStale) {
        m_allBox = aabb();
        for (const std::shared_ptr<Support>& support : m_supports)
            if (support)
                m_allBox.merge(support->getAABB());
        m_allBoxStale = false;
    }
    return m_allBox;
}

qvmesh::Rect Model::projectionRect(const qvmesh::Matrix4&, const double*, const int*, bool)
{
    return qvmesh::Rect();
}

std::string Model::name() const
{
    return std::string();
}

std::string Model::pureName() const
{
    return std::string();
}

ModelPtr Model::duplicate()
{
    return nullptr;
}

void Model::needUpdateAABB()
{
    // While the box is stale, further edits raise no second dirty mark or redraw request;
    // storeBox() clears the flag and arms this again.
    if (m_boxStale)
        return;
    m_boxStale = true;
    setDirtyFlag();
    needUpdate();
    needUpdateAllAABB();
}

void Model::needUpdateAllAABB()
{
    m_allBoxStale = true;
}

void Model::setExtruder(ExtruderType extruder)
{
    if (m_extruder != extruder) {
        m_extruder = extruder;
        setDirtyFlag();
        needUpdate();
    }
}

void Model::setInitMatrix(const qvmesh::Matrix4& m)
{
    m_initMatrix = m;
    needUpdateAABB();
}

qvmesh::Vector3 Model::initPosition() const
{
    qvmesh::Vector3 position, scale;
    qvmesh::Matrix3 rotation;
    m_initMatrix.decomposition(position, scale, rotation);
    return position;
}

qvmesh::Vector3 Model::initScale() const
{
    qvmesh::Vector3 position, scale;
    qvmesh::Matrix3 rotation;
    m_initMatrix.decomposition(position, scale, rotation);
    return scale;
}

qvmesh::Vector3 Model::initRotation() const
{
    qvmesh::Vector3 axis;
    float angle = 0.0f;
    m_initMatrix.extract3x3().toAngleAxis(axis, angle);
    // One vector carries both parts: its direction is the axis, and a zero angle gives the zero
    // vector.
    return axis * angle;
}

qvmesh::Matrix4 Model::fullTransformedMatrix(bool withBase) const
{
    // The initial matrix acts first, then the edits. The base height is added to the z translation
    // afterwards, so it lifts the result in the scene whatever the rotation or scale: z 5 with
    // base 2 gives 7.
    qvmesh::Matrix4 full = m_transformMatrix * m_initMatrix;
    if (withBase)
        full[2][3] += m_baseHeight;
    return full;
}

qvmesh::Vector3 Model::sceneCentre()
{
    // The base height stays out because m_transformMatrix does not hold it either; a pivot with it
    // would lie that much too high.
    return fullTransformedMatrix(false) * modelCenter();
}

void Model::translate(const qvmesh::Vector3& d, bool moveSupports)
{
    // Dead band: drag rounding must not mark an unchanged model as edited.
    if (std::fabs(d.x) < 1e-6f && std::fabs(d.y) < 1e-6f && std::fabs(d.z) < 1e-6f)
        return;
    const qvmesh::Matrix4 t = qvmesh::translationMatrix(d);
    // Multiplying on the left makes d a shift along the scene axes, even for a turned model.
    m_transformMatrix = t * m_transformMatrix;
    m_translation += d;
    needUpdateAABB();
    if (moveSupports)
        transformSupports(t);
    // Holes follow even when moveSupports is false, as they belong to the model's own body.
    transformHoles(t);
}

void Model::setTranslation(const qvmesh::Vector3& p, bool moveSupports)
{
    translate(p - m_translation, moveSupports);
}

void Model::rotate(const qvmesh::Vector3& axis, float angleRadians, RotatePolicy policy,
                   const qvmesh::Vector3& centre)
{
    qvmesh::Matrix3 r;
    r.fromAngleAxis(axis, angleRadians);
    rotate(r, policy, centre);
}

void Model::rotate(const qvmesh::Matrix3& r, RotatePolicy policy, const qvmesh::Vector3& centre)
{
    // The pivot is taken before m_transformMatrix changes, since sceneCentre() reads that matrix.
    const qvmesh::Vector3 c = policy == ROTATE_ABOUT_MODEL_CENTRE ? sceneCentre() : centre;
    const qvmesh::Matrix4 m = aboutPoint(qvmesh::Matrix4(r), c);
    m_transformMatrix = m * m_transformMatrix;
    needUpdateAABB();
    m_rotation = r * m_rotation;
    transformSupports(m);
    transformHoles(m);
}

void Model::setRotation(const qvmesh::Matrix3& r)
{
    // The turn still missing from the tracked rotation: from 30 to 90 degrees about one axis it is
    // 60. rotate() then multiplies it onto m_rotation, which gives r.
    const qvmesh::Matrix3 delta = r * m_rotation.inverse(0.001f);
    rotate(delta, ROTATE_ABOUT_MODEL_CENTRE, qvmesh::Vector3::zero);
    needUpdateAABB();
}

void Model::scale(const qvmesh::Vector3& s, ScalePolicy policy, const qvmesh::Vector3& centre)
{
    // Policy 0 is never passed; it is taken as 1 (about the model centre).
    const bool aboutModel = policy == SCALE_ABOUT_MODEL_CENTRE || policy == SCALE_UNSUPPORTED;
    const qvmesh::Vector3 c = aboutModel ? sceneCentre() : centre;
    qvmesh::Matrix4 sm = qvmesh::Matrix4::identity;
    sm[0][0] = s.x;
    sm[1][1] = s.y;
    sm[2][2] = s.z;
    const qvmesh::Matrix4 m = aboutPoint(sm, c);
    m_transformMatrix = m * m_transformMatrix;
    // Factors accumulate by component, so a mirrored axis keeps its minus sign here.
    m_scale *= s;
    transformSupports(m);
    transformHoles(m);
    needUpdateAABB();
}

void Model::setScale(const qvmesh::Vector3& s, ScalePolicy policy, const qvmesh::Vector3& centre)
{
    // Turns the wanted total into a factor on the current one: from 2 to 3 is 1.5. No component of
    // m_scale may be zero. After a mirror, going from -1 to 2 gives -2, which also undoes the
    // mirror.
    scale(qvmesh::Vector3(s.x / m_scale.x, s.y / m_scale.y, s.z / m_scale.z), policy, centre);
}

void Model::setTransformedMatrix(const qvmesh::Matrix4& m)
{
    m_transformMatrix = m;
    // The tracked parts are replaced to agree with the new matrix. Supports and holes are not
    // moved here, unlike in the relative edits.
    m.decomposition(m_translation, m_scale, m_rotation);
    needUpdateAABB();
}

void Model::mirror(AxisType axis, const qvmesh::Vector3& centre)
{
    qvmesh::Vector3 factor = qvmesh::Vector3::unitScale;
    if (axis == AXIS_X)
        factor.x = -1.0f;
    else if (axis == AXIS_Y)
        factor.y = -1.0f;
    else if (axis == AXIS_Z)
        factor.z = -1.0f;
    // A factor of -1 about the centre reflects across the plane through it: with centre 5, x 7
    // becomes 3.
    scale(factor, SCALE_ABOUT_POINT, centre);
}

ModelTransformState Model::transformState() const
{
    ModelTransformState state;
    state.transformMatrix = m_transformMatrix;
    state.translation = m_translation;
    state.rotation = m_rotation;
    state.scale = m_scale;
    state.box = m_box;
    state.allBox = m_allBox;
    state.boxStale = m_boxStale;
    state.allBoxStale = m_allBoxStale;
    state.supportTransforms.reserve(m_supports.size());
    // An empty slot still gets an entry, so position i in the snapshot stays position i in the
    // list.
    for (const std::shared_ptr<Support>& support : m_supports)
        state.supportTransforms.push_back(support ? support->transformMatrix() : qvmesh::Matrix4::identity);
    state.holeTransforms.reserve(m_holes.size());
    for (const std::shared_ptr<HoleStructure>& hole : m_holes)
        state.holeTransforms.push_back(hole ? hole->transformedMatrix() : qvmesh::Matrix4::identity);
    return state;
}

void Model::restoreTransformState(const ModelTransformState& state)
{
    m_transformMatrix = state.transformMatrix;
    m_translation = state.translation;
    m_rotation = state.rotation;
    m_scale = state.scale;
    m_box = state.box;
    m_allBox = state.allBox;
    m_boxStale = state.boxStale;
    m_allBoxStale = state.allBoxStale;
    // The supports come back with the model when the list is the one saved.
    if (state.supportTransforms.size() == m_supports.size()) {
        for (size_t i = 0; i < m_supports.size(); ++i)
            if (m_supports[i])
                m_supports[i]->restoreTransform(state.supportTransforms[i]);
        // Written again after the supports, so the saved union stands whatever their
        // restoreTransform() did to it.
        m_allBox = state.allBox;
        m_allBoxStale = state.allBoxStale;
    }
    if (state.holeTransforms.size() == m_holes.size()) {
        for (size_t i = 0; i < m_holes.size(); ++i)
            if (m_holes[i])
                m_holes[i]->restoreTransform(state.holeTransforms[i]);
    }
    // needUpdateAABB() is not used here, as it would mark the box just restored as stale.
    setDirtyFlag();
    needUpdate();
}

void Model::storeBox(const qvmesh::AABB& box)
{
    m_box = box;
    // The union's flag is left alone: allAABB() still has to merge the new box.
    m_boxStale = false;
}

} // namespace graph
