// The svgx reader: parameters, layers and outlines, and hostile files, each
// of which must fail cleanly in a child process limited to 2 GB.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QDomDocument>
#include <QFile>
#include <chrono>
#include <filesystem>
#include <thread>

#include "SvgFileWriter.h"
#include "graph/SvgParser.h"

using graph::SvgParser;

namespace {

// The first layer has a path of one outline and a path of two, each outline with three points;
// after an L further pairs follow without a new letter. The second layer has neither area nor
// paths and must still be counted.
const std::string kTwoLayers =
    "<g id=\"layer-0\" area=\"2.5\" perimeter=\"1\">\n"
    "<path d=\"M 0 0 L 10 0 10 10 Z \" style=\"fill:#fff\"/>\n"
    "<path d=\"M 1 2 L 3 4 5 6 Z M 7 8 L 9 9 8 9 Z \" style=\"fill:#fff\"/>\n"
    "</g>\n"
    "<g id=\"layer-1\">\n"
    "</g>\n";

// Runs parseSvgx in a child under a 2 GB address-space limit; its result,
// or 99 when it crashed or had to be stopped.
int parseInChild(const std::string& path)
{
    const pid_t pid = fork();
    if (pid == 0) {
        // 2048 shifted left by 20 bits is 2 GB. The limit is set in the child alone, so a runaway
        // allocation fails there and the test process isn't affected.
        rlimit limit{2048ull << 20, 2048ull << 20};
        setrlimit(RLIMIT_AS, &limit);
        graph::svg_file_t file;
        // _exit leaves without running exit handlers or flushing the output buffers copied from
        // the parent, which would print test output twice. A clean refusal becomes 1 and any other
        // result 0.
        _exit(SvgParser::parseSvgx(path, file, nullptr, nullptr) == -1 ? 1 : 0);
    }
    int status = 0;
    // 600 rounds of 50 ms give the child about 30 seconds. waitpid with WNOHANG returns at once
    // while it is still running, and a child ended by a signal has no exit status and gives 99.
    for (int i = 0; i < 600; ++i) {  // a hang guard, not a timing goal
        if (waitpid(pid, &status, WNOHANG) == pid)
            return WIFEXITED(status) ? WEXITSTATUS(status) : 99;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    kill(pid, SIGKILL);
    waitpid(pid, &status, 0);
    return 99;
}

} // namespace

TEST(GraphSvgParser, ReadsParametersLayersAndOutlines)
{
    const std::string path = svgtest::write("ok.svgx", svgtest::header() + svgtest::svgText(2, kTwoLayers));
    graph::svg_file_t file;
    std::vector<int> progress;
    auto cb = [](int p, void* user) { static_cast<std::vector<int>*>(user)->push_back(p); };
    ASSERT_EQ(SvgParser::parseSvgx(path, file, cb, &progress), 0);
    std::filesystem::remove(path);
    EXPECT_FLOAT_EQ(file.layerHeight, 0.05f);
    EXPECT_EQ(file.attachLayer, 3);
    EXPECT_FLOAT_EQ(file.attachTime, 40);
    EXPECT_FLOAT_EQ(file.baseTime, 6.5f);
    EXPECT_EQ(file.buildinLayer, 8) << "absent gives 8";
    ASSERT_EQ(file.layers.size(), 2u);
    EXPECT_FLOAT_EQ(file.layers[0].area, 2.5f);
    EXPECT_FLOAT_EQ(file.layers[1].area, 0) << "a group without area";
    ASSERT_EQ(file.layers[0].parts.size(), 2u);
    EXPECT_EQ(file.layers[0].parts[0].points.size(), 3u);
    EXPECT_EQ(file.layers[0].parts[0].contourEnds, std::vector<int>{3});
    EXPECT_EQ(file.layers[0].parts[1].points.size(), 6u);
    // The ends count through the whole part, not from the start of each outline: the second
    // outline covers points 3 to 5.
    EXPECT_EQ(file.layers[0].parts[1].contourEnds, (std::vector<int>{3, 6}));
    EXPECT_FLOAT_EQ(file.layers[0].parts[1].points[5].x, 8);
    EXPECT_TRUE(file.layers[1].parts.empty());
    // One call for each layer, made with the share done before it: 0, then 30 halfway through two
    // layers. This stays below the 60 at which the model's own progress begins.
    EXPECT_EQ(progress, (std::vector<int>{0, 30}));
}

TEST(GraphSvgParser, ReadsTheTransitionLayersAndKeepsEntitiesLiteral)
{
    // A layer count of 0 with no groups is a valid file: it parses and gives an empty list.
    const std::string text = svgtest::svgText(
        0, "", "<projectiontime attachlayer=\"3\" buildinlayer=\"5\" attachtime=\"40\" basetime=\"6\"/>\n");
    const std::string path = svgtest::write("entity.svgx", svgtest::header() + text);
    graph::svg_file_t file;
    ASSERT_EQ(SvgParser::parseSvgx(path, file, nullptr, nullptr), 0);
    EXPECT_EQ(file.buildinLayer, 5);
    EXPECT_TRUE(file.layers.empty());

    QFile in(QString::fromStdString(path));
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    // The XML search starts behind the 28-byte header.
    ASSERT_TRUE(in.seek(28));
    QDomDocument doc;
    ASSERT_TRUE(SvgParser::getXml(in, doc, "<printparams", "</printparams>"));
    // An ordinary XML reader would turn the entity into a less-than sign. Here the text has to
    // come back as it stands in the file.
    EXPECT_EQ(doc.documentElement().attribute("materialname"), "a&lt;b");
    std::filesystem::remove(path);
}

TEST(GraphSvgParser, PathScanner)
{
    graph::svg_part_t part;
    // No blank follows the last Z here, unlike in the layer text above, so the scanner must also
    // stop properly at the end of the string.
    ASSERT_TRUE(SvgParser::readPart("M 1 2 L 3 4 5 6 Z M 7 8 L 9 9 8 9 Z", part));
    EXPECT_EQ(part.points.size(), 6u);
    EXPECT_EQ(part.contourEnds, (std::vector<int>{3, 6}));
    graph::svg_part_t negative;
    ASSERT_TRUE(SvgParser::readPart("M -1.5 .25 L 2 -3 Z", negative));
    EXPECT_FLOAT_EQ(negative.points[0].x, -1.5f);
    EXPECT_FLOAT_EQ(negative.points[0].y, 0.25f);
    EXPECT_FLOAT_EQ(negative.points[1].y, -3);
    // 1e39 is beyond the largest float, about 3.4e38, and 1e999 beyond a double as well. These and
    // a NaN must fail the whole part rather than leave a bad coordinate in it.
    for (const char* bad : {"M 1e39 0 L 1 1 Z", "M -nan 0 L 1 1 Z", "M 0 1e999 Z"}) {
        graph::svg_part_t p;
        EXPECT_FALSE(SvgParser::readPart(bad, p)) << bad;
    }
    float v = 0;
    // The returned pointer is past the number and also past the blanks and tabs after it, so the
    // next call can start on a digit.
    const char* rest = SvgParser::readCoord("12.5 \t7", v);
    EXPECT_FLOAT_EQ(v, 12.5f);
    EXPECT_STREQ(rest, "7");
}

TEST(GraphSvgParser, HostileFilesFailCleanly)
{
    const std::string valid = svgtest::svgText(2, kTwoLayers);
    // The parameter block is opened but never closed, and many lines follow, so the search for its
    // end has to stop at the end of the file.
    std::string unterminated = svgtest::header() +
                               "<printparams layerheight=\"0.05\" layercount=\"1\">\n";
    for (int i = 0; i < 40000; ++i)
        unterminated += "<projectiontime attachlayer=\"3\" attachtime=\"40\" basetime=\"6.5\"/>\n";
    // Valid up to the first layer, with two layers announced. The bytes after it follow a fixed
    // formula with values from 0 to 250, so they include zero bytes and are the same on each run;
    // the largest product, 99,999 * 7919, still fits an int.
    std::string garbage = svgtest::header() + valid.substr(0, valid.find("<g id=\"layer-0\""));
    for (int i = 0; i < 100000; ++i)
        garbage += static_cast<char>((i * 7919) % 251);
    // The offsets lie just around what is allowed: 27 is one byte short of the header's end, 1 <<
    // 30 is far past the file, and -5 is negative. The truncated case stops right before the first
    // layer's closing tag.
    const std::pair<const char*, std::string> cases[] = {
        {"plain svg", valid},
        {"offset before the header end", svgtest::header(27) + valid},
        {"offset past the end", svgtest::header(1 << 30) + valid},
        {"negative offset", svgtest::header(-5) + valid},
        {"layer count past the file", svgtest::header() + svgtest::svgText(2000000000, kTwoLayers)},
        {"more layers than groups", svgtest::header() + svgtest::svgText(3, kTwoLayers)},
        {"negative layer count", svgtest::header() + svgtest::svgText(-4, kTwoLayers)},
        {"parameters without their end", unterminated},
        {"huge coordinate", svgtest::header() +
                                svgtest::svgText(1, "<g area=\"1\">\n<path d=\"M 1e39 0 L 1 1 Z\"/>\n</g>\n")},
        {"not a number", svgtest::header() +
                             svgtest::svgText(1, "<g area=\"1\">\n<path d=\"M -nan 0 L 1 1 Z\"/>\n</g>\n")},
        {"truncated", (svgtest::header() + valid).substr(0, 28 + valid.find("</g>\n<g id=\"layer-1\""))},
        {"garbage after a valid header", garbage},
        {"short header", std::string("DLP-", 4)},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string path = svgtest::write("hostile.svgx", bytes);
        // Only 1 passes: 0 would mean that the file was accepted, and 99 that the child crashed or
        // had to be stopped.
        EXPECT_EQ(parseInChild(path), 1) << name;
        std::filesystem::remove(path);
    }
}
