/*
 * Converts between the text in a property tree and typed settings. The getters fetch their text
 * through get_config_string(), which strips comments, and then parse it whole; an absent or
 * malformed value gives the caller's fallback instead of an exception. Lists are written as
 * "[a,b;c,d]" by the stream operators and read back by parse_list(), so the two sides must keep
 * the same separators. Numbers avoid the process locale in both directions.
 */
#include "qvslicer/ConfigValue.h"

#include "binio/TextNumber.h"

#include <array>
#include <charconv>
#include <cmath>

#include <boost/algorithm/string/classification.hpp>
#include <boost/algorithm/string/split.hpp>
#include <boost/algorithm/string/trim.hpp>

namespace qvslicer {

namespace {

// ASCII white space only: the process locale must not change what is trimmed.
const auto kSpace = boost::algorithm::is_any_of(" \t\r\n\f\v");

bool try_get_string(const config_tree_t& pt, const std::string& name, std::string& out)
{
    try {
        out = get_config_string(pt, name);
        return true;
    } catch (const boost::property_tree::ptree_error&) {
        return false;
    }
}

// Reads "[n,n;n,n]" into lists of N numbers each; false on any defect.
template <size_t N>
bool parse_list(const std::string& text, std::vector<std::array<float, N>>& out)
{
    // The length is tested first: front() and back() need a non-empty string, and size() - 2 must
    // not wrap.
    if (text.size() < 2 || text.front() != '[' || text.back() != ']')
        return false;
    const std::string inner = trim_string_copy(text.substr(1, text.size() - 2));
    out.clear();
    // "[ ]" is a valid empty list and replaces the caller's default, unlike a defect.
    if (inner.empty())
        return true;
    std::vector<std::string> items;
    boost::algorithm::split(items, inner, boost::algorithm::is_any_of(";"));
    for (const std::string& item : items) {
        std::vector<std::string> nums;
        boost::algorithm::split(nums, item, boost::algorithm::is_any_of(","));
        // split() keeps empty parts, so a trailing ';' gives an item with a single empty number
        // and the whole list fails.
        if (nums.size() != N)
            return false;
        std::array<float, N> values{};
        for (size_t k = 0; k < N; ++k) {
            // NaN is refused here because clamping would let it through.
            if (!binio::text::parseWhole(trim_string_copy(nums[k]), values[k]) || std::isnan(values[k]))
                return false;
        }
        out.push_back(values);
    }
    return true;
}

} // namespace

std::string trim_string_copy(const std::string& s)
{
    return boost::algorithm::trim_copy_if(s, kSpace);
}

// Cuts the value at the first '#' and then trims the end: "0.05 # thin layers" becomes "0.05". A
// '#' can therefore not be part of a value. Throws a ptree_error when the key is absent.
std::string get_config_string(const config_tree_t& pt, const std::string& name)
{
    std::string value = pt.get<std::string>(name);
    const size_t hash = value.find('#');
    if (hash != std::string::npos)
        value.erase(hash);
    boost::algorithm::trim_right_if(value, kSpace);
    return value;
}

float get_config_value(const config_tree_t& pt, const std::string& name, float def)
{
    std::string text;
    float v = 0;
    if (!try_get_string(pt, name, text) || !binio::text::parseWhole(text, v) || std::isnan(v))
        return def;
    return v;
}

int32_t get_config_value(const config_tree_t& pt, const std::string& name, int32_t def)
{
    std::string text;
    int32_t v = 0;
    if (!try_get_string(pt, name, text) || !binio::text::parseWhole(text, v))
        return def;
    return v;
}

// Text that starts with "true" is true and other non-empty text is false, so "0" and also "1" give
// false. An absent or empty value gives def.
bool get_config_value(const config_tree_t& pt, const std::string& name, bool def)
{
    std::string text;
    if (!try_get_string(pt, name, text) || text.empty())
        return def;
    return text.compare(0, 4, "true") == 0;
}

// The match is exact, case included: "mixed" is found, while "Mixed" gives def.
print_mode_t get_config_value(const config_tree_t& pt, const std::string& name,
                              const print_mode_map_t& names, print_mode_t def)
{
    std::string text;
    if (!try_get_string(pt, name, text))
        return def;
    const auto it = names.right.find(text);
    return it == names.right.end() ? def : it->second;
}

std::string get_config_value(const config_tree_t& pt, const std::string& name,
                             const std::vector<std::string>& accepted)
{
    std::string text;
    if (try_get_string(pt, name, text)) {
        for (const std::string& a : accepted)
            if (a == text)
                return text;
    }
    return accepted.empty() ? std::string() : accepted.front();
}

// A key that is present but empty yields the empty text, not def.
std::string get_config_value(const config_tree_t& pt, const std::string& name,
                             const std::string& def)
{
    std::string text;
    return try_get_string(pt, name, text) ? text : def;
}

// Without this overload a string literal would pick the bool one, since pointer to bool is a
// standard conversion and ranks above building a std::string.
std::string get_config_value(const config_tree_t& pt, const std::string& name, const char* def)
{
    return get_config_value(pt, name, std::string(def));
}

// All or nothing: one bad item drops the whole list in favour of def.
config_pair_list_t get_config_value(const config_tree_t& pt, const std::string& name,
                                    const config_pair_list_t& def)
{
    std::string text;
    std::vector<std::array<float, 2>> items;
    if (!try_get_string(pt, name, text) || !parse_list(text, items))
        return def;
    config_pair_list_t out;
    out.reserve(items.size());
    for (const auto& a : items)
        out.emplace_back(a[0], a[1]);
    return out;
}

config_triple_list_t get_config_value(const config_tree_t& pt, const std::string& name,
                                      const config_triple_list_t& def)
{
    std::string text;
    std::vector<std::array<float, 3>> items;
    if (!try_get_string(pt, name, text) || !parse_list(text, items))
        return def;
    config_triple_list_t out;
    out.reserve(items.size());
    for (const auto& a : items)
        out.push_back({a[0], a[1], a[2]});
    return out;
}

// Nine significant digits bring a finite float back exactly: 0.1f is written as 0.100000001 and
// 2.5f as 2.5. The longest result has about fifteen characters, well within buf.
std::string format_list_number(float v)
{
    // to_chars formats as printf's "%.9g" would in the C locale, never with a
    // decimal comma.
    char buf[64];
    const auto r = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::general, 9);
    return std::string(buf, r.ptr);
}

// The text is built apart from the stream, so the stream's precision and locale do not touch the
// numbers.
std::ostream& operator<<(std::ostream& out, const config_pair_list_t& list)
{
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            s += ';';
        s += format_list_number(list[i].first) + ',' + format_list_number(list[i].second);
    }
    s += ']';
    return out << s;
}

std::ostream& operator<<(std::ostream& out, const config_triple_list_t& list)
{
    std::string s = "[";
    for (size_t i = 0; i < list.size(); ++i) {
        if (i)
            s += ';';
        s += format_list_number(list[i].first) + ',' + format_list_number(list[i].second) + ','
             + format_list_number(list[i].third);
    }
    s += ']';
    return out << s;
}

} // namespace qvslicer
