#pragma once
// Number parsing and printing in the C locale, whatever the process locale
// (the interactive program's Qt sets LC_NUMERIC on Linux, so strtof and
// printf could read "1.5" as 1 or write "1,5").
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <ostream>
#include <system_error>

namespace qvmesh::cnum {

// strtof-like: skips leading white space and a '+', reads the longest number;
// *end (if given) gets the first unread character. No number gives 0 and
// *end == s.
inline float parseFloat(const char* s, const char* stop, const char** end = nullptr)
{
    const char* p = s;
    while (p < stop && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f'))
        ++p;
    if (p < stop && *p == '+' && p + 1 < stop && *(p + 1) != '-')
        ++p;
    float v = 0.0f;
    const auto r = std::from_chars(p, stop, v, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
        if (end)
            *end = s;
        return 0.0f;
    }
    // Out of range: strtof gives +-HUGE_VALF or a denormal; keep it bounded.
    if (r.ec == std::errc::result_out_of_range) {
        const bool neg = *p == '-';
        // Decide between overflow and underflow from the exponent sign.
        const char* e = p;
        bool negExp = false;
        while (e < r.ptr && *e != 'e' && *e != 'E')
            ++e;
        if (e < r.ptr && e + 1 < r.ptr && e[1] == '-')
            negExp = true;
        v = negExp ? 0.0f : HUGE_VALF;
        if (neg)
            v = -v;
    }
    if (end)
        *end = r.ptr;
    return v;
}

inline float parseFloat(const char* s, const char** end = nullptr)
{
    const char* stop = s;
    while (*stop)
        ++stop;
    return parseFloat(s, stop, end);
}

// atoi-like: leading white space, an optional sign, digits; saturates.
inline long long parseInt(const char* s)
{
    const char* p = s;
    while (*p == ' ' || *p == '\t')
        ++p;
    bool neg = false;
    if (*p == '+' || *p == '-') {
        neg = *p == '-';
        ++p;
    }
    long long v = 0;
    while (*p >= '0' && *p <= '9') {
        if (v < 1000000000000LL)
            v = v * 10 + (*p - '0');
        ++p;
    }
    return neg ? -v : v;
}

// Writes a float as an ostream does by default (%g, six significant digits),
// always with a '.' as the decimal point.
inline void writeFloat(std::ostream& os, float v)
{
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 6);
    os.write(buf, r.ptr - buf);
}

inline void writeUInt(std::ostream& os, uint64_t v)
{
    char buf[24];
    const auto r = std::to_chars(buf, buf + sizeof buf, v);
    os.write(buf, r.ptr - buf);
}

} // namespace qvmesh::cnum
