// The writer of version-1700 project files.
#include "ProjectWriter.h"

#include "graph/HoleStructure.h"
#include "graph/MeshModel.h"
#include "graph/ProjectManagerImpl.h"
#include "graph/PublicFunc.h"
#include "graph/RenderSlcData.h"
#include "graph/ScaffoldPlane.h"
#include "graph/ScaffoldSupport.h"
#include "graph/SlcModel.h"

#include <algorithm>
#include <cstring>

namespace graph {

namespace {

// Writes a whole project as one little-endian stream: title, thumbnails, counts, geometry blocks,
// then the levels with their plates, columns and models. Geometry is collected once when the
// writer is made, and a model record names its block by index, so shared meshes are stored a
// single time. Output passes through one buffer, which also counts bytes for the progress; a
// failed file write sets a lasting flag that becomes the result. Counts stand ahead of their
// lists, so entries that are left out must be left out of the count as well.
constexpr uint32_t readWriteSize = 500;
constexpr size_t kFlushBytes = size_t(4) << 20;

#if defined(__BYTE_ORDER__) && __BYTE_ORDER__ != __ORDER_LITTLE_ENDIAN__
#error "project files are little-endian and written as the bytes of the values"
#endif

bool isWritten(const ModelPtr& model) { return projectDataKey(model) != nullptr; }

} // namespace

// The address of the geometry identifies it, so duplicates that share a mesh give the same key.
// Null means no geometry and no record. The block list, the level's model count and the model
// records all rely on this answer, and they have to agree.
const void* projectDataKey(const ModelPtr& model)
{
    if (std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(model))
        return mesh->getModelMesh().get();
    if (PublicFunc::isSlcModel(model)) {
        const auto& data = std::static_pointer_cast<SlcModel>(model)->data();
        return data ? static_cast<const void*>(data->data().get()) : nullptr;
    }
    return nullptr;
}

ProjectWriter::ProjectWriter(binio::FileCommit& file, const std::vector<ScaffoldInfo>& levels,
                             qvmesh::ProgressCallback cb, void* user)
    : m_file(file)
    , m_levels(levels)
    , m_cb(cb)
    , m_user(user)
{
    getModelDataMap(m_levels, m_blocks, m_blockIndex);
    m_buffer.reserve(kFlushBytes + 4096);
}

void ProjectWriter::getModelDataMap(const std::vector<ScaffoldInfo>& levels,
                                    std::vector<DataBlock>& blocks,
                                    std::unordered_map<const void*, int32_t>& indices)
{
    // Duplicates share their mesh, so they share one block.
    for (const ScaffoldInfo& level : levels)
        for (const ModelPtr& model : level.models) {
            const void* key = projectDataKey(model);
            if (!key || indices.count(key))
                continue;
            // The index is taken before the block is appended. If the third of three models shares
            // the first one's mesh, there are blocks 0 and 1, and the third model finds 0.
            indices.emplace(key, int32_t(blocks.size()));
            blocks.push_back(DataBlock{key, model});
        }
}

uint32_t ProjectWriter::imageSize(const QImage& image)
{
    // An image without bytes gets size 0, which also tells the writer to leave it out. Otherwise
    // the bitmap header is added, so 40000 bytes of pixels give 40054.
    const qsizetype bytes = image.sizeInBytes();
    return bytes >= 1 ? uint32_t(bytes) + 54 : 0;
}

uint64_t ProjectWriter::calcWriteSize(uint32_t imageSize1, uint32_t imageSize2) const
{
    // The 80 bytes are the 64-byte title, two image sizes and two counts. The sum serves the
    // progress and is not stored.
    uint64_t size = 80 + uint64_t(imageSize1) + imageSize2;
    for (const DataBlock& block : m_blocks) {
        if (std::shared_ptr<MeshModel> mesh = PublicFunc::modelToMeshModel(block.model)) {
            const qvmesh::Mesh& m = *mesh->getModelMesh();
            size += m.name().size() + 12 * uint64_t(m.vertices().size())
                + 4 * uint64_t(m.indices().size()) + 20;
        } else if (PublicFunc::isSlcModel(block.model)) {
            const qvmesh::slc_data_t& d = *std::static_pointer_cast<SlcModel>(block.model)->data()->data();
            size += d.fileName.size() + 24;
            for (const qvmesh::SlcLayer& layer : d.layers) {
                size += 4;
                for (const qvmesh::SlcContour& polygon : layer)
                    size += 4 + 8 * uint64_t(polygon.size());
            }
        } else {
            size += 8;
        }
    }
    for (const ScaffoldInfo& level : m_levels) {
        // A level has four values, a column 8 floats and a matrix, 32 + 64 = 96 bytes, and a model
        // below six values and a matrix, 24 + 64 = 88.
        size += 16 + (level.plate ? 16 : 0) + 96 * uint64_t(level.columns.size());
        for (const ModelPtr& model : level.models) {
            if (!model)
                continue;
            size += 88 + 108 * uint64_t(model->holes().size());
            for (const auto& support : model->supports())
                size += 114 + 12 * uint64_t(support ? support->data().points.size() : 0);
        }
    }
    return size;
}

// The buffer is emptied even after a failure, so it does not keep growing, and nothing more goes
// to the file once a write has failed.
void ProjectWriter::flush()
{
    if (m_buffer.empty())
        return;
    if (m_ok && !m_file.write(m_buffer.data(), m_buffer.size()))
        m_ok = false;
    m_buffer.clear();
}

// Bytes count as written when they enter the buffer, so the progress can run ahead of the file by
// what is still waiting.
void ProjectWriter::raw(const void* data, size_t bytes)
{
    const char* p = static_cast<const char*>(data);
    m_buffer.insert(m_buffer.end(), p, p + bytes);
    m_written += bytes;
    if (m_buffer.size() >= kFlushBytes)
        flush();
}

void ProjectWriter::i32(int32_t v) { raw(&v, 4); }
void ProjectWriter::u32(uint32_t v) { raw(&v, 4); }
void ProjectWriter::u16(uint16_t v) { raw(&v, 2); }
void ProjectWriter::u8(uint8_t v) { raw(&v, 1); }
void ProjectWriter::f32(float v) { raw(&v, 4); }

void ProjectWriter::matrix(const qvmesh::Matrix4& m)
{
    for (int r = 0; r < 4; ++r)
        for (int c = 0; c < 4; ++c)
            f32(m[r][c]);
}

void ProjectWriter::point(const qvmesh::Vector3& p)
{
    f32(p.x);
    f32(p.y);
    f32(p.z);
}

void ProjectWriter::name(const std::string& text)
{
    i32(int32_t(text.size()));
    raw(text.data(), text.size());
}

void ProjectWriter::report()
{
    // The expected size undercounts supports: never past 100.
    if (m_cb)
        m_cb(std::clamp(int(float(m_written) / float(m_expected) * 100.0f), 0, 100), m_user);
}

bool ProjectWriter::write(const QImage& thumbnail1, const QImage& thumbnail2)
{
    const uint32_t size1 = imageSize(thumbnail1);
    const uint32_t size2 = imageSize(thumbnail2);
    // Must be set before the first report, which divides by it; hence at least 1.
    m_expected = std::max<uint64_t>(1, calcWriteSize(size1, size2));
    writeHeaderInfo(size1, size2);
    if (size1 != 0)
        writeImage(thumbnail1);
    if (size2 != 0)
        writeImage(thumbnail2);
    writeProjectInfo();
    report();
    writeModelData();
    writeScaffoldInfo();
    // The rest of the buffer has to go out before the result is returned, since this last write
    // can fail too.
    flush();
    if (m_cb)
        m_cb(100, m_user);
    return m_ok;
}

void ProjectWriter::writeHeaderInfo(uint32_t imageSize1, uint32_t imageSize2)
{
    // The zeros pad the title to 64 bytes. The fixed text has 30 characters, which leaves 34 for
    // the time; a longer text is cut and then has no ending zero.
    char title[64] = {};
    const std::string text = "#Lumivexaline17 Project File: " + PublicFunc::getTimeString();
    std::memcpy(title, text.data(), std::min<size_t>(text.size(), sizeof title));
    raw(title, sizeof title);
    i32(int32_t(imageSize1));
    i32(int32_t(imageSize2));
}

void ProjectWriter::writeImage(const QImage& image)
{
    // Bitmaps with a positive height store their rows from the bottom up, so the image is flipped
    // first.
    const QImage mirrored = image.mirrored(false, true);
    const uint32_t bytes = uint32_t(mirrored.sizeInBytes());
    raw("BM", 2);
    // The header is 14 bytes of file header and 40 of info header, so the pixels begin at offset
    // 54.
    u32(bytes + 54);
    u16(0);
    u16(0);
    u32(54);
    u32(40);
    i32(mirrored.width());
    i32(mirrored.height());
    u16(1);
    u16(uint16_t(mirrored.bitPlaneCount()));
    u32(0);
    u32(bytes);
    i32(mirrored.dotsPerMeterX());
    i32(mirrored.dotsPerMeterY());
    u32(0);
    u32(0);
    // Qt pads each row to 4 bytes as bitmaps do, so the pixels can be copied in one piece.
    raw(mirrored.constBits(), bytes);
}

void ProjectWriter::writeProjectInfo()
{
    i32(int32_t(m_blocks.size()));
    i32(int32_t(m_levels.size()));
}

void ProjectWriter::writeModelData()
{
    for (const DataBlock& block : m_blocks) {
        if (PublicFunc::isMeshModel(block.model))
            writeMeshInfo(block.model);
        else
            writeSlcInfo(block.model);
    }
}

void ProjectWriter::writeMeshInfo(const ModelPtr& model)
{
    const auto meshModel = std::static_pointer_cast<MeshModel>(model);
    const qvmesh::Mesh& mesh = *meshModel->getModelMesh();
    i32(0);
    name(mesh.name());
    i32(int32_t(mesh.vertices().size()));
    i32(int32_t(mesh.indices().size()));
    i32(meshModel->meshErrorState());
    // Going in steps of 500 keeps the progress moving: 1200 vertices go out as 500, 500 and 200.
    // The 12 bytes each hold only while a vertex is three packed floats.
    for (size_t done = 0; done < mesh.vertices().size();) {
        const size_t n = std::min<size_t>(readWriteSize, mesh.vertices().size() - done);
        raw(mesh.vertices().data() + done, n * 12);
        done += n;
        report();
    }
    for (size_t done = 0; done < mesh.indices().size();) {
        const size_t n = std::min<size_t>(readWriteSize, mesh.indices().size() - done);
        raw(mesh.indices().data() + done, n * 4);
        done += n;
        report();
    }
}

void ProjectWriter::writeSlcInfo(const ModelPtr& model)
{
    const qvmesh::slc_data_t& data = *std::static_pointer_cast<SlcModel>(model)->data()->data();
    i32(1);
    name(data.fileName);
    i32(int32_t(data.layers.size()));
    i32(1); // coordinates in mm
    f32(data.layerThickness);
    f32(data.minZ);
    for (const qvmesh::SlcLayer& layer : data.layers) {
        i32(int32_t(layer.size()));
        for (const qvmesh::SlcContour& polygon : layer) {
            i32(int32_t(polygon.size()));
            // Points are copied as they lie in memory, so a point must stay 8 bytes without
            // padding.
            raw(polygon.data(), polygon.size() * 8);
        }
        report();
    }
}

void ProjectWriter::writeScaffoldInfo()
{
    for (const ScaffoldInfo& level : m_levels) {
        // Counted with the same test by which the model records are skipped, so number and records
        // agree.
        const auto written = std::count_if(level.models.begin(), level.models.end(), isWritten);
        std::vector<const ScaffoldSupport*> columns;
        for (const auto& column : level.columns)
            if (column)
                columns.push_back(column.get());
        f32(level.height);
        i32(level.plate ? 1 : 0);
        i32(int32_t(columns.size()));
        i32(int32_t(written));
        if (level.plate) {
            // The record's last two fields are stored exchanged.
            const ScaffoldPlaneParam& p = level.plate->planeParam();
            f32(p.height);
            f32(p.thickness);
            f32(p.reserved);
            i32(p.type);
        }
        for (const ScaffoldSupport* column : columns) {
            const ScaffoldSupportParam& p = column->supportParam();
            for (int i = 0; i < 8; ++i)
                f32(p[i]);
            matrix(column->fullTransformedMatrix(false));
        }
        writeModelInfo(level);
    }
}

void ProjectWriter::writeModelInfo(const ScaffoldInfo& level)
{
    for (const ModelPtr& model : level.models) {
        const void* key = projectDataKey(model);
        if (!key)
            continue;
        std::vector<const Support*> supports;
        std::unordered_map<const Support*, int32_t> supportIndex;
        for (const auto& support : model->supports())
            if (support) {
                // Supports get their indices before the first one is written, because a link may
                // name a later one. Null entries take no index, which keeps the numbers equal to
                // positions in the stored list.
                supportIndex.emplace(support.get(), int32_t(supports.size()));
                supports.push_back(support.get());
            }
        i32(PublicFunc::isMeshModel(model) ? 0 : 1);
        i32(model->sequence());
        // The lookup throws for an unknown key, so the models must keep the geometry they had when
        // the writer was made.
        i32(m_blockIndex.at(key));
        i32(model->extruder());
        i32(int32_t(supports.size()));
        i32(int32_t(std::count_if(model->holes().begin(), model->holes().end(),
                                  [](const HolePtr& hole) { return hole != nullptr; })));
        matrix(model->fullTransformedMatrix(false));
        for (const Support* support : supports)
            writeSupportInfo(*support, supportIndex);
        writeHoleInfo(model);
    }
}

// Field order and widths have to match the version 1700 reader byte for byte: 129 bytes, followed
// by path points, bottom contacts, connections and adherings.
void ProjectWriter::writeSupportInfo(const Support& support,
                                     const std::unordered_map<const Support*, int32_t>& indices)
{
    const support::SupportData& data = support.data();
    const ProjectManagerImpl::_SupportParam param = ProjectManagerImpl::toSupportParamRecord(support);
    // Only links within the model's own list are kept.
    std::vector<std::pair<uint8_t, int32_t>> connections;
    // Links are sorted out first because their number is written ahead of them. A null target is
    // not in the map and drops out in the same way.
    for (const SupportConnection& c : support.connections()) {
        const auto found = indices.find(c.other.get());
        if (found != indices.end())
            connections.emplace_back(c.carried ? 1 : 0, found->second);
    }
    std::vector<const AdheringInfo*> adherings;
    // Runs in parallel with the list above: entry n of both describes the same adhering.
    std::vector<int32_t> adheringIndex;
    for (const AdheringInfo& a : support.getAdherings()) {
        const auto found = indices.find(a.other.get());
        if (found != indices.end()) {
            adherings.push_back(&a);
            adheringIndex.push_back(found->second);
        }
    }
    u8(data.hasTip ? 1 : 0);
    u8(data.bottomOnModel ? 1 : 0);
    u16(uint16_t(support.supportType()));
    i32(param.kind);
    f32(param.postSize);
    f32(param.tipSize);
    // Keeps the parameter block at 40 bytes; the reader loads this value, but the conversion to
    // sizes ignores it.
    f32(0.0f);
    f32(param.tipLength);
    f32(param.signedTipBallSize);
    f32(param.baseSize);
    f32(param.baseHeight);
    f32(param.bottomTipSize);
    i32(param.bottomContactCount);
    i32(int32_t(data.points.size()));
    matrix(support.transformMatrix());
    u8(data.linkable ? 1 : 0);
    f32(data.scale);
    i32(int32_t(connections.size()));
    i32(int32_t(data.bottomContacts.size()));
    i32(int32_t(adherings.size()));
    for (const qvmesh::Vector3& p : data.points)
        point(p);
    for (const qvmesh::Vector3& p : data.bottomContacts)
        point(p);
    for (const auto& c : connections) {
        u8(c.first);
        i32(c.second);
    }
    for (size_t a = 0; a < adherings.size(); ++a) {
        u8(adherings[a]->bottomEnd ? 1 : 0);
        i32(adheringIndex[a]);
        point(adherings[a]->point);
    }
}

void ProjectWriter::writeHoleInfo(const ModelPtr& model)
{
    // The model record's hole count leaves out null entries too, and the two must agree.
    for (const auto& hole : model->holes()) {
        if (!hole)
            continue;
        const HoleParam& p = hole->param();
        i32(p.shape);
        f32(p.size);
        f32(p.bottomSize);
        f32(p.depth);
        i32(p.direction);
        point(hole->position());
        point(hole->normal());
        matrix(hole->transformedMatrix());
    }
}

} // namespace graph
