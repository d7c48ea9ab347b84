/*
 * Gives OptParser argument lists and command files, then checks the returned code, the messages
 * and the filled opt_data_t. parseArgs runs one parse of an argument list and gathers the three in
 * a ParseRun, while the command file tests call the parser with a path. describe flattens a record
 * into one string, so that two parses, or a parse and a literal, compare in a single assertion.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <fstream>
#include <limits>
#include <sstream>
#include <thread>

#include <sys/stat.h>

#include "qvslicer/DiskFile.h"
#include "qvslicer/OptParser.h"
#include "TempDir.h"

using namespace qvslicer;

namespace {

std::string pathOf(const std::shared_ptr<IVirtualFile>& f)
{
    return f ? f->path() : std::string("<none>");
}

struct ParseRun {
    // Empty when the run may go on, 0 after version or help, -1 after a refused command line.
    std::optional<int> code;
    std::string out;
    opt_data_t data;
};

ParseRun parseArgs(std::vector<std::string> args)
{
    // The parser skips the first token as the program path, so without this one the first real
    // option would be lost.
    args.insert(args.begin(), "qvslicer-dlp");
    ParseRun r;
    std::ostringstream out;
    OptParser parser(out);
    r.code = parser.parse(args, r.data);
    r.out = out.str();
    return r;
}

// A readable summary of everything parsed, to compare two parses.
std::string describe(const opt_data_t& d)
{
    std::ostringstream s;
    s << pathOf(d.configFile) << '|' << pathOf(d.svgFile) << '|' << pathOf(d.jxsFile) << '|'
      << pathOf(d.dieInfoFile) << '|' << pathOf(d.smallThumbFile) << '|'
      << pathOf(d.normalThumbFile) << "|[" << d.materialName << "]";
    // Type and format print as numbers: make-hole with qvm shows as 5 2, dental-die with slc as 1
    // 1, and a model that names neither as 0 0.
    for (const auto& m : d.models)
        s << "|M " << pathOf(m.file) << ' ' << m.type << ' ' << m.format << ' ' << pathOf(m.nameFile);
    for (const auto& h : d.platHoles)
        s << "|H " << h.x << ',' << h.y << ',' << h.r;
    for (const auto& p : d.dieHoleParams)
        s << "|D " << p.area << ',' << p.offset;
    return s.str();
}

} // namespace

TEST(OptParserTest, FullCommandLine)
{
    // Mixes the accepted spellings: short names, a value after an equals sign, and --mod as a
    // prefix of --model. A second file: in one model replaces the first, so d.slc wins over c.slc,
    // and the word stray is ignored.
    const ParseRun r = parseArgs({"-C", "cfg.ini", "--die-hole-params", "1,0.1;4,0.2;", "--plat-holes",
                             " 10,-20.5,3e0", "--material-name", "Resin A", "--small-thumb", "s.png",
                             "--normal-thumb=n.png", "-M", "file:a.stl", "--model",
                             "type:make-hole*file:b.qvm*format:qvm*name:b.name",
                             "--mod", "file:c.slc*format:slc*type:dental-die*file:d.slc",
                             "--jxs", "out.jxs", "stray", "--svg", "out.svg"});
    ASSERT_FALSE(r.code) << r.out;
    EXPECT_EQ(r.out, "");
    EXPECT_EQ(describe(r.data),
              "cfg.ini|out.svg|out.jxs|<none>|s.png|n.png|[Resin A]"
              "|M a.stl 0 0 <none>|M b.qvm 5 2 b.name|M d.slc 1 1 <none>"
              "|H 10,-20.5,3|D 1,0.1|D 4,0.2");
}

TEST(OptParserTest, DefaultsOfAMinimalRun)
{
    const ParseRun r = parseArgs({"--model", "file:a.stl", "--svg", "o.svg"});
    ASSERT_FALSE(r.code) << r.out;
    EXPECT_EQ(describe(r.data), "./default.cfg|o.svg|<none>|<none>|<none>|<none>|[]|M a.stl 0 0 <none>");
}

TEST(OptParserTest, ValueSyntaxes)
{
    struct Case {
        std::vector<std::string> args;
        std::string out;
    };
    const std::string ok = "--svg";
    // Semicolons at the end are dropped, but an empty group between two others, a wrong count of
    // numbers or an empty value refuses the whole option. Names are case-sensitive. A trailing *
    // makes an empty last item, which is why that message ends in nothing.
    const Case cases[] = {
        {{"--plat-holes", "10,20,3;"}, ""},
        {{"--plat-holes", "10,20,3"}, ""},
        {{"--plat-holes", "1,2,3;;;"}, ""},
        {{"--plat-holes", "10,20;"}, "unrecognised platform hole option: 10,20;\n"},
        {{"--plat-holes", "1,2,3;;4,5,6"}, "unrecognised platform hole option: 1,2,3;;4,5,6\n"},
        {{"--plat-holes", ""}, "unrecognised platform hole option: \n"},
        {{"--die-hole-params", "1,2,3"}, "unrecognised die hole param option: 1,2,3\n"},
        {{"--model", "file:a.stl*"}, "unrecognised model option: \n"},
        {{"--model", "File:a.stl"}, "unrecognised model option: File:a.stl\n"},
        {{"--model", "type:general"}, "unrecognised model option: type:general\n"},
        {{"--model", "file:a*type:General"}, "unrecognised part type: General\n"},
        {{"--model", "file:a*format:STL"}, "unrecognised part format type: STL\n"},
    };
    for (const Case& c : cases) {
        std::vector<std::string> args = c.args;
        // A run without a model is refused, so the hole cases get one; the output added below is
        // needed for the same reason.
        if (args[0] != "--model")
            args.insert(args.end(), {"--model", "file:m.stl"});
        args.insert(args.end(), {"--svg", "o.svg"});
        const ParseRun r = parseArgs(args);
        EXPECT_EQ(r.out, c.out) << c.args[1];
        EXPECT_EQ(r.code, c.out.empty() ? std::optional<int>() : std::optional<int>(-1)) << c.args[1];
    }
    // atof rule: leading blanks, longest numeric prefix, 0 without a number.
    const ParseRun r = parseArgs({"--plat-holes", "  1.5mm,abc,-2e1x;0x10,.5,+3;1e400,-1e400,0x", "--model", "file:m",
                             "--svg", "o"});
    ASSERT_FALSE(r.code) << r.out;
    ASSERT_EQ(r.data.platHoles.size(), 3u);
    // Only the numeric prefix counts: 1.5mm gives 1.5, abc gives 0 and -2e1x gives -20.
    EXPECT_EQ(r.data.platHoles[0].x, 1.5f);
    EXPECT_EQ(r.data.platHoles[0].y, 0.0f);
    EXPECT_EQ(r.data.platHoles[0].r, -20.0f);
    // The prefix may be hexadecimal: 0x10 reads as 16, while 0x with no digits after it leaves
    // just its 0.
    EXPECT_EQ(r.data.platHoles[1].x, 16.0f);
    EXPECT_EQ(r.data.platHoles[1].y, 0.5f);
    EXPECT_EQ(r.data.platHoles[1].r, 3.0f);
    EXPECT_EQ(r.data.platHoles[2].x, std::numeric_limits<float>::infinity()); // past the range
    EXPECT_EQ(r.data.platHoles[2].y, -std::numeric_limits<float>::infinity());
    EXPECT_EQ(r.data.platHoles[2].r, 0.0f);
}

TEST(OptParserTest, HoleNumbersReadInTheCLocale)
{
    // The interactive program's Qt sets the process locale; a decimal point
    // must still read as one.
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    // German writes a decimal comma, so a read that followed the locale would stop at the point
    // and turn 1.5 into 1. A failed call changes nothing, so the skip needs no restore.
    if (!std::setlocale(LC_ALL, "de_DE.UTF-8"))
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    const ParseRun r = parseArgs({"--plat-holes", "1.5,-2.25,3e-1;", "--die-hole-params", "0.75,0.125",
                                  "--model", "file:m", "--svg", "o"});
    // Restored before the assertions, because a failing ASSERT returns at once and would leave the
    // German locale to later tests.
    std::setlocale(LC_ALL, oldC.c_str());
    ASSERT_FALSE(r.code) << r.out;
    EXPECT_EQ(describe(r.data), "./default.cfg|o|<none>|<none>|<none>|<none>|[]|M m 0 0 <none>"
                                "|H 1.5,-2.25,0.3|D 0.75,0.125");
}

TEST(OptParserTest, ChecksRunInOrder)
{
    struct Case {
        std::vector<std::string> args;
        std::optional<int> code;
        std::string out;
    };
    // A malformed hole parameter is reported before the missing model, and -V answers before the
    // missing output is noticed. A print file needs both thumbnails, and --die-info alone counts
    // as an output.
    const Case cases[] = {
        {{}, -1, "not specify any stl models.\n"},
        {{"--die-hole-params", "1", "--svg", "o"}, -1, "unrecognised die hole param option: 1\n"},
        {{"--model", "file:a", "--jxs", "o.jxs", "--small-thumb", "s"}, -1, "not specify thumbnail file.\n"},
        {{"--model", "file:a"}, -1, "not specify any output.\n"},
        {{"--model", "file:a", "--die-info", "d.svg"}, std::nullopt, ""},
        {{"--model", "file:a", "-V"}, 0, "qvslicer vesion: 1.4.2\n"},
        {{"--bogus"}, -1, "unrecognised option '--bogus'\n"},
        {{"--st", "x"}, -1, "unrecognised option '--st'\n"},
        {{"--svg", "a", "--svg", "b"}, -1, "option '--svg' cannot be specified more than once\n"},
        {{"--svg"}, -1, "the required argument for option '--svg' is missing\n"},
    };
    for (const Case& c : cases) {
        const ParseRun r = parseArgs(c.args);
        EXPECT_EQ(r.code, c.code) << r.out;
        EXPECT_EQ(r.out, c.out);
    }
    const ParseRun h = parseArgs({"--help"});
    EXPECT_EQ(h.code, 0);
    // Searching backwards from position 0 can match only there, so this tests how the text begins.
    EXPECT_EQ(h.out.rfind("qvslicer options:\n", 0), 0u);
    EXPECT_NE(h.out.find("print version and eixt"), std::string::npos);
}

TEST(OptParserTest, CommandFileGivesTheSameRecordAsTheCommandLine)
{
    qvtest::TempDir dir;
    const std::string modelPath = dir.file("my model.qvm");
    const std::string file = dir.write(
        "cmd.txt",
        "\"/opt/engine dir/qvslicer-dlp\" --config \"" + dir.file("a b.ini") + "\"\n"
        "--model file:\"" + modelPath + "\"*type:general*format:qvm\n"
        "--material-name \"\" --plat-holes 1,2,3 --svg out.svg\n");
    ParseRun fromFile;
    {
        std::ostringstream out;
        OptParser parser(out);
        fromFile.code = parser.parse(file.c_str(), fromFile.data);
        fromFile.out = out.str();
    }
    ASSERT_FALSE(fromFile.code) << fromFile.out;
    // The empty quoted name stays a value instead of swallowing --plat-holes.
    EXPECT_EQ(fromFile.data.materialName, "");
    ASSERT_EQ(fromFile.data.platHoles.size(), 1u);
    ASSERT_EQ(fromFile.data.models.size(), 1u);
    // The quotes open in mid-token, after file:, and still keep the space in the path.
    EXPECT_EQ(pathOf(fromFile.data.models[0].file), modelPath);

    const ParseRun direct = parseArgs({"--config", dir.file("a b.ini"), "--model",
                                  "file:" + modelPath + "*type:general*format:qvm",
                                  "--material-name", "", "--plat-holes", "1,2,3", "--svg", "out.svg"});
    ASSERT_FALSE(direct.code) << direct.out;
    EXPECT_EQ(describe(fromFile.data), describe(direct.data));

    // Without the program path first, the first option token is lost.
    const std::string noProgram = dir.write("cmd2.txt", "--model file:a.stl --svg o.svg");
    std::ostringstream out;
    opt_data_t data;
    // Here --model is taken for the program path, which leaves file:a.stl as a stray word and the
    // run without a model.
    EXPECT_EQ(OptParser(out).parse(noProgram.c_str(), data), -1);
    EXPECT_EQ(out.str(), "not specify any stl models.\n");
}

TEST(OptParserTest, CommandFileFromAPipeAndOversizedFile)
{
    qvtest::TempDir dir;
    // A pipe has no size to ask for; it is read to its end.
    const std::string fifo = dir.file("cmd.fifo");
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // Opening a pipe waits for the other end, so writing needs its own thread. The temporary
    // stream closes at the end of its statement, which gives the parser its end of file.
    std::thread writer([&fifo] {
        std::ofstream(fifo) << "qvslicer-dlp --model file:a.stl --svg o.svg";
    });
    std::ostringstream out;
    opt_data_t data;
    const std::optional<int> code = OptParser(out).parse(fifo.c_str(), data);
    // Joined before the assertions: a failing ASSERT would return and destroy a thread still
    // joinable, which ends the whole test program.
    writer.join();
    EXPECT_FALSE(code) << out.str();
    ASSERT_EQ(data.models.size(), 1u);
    EXPECT_EQ(pathOf(data.svgFile), "o.svg");

    // One byte over 16 MiB, or 16777217 bytes. Blanks alone hold no tokens, so the message
    // expected below can come only from the size.
    const std::string big = dir.write("big.txt", std::string(16 * 1024 * 1024 + 1, ' '));
    std::ostringstream bigOut;
    opt_data_t bigData;
    EXPECT_EQ(OptParser(bigOut).parse(big.c_str(), bigData), -1);
    EXPECT_EQ(bigOut.str(), "command file too large: " + big + "\n");
}
