#pragma once
// Typed readers of engine INI values and the writers of the gradual lists.
// Numbers are read and written in the C locale whatever the process locale is.
#include <ostream>
#include <string>
#include <vector>

#include <boost/property_tree/ptree.hpp>

#include "qvslicer/SlicerConfig.h"

namespace qvslicer {

using config_tree_t = boost::property_tree::ptree;

// A copy without leading and trailing white space.
std::string trim_string_copy(const std::string& s);

// The value text of "section.key" (or a root key), cut at the first '#' and
// without trailing white space. Throws boost::property_tree::ptree_bad_path when
// the setting is missing; the typed getters turn that into their default.
std::string get_config_string(const config_tree_t& pt, const std::string& name);

// Each getter answers the value read, or def when the setting is missing or its
// text does not read as the type. A NaN float, or a list holding a NaN, answers
// def too: NaN would later reach float-to-int conversions.
float get_config_value(const config_tree_t& pt, const std::string& name, float def);
int32_t get_config_value(const config_tree_t& pt, const std::string& name, int32_t def);
// A value beginning with "true" reads true; an empty one keeps def; anything
// else (also "1") reads false.
bool get_config_value(const config_tree_t& pt, const std::string& name, bool def);
print_mode_t get_config_value(const config_tree_t& pt, const std::string& name,
                              const print_mode_map_t& names, print_mode_t def);
// One of accepted, else accepted's first entry (or "" when accepted is empty).
std::string get_config_value(const config_tree_t& pt, const std::string& name,
                             const std::vector<std::string>& accepted);
std::string get_config_value(const config_tree_t& pt, const std::string& name,
                             const std::string& def);
// Keeps a string literal default from converting to bool.
std::string get_config_value(const config_tree_t& pt, const std::string& name, const char* def);
// "[a,b;c,d]": the whole list, or def when any part does not read.
config_pair_list_t get_config_value(const config_tree_t& pt, const std::string& name,
                                    const config_pair_list_t& def);
config_triple_list_t get_config_value(const config_tree_t& pt, const std::string& name,
                                      const config_triple_list_t& def);

// One list number: 9 significant digits, shortest of plain and exponent notation
// (as "%.9g" in the C locale), "nan"/"inf" for the special values.
std::string format_list_number(float v);

// "[a,b;c,d]" with no blanks; "[]" for an empty list.
std::ostream& operator<<(std::ostream& out, const config_pair_list_t& list);
std::ostream& operator<<(std::ostream& out, const config_triple_list_t& list);

} // namespace qvslicer
