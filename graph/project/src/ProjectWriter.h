#pragma once

#include <QImage>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "binio/FileCommit.h"
#include "graph/GraphTypes.h"
#include "graph/ScaffoldInfo.h"
#include "graph/Support.h"
#include "qvmesh/Progress.h"

namespace graph {

// Writes the scene's levels as a version-1700 project file into the open
// temporary of a file commit, through a buffer. Every write is checked: ok()
// is false from the first failed write on, and the caller then discards the
// file.
class ProjectWriter {
public:
    ProjectWriter(binio::FileCommit& file, const std::vector<ScaffoldInfo>& levels, qvmesh::ProgressCallback cb,
                  void* user);

    // The whole file: header, thumbnails, counts, data blocks, levels.
    bool write(const QImage& thumbnail1, const QImage& thumbnail2);

    // One shared data object per block, in file order.
    struct DataBlock {
        const void* key = nullptr; // the shared mesh or contour data
        ModelPtr model;            // the model written as the block
    };
    static void getModelDataMap(const std::vector<ScaffoldInfo>& levels, std::vector<DataBlock>& blocks,
                                std::unordered_map<const void*, int32_t>& indices);
    // Expected file size, for progress only.
    uint64_t calcWriteSize(uint32_t imageSize1, uint32_t imageSize2) const;
    static uint32_t imageSize(const QImage& image);

private:
    void writeHeaderInfo(uint32_t imageSize1, uint32_t imageSize2);
    void writeImage(const QImage& image);
    void writeProjectInfo();
    void writeModelData();
    void writeMeshInfo(const ModelPtr& model);
    void writeSlcInfo(const ModelPtr& model);
    void writeScaffoldInfo();
    void writeModelInfo(const ScaffoldInfo& level);
    void writeSupportInfo(const Support& support,
                          const std::unordered_map<const Support*, int32_t>& indices);
    void writeHoleInfo(const ModelPtr& model);

    void i32(int32_t v);
    void u32(uint32_t v);
    void u16(uint16_t v);
    void u8(uint8_t v);
    void f32(float v);
    void matrix(const qvmesh::Matrix4& m);
    void point(const qvmesh::Vector3& p);
    void name(const std::string& text);
    void raw(const void* data, size_t bytes);
    void flush();
    void report();

    binio::FileCommit& m_file;
    const std::vector<ScaffoldInfo>& m_levels;
    qvmesh::ProgressCallback m_cb;
    void* m_user;
    std::vector<DataBlock> m_blocks;
    std::unordered_map<const void*, int32_t> m_blockIndex;
    std::vector<char> m_buffer;
    uint64_t m_written = 0; // bytes handed to the buffer so far
    uint64_t m_expected = 1;
    bool m_ok = true;
};

// Whether the model is written into a project file, and the key of its data.
const void* projectDataKey(const ModelPtr& model);

} // namespace graph
