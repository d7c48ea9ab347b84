#pragma once
// Splitting of the engine's command file into command-line tokens.
#include <string>
#include <vector>

namespace qvslicer {

// Tokens are separated by blank, tab and newline; a double quote opens and
// closes a quoted stretch anywhere in a token, inside which separators belong
// to the token; the quotes are dropped, an unmatched one runs to the end, and
// there is no escape character. An empty quoted token ("") is kept: the
// interactive program writes --material-name "" for an empty name.
std::vector<std::string> split_command_file(const std::string& text);

} // namespace qvslicer
