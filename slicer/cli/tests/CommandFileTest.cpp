/*
 * Compares the tokens split_command_file returns with a table of texts and expected lists, from
 * blank text to stray quotes and CR LF line ends.
 */
#include <gtest/gtest.h>

#include "qvslicer/CommandFile.h"

using qvslicer::split_command_file;
using Tokens = std::vector<std::string>;

TEST(CommandFileTest, SplitsLikeTheInteractiveProgramWrites)
{
    struct Case { const char* text; Tokens expect; };
    // Quotes group text and are dropped, so a quoted space stays in its token. A pair with nothing
    // inside still makes an empty token, while blank text makes none. An unmatched quote runs to
    // the end of the text, line ends included.
    const Case cases[] = {
        {"", {}},
        {" \t\n ", {}},
        {"a  b\t\tc\n\nd", {"a", "b", "c", "d"}},
        {"\"/opt/q v/qvslicer-dlp\" --config x.ini", {"/opt/q v/qvslicer-dlp", "--config", "x.ini"}},
        {"--model file:\"/tmp/my model.qvm\"*type:general*format:qvm",
         {"--model", "file:/tmp/my model.qvm*type:general*format:qvm"}},
        {"a\"b c\"d", {"ab cd"}},                       // quotes in mid-token
        {"--material-name \"\" --svg o.svg", {"--material-name", "", "--svg", "o.svg"}},
        {"\"\"", {""}},
        {"x \"unmatched  rest\n of text", {"x", "unmatched  rest\n of text"}},
        {"x \"", {"x", ""}},
        {"C:\\path\\file a\\\"b\"", {"C:\\path\\file", "a\\b"}}, // no escapes
        {"a\r\nb", {"a", "b"}},                          // CR LF line ends
        {"out.svg\r\n", {"out.svg"}},
        {"a\rb", {"a\rb"}},                               // a lone CR is no separator
    };
    for (const Case& c : cases)
        EXPECT_EQ(split_command_file(c.text), c.expect) << c.text;
}
