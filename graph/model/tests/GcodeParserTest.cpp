// The G-code reader: small texts and their layer commands, gx headers and
// hostile files.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>

#include "ToolPathFiles.h"
#include "graph/GcodeParser.h"

using graph::G1Command;
using graph::GcodeParser;
using graph::LayerCommand;

namespace {

// The result starts at -1, the loader's failure value, so a load that did not run cannot pass for
// a success.
struct Loaded {
    int result = -1;
    std::vector<LayerCommand> layers;
    std::string output;
};

// Stdout is captured around loadGcode() alone, so output holds just the loader's messages. The
// extension matters, because a gx file starts with a binary header. Pass a parser to read its
// state after the load or to carry it into a second one; otherwise a fresh one is used.
Loaded load(const std::string& text, const std::string& ext = "gcode", GcodeParser* parser = nullptr)
{
    GcodeParser own;
    GcodeParser& p = parser ? *parser : own;
    const std::string file = toolpath::write("t." + ext, text);
    Loaded out;
    testing::internal::CaptureStdout();
    out.result = p.loadGcode(file, out.layers, nullptr, nullptr);
    out.output = testing::internal::GetCapturedStdout();
    std::filesystem::remove(file);
    return out;
}

// All commands of all paths, in order.
std::vector<G1Command> commands(const Loaded& l)
{
    // Flattening hides where layers and paths begin. A path that repeats the current position as
    // its start adds that command here a second time.
    std::vector<G1Command> all;
    for (const auto& layer : l.layers)
        for (const auto& path : layer)
            all.insert(all.end(), path.commands.begin(), path.commands.end());
    return all;
}

// Builds a 58-byte header of zeros with four 32-bit values at bytes 24, 28, 32 and 36, in the
// machine's byte order. The first is where the text begins, so 58 means directly after the header.
std::string gxHeader(uint32_t offset, uint32_t seconds, uint32_t material2, uint32_t material1)
{
    std::string h(58, '\0');
    const uint32_t values[] = {offset, seconds, material2, material1};
    for (int i = 0; i < 4; ++i)
        std::memcpy(&h[size_t(24 + 4 * i)], &values[i], 4);
    return h;
}

} // namespace

TEST(GcodeParser, MovesCountOnceEveryAxisAndTheFeedAreKnown)
{
    struct Case {
        const char* name;
        const char* text;
        std::vector<std::array<float, 3>> xyz;  // x, y, e of each command
    };
    // A move is recorded once x, y, z and the feed are all known, but earlier moves still set the
    // position: in the second case X10 Y10 comes back when Z arrives. After G92 E0 the 30 mm
    // already used are kept as an offset, so E2 gives 32. X1e39 does not fit a float and counts as
    // absent, yet the line is still a move and repeats the old position.
    const Case cases[] = {
        {"no z yet", "G1 X10 Y10 F1200\n", {}},
        {"after z", "G1 X10 Y10 F1200\nG1 Z0.2\nG0 X5\n", {{10, 10, 0}, {5, 10, 0}}},
        {"G92 E", "G1 X0 Y0 Z0 F600 E30\nG92 E0\nG1 X1 E2\n", {{0, 0, 30}, {1, 0, 32}}},
        {"G92 X", "G1 X10 Y0 Z0 F600\nG92 X5\nG1 Y1\n", {{10, 0, 0}, {15, 1, 0}}},
        {"line number", "N12 G1 X1 Y1 Z1 F600\n", {{1, 1, 0}}},
        {"number without blank", "N12\nG1 X1 Y1 Z1 F600\n", {{1, 1, 0}}},
        {"comment cut", "G1 X1 Y1 Z1 F600 ; X9 E5\n", {{1, 1, 0}}},
        {"non-finite is absent", "G1 X1 Y1 Z1 F600\nG1 X1e39 Y-inf E-nan\n", {{1, 1, 0}, {1, 1, 0}}},
        {"other codes ignored", "G28 X0\nG1 X1 Y2 Z3 F60\nM104 S200\nG90\n", {{1, 2, 0}}},
        {"negative numbers", "G1 X-1.5 Y2 Z1 F60\n", {{-1.5f, 2, 0}}},
    };
    for (const Case& c : cases) {
        const Loaded l = load(c.text);
        ASSERT_EQ(l.result, 0) << c.name;
        const auto all = commands(l);
        // The size has to be asserted before the loop, which indexes the expected values by the
        // number of commands found.
        ASSERT_EQ(all.size(), c.xyz.size()) << c.name;
        for (size_t i = 0; i < all.size(); ++i) {
            EXPECT_FLOAT_EQ(all[i].x, c.xyz[i][0]) << c.name << " " << i;
            EXPECT_FLOAT_EQ(all[i].y, c.xyz[i][1]) << c.name << " " << i;
            EXPECT_DOUBLE_EQ(all[i].e, c.xyz[i][2]) << c.name << " " << i;
            EXPECT_TRUE(std::isfinite(all[i].z) && std::isfinite(all[i].feed)) << c.name;
        }
    }
}

TEST(GcodeParser, ExtrudersSupportAndRange)
{
    // Extruder 2 is the default. M108 T1 selects extruder 1, and M108 without a T goes back to 2.
    // The support marks change the model value and leave the extruder alone, so the third command
    // is support printed with extruder 1.
    const Loaded l = load("G1 X0 Y0 Z0 F600\nM108 T1\nG1 X1\n;support-start\nG1 X2\n;support-end\nM108\nG1 X3\n"
                          "M118 X50 Y60 Z70\n");
    ASSERT_EQ(l.result, 0);
    const auto all = commands(l);
    ASSERT_EQ(all.size(), 4u);
    EXPECT_EQ(all[0].extruder, 2);
    EXPECT_EQ(all[1].extruder, 1);
    EXPECT_EQ(all[2].model, 0);
    EXPECT_EQ(all[2].extruder, 1);
    EXPECT_EQ(all[3].extruder, 2);
    EXPECT_EQ(all[3].model, 1);

    GcodeParser parser;
    // Both loads use the same parser, because the second check is about state left over from the
    // first file.
    load("G1 X0 Y0 Z0 F600\nM118 X50 Y60 Z70\n", "gcode", &parser);
    qvmesh::Vector3 range;
    ASSERT_TRUE(parser.hasPrintRange(range));
    EXPECT_FLOAT_EQ(range.y, 60);
    load("G1 X0 Y0 Z0 F600\n", "gcode", &parser);
    EXPECT_FALSE(parser.hasPrintRange(range)) << "a new load resets the range";
}

TEST(GcodeParser, LayersPathsAndRatios)
{
    const Loaded one = load(";layer:0.3\nG1 X0 Y0 Z0.3 F600\nG1 X1 E1\n");
    ASSERT_EQ(one.layers.size(), 1u);
    ASSERT_EQ(one.layers[0].size(), 1u);
    EXPECT_FLOAT_EQ(one.layers[0][0].thickness, 0.3f);
    EXPECT_EQ(one.layers[0][0].commands.size(), 2u);

    // A ratio mark opens a new path within the same layer and scales the thickness of the layer,
    // 0.2 * 0.5 = 0.1. The new path first repeats the position X5 and then holds the move to X6,
    // hence two commands. Without the repeated start the segment from 5 to 6 would be lost.
    const Loaded ratio = load(";layer:0.2\nG1 X0 Y0 Z0.2 F600\nG1 X5 E1\n;extrude_ratio:0.5\nG1 X6 E2\n");
    ASSERT_EQ(ratio.layers.size(), 1u);
    ASSERT_EQ(ratio.layers[0].size(), 2u);
    EXPECT_FLOAT_EQ(ratio.layers[0][1].thickness, 0.1f);
    ASSERT_EQ(ratio.layers[0][1].commands.size(), 2u);
    EXPECT_FLOAT_EQ(ratio.layers[0][1].commands[0].x, 5) << "the new path starts at the current position";

    // A second layer's first extrusion starts where the first ended.
    const Loaded two = load(";layer:0.2\nG1 X0 Y0 Z0.2 F600\nG1 X5 E1\n;layer:0.2\nG1 X7 Z0.4 E2\nG1 X8 E3\n");
    ASSERT_EQ(two.layers.size(), 2u);
    ASSERT_EQ(two.layers[1].size(), 1u);
    const auto& second = two.layers[1][0].commands;
    // Two moves give three commands, as the end of the first layer is put in front. It keeps its
    // own height of 0.2, although the move that follows goes to 0.4.
    ASSERT_EQ(second.size(), 3u);
    EXPECT_FLOAT_EQ(second[0].x, 5);
    EXPECT_FLOAT_EQ(second[0].z, 0.2f);
    EXPECT_FLOAT_EQ(second[1].x, 7);

    // A 2000-character line is skipped and not counted; 1023 characters fit.
    const std::string longLine = "G1 X9" + std::string(1995, ' ') + "\n";
    const std::string fits = "G1 X3" + std::string(1018, ' ') + "\n";
    // The line with X9 is 5 + 1995 = 2000 characters long and the one with X3 is 5 + 1018 = 1023.
    // Had the long line been cut instead of skipped, a third command at x 9 would appear.
    const Loaded skipped = load("G1 X0 Y0 Z0 F600\n" + longLine + fits);
    const auto all = commands(skipped);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_FLOAT_EQ(all[1].x, 3);
}

TEST(GcodeParser, GxHeaderAndFailures)
{
    GcodeParser parser;
    const std::string text = "G1 X1 Y1 Z1 F600\n";
    // The header counts seconds and thousandths: 3600 s becomes 60 minutes, and 1500 and 250
    // become 1.5 and 0.25. The amount for extruder 2 comes first.
    const Loaded gx = load(gxHeader(58, 3600, 1500, 250) + text, "gx", &parser);
    ASSERT_EQ(gx.result, 0);
    EXPECT_FLOAT_EQ(parser.printTime(), 60);
    EXPECT_DOUBLE_EQ(parser.getExtrusionConsume(2), 1.5);
    EXPECT_DOUBLE_EQ(parser.getExtrusionConsume(1), 0.25);
    EXPECT_EQ(commands(gx).size(), 1u);

    const std::pair<const char*, std::string> failures[] = {
        {"gx", gxHeader(5000, 1, 1, 1) + text},  // text offset past the end
        {"gx", std::string(20, '\0')},           // shorter than the header
        {"gcode", ""},                           // no lines
    };
    for (const auto& [ext, bytes] : failures) {
        const Loaded l = load(bytes, ext);
        EXPECT_EQ(l.result, -1) << ext << " " << bytes.size();
        EXPECT_NE(l.output.find("Fail To Load Gcode File("), std::string::npos);
    }
    std::vector<LayerCommand> layers;
    // This case calls the parser directly, since load() would create the file first. A file that
    // cannot be opened has its own message, distinct from the one for unusable content.
    testing::internal::CaptureStdout();
    EXPECT_EQ(parser.loadGcode("/nonexistent/x.gcode", layers, nullptr, nullptr), -1);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "Fail To Open Gcode File(/nonexistent/x.gcode)!\n");
}

TEST(GcodeParser, HostileFilesFailOrLoadWithinBounds)
{
    // The 5 MiB of bytes come from a fixed formula, so a failure can be repeated with the same
    // input.
    std::string garbage(5 << 20, '\0');
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 2654435761u) >> 13);
    // The sizes are 100 MiB of newlines and a single line of 50 MiB, far beyond the 1023
    // characters that a line may have.
    const std::pair<const char*, std::string> cases[] = {
        {"newlines", std::string(100u << 20, '\n')},
        {"one long line", "G1 X1 Y1 Z1 F600\n" + std::string(50u << 20, 'G')},
        {"garbage", garbage},
        {"huge number", "G1 X1e39 Y1 Z1 F600\nG1 X1 Y1 Z1 F600\n"},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string file = toolpath::write("hostile.gcode", bytes);
        const int r = toolpath::resultInChild([&] {
            std::vector<LayerCommand> layers;
            GcodeParser parser;
            const int result = parser.loadGcode(file, layers, nullptr, nullptr);
            // A file may load or be refused, but no loaded coordinate, e value or thickness may be
            // infinite or NaN. Returning 2 reports such a value, as the check below accepts just 0
            // and 1.
            for (const auto& layer : layers)
                for (const auto& path : layer)
                    for (const auto& c : path.commands)
                        if (!std::isfinite(c.x) || !std::isfinite(c.e) || !std::isfinite(path.thickness))
                            return 2;
            return result;
        });
        EXPECT_TRUE(r == 0 || r == 1) << name << " gave " << r;
        std::filesystem::remove(file);
    }
}
