#pragma once
// How many triangles a model part can hold at most, read ahead of the scan
// and only as far as it is asked: every triangle element's name holds the
// letters "triangle", so their count in the part's text bounds its triangles.
// It lets the scan refuse vertices no triangle can reach without reading them
// all first.
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <string>

namespace graph {
namespace scan3mf {

class TriangleCount {
public:
    TriangleCount(zip_t* zip, zip_uint64_t index);
    ~TriangleCount();
    TriangleCount(const TriangleCount&) = delete;
    TriangleCount& operator=(const TriangleCount&) = delete;

    // True when the part holds the name at least needed times, or when that
    // cannot be told (an encoding this count does not know, a read error);
    // false only when the part ended with fewer. Reads on from where the
    // last call stopped.
    bool atLeast(uint64_t needed);
    uint64_t counted() const { return m_count; }

private:
    bool readMore();
    // The next unpacked bytes into data; 0 at the end, -1 on an error.
    int64_t read(char* data, size_t bytes);

    zip_file_t* m_file = nullptr;
    // A deflated part is inflated here, without the check of its sum that
    // the archive's own reading makes: the scan makes that check.
    bool m_inflating = false;
    z_stream m_zlib{};
    std::string m_packed;
    std::string m_name;    // "triangle" as the part spells its letters; empty: not known
    std::string m_buffer;  // the last bytes read, which may begin a name
    uint64_t m_count = 0;
    bool m_started = false, m_ended = false, m_unknown = false;
};

} // namespace scan3mf
} // namespace graph
