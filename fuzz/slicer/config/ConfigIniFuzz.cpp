// Any byte string as an engine INI file: load must end in a record or an
// exception, and what it saves must load again.
#include <cstring>
#include <sstream>
#include <string>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/VirtualFile.h"

namespace {

// A file held in memory, so the fuzzer touches no disk.
class MemoryFile : public qvslicer::VirtualFile {
public:
    explicit MemoryFile(std::string data) : m_data(std::move(data)) {}
    void open(qvslicer::open_mode_t mode) override
    {
        m_open = true;
        m_pos = 0;
        // Any mode but read starts from empty, so write only ever appends.
        if (mode != qvslicer::OPEN_READ)
            m_data.clear();
    }
    int close() override { m_open = false; return 0; }
    int flush() override { return 0; }
    int read(void* dst, int count) override
    {
        if (!m_open || count < 0)
            return -1;
        // The subtraction cannot wrap: seek is refused and only read moves m_pos, by at most what
        // is left. With 10 bytes and m_pos 8, a count of 5 copies 2; at the end it returns 0.
        const size_t n = std::min(static_cast<size_t>(count), m_data.size() - m_pos);
        std::memcpy(dst, m_data.data() + m_pos, n);
        m_pos += n;
        return static_cast<int>(n);
    }
    int write(const void* src, int count) override
    {
        if (!m_open || count < 0)
            return -1;
        m_data.append(static_cast<const char*>(src), static_cast<size_t>(count));
        return count;
    }
    int seek(int64_t, qvslicer::seek_dir_t) override { return -1; }
    int64_t tell() override { return m_open ? static_cast<int64_t>(m_pos) : -1; }
    const std::string& data() const { return m_data; }

private:
    std::string m_data;
    size_t m_pos = 0;
    bool m_open = false;
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    qvslicer::ConfigParser parser;
    qvslicer::slicer_config_t cfg;
    try {
        // A rejected input is a normal outcome and ends the run here; the save and second load
        // below sit outside the try, so an exception from either escapes and fails the run.
        parser.load(std::make_shared<MemoryFile>(std::string(reinterpret_cast<const char*>(data), size)), cfg);
    } catch (const std::exception&) {
        return 0;
    }
    auto out = std::make_shared<MemoryFile>("");
    parser.save(out, cfg);
    qvslicer::slicer_config_t back;
    parser.load(std::make_shared<MemoryFile>(out->data()), back);
    // The round trip is judged by the entry count of mixedParams, not by their values.
    if (back.mixedParams.size() != cfg.mixedParams.size())
        __builtin_trap();
    return 0;
}
