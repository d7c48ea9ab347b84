// Support and hole records of one model, in the layouts of this program's
// versions 1100 to 1700.
#include "ProjectReader.h"

#include "graph/HoleStructure.h"
#include "graph/Model.h"

#include <cmath>

namespace graph {

namespace {

using SupportInfo = ProjectManagerImpl::_SupportInfo;

// Rebuilds the supports and holes of one model from a project file whose record layout depends on
// its version. A dispatcher picks the layout's reader, which bounds the count by the bytes left
// and then, record by record, reads flags, path and links, has the meshes generated and adds the
// support to the model. Layouts from 380 on carry sizes per support and pass the first ones on to
// the project; the older ones share one set. Made supports and their models are noted in two
// member lists, through which everything built so far can be taken back.
bool finite(float v) { return std::isfinite(v); }

bool finite(const qvmesh::Vector3& p) { return finite(p.x) && finite(p.y) && finite(p.z); }

} // namespace

// Links are cleared first because linked supports hold pointers to each other, and two that point
// both ways could otherwise keep each other alive after the lists are emptied.
void ProjectReader::releaseSupports()
{
    for (const auto& support : m_madeSupports) {
        support->clearConnection();
        support->clearAdhering();
    }
    for (const ModelPtr& model : m_supportedModels)
        model->clearSupport();
    m_madeSupports.clear();
    m_supportedModels.clear();
}

// The tests run in order, and each relies on the ones above it. Below 380, whatever is not 300,
// 310, 320 or 330 takes the 340 layout, for example 350. From the 110 constant on, a file takes
// the newest layout that is not above its version, so one between the 140 and 150 constants is
// read as 140. Only the 310, 320 and 340 layouts use the caller's parameters.
void ProjectReader::getSupportStructure(Project& project, int32_t count, const ModelPtr& model,
                                        const support::SupportParam& param)
{
    if (m_version == 300)
        getSupportStructure_qvp_300(count, model);
    else if (m_version == 310)
        getSupportStructure_qvp_310(count, model, param);
    else if (m_version == 320 || m_version == 330)
        getSupportStructure_qvp_320(count, model, param);
    else if (m_version < 380)
        getSupportStructure_qvp_340(count, model, param);
    else if (m_version < PROJECT_FILE_VERSION_110)
        getSupportStructure_qvp_380(project, count, model);
    else if (m_version >= PROJECT_FILE_VERSION_170)
        getSupportStructure_dlp_170(project, count, model);
    else if (m_version >= PROJECT_FILE_VERSION_160)
        getSupportStructure_dlp_160(project, count, model);
    else if (m_version >= PROJECT_FILE_VERSION_150)
        getSupportStructure_dlp_150(project, count, model);
    else if (m_version >= PROJECT_FILE_VERSION_140)
        getSupportStructure_dlp_140(project, count, model);
    else
        getSupportStructure_dlp_110(project, count, model);
}

// The count must have been checked against the bytes left, because it becomes a list length here.
// The supports are noted for release before their records are read, so a read that stops halfway
// leaves none of them out.
ProjectReader::SupportPtrList ProjectReader::makeSupports(int32_t n, const ModelPtr& model)
{
    // Made first, so that links can point forward.
    SupportPtrList supports(static_cast<size_t>(n));
    for (auto& support : supports) {
        support = std::make_shared<Support>();
        support->setParentModel(model);
    }
    m_madeSupports.insert(m_madeSupports.end(), supports.begin(), supports.end());
    m_supportedModels.push_back(model);
    return supports;
}

// The block sizes share their first 16 bytes. Three more floats make 28; tip length and contact
// count after those make 36. The 40-byte block stores six further values in another order, with
// the tip length ahead of the ball size.
void ProjectReader::readParam(ProjectManagerImpl::_SupportParam& param, int32_t bytes)
{
    need(uint64_t(bytes), "a support parameter block");
    param.kind = m_in.i32();
    param.postSize = m_in.f32();
    param.tipSize = m_in.f32();
    param.unused = m_in.f32();
    if (bytes == 40) {
        param.tipLength = m_in.f32();
        param.signedTipBallSize = m_in.f32();
        param.baseSize = m_in.f32();
        param.baseHeight = m_in.f32();
        param.bottomTipSize = m_in.f32();
        param.bottomContactCount = m_in.i32();
    } else {
        // The short blocks of older versions, widened: a 2 mm tip, a bottom
        // tip of the tip's size and one bottom contact unless stored.
        param.signedTipBallSize = m_in.f32();
        param.baseSize = m_in.f32();
        param.baseHeight = m_in.f32();
        param.tipLength = 2.0f;
        param.bottomTipSize = param.tipSize;
        param.bottomContactCount = 1;
        if (bytes == 36) {
            param.tipLength = m_in.f32();
            param.bottomContactCount = m_in.i32();
        }
    }
    // Infinity is refused as well as NaN, before these sizes reach the mesh generator.
    for (float v : {param.postSize, param.tipSize, param.tipLength, param.signedTipBallSize,
                    param.baseSize, param.baseHeight, param.bottomTipSize})
        if (!finite(v))
            fail("support parameter that is not a number");
}

// The caller must have set the point count and checked that so many points are left, since the
// list is sized before the first one is read.
void ProjectReader::readSupportPoints(SupportInfo& info)
{
    info.points.resize(size_t(info.pointSize));
    for (qvmesh::Vector3& p : info.points) {
        p = point("the support path");
        if (!finite(p))
            fail("support path point that is not a number");
    }
}

// A link takes 5 bytes, a flag and a 32-bit index. Both are read before the index is judged, so a
// dropped link still leaves the reader at the start of the next one. The target may be a support
// whose own record comes later, as the whole list exists already.
void ProjectReader::readConnections(int32_t count, const SupportPtrList& supports, size_t self)
{
    for (int32_t c = 0; c < count; ++c) {
        need(5, "a support connection");
        const bool flag = m_in.u8() != 0;
        const int32_t index = m_in.i32();
        // Links outside the model's support list are dropped.
        if (index >= 0 && size_t(index) < supports.size())
            supports[self]->addConnection(supports[size_t(index)], flag);
    }
}

// An entry is a link with a point, 1 + 4 + 12 = 17 bytes. The point is read even if the index
// leads nowhere, or its bytes would be taken for the next entry.
void ProjectReader::readAdherings(int32_t count, const SupportPtrList& supports, size_t self)
{
    for (int32_t a = 0; a < count; ++a) {
        need(17, "a support adhering");
        const bool flag = m_in.u8() != 0;
        const int32_t index = m_in.i32();
        const qvmesh::Vector3 p = point("a support adhering");
        if (index >= 0 && size_t(index) < supports.size())
            supports[self]->adAdhering(supports[size_t(index)], p, flag);
    }
}

// Comes after the conversion: the meshes are made from the stored points as they are, and the
// record's matrix is applied on top.
void ProjectReader::attachSupport(const std::shared_ptr<Support>& support, const ModelPtr& model,
                                  const SupportInfo& info)
{
    model->addSupport(support);
    support->transform(info.matrix);
}

void ProjectReader::rememberSupportParam(Project& project, const ModelPtr& model)
{
    // A model without supports leaves the parameters as an earlier model set them.
    if (model->supports().empty())
        return;
    // The defaults with the model's first support's sizes; the last
    // supported model of the file decides.
    support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    // Only the sizes are taken over; kind, overhang threshold and the other settings stay at the
    // defaults.
    param.structureParam = model->supports().front()->param();
    project.supportParam = param;
    project.hasSupportParam = true;
}

void ProjectReader::getSupportStructure_dlp_170(Project& project, int32_t n, const ModelPtr& model)
{
    // The fixed part of a record and two path points.
    constexpr uint64_t kMinRecord = 129 + 24;
    // The smallest record is 153 bytes, so 1000 supports need at least 153000 bytes. Testing this
    // before the supports are made keeps a damaged count from causing a huge allocation. A
    // negative count fails too, since as an unsigned 64-bit number it stays far above the size of
    // a file.
    if (uint64_t(n) * kMinRecord > m_in.remaining())
        fail("support count " + std::to_string(n) + " past the end of the file");
    SupportPtrList supports = makeSupports(n, model);
    for (size_t i = 0; i < supports.size(); ++i) {
        SupportInfo info;
        need(4, "a support record");
        info.hasTip = m_in.u8();
        info.bottomOnModel = m_in.u8();
        info.structureType = m_in.u16();
        readParam(info.param, 40);
        info.pointSize = i32("a support record");
        info.matrix = matrix("a support record");
        need(1, "a support record");
        info.linkable = m_in.u8();
        info.scale = f32("a support record");
        info.storesScale = true;
        const int32_t connections = i32("a support record");
        const int32_t seconds = i32("a support record");
        const int32_t adherings = i32("a support record");
        if (info.pointSize < 2)
            fail("support with " + std::to_string(info.pointSize) + " path points");
        // Has to come before the casts below, where a negative count would turn into a huge
        // unsigned one.
        if (connections < 0 || seconds < 0 || adherings < 0)
            fail("negative support list count");
        // The lists are measured together, in 64 bits, before they are allocated: 4 path points, 1
        // second point, 2 connections and 1 adhering need 48 + 12 + 10 + 17 = 87 bytes.
        need(uint64_t(info.pointSize) * 12 + uint64_t(seconds) * 12 + uint64_t(connections) * 5
                 + uint64_t(adherings) * 17,
             "a support record");
        if (!finite(info.scale) || info.structureType > 2)
            fail("support record with an unknown structure type or scale");
        readSupportPoints(info);
        info.secondPoints.resize(size_t(seconds));
        for (qvmesh::Vector3& p : info.secondPoints)
            p = point("the support's second list");
        ProjectManagerImpl::convertSupportInfo(*supports[i], info);
        readConnections(connections, supports, i);
        readAdherings(adherings, supports, i);
        attachSupport(supports[i], model, info);
    }
    rememberSupportParam(project, model);
}

// Serves the layouts 110 to 160, which differ in the parameter block's size and in the fields
// present. None of them stores a linkable flag, a scale or adherings. The switches must fit the
// layout exactly, since one field too many or too few shifts all that follows.
void ProjectReader::readOwnSupports(Project& project, int32_t n, const ModelPtr& model,
                                    int32_t paramBytes, bool hasType, bool hasConnections,
                                    bool hasSecondList)
{
    // The smallest record comes to 126 bytes for 110, 128 for 140, 140 for 150 and 144 for 160.
    // The last 24 are the two path points that a support must have.
    const uint64_t minRecord = 2 + (hasType ? 2 : 0) + uint64_t(paramBytes) + 4 + 64
        + (hasType ? 0 : 4) + (hasConnections ? 4 : 0) + (hasSecondList ? 4 : 0) + 24;
    if (uint64_t(n) * minRecord > m_in.remaining())
        fail("support count " + std::to_string(n) + " past the end of the file");
    SupportPtrList supports = makeSupports(n, model);
    for (size_t i = 0; i < supports.size(); ++i) {
        SupportInfo info; // what the version does not store keeps its default
        need(2, "a support record");
        info.hasTip = m_in.u8();
        info.bottomOnModel = m_in.u8();
        if (hasType) {
            need(2, "a support record");
            info.structureType = m_in.u16();
        }
        readParam(info.param, paramBytes);
        if (!hasType)
            i32("a support record"); // stored, never used
        info.pointSize = i32("a support record");
        info.matrix = matrix("a support record");
        const int32_t connections = hasConnections ? i32("a support record") : 0;
        const int32_t seconds = hasSecondList ? i32("a support record") : 0;
        if (info.pointSize < 2)
            fail("support with " + std::to_string(info.pointSize) + " path points");
        if (connections < 0 || seconds < 0)
            fail("negative support list count");
        // The conversion casts this number to an enum without a test of its own, so values above 2
        // have to stop here.
        if (info.structureType > 2)
            fail("support record with an unknown structure type");
        need(uint64_t(info.pointSize) * 12 + uint64_t(seconds) * 12 + uint64_t(connections) * 5,
             "a support record");
        readSupportPoints(info);
        info.secondPoints.resize(size_t(seconds));
        for (qvmesh::Vector3& p : info.secondPoints)
            p = point("the support's second list");
        ProjectManagerImpl::convertSupportInfo(*supports[i], info);
        readConnections(connections, supports, i);
        attachSupport(supports[i], model, info);
    }
    rememberSupportParam(project, model);
}

void ProjectReader::getSupportStructure_dlp_110(Project& project, int32_t n, const ModelPtr& model)
{
    readOwnSupports(project, n, model, 28, false, false, false);
}

void ProjectReader::getSupportStructure_dlp_140(Project& project, int32_t n, const ModelPtr& model)
{
    readOwnSupports(project, n, model, 28, true, true, false);
}

void ProjectReader::getSupportStructure_dlp_150(Project& project, int32_t n, const ModelPtr& model)
{
    readOwnSupports(project, n, model, 36, true, true, true);
}

void ProjectReader::getSupportStructure_dlp_160(Project& project, int32_t n, const ModelPtr& model)
{
    readOwnSupports(project, n, model, 40, true, true, true);
}

void ProjectReader::getSupportStructure_qvp_300(int32_t n, const ModelPtr& model)
{
    // A record is 17 floats, 68 bytes, with no variable part, so this one test covers the whole
    // list.
    if (uint64_t(n) * 68 > m_in.remaining())
        fail("support count " + std::to_string(n) + " past the end of the file");
    support::SupportParam param = ProjectManagerImpl::defaultSupportParam();
    param.type = support::SupportType(0);
    for (int32_t i = 0; i < n; ++i) {
        const float post = m_in.f32();
        const qvmesh::Vector3 top = point("a support record");
        qvmesh::Vector3 u = point("a support record");
        float a = m_in.f32();
        const float tipSize = m_in.f32();
        const qvmesh::Vector3 bottom = point("a support record");
        qvmesh::Vector3 v = point("a support record");
        const float platformTip = m_in.f32();
        const float base = m_in.f32();
        for (float x : {post, a, tipSize, platformTip, base})
            if (!finite(x))
                fail("support size that is not a number");
        if (!finite(top) || !finite(u) || !finite(bottom) || !finite(v))
            fail("support point that is not a number");
        // The first record's sizes stand for all.
        if (i == 0) {
            // The remaining sizes, such as the tip length, keep their defaults. Later records
            // still use their own post size in the height test below, but are built with these
            // sizes.
            param.structureParam.postSize = post;
            param.structureParam.tipSize = tipSize;
            param.structureParam.baseSize = base;
        }
        std::vector<qvmesh::Vector3> path;
        // With a post size of 1, a top at height 1.5 gives -0.5 and gets the straight post; a top
        // at 2 gives 0 and goes on to the tips. The straight post ignores the stored bottom point
        // and both directions.
        if (top.z - 2.0f * post < -0.001f) {
            // Too low for tips: a vertical post down to the platform.
            path = {top, qvmesh::Vector3(top.x, top.y, 0.0f)};
        } else {
            // A bottom end above the platform takes the top's tip length, one on the platform has
            // its own.
            float b = bottom.z > 0.001f ? a : platformTip;
            const float height = top.z - bottom.z;
            // Tips longer than the height between the ends are scaled to meet.
            if (height - (a + b) < -0.001f && a + b > 0.0f) {
                // With vertical tips, ends at heights 5 and 3 and both tips 2 long, k is 2 / 4 =
                // 0.5, so each tip becomes 1 long and they meet at height 4.
                const float k = height / (a + b);
                a *= k;
                b *= k;
            }
            for (qvmesh::Vector3* d : {&u, &v}) {
                // Unit directions make the tips exactly a and b long. A zero vector is left as it
                // is, which avoids a division by zero and puts the inner point on its end point.
                const float length = std::sqrt(d->x * d->x + d->y * d->y + d->z * d->z);
                if (length > 0.0f)
                    *d = qvmesh::Vector3(d->x / length, d->y / length, d->z / length);
            }
            // The path runs from top to bottom. With a top at height 10, u pointing straight up
            // and a of 2, the second point lies at height 8.
            path = {top, top - u * a, bottom - v * b, bottom};
        }
        // Flag bytes 0, 1, 1; scale 1.0 and last flag 0 are not stored.
        SupportInfo info;
        info.hasTip = 1;
        info.bottomOnModel = 1;
        info.points = path;
        auto support = std::make_shared<Support>();
        // These records hold no links, so supports can be made one at a time; each is noted for
        // release before it is built.
        m_madeSupports.push_back(support);
        m_supportedModels.push_back(model);
        ProjectManagerImpl::convertSupportInfo(*support, info, param);
        model->addSupport(support);
        support->setParentModel(model);
    }
}

void ProjectReader::readSiblingSupports(int32_t n, const ModelPtr& model,
                                        const support::SupportParam& param, bool withMatrix,
                                        bool dropEmpty)
{
    // Two flags, an unused number and the point count are 10 bytes. The minimum is therefore 10
    // for 310, 34 for 320 and 98 for 340. Where empty supports are allowed, two path points cannot
    // be demanded.
    const uint64_t minRecord = 10 + (withMatrix ? 64 : 0) + (dropEmpty ? 0 : 24);
    if (uint64_t(n) * minRecord > m_in.remaining())
        fail("support count " + std::to_string(n) + " past the end of the file");
    SupportPtrList supports = makeSupports(n, model);
    for (size_t i = 0; i < supports.size(); ++i) {
        SupportInfo info;
        need(10, "a support record");
        info.hasTip = m_in.u8();
        info.bottomOnModel = m_in.u8();
        m_in.i32(); // stored, never used
        const uint32_t points = m_in.u32();
        if (withMatrix)
            info.matrix = matrix("a support record");
        // Version 310 wrote supports without a path: they are dropped.
        if (points == 0 && dropEmpty)
            continue;
        // Zero points get this far only in layouts that do not allow empty supports. A support
        // skipped above stays among the made ones but is not added to the model.
        if (points < 2)
            fail("support with " + std::to_string(points) + " path points");
        // The count is unsigned, so a negative number in the file asks for more than 24 GB of
        // points here, ahead of the cast to a signed count.
        need(uint64_t(points) * 12, "a support path");
        info.pointSize = int32_t(points);
        readSupportPoints(info);
        ProjectManagerImpl::convertSupportInfo(*supports[i], info, param);
        model->addSupport(supports[i]);
        if (withMatrix)
            supports[i]->transform(info.matrix);
    }
}

void ProjectReader::getSupportStructure_qvp_310(int32_t n, const ModelPtr& model,
                                                const support::SupportParam& param)
{
    readSiblingSupports(n, model, param, false, true);
}

void ProjectReader::getSupportStructure_qvp_320(int32_t n, const ModelPtr& model,
                                                const support::SupportParam& param)
{
    readSiblingSupports(n, model, param, false, false);
}

void ProjectReader::getSupportStructure_qvp_340(int32_t n, const ModelPtr& model,
                                                const support::SupportParam& param)
{
    readSiblingSupports(n, model, param, true, false);
}

void ProjectReader::getSupportStructure_qvp_380(Project& project, int32_t n, const ModelPtr& model)
{
    constexpr uint64_t kMinRecord = 2 + 20 + 4 + 4 + 64 + 24;
    if (uint64_t(n) * kMinRecord > m_in.remaining())
        fail("support count " + std::to_string(n) + " past the end of the file");
    SupportPtrList supports = makeSupports(n, model);
    for (size_t i = 0; i < supports.size(); ++i) {
        SupportInfo info;
        need(2 + 20 + 8, "a support record");
        info.hasTip = m_in.u8();
        info.bottomOnModel = m_in.u8();
        // The base size comes before the ball size here and no unused float follows the tip size,
        // so the shared block reader does not fit this layout.
        info.param.kind = m_in.i32();
        info.param.postSize = m_in.f32();
        info.param.tipSize = m_in.f32();
        info.param.baseSize = m_in.f32();
        info.param.signedTipBallSize = m_in.f32();
        // Not stored by these versions.
        info.param.tipLength = 2.0f;
        info.param.bottomTipSize = 1.0f;
        info.param.bottomContactCount = 1;
        info.param.baseHeight = 0.4f;
        m_in.i32(); // stored, never used
        const uint32_t points = m_in.u32();
        info.matrix = matrix("a support record");
        for (float v : {info.param.postSize, info.param.tipSize, info.param.baseSize,
                        info.param.signedTipBallSize})
            if (!finite(v))
                fail("support parameter that is not a number");
        if (points < 2)
            fail("support with " + std::to_string(points) + " path points");
        need(uint64_t(points) * 12, "a support path");
        info.pointSize = int32_t(points);
        readSupportPoints(info);
        ProjectManagerImpl::convertSupportInfo(*supports[i], info);
        attachSupport(supports[i], model, info);
    }
    rememberSupportParam(project, model);
}

void ProjectReader::getHoleStructure(int32_t n, const ModelPtr& model)
{
    // A count of zero or below means no holes, unlike the support counts, where a negative one
    // fails.
    if (n < 1)
        return;
    // Versions before 1300 store 96 bytes: no shape, one size, no direction.
    const bool old = m_version < PROJECT_FILE_VERSION_130;
    // Five values, two points and a matrix are 20 + 24 + 64 = 108 bytes; the old records have two
    // values, so 8 + 24 + 64 = 96.
    const uint64_t record = old ? 96 : 108;
    if (uint64_t(n) * record > m_in.remaining())
        fail("hole count " + std::to_string(n) + " past the end of the file");
    for (int32_t i = 0; i < n; ++i) {
        HoleParam param;
        if (old) {
            param.shape = 0;
            param.size = m_in.f32();
            param.bottomSize = param.size;
            param.depth = m_in.f32();
            param.direction = 0;
        } else {
            param.shape = m_in.i32();
            param.size = m_in.f32();
            param.bottomSize = m_in.f32();
            param.depth = m_in.f32();
            param.direction = m_in.i32();
        }
        const qvmesh::Vector3 position = point("a hole record");
        const qvmesh::Vector3 normal = point("a hole record");
        const qvmesh::Matrix4 placement = matrix("a hole record");
        if (param.shape < 0 || param.shape > 2)
            fail("hole of unknown shape " + std::to_string(param.shape));
        auto hole = std::make_shared<HoleStructure>(position, normal, param);
        hole->transform(placement);
        hole->setParentModel(model);
        model->addHole(hole);
    }
}

} // namespace graph
