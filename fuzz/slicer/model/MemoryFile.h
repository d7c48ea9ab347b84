/*
 * Serves a private copy of the bytes through a read-only file interface: open rewinds and enables
 * access, read and seek share one position, and after close both return -1 until the next open.
 */
#pragma once
// An engine file over a byte buffer, so the loaders can be fuzzed without
// touching the disk.
#include <algorithm>
#include <cstring>
#include <stdexcept>
#include <vector>

#include "qvslicer/VirtualFile.h"

namespace qvslicer {

class MemoryFile : public VirtualFile {
public:
    MemoryFile(const uint8_t* data, size_t size) : m_data(data, data + size) {}

    void open(open_mode_t mode) override
    {
        if (mode != OPEN_READ) throw std::runtime_error("fail to open file <memory>");
        m_open = true;
        m_pos = 0;
    }
    int close() override
    {
        m_open = false;
        return 0;
    }
    int flush() override { return 0; }
    int read(void* dst, int count) override
    {
        if (!m_open || count < 0) return -1;
        // The position may lie past the end, since seek sets no upper limit; clamping it makes the
        // difference 0 instead of wrapping. With 10 bytes and position 12, read returns 0.
        const size_t n = std::min<size_t>(static_cast<size_t>(count), m_data.size() - std::min(m_pos, m_data.size()));
        if (n) std::memcpy(dst, m_data.data() + m_pos, n);
        m_pos += n;
        return static_cast<int>(n);
    }
    int write(const void*, int) override { return -1; }
    int seek(int64_t offset, seek_dir_t dir) override
    {
        if (!m_open) return -1;
        int64_t base = 0;
        if (dir == SEEK_DIR_CUR) base = static_cast<int64_t>(m_pos);
        else if (dir == SEEK_DIR_END) base = static_cast<int64_t>(m_data.size());
        else if (dir != SEEK_DIR_BEGIN) return -1;
        // An offset of -4 from the end of 10 bytes lands on 6; a target below 0 is refused and the
        // position stays.
        const int64_t target = base + offset;
        if (target < 0) return -1;
        m_pos = static_cast<size_t>(target);
        return 0;
    }
    int64_t tell() override { return m_open ? static_cast<int64_t>(m_pos) : -1; }

private:
    std::vector<uint8_t> m_data;
    size_t m_pos = 0;
    bool m_open = false;
};

} // namespace qvslicer
