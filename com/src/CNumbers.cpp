#include "CNumbers.h"

#include <cerrno>
#include <charconv>
#include <climits>
#include <cstdlib>
#include <locale.h>

namespace com::detail {

namespace {

locale_t c_locale()
{
    // Made once and never freed: it lives as long as the process.
    static const locale_t s_locale = newlocale(LC_ALL_MASK, "C", static_cast<locale_t>(0));
    return s_locale;
}

}  // namespace

double c_atof(const std::string& text)
{
    return strtod_l(text.c_str(), nullptr, c_locale());
}

int c_atoi(const std::string& text)
{
    long value = strtol_l(text.c_str(), nullptr, 10, c_locale());
    // atoi's overflow is undefined; clamp to the int range instead.
    if (value > INT_MAX)
        return INT_MAX;
    if (value < INT_MIN)
        return INT_MIN;
    return static_cast<int>(value);
}

std::string c_fixed3(double value)
{
    char text[400];
    auto result = std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 3);
    if (result.ec != std::errc())
        return "0.000";
    return std::string(text, result.ptr);
}

}  // namespace com::detail
