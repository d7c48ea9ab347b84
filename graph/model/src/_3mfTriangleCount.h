#pragma once
// How many triangles each mesh of a model part holds, read ahead of the scan
// and only as far as it is asked. A small lexer of the part's markup
// (comments, CDATA sections, processing instructions, start, end and empty
// tags with their quoted attribute values, namespace declarations in scope)
// takes meshes and triangles where the scan takes them: model, resources,
// object, mesh, triangles, triangle, each of the core namespace or of none;
// any other element is passed over with all it holds. It lets the scan
// refuse vertices no triangle of their mesh can reach without reading them
// all first.
//
// UTF-8 and UTF-16 parts are read, each character below 128 as itself and
// every other as one neutral byte. The count ends where the lexer finds the
// markup broken (a document type, an undeclared prefix, an unmatched end
// tag, a token longer than the scan takes): the scan stops there too.
#include <zip.h>
#include <zlib.h>

#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace graph {
namespace scan3mf {

class TriangleCount {
public:
    TriangleCount(zip_t* zip, zip_uint64_t index);
    ~TriangleCount();
    TriangleCount(const TriangleCount&) = delete;
    TriangleCount& operator=(const TriangleCount&) = delete;

    // True when the mesh-th mesh of the part (from 1, in the order the scan
    // takes them) holds at least needed triangles, or when that cannot be
    // told (an encoding this count does not read, a read error); false once
    // that mesh, the part or its sound markup ended with fewer. Reads on
    // from where the last call stopped; meshes are asked about in order.
    bool atLeast(uint64_t mesh, uint64_t needed);
    // The triangles counted of the mesh last asked about.
    uint64_t counted() const { return m_mesh == m_asked ? m_count : 0; }

private:
    enum class Where : uint8_t { Outside, Model, Resources, Object, Mesh, Triangles, Skipped };
    enum class Step { Token, More, Broken };
    struct Open {
        uint64_t name;     // hash of the qualified name, for its end tag
        uint32_t bindings; // namespace bindings it declared
        Where where;
    };

    bool answered(uint64_t mesh, uint64_t needed) const;
    bool fill();
    bool decode(const char* raw, size_t bytes);
    // The next unpacked bytes into data; 0 at the end, -1 on an error.
    int64_t read(char* data, size_t bytes);
    Step next();
    Step tagEnd(const char* at, const char* end, bool passed, const char*& gt, bool& full);
    Step startTag(const char* at, const char* end);
    Step endTag(const char* at, const char* end);
    bool declarations(const char* from, const char* to, uint32_t& added);
    void bind(std::string prefix, bool taken);
    int prefixTaken(const char* prefix, size_t length) const; // 1 taken, 0 other, -1 undeclared
    void close(const Open& open);

    zip_file_t* m_file = nullptr;
    // A deflated part is inflated here, without the check of its sum that
    // the archive's own reading makes: the scan makes that check.
    bool m_inflating = false;
    z_stream m_zlib{};
    std::string m_packed, m_raw;
    enum class Form { Unknown, Utf8, Utf16Le, Utf16Be } m_form = Form::Unknown;
    bool m_started = false;
    std::string m_odd; // a UTF-16 byte whose pair is still to come
    std::string m_text; // neutral bytes read and not yet lexed, from m_at
    size_t m_at = 0;
    std::vector<Open> m_open;  // at most kMaxTracked, the rest only counted
    uint64_t m_untracked = 0; // open elements below them, all passed over
    // Namespace bindings in scope, each either of the core namespace or of
    // none (taken) or not: of the default namespace, by prefix, and every
    // prefix in the order bound ("" the default).
    std::vector<uint8_t> m_defaults;
    std::unordered_map<std::string, std::vector<uint8_t>> m_prefixes;
    std::vector<std::string> m_bound;
    bool m_rootClosed = false;
    uint64_t m_mesh = 0;  // meshes begun
    uint64_t m_count = 0; // triangles of the last begun
    bool m_inMesh = false;
    uint64_t m_asked = 0;
    bool m_ended = false, m_unknown = false;
};

} // namespace scan3mf
} // namespace graph
