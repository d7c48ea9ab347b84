/*
 * Writes the jxs print file: header, two thumbnails, the general parameter block, the layer table,
 * then each layer's records. The constructor opens and checks the thumbnails, init_vals has to
 * follow because it sets the image geometry and the first encoder, and do_export then runs
 * write_all. Worker threads only encode; every write to the shared output stream happens on the
 * calling thread. The output is committed at the very end, and the destructor discards it if that
 * point was not reached.
 */
#include "qvslicer/ExportJxs.h"

#include <algorithm>
#include <cerrno>
#include <array>
#include <cstdio>
#include <stdexcept>

#include "binio/ByteWriter.h"
#include "jxs/JxsLayout.h"
#include "qvslicer/OptData.h"
#include "qvslicer/OutputFile.h"
#include "qvslicer/Polygon.h"
#include "qvslicer/ProgressMgr.h"
#include "taskpool/TaskPool.h"

namespace qvslicer {

namespace {

// Layer images of all encoding threads together stay below this.
constexpr int64_t kImageBudget = int64_t(1) << 30;

// Threads encoding layers of imageBytes each: the pool's rule, bounded so
// that the images of all threads stay within the memory budget.
int encode_threads(int64_t imageBytes, int count)
{
    // Each thread holds an image, its run-length buffer and its compressed copy.
    const int64_t perThread = std::max<int64_t>(1, imageBytes) * 2;
    // An image of 128 MiB counts as 256 MiB per thread, so the 1 GiB budget allows four threads.
    // An image over the budget still gets one thread.
    const int64_t byMemory = std::max<int64_t>(1, kImageBudget / perThread);
    return static_cast<int>(std::max<int64_t>(
        1, std::min<int64_t>({taskpool::threadCount(), byMemory, std::max(count, 1)})));
}

// Emits the low bytes of v, lowest first, so the file does not depend on the byte order of the
// host. bytes may be at most 8, the size of the local buffer.
void put_le(std::ostream& out, uint64_t v, int bytes)
{
    char b[8];
    for (int i = 0; i < bytes; ++i)
        b[i] = static_cast<char>(v >> (8 * i));
    out.write(b, bytes);
}

void seek_out(std::ostream& out, int64_t pos)
{
    out.seekp(static_cast<std::streamoff>(pos), std::ios_base::beg);
}

std::unique_ptr<std::istream> open_input(const VirtualFilePtr& file)
{
    if (!file)
        throw std::runtime_error("not specify thumbnail file.");
    // The stream only borrows the buffer of the file, so the file has to stay open for as long as
    // the stream is used. With the exception mask set, a short read throws instead of passing
    // unnoticed.
    file->open(OPEN_READ);
    auto in = std::make_unique<std::istream>(file->rdbuf());
    in->exceptions(std::ios_base::failbit | std::ios_base::badbit);
    return in;
}

} // namespace

ExportJxs::ExportJxs(const opt_data_t& opt)
    : ExportJxs(opt.jxsFile, opt.smallThumbFile, opt.normalThumbFile, opt.materialName)
{
}

ExportJxs::ExportJxs(VirtualFilePtr jxsFile, VirtualFilePtr smallThumb, VirtualFilePtr normalThumb,
                     std::string materialName)
    : m_jxsFile(std::move(jxsFile)),
      m_smallFile(std::move(smallThumb)),
      m_normalFile(std::move(normalThumb)),
      m_param(std::move(materialName))
{
    if (!m_jxsFile)
        throw std::runtime_error("not specify any output.");
    // Every check on the inputs comes before the print file is created; the
    // file itself is opened when the export starts, after the image size check.
    try {
        m_smallIn = open_input(m_smallFile);
        m_normalIn = open_input(m_normalFile);
        check_thumb_size(*m_smallIn);
        check_thumb_size(*m_normalIn);
    } catch (...) {
        // The destructor does not run when this constructor throws, so the files are closed here.
        // A non-null stream marks a file whose open succeeded.
        if (m_smallIn)
            m_smallFile->close();
        if (m_normalIn)
            m_normalFile->close();
        throw;
    }
}

void ExportJxs::open_output()
{
    m_jxsFile->open(OPEN_WRITE);
    m_out = std::make_unique<std::ostream>(m_jxsFile->rdbuf());
    // Any failed write or seek now throws ios_base::failure, which do_export turns into an error
    // naming the output path.
    m_out->exceptions(std::ios_base::failbit | std::ios_base::badbit);
}

ExportJxs::~ExportJxs()
{
    closeAll();
}

void ExportJxs::closeAll()
{
    // The streams go first because they work on buffers that belong to the files closed below.
    m_out.reset();
    m_smallIn.reset();
    m_normalIn.reset();
    if (m_normalFile)
        m_normalFile->close();
    if (m_smallFile)
        m_smallFile->close();
    if (m_jxsFile) {
        // A run that failed part-way leaves no half-written print file, and
        // whatever stood at the final name stays as it was.
        if (!m_complete)
            m_jxsFile->discard();
        // Dropping the pointer keeps a second call from discarding the file again.
        m_jxsFile.reset();
    }
}

void ExportJxs::init_vals(const slicer_config_t& config)
{
    // Checks the image size before any image is made.
    m_geo = layer_image_geometry_t::from_config(config.poly2img);
    m_encoders.clear();
    // Encoder 0 serves the single-layer methods and is also worker 0's encoder in write_all. The
    // others are built there on first use, from the same geometry. Clearing first matters on a
    // repeated init_vals, since old encoders hold the old geometry.
    m_encoders.push_back(std::make_unique<LayerImageEncoder>(m_geo));
    LayerImageEncoder::warm_up();
    m_param.init_vals(config);
}

// Returns the size in bytes and leaves the stream at its start, which write_thumb relies on for
// its copy loop.
int64_t ExportJxs::check_thumb_size(std::istream& in)
{
    in.seekg(0, std::ios_base::end);
    const int64_t size = static_cast<int64_t>(in.tellg());
    // Back to the start before reading: the size was taken at the end.
    in.seekg(0, std::ios_base::beg);
    // The directory holds u32 sizes and offsets.
    if (size < 0 || size > static_cast<int64_t>(UINT32_MAX) / 2)
        throw std::runtime_error("thumbnail file too large");
    return size;
}

int64_t ExportJxs::write_thumb(int64_t pos, std::istream& in)
{
    if (!m_out)
        open_output();
    // The returned size is what write_all uses to place the next block. An empty file copies
    // nothing and returns 0.
    const int64_t size = check_thumb_size(in);
    seek_out(*m_out, pos);
    // Copied in slices, so that a large file costs no large buffer.
    std::vector<char> buf(static_cast<size_t>(std::min<int64_t>(size, int64_t(1) << 20)));
    int64_t left = size;
    while (left > 0) {
        const std::streamsize chunk = static_cast<std::streamsize>(std::min<int64_t>(left, buf.size()));
        in.read(buf.data(), chunk);
        m_out->write(buf.data(), chunk);
        left -= chunk;
    }
    return size;
}

void ExportJxs::draw_image(const layer_data_t& layer, QImage& image)
{
    m_encoders.at(0)->draw_image(Polygon::split(get_layer_polys(layer)), image);
}

void ExportJxs::set_gray_level(QImage& image)
{
    m_encoders.at(0)->set_gray_level(image);
}

uint64_t ExportJxs::rle_compress(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len)
{
    return LayerImageEncoder::rle_compress(out, data, len);
}

void ExportJxs::write_record(const encoded_layer_t& rec)
{
    if (!m_out)
        open_output();
    // The length stored in front is that of the run-length data before compression, not that of
    // the stream that follows. The size of the stream itself is found only through the image size
    // in the layer table.
    put_le(*m_out, rec.codedLen, 4);
    m_out->write(reinterpret_cast<const char*>(rec.data.data()),
                 static_cast<std::streamsize>(rec.data.size()));
}

int64_t ExportJxs::write_layer_image(const layer_data_t& layer)
{
    // Encodes a single layer on the calling thread and reuses m_record, so its buffer keeps its
    // capacity between calls.
    m_encoders.at(0)->encode(Polygon::split(get_layer_polys(layer)), m_record.codedLen, m_record.data);
    write_record(m_record);
    return 4 + static_cast<int64_t>(m_record.data.size());
}

int ExportJxs::write_special_layer_data(int layer)
{
    SpecialLayerBaseData rec;
    // A result of 0 tells the caller that this layer has no record, and write_all then stores a
    // zero offset for it.
    if (!m_param.get_special_layer_data(layer, rec))
        return 0;
    if (!m_out)
        open_output();
    m_out->write(reinterpret_cast<const char*>(rec.data()), static_cast<std::streamsize>(rec.size()));
    return static_cast<int>(rec.size());
}

void ExportJxs::do_export(slice_data_t& data)
{
    if (m_encoders.empty())
        throw std::logic_error("ExportJxs::init_vals was not called");
    try {
        write_all(data);
    } catch (const std::ios_base::failure&) {
        throw std::runtime_error(write_error_text(m_jxsFile->path(), errno));
    }
    // The data must reach the disk before the run counts as a success.
    errno = 0;
    // write_all has already emptied the stream into the file object, so flush and commit see all
    // the data. m_complete is set only after both succeed; until then closeAll discards the
    // output.
    if (m_jxsFile->flush() != 0 || m_jxsFile->commit() != 0)
        throw std::runtime_error(write_error_text(m_jxsFile->path(), errno));
    m_complete = true;
}

void ExportJxs::write_all(slice_data_t& data)
{
    if (!m_out)
        open_output();
    const int raftCnt = static_cast<int>(data.raftLayers.size());
    const int modelCnt = get_valid_layer_cnt(data);
    const int layerCnt = raftCnt + modelCnt;
    // File layers number the raft first: with 3 raft layers, file layer 5 is data.layers[2].
    // Trailing model layers without printable parts are left out by layerCnt.
    auto layerAt = [&data, raftCnt](int i) -> const layer_data_t& {
        return i < raftCnt ? data.raftLayers[static_cast<size_t>(i)]
                           : data.layers[static_cast<size_t>(i - raftCnt)];
    };

    // The thumbnails are written before the header because their sizes fix every later offset.
    const int64_t s = write_thumb(kThumbStart, *m_smallIn);
    const int64_t n = write_thumb(kThumbStart + s, *m_normalIn);
    const int64_t generalPos = kThumbStart + s + n;
    const int64_t tablePos = generalPos + static_cast<int64_t>(GeneralData::kSize);
    // Each thumbnail alone passed its size check, but two of the largest add up to just one less
    // than UINT32_MAX, so the sum with the blocks around them needs its own check.
    if (tablePos > static_cast<int64_t>(UINT32_MAX))
        throw std::runtime_error("thumbnail file too large");

    // File header and thumbnail directory.
    binio::ByteWriter head;
    head.bytes(jxs::head::kMagic, sizeof jxs::head::kMagic).zeros(jxs::thumbdir::kDataStart - sizeof jxs::head::kMagic);
    head.patchU32(jxs::head::kThumbDirOffset, static_cast<uint32_t>(jxs::thumbdir::kPos));
    head.patchU32(jxs::head::kGeneralOffset, static_cast<uint32_t>(generalPos));
    head.patchU32(jxs::head::kLayerTableOffset, static_cast<uint32_t>(tablePos));
    head.patchU32(jxs::thumbdir::kPos + jxs::thumbdir::kSmallSize, static_cast<uint32_t>(s));
    head.patchU32(jxs::thumbdir::kPos + jxs::thumbdir::kSmallOffset, static_cast<uint32_t>(kThumbStart));
    head.patchU32(jxs::thumbdir::kPos + jxs::thumbdir::kNormalSize, static_cast<uint32_t>(n));
    head.patchU32(jxs::thumbdir::kPos + jxs::thumbdir::kNormalOffset, static_cast<uint32_t>(kThumbStart + s));
    seek_out(*m_out, 0);
    m_out->write(reinterpret_cast<const char*>(head.buffer().data()), static_cast<std::streamsize>(head.size()));

    GeneralData general;
    m_param.get_general_data(data, layerCnt, general);
    seek_out(*m_out, generalPos);
    m_out->write(reinterpret_cast<const char*>(general.data()), static_cast<std::streamsize>(general.size()));

    // The table needs the compressed sizes, which are not known yet. Its room is skipped here and
    // filled after the last layer, so the entries written there must take exactly this much space.
    const int64_t dataStart = tablePos + kTableEntrySize * layerCnt;
    seek_out(*m_out, dataStart);

    std::vector<int> specialSize(static_cast<size_t>(layerCnt), 0);
    std::vector<int64_t> imageSize(static_cast<size_t>(layerCnt), 0);

    // Layers are independent: render, code and compress them on all cores
    // (each worker with its own image) and write them here in order.
    int workers = m_threads > 0 ? m_threads : encode_threads(m_geo.imageBytes(), layerCnt);
    workers = std::max(1, std::min(workers, std::max(layerCnt, 1)));
    taskpool::TaskPool pool(workers);
    // The empty slots are added before any worker starts, because growing the vector during the
    // run would move it under the other threads. Each worker then fills only its own slot.
    while (static_cast<int>(m_encoders.size()) < pool.threads())
        m_encoders.emplace_back();
    // At most `window` layers between encoding and writing, so memory stays
    // bounded whatever the layer count; a slot's buffer is reused.
    const size_t window = 2 * static_cast<size_t>(pool.threads());
    // With 4 threads the window is 8, and layer 8 takes over the slot of layer 0. That is correct
    // only because layer 0 has been written by then, so the ring size and the window given to the
    // pipeline must stay equal.
    std::vector<encoded_layer_t> records(window);
    auto encode = [&](size_t index, unsigned worker) {
        std::unique_ptr<LayerImageEncoder>& enc = m_encoders[worker];
        if (!enc)
            enc = std::make_unique<LayerImageEncoder>(m_geo);
        encoded_layer_t& out = records[index % window];
        enc->encode(Polygon::split(get_layer_polys(layerAt(static_cast<int>(index)))), out.codedLen, out.data);
    };
    auto consume = [&](size_t index) {
        const encoded_layer_t& rec = records[index % window];
        // The special record goes directly before the image of its layer. The table loop below
        // computes its offsets from this same order, and nothing may seek the stream in between.
        specialSize[index] = write_special_layer_data(static_cast<int>(index));
        write_record(rec);
        imageSize[index] = 4 + static_cast<int64_t>(rec.data.size());
        ProgressMgr::update(CRAFT_EXPORT, "export",
                            static_cast<float>(index + 1) / static_cast<float>(layerCnt));
        return true;
    };
    pool.pipeline(static_cast<size_t>(std::max(layerCnt, 0)), window, nullptr, encode, consume);

    seek_out(*m_out, tablePos);
    int64_t p = dataStart;
    for (int i = 0; i < layerCnt; ++i) {
        // p walks through the data as it was written. A layer with a 50-byte special record and a
        // 1000-byte image gets special offset p and image offset p + 50, and moves p by 1050;
        // without the record, the special offset is 0 and the image starts at p.
        const int64_t special = specialSize[static_cast<size_t>(i)];
        const int64_t image = imageSize[static_cast<size_t>(i)];
        binio::ByteWriter e;
        e.zeros(jxs::entry::kSize);
        e.patchU64(jxs::entry::kIndex, static_cast<uint64_t>(i));
        e.patchU64(jxs::entry::kSpecialOffset, static_cast<uint64_t>(special != 0 ? p : 0));
        e.patchU64(jxs::entry::kImageSize, static_cast<uint64_t>(image));
        e.patchU64(jxs::entry::kImageOffset, static_cast<uint64_t>(p + special));
        e.patchU16(jxs::entry::kPrintMode, m_param.get_jxs_layer_print_mode(i));
        m_out->write(reinterpret_cast<const char*>(e.buffer().data()), static_cast<std::streamsize>(e.size()));
        p += special + image;
    }

    m_out->flush();
}

} // namespace qvslicer
