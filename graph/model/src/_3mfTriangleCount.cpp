#include "_3mfTriangleCount.h"

#include "_3mfPackageScan.h"

#include <cstring>
#include <initializer_list>

#ifdef __SSE2__
#include <emmintrin.h>
#endif

namespace graph {
namespace scan3mf {

namespace {

constexpr size_t kChunk = 1 << 20;
// A token held whole past this many bytes is longer than the scan takes: a
// character is at most three bytes of UTF-8, one neutral byte of UTF-16.
constexpr size_t kMaxHeld = 3 * kMaxTokenChars + 16;

const char kCoreNs[] = "http://schemas.microsoft.com/3dmanufacturing/core/2015/02";
constexpr size_t kCoreLength = sizeof(kCoreNs) - 1;

// Open elements whose end tags are matched by name, and namespace bindings
// in scope: far beyond any real part. Elements deeper than that are passed
// over by their tags alone; more bindings end the count.
constexpr size_t kMaxTracked = 4096;
constexpr size_t kMaxBindings = size_t(1) << 16;

inline bool space(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

inline bool is(const char* b, const char* e, const char* word)
{
    const size_t n = std::strlen(word);
    return size_t(e - b) == n && std::memcmp(b, word, n) == 0;
}

// FNV-1a: an end tag is matched to its start tag by the hash of its name.
uint64_t hashOf(const char* b, const char* e)
{
    uint64_t h = 1469598103934665603ull;
    for (; b < e; ++b)
        h = (h ^ uint8_t(*b)) * 1099511628211ull;
    return h;
}

// What stops the walk through a tag outside its quoted values: its end, a
// value, a prefix, the letter that ends "xmlns", and a '<' that breaks it;
// and inside a value quoted either way: its end, a reference, a '<'.
struct Stops {
    bool at[256] = {};
    Stops(std::initializer_list<unsigned char> chars)
    {
        for (unsigned char c : chars)
            at[c] = true;
    }
};
const Stops kTagStops{'>', '"', '\'', '<', ':', 's'};
const Stops kQuotedStops{'"', '<', '&'};
const Stops kApostrophedStops{'\'', '<', '&'};

// Of a tag's bytes before its first '>': the double quotes, and what takes
// the full walk (another quote, a '<', a reference, a prefix, an 's' that
// may end "xmlns"; within an element passed over, the first three).
struct PlainTag {
    uint8_t quote[256] = {};
    uint8_t other[256] = {};
    uint8_t passedOther[256] = {};
    PlainTag()
    {
        quote[uint8_t('"')] = 1;
        for (unsigned char c : {'\'', '<', '&'})
            other[c] = passedOther[c] = 1;
        other[uint8_t(':')] = other[uint8_t('s')] = 1;
    }
};
const PlainTag kPlainTag;

// The first '>' from p before end into gt when the bytes before it hold
// double quotes in pairs and nothing else that takes the full walk; false
// otherwise, or when there is no '>'.
bool plainEnd(const char* p, const char* end, bool passed, const char*& gt)
{
    const uint8_t* other = passed ? kPlainTag.passedOther : kPlainTag.other;
    unsigned quotes = 0;
#ifdef __SSE2__
    const __m128i close = _mm_set1_epi8('>'), quote = _mm_set1_epi8('"'), apostrophe = _mm_set1_epi8('\''),
                  lt = _mm_set1_epi8('<'), amp = _mm_set1_epi8('&'), colon = _mm_set1_epi8(':'),
                  s = _mm_set1_epi8('s');
    for (; end - p >= 16; p += 16) {
        const __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(p));
        const unsigned closes = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(b, close)));
        const unsigned before = closes ? (closes & (0u - closes)) - 1 : 0xFFFFu;
        __m128i others = _mm_or_si128(_mm_or_si128(_mm_cmpeq_epi8(b, apostrophe), _mm_cmpeq_epi8(b, lt)),
                                      _mm_cmpeq_epi8(b, amp));
        if (!passed)
            others = _mm_or_si128(others, _mm_or_si128(_mm_cmpeq_epi8(b, colon), _mm_cmpeq_epi8(b, s)));
        if (unsigned(_mm_movemask_epi8(others)) & before)
            return false;
        // Only whether the quotes pair matters: their count's parity.
        unsigned q = unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(b, quote))) & before;
        q ^= q >> 8;
        q ^= q >> 4;
        q ^= q >> 2;
        q ^= q >> 1;
        quotes += q & 1;
        if (closes) {
            gt = p + __builtin_ctz(closes);
            return quotes % 2 == 0;
        }
    }
#endif
    for (; p < end; ++p) {
        const uint8_t b = uint8_t(*p);
        if (b == '>') {
            gt = p;
            return quotes % 2 == 0;
        }
        if (other[b])
            return false;
        quotes += kPlainTag.quote[b];
    }
    return false;
}

// The reference at '&' before end, its character appended to out (a
// neutral byte for one past ASCII); the byte after it, end when it may end
// in text still to come, null when it is broken (no entity is declared but
// the five of XML).
const char* reference(const char* at, const char* end, std::string* out)
{
    const char* semi = static_cast<const char*>(std::memchr(at, ';', size_t(end - at)));
    if (!semi)
        return end;
    const char* b = at + 1;
    char c = 0;
    if (is(b, semi, "lt"))
        c = '<';
    else if (is(b, semi, "gt"))
        c = '>';
    else if (is(b, semi, "amp"))
        c = '&';
    else if (is(b, semi, "quot"))
        c = '"';
    else if (is(b, semi, "apos"))
        c = '\'';
    else if (b < semi && *b == '#') {
        const bool hex = b + 1 < semi && (b[1] == 'x' || b[1] == 'X');
        const char* d = b + (hex ? 2 : 1);
        if (d == semi)
            return nullptr;
        uint32_t v = 0;
        for (; d < semi; ++d) {
            const char x = *d;
            uint32_t digit;
            if (x >= '0' && x <= '9')
                digit = uint32_t(x - '0');
            else if (hex && x >= 'a' && x <= 'f')
                digit = uint32_t(x - 'a' + 10);
            else if (hex && x >= 'A' && x <= 'F')
                digit = uint32_t(x - 'A' + 10);
            else
                return nullptr;
            v = v > 0x10FFFF ? v : v * (hex ? 16 : 10) + digit;
        }
        c = v < 0x80 ? char(v) : '\x80';
    } else {
        return nullptr;
    }
    if (out)
        *out += c;
    return semi + 1;
}

} // namespace

TriangleCount::TriangleCount(zip_t* zip, zip_uint64_t index)
{
    zip_stat_t st;
    zip_stat_init(&st);
    if (zip_stat_index(zip, index, 0, &st) == 0 && (st.valid & ZIP_STAT_COMP_METHOD)
        && st.comp_method == ZIP_CM_DEFLATE && !(st.valid & ZIP_STAT_ENCRYPTION_METHOD && st.encryption_method)
        && inflateInit2(&m_zlib, -MAX_WBITS) == Z_OK) {
        m_inflating = true;
        m_file = zip_fopen_index(zip, index, ZIP_FL_COMPRESSED);
    } else {
        m_file = zip_fopen_index(zip, index, 0);
    }
    m_unknown = m_file == nullptr;
}

TriangleCount::~TriangleCount()
{
    if (m_inflating)
        inflateEnd(&m_zlib);
    if (m_file)
        zip_fclose(m_file);
}

int64_t TriangleCount::read(char* data, size_t bytes)
{
    if (!m_inflating)
        return zip_fread(m_file, data, bytes);
    m_zlib.next_out = reinterpret_cast<Bytef*>(data);
    m_zlib.avail_out = uInt(bytes);
    while (m_zlib.avail_out > 0) {
        if (m_zlib.avail_in == 0) {
            m_packed.resize(kChunk);
            const zip_int64_t got = zip_fread(m_file, &m_packed[0], m_packed.size());
            if (got < 0)
                return -1;
            if (got == 0)
                break;
            m_zlib.next_in = reinterpret_cast<Bytef*>(&m_packed[0]);
            m_zlib.avail_in = uInt(got);
        }
        const int status = inflate(&m_zlib, Z_NO_FLUSH);
        if (status == Z_STREAM_END)
            break;
        if (status != Z_OK)
            return -1;
    }
    return int64_t(bytes - m_zlib.avail_out);
}

// Raw bytes to neutral ones, in the form the first bytes show (and without
// their byte order mark); false for a form this count does not read.
bool TriangleCount::decode(const char* raw, size_t bytes)
{
    const auto* b = reinterpret_cast<const unsigned char*>(raw);
    if (!m_started) {
        m_started = true;
        const size_t n = bytes;
        size_t skip = 0;
        m_form = Form::Utf8;
        if (n >= 3 && b[0] == 0xEF && b[1] == 0xBB && b[2] == 0xBF) {
            skip = 3;
        } else if (n >= 4 && ((b[0] == 0 && b[1] == 0) || (b[2] == 0 && b[3] == 0))) {
            m_form = Form::Unknown; // four bytes a character
        } else if (n >= 2 && b[0] == 0xFF && b[1] == 0xFE) {
            m_form = Form::Utf16Le;
            skip = 2;
        } else if (n >= 2 && b[0] == 0xFE && b[1] == 0xFF) {
            m_form = Form::Utf16Be;
            skip = 2;
        } else if (n >= 2 && b[0] == '<' && b[1] == 0) {
            m_form = Form::Utf16Le;
        } else if (n >= 2 && b[0] == 0 && b[1] == '<') {
            m_form = Form::Utf16Be;
        }
        if (m_form == Form::Unknown)
            return false;
        b += skip;
        bytes -= skip;
    }
    if (m_form == Form::Utf8) {
        m_text.append(reinterpret_cast<const char*>(b), bytes);
        return true;
    }
    const size_t first = m_form == Form::Utf16Le ? 0 : 1; // of the low byte
    size_t i = 0;
    if (!m_odd.empty() && bytes > 0) {
        const unsigned char pair[2] = {static_cast<unsigned char>(m_odd[0]), b[0]};
        const unsigned unit = pair[first] | unsigned(pair[1 - first]) << 8;
        m_text += unit < 0x80 ? char(unit) : '\x80';
        m_odd.clear();
        i = 1;
    }
    const size_t start = m_text.size();
    m_text.resize(start + (bytes - i) / 2);
    char* out = &m_text[start];
    for (; i + 1 < bytes; i += 2) {
        const unsigned unit = b[i + first] | unsigned(b[i + 1 - first]) << 8;
        *out++ = unit < 0x80 ? char(unit) : '\x80';
    }
    if (i < bytes)
        m_odd.assign(1, char(b[i]));
    return true;
}

// More text after what is held; false at the part's end, past the longest
// token the scan takes, or on a read error or a form not read here.
bool TriangleCount::fill()
{
    if (m_at) {
        m_text.erase(0, m_at);
        m_at = 0;
    }
    if (m_text.size() > kMaxHeld) {
        m_ended = true;
        return false;
    }
    m_raw.resize(kChunk);
    const int64_t got = read(&m_raw[0], kChunk);
    if (got < 0) {
        m_unknown = true;
        return false;
    }
    if (got == 0) {
        m_ended = true;
        return false;
    }
    if (!decode(m_raw.data(), size_t(got))) {
        m_unknown = true;
        return false;
    }
    return true;
}

bool TriangleCount::answered(uint64_t mesh, uint64_t needed) const
{
    return m_mesh > mesh || (m_mesh == mesh && (m_count >= needed || !m_inMesh));
}

bool TriangleCount::atLeast(uint64_t mesh, uint64_t needed)
{
    m_asked = mesh;
    while (!m_unknown && !m_ended && !answered(mesh, needed)) {
        const Step step = next();
        if (step == Step::Broken)
            m_ended = true;
        else if (step == Step::More)
            fill();
    }
    return m_unknown || m_mesh > mesh || (m_mesh == mesh && m_count >= needed);
}

// One token from m_at: text, a comment, a CDATA section, a processing
// instruction or a tag.
TriangleCount::Step TriangleCount::next()
{
    const char* base = m_text.data();
    const char* at = base + m_at;
    const char* end = base + m_text.size();
    if (at == end)
        return Step::More;
    if (*at != '<') {
        const char* lt = static_cast<const char*>(std::memchr(at, '<', size_t(end - at)));
        const char* stop = lt ? lt : end;
        // Outside the root element only white space.
        if (m_open.empty())
            for (const char* p = at; p < stop; ++p)
                if (!space(*p))
                    return Step::Broken;
        m_at = size_t(stop - base);
        if (!lt)
            return Step::More;
        at = lt;
    }
    // Within an element passed over, empty elements of plain tags change
    // nothing: a run of them (a list of vertices) is passed in one go; in a
    // list of triangles of the default namespace, one taken, those of plain
    // tags are counted so.
    const Where where = m_open.empty() ? Where::Outside : m_open.back().where;
    const bool passed = where == Where::Skipped && m_open.size() < kMaxTracked;
    if (passed || (where == Where::Triangles && prefixTaken(nullptr, 0) == 1)) {
        const char* run = at;
        const char* gt = nullptr;
        while (end - run >= 2 && run[1] != '/' && run[1] != '!' && run[1] != '?'
               && plainEnd(run + 1, end, passed, gt) && gt[-1] == '/' && gt - 1 > run + 1 && !space(run[1])) {
            if (!passed && gt - run >= 10 && std::memcmp(run + 1, "triangle", 8) == 0
                && (space(run[9]) || run[9] == '/'))
                ++m_count;
            run = gt + 1;
            while (run < end && space(*run))
                ++run;
            if (run == end || *run != '<')
                break;
        }
        if (run != at) {
            m_at = size_t(run - base);
            return Step::Token;
        }
    }
    if (end - at < 2)
        return Step::More;
    const auto past = [&](const char* from, const char* word) -> const char* {
        const size_t n = std::strlen(word);
        if (from > end)
            return nullptr;
        const void* found = ::memmem(from, size_t(end - from), word, n);
        return found ? static_cast<const char*>(found) + n : nullptr;
    };
    switch (at[1]) {
    case '/':
        return endTag(at, end);
    case '?': {
        const char* after = past(at + 2, "?>");
        if (!after)
            return Step::More;
        m_at = size_t(after - base);
        return Step::Token;
    }
    case '!': {
        if (end - at < 4)
            return Step::More;
        if (at[2] == '-' && at[3] == '-') {
            // "--" only as the comment's end.
            const char* dashes = past(at + 4, "--");
            if (!dashes || dashes == end)
                return Step::More;
            if (*dashes != '>')
                return Step::Broken;
            m_at = size_t(dashes + 1 - base);
            return Step::Token;
        }
        if (end - at < 9)
            return Step::More;
        if (std::memcmp(at, "<![CDATA[", 9) != 0)
            return Step::Broken; // a document type, or no markup at all
        const char* after = past(at + 9, "]]>");
        if (!after)
            return Step::More;
        m_at = size_t(after - base);
        return Step::Token;
    }
    default:
        return startTag(at, end);
    }
}

// The end of the tag at '<' outside its quoted values into gt, and whether
// it may declare a namespace or name a prefix; every reference in a value
// sound.
TriangleCount::Step TriangleCount::tagEnd(const char* at, const char* end, bool passed, const char*& gt,
                                          bool& full)
{
    // Most tags hold values in double quotes alone, no reference, prefix or
    // "xmlns": their end is the first '>' when the quotes before it pair.
    if (plainEnd(at + 1, end, passed, gt)) {
        full = false;
        return Step::Token;
    }
    const char* p = at + 1;
    full = false;
    for (;;) {
        while (p < end && !kTagStops.at[uint8_t(*p)])
            ++p;
        if (p == end)
            return Step::More;
        const char c = *p;
        if (c == '>')
            break;
        if (c == '<')
            return Step::Broken;
        if (c == ':') {
            full = true;
            ++p;
            continue;
        }
        if (c == 's') {
            full = full || (p - at >= 5 && std::memcmp(p - 4, "xmlns", 5) == 0);
            ++p;
            continue;
        }
        ++p;
        const bool* stops = c == '"' ? kQuotedStops.at : kApostrophedStops.at;
        for (;;) {
            while (p < end && !stops[uint8_t(*p)])
                ++p;
            if (p == end)
                return Step::More;
            if (*p == '<')
                return Step::Broken;
            if (*p == c)
                break;
            const char* after = reference(p, end, nullptr);
            if (!after)
                return Step::Broken;
            if (after == end)
                return Step::More;
            p = after;
        }
        ++p;
    }
    gt = p;
    return Step::Token;
}

TriangleCount::Step TriangleCount::startTag(const char* at, const char* end)
{
    // Within an element passed over, namespaces matter no more: nothing in
    // it is taken.
    const bool passed = !m_open.empty() && m_open.back().where == Where::Skipped;
    const char* gt = nullptr;
    bool full = false;
    const Step step = tagEnd(at, end, passed, gt, full);
    if (step != Step::Token)
        return step;
    const char* name = at + 1;
    const char* nameEnd = name;
    while (nameEnd < gt && !space(*nameEnd) && *nameEnd != '/')
        ++nameEnd;
    if (nameEnd == name)
        return Step::Broken;
    const bool empty = gt[-1] == '/' && gt - 1 >= nameEnd;
    m_at = size_t(gt + 1 - m_text.data());
    if (m_open.size() >= kMaxTracked) {
        m_untracked += empty ? 0 : 1;
        return Step::Token;
    }
    if (passed) {
        if (!empty)
            m_open.push_back(Open{hashOf(name, nameEnd), 0, Where::Skipped});
        return Step::Token;
    }
    uint32_t added = 0;
    if (full && !declarations(nameEnd, empty ? gt - 1 : gt, added))
        return Step::Broken;

    // The element's namespace, through its prefix or the default one.
    const char* colon = static_cast<const char*>(std::memchr(name, ':', size_t(nameEnd - name)));
    const char* local = name;
    int taken;
    if (colon) {
        if (std::memchr(colon + 1, ':', size_t(nameEnd - colon - 1)) || colon == name || colon + 1 == nameEnd)
            return Step::Broken;
        taken = prefixTaken(name, size_t(colon - name));
        local = colon + 1;
    } else {
        taken = prefixTaken(name, 0);
    }
    if (taken < 0)
        return Step::Broken;

    if (m_open.empty() && m_rootClosed)
        return Step::Broken; // a second root element
    const Where parent = m_open.empty() ? Where::Outside : m_open.back().where;
    Where where = Where::Skipped;
    if (taken) {
        switch (parent) {
        case Where::Outside:
            if (is(local, nameEnd, "model"))
                where = Where::Model;
            break;
        case Where::Model:
            if (is(local, nameEnd, "resources"))
                where = Where::Resources;
            break;
        case Where::Resources:
            if (is(local, nameEnd, "object"))
                where = Where::Object;
            break;
        case Where::Object:
            if (is(local, nameEnd, "mesh")) {
                where = Where::Mesh;
                ++m_mesh;
                m_count = 0;
                m_inMesh = true;
            }
            break;
        case Where::Mesh:
            if (is(local, nameEnd, "triangles"))
                where = Where::Triangles;
            break;
        case Where::Triangles:
            if (is(local, nameEnd, "triangle"))
                ++m_count; // what it holds is passed over
            break;
        case Where::Skipped:
            break;
        }
    }
    const Open open{empty ? 0 : hashOf(name, nameEnd), added, where};
    if (empty)
        close(open);
    else
        m_open.push_back(open);
    return Step::Token;
}

TriangleCount::Step TriangleCount::endTag(const char* at, const char* end)
{
    const char* gt = static_cast<const char*>(std::memchr(at + 2, '>', size_t(end - at - 2)));
    if (!gt)
        return Step::More;
    const char* name = at + 2;
    const char* nameEnd = name;
    while (nameEnd < gt && !space(*nameEnd))
        ++nameEnd;
    for (const char* p = nameEnd; p < gt; ++p)
        if (!space(*p))
            return Step::Broken;
    if (m_untracked) {
        --m_untracked;
        m_at = size_t(gt + 1 - m_text.data());
        return Step::Token;
    }
    if (nameEnd == name || m_open.empty() || m_open.back().name != hashOf(name, nameEnd))
        return Step::Broken;
    const Open open = m_open.back();
    m_open.pop_back();
    m_at = size_t(gt + 1 - m_text.data());
    close(open);
    return Step::Token;
}

// The element's namespace declarations in [from, to), its attributes, made
// bindings; false when they are broken or name an undeclared prefix.
bool TriangleCount::declarations(const char* from, const char* to, uint32_t& added)
{
    std::vector<std::pair<const char*, size_t>> prefixes; // of attributes
    const char* p = from;
    for (;;) {
        while (p < to && space(*p))
            ++p;
        if (p >= to)
            break;
        const char* name = p;
        while (p < to && *p != '=' && !space(*p))
            ++p;
        const char* nameEnd = p;
        while (p < to && space(*p))
            ++p;
        if (nameEnd == name || p >= to || *p != '=')
            return false;
        ++p;
        while (p < to && space(*p))
            ++p;
        if (p >= to || (*p != '"' && *p != '\''))
            return false;
        const char quote = *p++;
        const char* value = p;
        const char* valueEnd = static_cast<const char*>(std::memchr(p, quote, size_t(to - p)));
        if (!valueEnd)
            return false;
        p = valueEnd + 1;
        const bool isDefault = is(name, nameEnd, "xmlns");
        const bool isPrefixed = nameEnd - name > 6 && std::memcmp(name, "xmlns:", 6) == 0;
        if (!isDefault && !isPrefixed) {
            if (const char* colon = static_cast<const char*>(std::memchr(name, ':', size_t(nameEnd - name))))
                prefixes.emplace_back(name, size_t(colon - name));
            continue;
        }
        // The value with its references read: of the core namespace or not.
        std::string uri;
        for (const char* v = value; v < valueEnd;) {
            if (*v != '&') {
                uri += *v++;
            } else {
                v = reference(v, valueEnd, &uri);
                if (!v)
                    return false;
            }
            if (uri.size() > kCoreLength)
                break;
        }
        const bool core = uri.size() == kCoreLength && uri == kCoreNs;
        if (m_bound.size() >= kMaxBindings)
            return false;
        if (isDefault) {
            bind(std::string(), core || uri.empty());
            ++added;
            continue;
        }
        std::string prefix(name + 6, nameEnd);
        if (prefix == "xmlns" || uri.empty())
            return false;
        if (prefix == "xml")
            continue;
        bind(std::move(prefix), core);
        ++added;
    }
    for (const auto& prefix : prefixes)
        if (!(prefix.second == 3 && std::memcmp(prefix.first, "xml", 3) == 0)
            && !(prefix.second == 5 && std::memcmp(prefix.first, "xmlns", 5) == 0)
            && prefixTaken(prefix.first, prefix.second) < 0)
            return false;
    return true;
}

void TriangleCount::bind(std::string prefix, bool taken)
{
    if (prefix.empty())
        m_defaults.push_back(taken);
    else
        m_prefixes[prefix].push_back(taken);
    m_bound.push_back(std::move(prefix));
}

int TriangleCount::prefixTaken(const char* prefix, size_t length) const
{
    if (length == 0)
        return m_defaults.empty() || m_defaults.back() ? 1 : 0; // no default namespace: of none
    const auto found = m_prefixes.find(std::string(prefix, length));
    if (found != m_prefixes.end())
        return found->second.back() ? 1 : 0;
    if (length == 3 && std::memcmp(prefix, "xml", 3) == 0)
        return 0;
    return -1;
}

void TriangleCount::close(const Open& open)
{
    for (uint32_t i = 0; i < open.bindings; ++i) {
        const std::string& prefix = m_bound.back();
        if (prefix.empty()) {
            m_defaults.pop_back();
        } else {
            const auto found = m_prefixes.find(prefix);
            found->second.pop_back();
            if (found->second.empty())
                m_prefixes.erase(found);
        }
        m_bound.pop_back();
    }
    if (open.where == Where::Mesh)
        m_inMesh = false;
    if (m_open.empty())
        m_rootClosed = true;
}

} // namespace scan3mf
} // namespace graph
