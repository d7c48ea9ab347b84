#pragma once
// Writer of the jxs print file: header, thumbnail directory, the two
// thumbnails, general data, layer table and per layer an optional special
// record and the image record.
#include <cstdint>
#include <istream>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include <QImage>

#include "qvslicer/EncodedLayer.h"
#include "qvslicer/ExportBase.h"
#include "qvslicer/ExportJxsParam.h"
#include "qvslicer/IVirtualFile.h"
#include "qvslicer/LayerImageEncoder.h"

namespace qvslicer {

struct opt_data_t;

class ExportJxs : public ExportBase {
public:
    static constexpr int64_t kHeaderSize = jxs::head::kSize;
    static constexpr int64_t kThumbStart = jxs::thumbdir::kDataStart;
    static constexpr int64_t kTableEntrySize = jxs::entry::kSize;

    explicit ExportJxs(const opt_data_t& opt);
    // Opens both thumbnails and checks their sizes; the print file is created
    // only when the export starts.
    ExportJxs(VirtualFilePtr jxsFile, VirtualFilePtr smallThumb, VirtualFilePtr normalThumb,
              std::string materialName);
    // Closes the files; a print file whose writing did not complete is dropped.
    ~ExportJxs() override;

    void init_vals(const slicer_config_t& config) override;
    void do_export(slice_data_t& data) override;

    // Copies one thumbnail to pos of the output; returns its size.
    int64_t write_thumb(int64_t pos, std::istream& in);
    // Renders, codes and writes one image record at the current position;
    // returns its size (4 + compressed length).
    int64_t write_layer_image(const layer_data_t& layer);
    void draw_image(const layer_data_t& layer, QImage& image);
    void set_gray_level(QImage& image);
    static uint64_t rle_compress(std::vector<uint8_t>& out, const uint8_t* data, uint64_t len);
    // Writes the layer's special record if it has one; returns 60 or 0.
    int write_special_layer_data(int layer);

    // Threads used by do_export; 0 (the default) picks by cores and memory.
    void setThreadCount(int threads) { m_threads = threads; }
    const ExportJxsParam& param() const { return m_param; }

private:
    static int64_t check_thumb_size(std::istream& in);
    void open_output();
    void write_all(slice_data_t& data);
    void write_record(const encoded_layer_t& rec);
    void closeAll();

    VirtualFilePtr m_jxsFile;
    VirtualFilePtr m_smallFile;
    VirtualFilePtr m_normalFile;
    std::unique_ptr<std::ostream> m_out;
    std::unique_ptr<std::istream> m_smallIn;
    std::unique_ptr<std::istream> m_normalIn;
    ExportJxsParam m_param;
    layer_image_geometry_t m_geo;
    // One encoder per worker thread; the first is made by init_vals.
    std::vector<std::unique_ptr<LayerImageEncoder>> m_encoders;
    encoded_layer_t m_record;
    int m_threads = 0;
    bool m_complete = false;
};

} // namespace qvslicer
