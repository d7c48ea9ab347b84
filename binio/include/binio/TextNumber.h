#pragma once
// Numbers in text read and written in the C locale, whatever the process
// locale: the interactive program's Qt sets LC_NUMERIC on Linux, so the C
// library's atof, strtod and printf could read "1.5" as 1 or write "1,5".
// The readers differ only in what they accept, each matching the rule of
// the format that uses it.
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <limits>
#include <ostream>
#include <string>
#include <system_error>
#include <type_traits>

#include <locale.h>
#include <stdlib.h>

namespace binio::text {

// White space as the C locale's isspace sees it.
constexpr bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f';
}

// atof/strtof-like, decimal and "inf"/"nan" spellings, no hexadecimal: skips
// leading white space and a '+', reads the longest number before stop. No
// number gives 0 and *end == s; out of range gives an infinity (overflow) or
// 0 (underflow) of the number's sign. *end (if given) gets the first unread
// character.
template <class T>
T readPrefix(const char* s, const char* stop, const char** end = nullptr)
{
    static_assert(std::is_floating_point_v<T>, "readPrefix reads floating point numbers");
    const char* p = s;
    while (p < stop && isBlank(*p))
        ++p;
    if (p < stop && *p == '+' && p + 1 < stop && p[1] != '-' && p[1] != '+')
        ++p;
    T v = 0;
    const auto r = std::from_chars(p, stop, v, std::chars_format::general);
    if (r.ec == std::errc::invalid_argument) {
        if (end)
            *end = s;
        return 0;
    }
    if (r.ec == std::errc::result_out_of_range) {
        // The exponent's sign tells overflow from underflow.
        const char* e = p;
        while (e < r.ptr && *e != 'e' && *e != 'E')
            ++e;
        const bool tiny = e + 1 < r.ptr && e[1] == '-';
        v = tiny ? T(0) : std::numeric_limits<T>::infinity();
        if (*p == '-')
            v = -v;
    }
    if (end)
        *end = r.ptr;
    return v;
}

template <class T>
T readPrefix(const char* s, const char** end = nullptr)
{
    const char* stop = s;
    while (*stop)
        ++stop;
    return readPrefix<T>(s, stop, end);
}

// scanf("%f")-like: skips leading white space and one '+' (whatever follows
// it), then needs a number in range; false otherwise. On success p is moved
// past the number.
template <class T>
bool scanNumber(const char*& p, const char* stop, T& out)
{
    const char* q = p;
    while (q < stop && isBlank(*q))
        ++q;
    if (q < stop && *q == '+')
        ++q;
    const auto r = std::from_chars(q, stop, out, std::chars_format::general);
    if (r.ec != std::errc())
        return false;
    p = r.ptr;
    return true;
}

// What a whole-text number may look like beyond from_chars' own spelling
// (no blanks, no hexadecimal, "inf"/"nan" for floating point).
struct WholeRules {
    bool minusAfterPlus = false; // "+-1" reads as -1 (otherwise refused)
    bool finiteOnly = false;     // "inf" and "nan" refused
};

// The whole of [first, last) as one number: an optional '+', then exactly
// one number of T's kind (decimal integers for integral T); false on
// anything else, out of range included. out is set only on success.
template <class T>
bool parseWhole(const char* first, const char* last, T& out, WholeRules rules = {})
{
    if (first != last && *first == '+') {
        ++first;
        if (first != last && (*first == '+' || (*first == '-' && !rules.minusAfterPlus)))
            return false;
    }
    if (first == last)
        return false;
    T value{};
    std::from_chars_result r;
    if constexpr (std::is_floating_point_v<T>)
        r = std::from_chars(first, last, value, std::chars_format::general);
    else
        r = std::from_chars(first, last, value, 10);
    if (r.ec != std::errc() || r.ptr != last)
        return false;
    if constexpr (std::is_floating_point_v<T>)
        if (rules.finiteOnly && !std::isfinite(value))
            return false;
    out = value;
    return true;
}

template <class T>
bool parseWhole(const std::string& text, T& out, WholeRules rules = {})
{
    return parseWhole(text.data(), text.data() + text.size(), out, rules);
}

// The C locale object behind the C library readers below; made once and
// never freed (it lives as long as the process).
inline locale_t cLocale()
{
    static const locale_t s_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return s_locale;
}

// Switches the calling thread to the C locale while it lives, for writers of
// printf formats (fprintf, vsnprintf): their numbers come out with '.'.
class CLocaleScope {
public:
    CLocaleScope() : m_old(cLocale() ? uselocale(cLocale()) : static_cast<locale_t>(0)) {}
    ~CLocaleScope()
    {
        if (m_old)
            uselocale(m_old);
    }
    CLocaleScope(const CLocaleScope&) = delete;
    CLocaleScope& operator=(const CLocaleScope&) = delete;

private:
    locale_t m_old;
};

// The C library's atof in the C locale: leading blanks skipped, the longest
// numeric prefix read (hexadecimal, "inf" and "nan" included), 0 without a
// number, an infinity past the range.
inline double atofC(const char* s)
{
    return strtod_l(s, nullptr, cLocale());
}

// atoi in the C locale, base 10; clamped to the int range where atoi's
// overflow is undefined.
inline int atoiC(const char* s)
{
    const long value = strtol_l(s, nullptr, 10, cLocale());
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

inline double atofC(const std::string& text) { return atofC(text.c_str()); }
inline int atoiC(const std::string& text) { return atoiC(text.c_str()); }

// A double read for a float field is usable only when it is finite and fits
// the float range.
inline bool finiteAsFloat(double v)
{
    return std::isfinite(v) && std::fabs(v) <= static_cast<double>(std::numeric_limits<float>::max());
}

// atoi-like without the C library: blanks and tabs skipped, an optional
// sign, the digits; the magnitude stops growing past 10^12 instead of
// overflowing.
inline long long atoiSaturating(const char* s)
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

// "%.*g" of the value (six significant digits by default, as an ostream
// writes it), always with '.'. Empty only if the text does not fit.
inline std::string formatG(double v, int precision = 6)
{
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, precision);
    if (r.ec != std::errc())
        return std::string();
    return std::string(buf, r.ptr);
}

// "%.*f" of the value, always with '.'; fallback when it does not fit.
inline std::string formatFixed(double v, int decimals, const char* fallback = "")
{
    char buf[400];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    if (r.ec != std::errc())
        return fallback;
    return std::string(buf, r.ptr);
}

// A float written as an ostream does by default (%g, six significant
// digits), with '.'; no allocation, for writers of many numbers.
inline void writeG(std::ostream& os, float v)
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

} // namespace binio::text
