// The x3g reader over byte strings built here.
#include <gtest/gtest.h>

#include <cstring>

#include "ToolPathFiles.h"
#include "graph/X3gParser.h"

using graph::LayerCommand;

namespace {

// Builds a stream command by command; each call returns the object so that calls chain. Integers
// are copied in the machine's own byte order, lowest byte first on a little-endian one.
struct Bytes {
    std::string b;
    Bytes& code(int c)
    {
        b += static_cast<char>(c);
        return *this;
    }
    Bytes& u8(int v) { return code(v); }
    Bytes& i32(int32_t v)
    {
        char p[4];
        std::memcpy(p, &v, 4);
        b.append(p, 4);
        return *this;
    }
    Bytes& u16(uint16_t v)
    {
        char p[2];
        std::memcpy(p, &v, 2);
        b.append(p, 2);
        return *this;
    }
    // A point takes 32 bytes with its code. Positions are in steps, about 94.14 per mm in x and y,
    // 400 in z and 96.28 for a and bs, where negative steps feed material forward. feed is in 1/64
    // mm/s: 640 is 10 mm/s, read as 600 mm per minute.
    Bytes& point(int32_t x, int32_t y, int32_t z, int32_t a, int32_t bs, uint16_t feed, int relative = 0)
    {
        code(155).i32(x).i32(y).i32(z).i32(a).i32(bs).i32(0).u8(relative).i32(0).u16(feed);
        return *this;
    }
    // Without the closing zero the text runs on into whatever follows, or to the end of the
    // stream.
    Bytes& message(const std::string& text, bool zero = true)
    {
        code(149).i32(0);
        b += text;
        if (zero)
            b += '\0';
        return *this;
    }
};

struct Loaded {
    int result = -1;
    std::vector<LayerCommand> layers;
};

// Each call uses a new parser, so no tool, position or layer carries over from one stream to the
// next.
Loaded load(const std::string& bytes)
{
    const std::string file = toolpath::write("t.x3g", bytes);
    Loaded out;
    graph::X3gParser parser;
    out.result = parser.loadX3g(file, out.layers, nullptr, nullptr);
    std::filesystem::remove(file);
    return out;
}

} // namespace

TEST(X3gParser, PointsExtrudersAndFeed)
{
    Bytes f;
    f.code(255);
    EXPECT_EQ(load(f.b).result, -1) << "a code without a length";

    Bytes p;
    // The first point moves A, which makes it extruder 2. The other two leave A and B as they
    // were, so the tool chosen by code 134 decides, and under tool 1 e is read from B, still 0.
    p.code(134).u8(0).point(9414, 0, 400, -9628, 0, 640).point(0, 9414, 400, -9628, 0, 64);
    p.code(134).u8(1).point(0, 0, 400, -9628, 0, 64);
    const Loaded l = load(p.b);
    ASSERT_EQ(l.result, 0);
    ASSERT_EQ(l.layers.size(), 1u);
    const auto& c = l.layers[0][0].commands;
    ASSERT_EQ(c.size(), 3u);
    EXPECT_NEAR(c[0].x, 100.0, 0.01);
    EXPECT_FLOAT_EQ(c[0].z, 1.0f);
    EXPECT_NEAR(c[0].e, 100.0, 0.01);
    EXPECT_EQ(c[0].extruder, 2);
    EXPECT_FLOAT_EQ(c[0].feed, 600);
    EXPECT_EQ(c[1].extruder, 2) << "same A and B: typed by the tool (0)";
    EXPECT_EQ(c[2].extruder, 1) << "tool 1";
    EXPECT_NEAR(c[2].e, 0.0, 1e-6);

    Bytes rel;  // relative A: each point adds
    // Bit 0x08 makes A relative and 0x10 makes B relative. Two steps of -9628 add up to 200 mm;
    // then B moves by -963, 963 / 96.28 = 10 mm on extruder 1.
    rel.point(0, 0, 0, -9628, 0, 64, 0x08).point(0, 0, 0, -9628, 0, 64, 0x08).point(0, 0, 0, 0, -963, 64, 0x10);
    const Loaded r = load(rel.b);
    ASSERT_EQ(r.result, 0);
    const auto& rc = r.layers[0][0].commands;
    ASSERT_EQ(rc.size(), 3u);
    EXPECT_NEAR(rc[1].e, 200.0, 0.02);
    EXPECT_EQ(rc[2].extruder, 1);
    EXPECT_NEAR(rc[2].e, 10.0, 0.01);
}

TEST(X3gParser, MessagesLayersAndToolActions)
{
    Bytes m;
    // The second layer message opens a new layer, as points have come since the first.
    m.message("layer:0.3").point(0, 0, 120, 0, 0, 64).message("layer:0.3").point(0, 0, 240, 0, 0, 64);
    // The ratio message starts another path in the same layer, with thickness 0.3 * 0.8 = 0.24.
    // The path holds a copy of the last point, the point at 1882 and the support point, so three
    // commands.
    m.point(941, 0, 240, -96, 0, 64).message("e_ratio:0.8").point(1882, 0, 240, -192, 0, 64);
    m.message(";support-start").point(0, 0, 240, -200, 0, 64).message(";support-end").message("other text");
    m.code(136).u8(0).u8(10).u16(5);  // tool action: two more bytes
    m.code(153).i32(0);
    // The zero is added as a character because a string built from a literal would end before it.
    m.b += std::string("build") + '\0';
    const Loaded l = load(m.b);
    ASSERT_EQ(l.result, 0);
    ASSERT_EQ(l.layers.size(), 2u);
    ASSERT_EQ(l.layers[0].size(), 2u) << "the first layer message adds a path to the first layer";
    EXPECT_FLOAT_EQ(l.layers[0][1].thickness, 0.3f);
    const LayerCommand& second = l.layers[1];
    ASSERT_EQ(second.size(), 2u);
    ASSERT_EQ(second[1].commands.size(), 3u);
    EXPECT_FLOAT_EQ(second[1].thickness, 0.3f * 0.8f);
    EXPECT_NEAR(second[1].commands[0].x, 10.0, 0.01) << "the ratio path begins at the last point";
    EXPECT_EQ(second[1].commands[2].model, 0);

    Bytes bad;
    // Without a known length the reader cannot find the next command, so the whole load fails.
    bad.code(136).u8(0).u8(9).u16(5);
    EXPECT_EQ(load(bad.b).result, -1) << "a tool sub-command without a length";
}

TEST(X3gParser, CutOffAndHostileStreams)
{
    Bytes cut;
    cut.point(941, 0, 0, 0, 0, 64);
    // 20 of a point's 32 bytes: the reader keeps what it has read so far and still reports
    // success.
    cut.b += cut.b.substr(0, 20);  // the second point is cut off
    const Loaded l = load(cut.b);
    ASSERT_EQ(l.result, 0);
    EXPECT_EQ(l.layers[0][0].commands.size(), 1u);

    Bytes longText;
    longText.message(std::string(300, 'A'), false);
    Bytes layers;
    for (int i = 0; i < 100000; ++i)
        layers.message("layer:0.05");
    std::string garbage(1 << 20, '\0');
    // A fixed formula rather than random bytes, so a failure comes back on the next run.
    for (size_t i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 2654435761u) >> 11);
    const std::pair<const char*, std::string> cases[] = {
        {"300-byte message without a zero", longText.b},
        {"100000 layer messages", layers.b},
        {"garbage", garbage},
        {"empty", ""},
    };
    for (const auto& [name, bytes] : cases) {
        const std::string file = toolpath::write("hostile.x3g", bytes);
        // Run in a child so that a crash, a hang or a run past the memory limit fails this case
        // and the others still run. 0 and 1 stand for the loader's 0 and -1, and either is
        // accepted.
        const int r = toolpath::resultInChild([&] {
            std::vector<LayerCommand> out;
            graph::X3gParser parser;
            return parser.loadX3g(file, out, nullptr, nullptr);
        });
        EXPECT_TRUE(r == 0 || r == 1) << name << " gave " << r;
        std::filesystem::remove(file);
    }
    // The child hands back only a result code, so the layers are counted in a second load here.
    // The first message uses the layer already there and the other 99999 add one each.
    std::vector<LayerCommand> out;
    graph::X3gParser parser;
    const std::string file = toolpath::write("layers.x3g", layers.b);
    ASSERT_EQ(parser.loadX3g(file, out, nullptr, nullptr), 0);
    EXPECT_EQ(out.size(), 100000u);
    std::filesystem::remove(file);
}
