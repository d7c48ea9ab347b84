#include "qvslicer/CommandFile.h"

namespace qvslicer {

std::vector<std::string> split_command_file(const std::string& text)
{
    std::vector<std::string> tokens;
    std::string token;
    bool inToken = false; // a quote starts a token even when nothing follows
    bool inQuote = false;
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        // A carriage return before a line end (CR LF files) is a blank.
        if (c == '\r' && (i + 1 == text.size() || text[i + 1] == '\n'))
            c = ' ';
        if (c == '"') {
            inQuote = !inQuote;
            inToken = true;
        } else if (!inQuote && (c == ' ' || c == '\t' || c == '\n')) {
            if (inToken) {
                tokens.push_back(token);
                token.clear();
                inToken = false;
            }
        } else {
            token += c;
            inToken = true;
        }
    }
    if (inToken)
        tokens.push_back(token);
    return tokens;
}

} // namespace qvslicer
