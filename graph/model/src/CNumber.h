#pragma once
// atof in the C locale, whatever the process locale: Qt sets LC_NUMERIC on
// Linux, so the C library's atof could read "1.5" as 1. Used by the readers
// of svgx, G-code and x3g text.
#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>

namespace graph::cnum {

// Skips leading white space and a '+', reads the longest number before stop.
// No number gives 0; a number out of the double range gives an infinity.
// *end (if given) gets the first unread character (s when nothing was read).
inline double parseDouble(const char* s, const char* stop, const char** end = nullptr)
{
    const char* p = s;
    while (p < stop && (*p == ' ' || *p == '\t' || *p == '\n' || *p == '\r' || *p == '\v' || *p == '\f'))
        ++p;
    if (p < stop && *p == '+' && p + 1 < stop && p[1] != '-' && p[1] != '+')
        ++p;
    double v = 0;
    const auto r = std::from_chars(p, stop, v, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
        if (end)
            *end = s;
        return 0;
    }
    if (r.ec == std::errc::result_out_of_range) {
        // Underflow reads as 0, overflow as an infinity (never used as a value).
        const char* e = p;
        while (e < r.ptr && *e != 'e' && *e != 'E')
            ++e;
        const bool tiny = e + 1 < r.ptr && e[1] == '-';
        v = tiny ? 0.0 : std::numeric_limits<double>::infinity();
        if (*p == '-')
            v = -v;
    }
    if (end)
        *end = r.ptr;
    return v;
}

// A double read as a float is finite only when it fits the float range.
inline bool finiteAsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

} // namespace graph::cnum
