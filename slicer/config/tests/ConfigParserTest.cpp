/*
 * Checks the configuration code from end to end, mostly by writing INI text to a temporary folder,
 * loading it through a DiskFile and comparing fields, or by saving a record and comparing the
 * text. The cases cover defaults, ranges, mixed items, syntax and write errors, exact round trips,
 * locales and the shared tables. Many expected values, such as 0.18 for the layer height, are
 * defaults or bounds of the field tables, so a change there has to be repeated here and in
 * default.ini.
 */
#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <functional>
#include <iomanip>
#include <locale>
#include <thread>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"
#include "TempDir.h"

using namespace qvslicer;

namespace {

// Each test gets its own folder and parser, while the colour and mode tables are shared by the
// whole process. The helpers reuse the names in.ini and out.ini, so a second call in one test
// replaces the earlier file.
class ConfigParserTest : public ::testing::Test {
protected:
    // Writes the INI text, loads it into a fresh record.
    slicer_config_t loadText(const std::string& ini)
    {
        slicer_config_t cfg;
        parser.load(std::make_shared<DiskFile>(dir.write("in.ini", ini)), cfg);
        return cfg;
    }
    // Goes through a real file, so the flush and close checks of save() are exercised too. An
    // exception from save() passes through, and what was written by then stays in out.ini.
    std::string saveText(const slicer_config_t& cfg)
    {
        const std::string path = dir.file("out.ini");
        parser.save(std::make_shared<DiskFile>(path), cfg);
        return qvtest::TempDir::read(path);
    }
    // Returns the exception text, or "no error" when the load succeeds, so a case that wrongly
    // passes shows up as a plain string mismatch.
    std::string loadError(const std::string& ini)
    {
        try {
            loadText(ini);
        } catch (const std::exception& e) {
            return e.what();
        }
        return "no error";
    }

    qvtest::TempDir dir;
    ConfigParser parser;
};

// Sets only the mode and the heights; the parameter groups keep the defaults of a new item.
config_mixed_param_t mixed(print_mode_t mode, float begin, float end)
{
    config_mixed_param_t m;
    m.printMode = mode;
    m.beginZ = begin;
    m.endZ = end;
    return m;
}

} // namespace

TEST_F(ConfigParserTest, EmptyFileGivesDefaultsAndSaveWritesTheDefaultFile)
{
    const slicer_config_t cfg = loadText("");
    EXPECT_TRUE(cfg.mixedParams.empty());
    EXPECT_EQ(cfg.dlpBaseParam.color, "red");
    // The reference file pins the exact bytes: order of sections, blank lines and number format.
    const std::string expect = qvtest::TempDir::read(QVSLICER_CONFIG_TEST_DATA "/default.ini");
    ASSERT_FALSE(expect.empty());
    EXPECT_EQ(saveText(cfg), expect);
    slicer_config_t fresh;
    // A value away from the default proves that set_default() really resets the field.
    fresh.layerHeight = 0.3f;
    parser.set_default(fresh);
    EXPECT_EQ(saveText(fresh), expect);
    parser.set_range(fresh); // defaults are inside their ranges
    EXPECT_EQ(saveText(fresh), expect);
}

TEST_F(ConfigParserTest, ReadsAndClampsSettings)
{
    using Get = std::function<double(const slicer_config_t&)>;
    // Get widens the field to double, so expected fractions carry an f suffix: 0.05f widened is
    // not equal to the double 0.05, and EXPECT_EQ compares exactly.
    struct Case { const char* ini; Get get; double expect; };
    // Two outcomes are told apart here. Text that is no number falls back to the default, as
    // "0.05mm" gives 0.18, while a number out of range moves to the nearest bound, as 1 gives 0.4
    // and -inf gives 0.01. The same key can have different bounds in different sections: a
    // liftIIDist of 20 becomes 10 in clipParamDlpLoop but stays 20 in dlpExtParamMotion.
    const Case cases[] = {
        {"layerHeight = 0.05 # thin layers", [](auto& c) { return c.layerHeight; }, 0.05f},
        {"layerHeight = 0.05mm", [](auto& c) { return c.layerHeight; }, 0.18f},
        {"layerHeight = 1", [](auto& c) { return c.layerHeight; }, 0.4f},
        {"layerHeight = 0.001", [](auto& c) { return c.layerHeight; }, 0.01f},
        {"layerHeight = nan", [](auto& c) { return c.layerHeight; }, 0.18f},
        {"precision = -inf", [](auto& c) { return c.precision; }, 0.01f},
        {"printMode = Mixed", [](auto& c) { return c.printMode; }, PRINT_MODE_DLP_BASE},
        {"printMode = mixed", [](auto& c) { return c.printMode; }, PRINT_MODE_MIXED},
        {"[poly2img]\ngrayLevel = 300", [](auto& c) { return c.poly2img.grayLevel; }, 256},
        {"[poly2img]\ngrayLevel = 1", [](auto& c) { return c.poly2img.grayLevel; }, 2},
        {"[poly2img]\npixelX = 100", [](auto& c) { return c.poly2img.pixelX; }, 256},
        {"[poly2img]\nsizeX = nan", [](auto& c) { return c.poly2img.sizeX; }, 192},
        {"[infill]\ntopSolidCnt = 0", [](auto& c) { return c.infill.topSolidCnt; }, 1},
        {"[infill]\ntopSolidCnt = -5", [](auto& c) { return c.infill.topSolidCnt; }, 1},
        {"[infill]\nbottomSolidCnt = 301", [](auto& c) { return c.infill.bottomSolidCnt; }, 300},
        {"[raft]\nenable = false", [](auto& c) { return c.raft.enable; }, false},
        {"[raft]\nenable = 0", [](auto& c) { return c.raft.enable; }, false},
        {"[raft]\nenable =", [](auto& c) { return c.raft.enable; }, true},
        {"[raft]\nthickness = 0.1", [](auto& c) { return c.raft.thickness; }, 0.2f},
        {"[raftName]\nthickness = -3", [](auto& c) { return c.raftName.thickness; }, -3},
        {"[dlpExtParamBase]\nbaseTime = 1000",
         [](auto& c) { return c.dlpExtParamBase.baseTime; }, 655.34f},
        {"[dlpExtParamBase]\nbaseLightIntensity = 70000",
         [](auto& c) { return c.dlpExtParamBase.baseLightIntensity; }, 65534},
        {"[clipParamDlpLoop]\nliftIIDist = 20",
         [](auto& c) { return c.clipParamDlpLoop.liftIIDist; }, 10},
        {"[dlpExtParamMotion]\nliftIIDist = 20",
         [](auto& c) { return c.dlpExtParamMotion.liftIIDist; }, 20},
        {"; comment\n# comment\n  [ raft ] trailing\n  margin = 7 \r", [](auto& c) { return c.raft.margin; }, 7},
        {"[raft]\nmargin;x = 3\nmargin = 4", [](auto& c) { return c.raft.margin; }, 4},
        {"[other]\nmargin = 3", [](auto& c) { return c.raft.margin; }, 5},
    };
    // The INI text is added to the message because the loop would otherwise not tell which case
    // failed.
    for (const Case& c : cases)
        EXPECT_EQ(c.get(loadText(c.ini)), c.expect) << c.ini;
}

TEST_F(ConfigParserTest, ColourOutsideTheTableBecomesRed)
{
    // The first two checks go through the reader, which replaces an unknown colour itself; the
    // ones below set the field directly and so reach the replacement in Clamper.
    EXPECT_EQ(loadText("[dlpBaseParam]\ncolor = blue").dlpBaseParam.color, "red");
    EXPECT_EQ(loadText("[dlpBaseParam]\ncolor = white").dlpBaseParam.color, "white");
    slicer_config_t cfg;
    cfg.dlpBaseParam.color = "green";
    parser.set_range(cfg);
    EXPECT_EQ(cfg.dlpBaseParam.color, "red");
    cfg.dlpBaseParam.color = "white";
    parser.set_range(cfg);
    EXPECT_EQ(cfg.dlpBaseParam.color, "white");
}

TEST_F(ConfigParserTest, RangeOfListsAndSpecialValues)
{
    slicer_config_t cfg;
    cfg.layerHeight = std::nanf("");
    // A file cannot bring in NaN, since the getters refuse it; only a record filled in code can
    // hold one.
    cfg.raftName.lineHeight = -1;
    // Each member of an item has its own bounds: {1000,150} becomes {655.34,100} and {0,-1}
    // becomes {0.1,0}.
    cfg.dlpExtParamBase.gradualTimeLayers = {{1000, 150}, {0, -1}};
    cfg.clipParamBase.gradualTimeLayers = {{0, 5, 0}};
    parser.set_range(cfg);
    EXPECT_TRUE(std::isnan(cfg.layerHeight)); // clamping leaves NaN alone
    EXPECT_EQ(cfg.raftName.lineHeight, -1);
    EXPECT_EQ(cfg.dlpExtParamBase.gradualTimeLayers,
              (config_pair_list_t{{655.34f, 100}, {0.1f, 0}}));
    EXPECT_EQ(cfg.clipParamBase.gradualTimeLayers, (config_triple_list_t{{0.01f, 2, 0.01f}}));
}

TEST_F(ConfigParserTest, MixedItemRanges)
{
    struct Case { std::vector<std::pair<float, float>> in, out; };
    // In turn: an overlap moves the second start from 5 to 10; a start above its own end drops
    // from 30 to 20; a predecessor ending at 50 pushes the start to 50, past its own end of 20;
    // and a single item is cut to the limits 0 and 1000.
    const Case cases[] = {
        {{{0, 10}, {5, 20}}, {{0, 10}, {10, 20}}},
        {{{0, 10}, {30, 20}}, {{0, 10}, {20, 20}}},
        {{{0, 50}, {10, 20}}, {{0, 50}, {50, 20}}},
        {{{-5, 2000}}, {{0, 1000}}},
    };
    for (const Case& c : cases) {
        slicer_config_t cfg;
        // Modes alternate, dlpExt for even and clip for odd positions, so that both branches clamp
        // and the ordering is checked across modes.
        for (size_t i = 0; i < c.in.size(); ++i)
            cfg.mixedParams.push_back(mixed(i % 2 ? PRINT_MODE_CLIP : PRINT_MODE_DLP_EXT,
                                            c.in[i].first, c.in[i].second));
        parser.set_mixed_params_value_range(cfg);
        ASSERT_EQ(cfg.mixedParams.size(), c.out.size());
        for (size_t i = 0; i < c.out.size(); ++i) {
            EXPECT_EQ(cfg.mixedParams[i].beginZ, c.out[i].first) << i;
            EXPECT_EQ(cfg.mixedParams[i].endZ, c.out[i].second) << i;
        }
    }
    // Only the groups of the item's own mode are clamped.
    slicer_config_t cfg;
    cfg.mixedParams.push_back(mixed(PRINT_MODE_CLIP, 0, 1));
    // Both times are set below their lower bound. The item is a clip item, so only the clip group
    // is corrected to 0.1 and the dlpExt group keeps its 0.
    cfg.mixedParams[0].clipDlpLoop.time = 0;
    cfg.mixedParams[0].dlpBase.baseTime = 0;
    parser.set_range(cfg);
    EXPECT_EQ(cfg.mixedParams[0].clipDlpLoop.time, 0.1f);
    EXPECT_EQ(cfg.mixedParams[0].dlpBase.baseTime, 0);
}

TEST_F(ConfigParserTest, ReadsMixedItemsUpToTheFirstGap)
{
    // There is no mixedItem2, so reading stops there and mixedItem3 is ignored. Item 1 overlaps
    // item 0, which shows that load() also applies the ordering step.
    const auto cfg = loadText(
        "[mixedItem0]\nprintMode = dlpExt\nbeginZ = 0\nendZ = 10\n"
        "[mixedDlpBase0]\nbaseTime = 7\ngradualTimeLayers = [2,50]\n"
        "[mixedItem1]\nprintMode = clip\nbeginZ = 5\nendZ = 20\n"
        "[mixedClipDlpLoop1]\ntime = 4\n"
        "[mixedItem3]\nprintMode = dlpExt\n");
    ASSERT_EQ(cfg.mixedParams.size(), 2u);
    EXPECT_EQ(cfg.mixedParams[0].printMode, PRINT_MODE_DLP_EXT);
    EXPECT_EQ(cfg.mixedParams[0].dlpBase.baseTime, 7);
    EXPECT_EQ(cfg.mixedParams[0].dlpBase.gradualTimeLayers, (config_pair_list_t{{2, 50}}));
    EXPECT_EQ(cfg.mixedParams[1].printMode, PRINT_MODE_CLIP);
    EXPECT_EQ(cfg.mixedParams[1].beginZ, 10); // moved up to the end of item 0
    EXPECT_EQ(cfg.mixedParams[1].clipDlpLoop.time, 4);
    // "mixed" is a valid mode for the whole configuration but not for an item, so it ends the list
    // at once.
    EXPECT_TRUE(loadText("[mixedItem0]\nprintMode = mixed\n").mixedParams.empty());
}

TEST_F(ConfigParserTest, SyntaxErrorsNameTheLine)
{
    struct Case { const char* ini; const char* error; };
    const Case cases[] = {
        {"precision = 0.1\n[raft\n", "<unspecified file>(2): unmatched '['"},
        {"[raft]\na = 1\n[infill]\n\n[raft]\nmargin = 1\n", "<unspecified file>(5): duplicate section name"},
        {"[raft]\nmargin\n", "<unspecified file>(2): '=' character not found in line"},
        {"[raft]\n= 5\n", "<unspecified file>(2): key expected"},
        {"[raft]\nmargin = 1\nmargin = 2\n", "<unspecified file>(3): duplicate key name"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(loadError(c.ini), c.error) << c.ini;

    // The record keeps what it held: defaults are applied only after the parse.
    slicer_config_t cfg;
    // Values that differ from the defaults, so that an early reset would be noticed.
    cfg.layerHeight = 0.3f;
    cfg.mixedParams.push_back(mixed(PRINT_MODE_CLIP, 1, 2));
    EXPECT_ANY_THROW(parser.load(std::make_shared<DiskFile>(dir.write("bad.ini", "[x\n")), cfg));
    EXPECT_EQ(cfg.layerHeight, 0.3f);
    EXPECT_EQ(cfg.mixedParams.size(), 1u);

    // Here open() itself throws, before anything is read, and the message carries the path.
    const std::string missing = dir.file("missing.ini");
    try {
        parser.load(std::make_shared<DiskFile>(missing), cfg);
        ADD_FAILURE();
    } catch (const std::runtime_error& e) {
        EXPECT_EQ(std::string(e.what()), "fail to open file " + missing);
    }
}

TEST_F(ConfigParserTest, RoundTripIsExactForLists)
{
    // The scalars chosen here survive six significant digits; the lists use values that need up to
    // nine. The mixed items touch at 10 without overlapping, so loading does not shift them.
    slicer_config_t cfg;
    cfg.layerHeight = 0.05f;
    cfg.printMode = PRINT_MODE_MIXED;
    cfg.raft.enable = false;
    cfg.dlpBaseParam.color = "white";
    cfg.dlpExtParamBase.gradualTimeLayers = {{0.1f, 33.3333333f}, {655.34f, 1e-5f}, {3.0f, 100}};
    cfg.clipParamBase.gradualTimeLayers = {{0.0123456789f, 1.99999988f, 12.5f}};
    cfg.mixedParams.push_back(mixed(PRINT_MODE_DLP_EXT, 0, 10));
    cfg.mixedParams[0].dlpBase.gradualTimeLayers = {{1.1f, 2.2f}};
    cfg.mixedParams.push_back(mixed(PRINT_MODE_CLIP, 10, 20));
    cfg.mixedParams[1].clipBase.gradualTimeLayers = {{0.7f, 0.3f, 9.9f}};

    const std::string text = saveText(cfg);
    const slicer_config_t back = loadText(text);
    EXPECT_EQ(back.layerHeight, 0.05f);
    EXPECT_EQ(back.printMode, PRINT_MODE_MIXED);
    EXPECT_FALSE(back.raft.enable);
    EXPECT_EQ(back.dlpBaseParam.color, "white");
    // Exact comparison of floats is intended: the list format must bring back the same bits, not a
    // near value.
    EXPECT_EQ(back.dlpExtParamBase.gradualTimeLayers, cfg.dlpExtParamBase.gradualTimeLayers);
    EXPECT_EQ(back.clipParamBase.gradualTimeLayers, cfg.clipParamBase.gradualTimeLayers);
    ASSERT_EQ(back.mixedParams.size(), 2u);
    EXPECT_EQ(back.mixedParams[0].dlpBase.gradualTimeLayers,
              cfg.mixedParams[0].dlpBase.gradualTimeLayers);
    EXPECT_EQ(back.mixedParams[1].clipBase.gradualTimeLayers,
              cfg.mixedParams[1].clipBase.gradualTimeLayers);
    // Saving the loaded record must give the same text again, so repeated load and save cycles do
    // not drift.
    EXPECT_EQ(saveText(back), text);
}

TEST_F(ConfigParserTest, SaveClampsACopyAndWritesMixedItemsAsGiven)
{
    slicer_config_t cfg;
    // Above the limit of 0.4: the file gets the clamped value from the copy made by save().
    cfg.layerHeight = 2;
    cfg.mixedParams.push_back(mixed(PRINT_MODE_DLP_EXT, 0, 5000));
    const std::string text = saveText(cfg);
    EXPECT_EQ(cfg.layerHeight, 2); // the caller's record is untouched
    EXPECT_NE(text.find("layerHeight = 0.4\n"), std::string::npos);
    // 5000 is beyond the limit of 1000 but appears unchanged, because the mixed items are written
    // from the caller's record.
    EXPECT_NE(text.find("\n[mixedItem0]\nprintMode = dlpExt\nbeginZ = 0\nendZ = 5000\n\n"
                        "[mixedDlpBase0]\nbaseTime = 3\n"),
              std::string::npos);
}

TEST_F(ConfigParserTest, SkippedMixedItemDoesNotHideLaterOnes)
{
    slicer_config_t cfg;
    cfg.mixedParams.push_back(mixed(PRINT_MODE_DLP_EXT, 0, 10));
    cfg.mixedParams.push_back(mixed(PRINT_MODE_DLP_BASE, 10, 20)); // not writable
    cfg.mixedParams.push_back(mixed(PRINT_MODE_CLIP, 20, 30));
    // The middle item has a mode that has no item form in the file. The clip item after it takes
    // number 1 instead of 2, which leaves no gap for the reader to stop at.
    const std::string text = saveText(cfg);
    EXPECT_NE(text.find("[mixedItem1]\nprintMode = clip\n"), std::string::npos);
    EXPECT_NE(text.find("[mixedClipBase1]"), std::string::npos);
    EXPECT_EQ(text.find("[mixedItem2]"), std::string::npos);
    const auto back = loadText(text);
    ASSERT_EQ(back.mixedParams.size(), 2u);
    EXPECT_EQ(back.mixedParams[1].printMode, PRINT_MODE_CLIP);
    // The start of 20 shows that the clip item itself came back, not the skipped one, which began
    // at 10.
    EXPECT_EQ(back.mixedParams[1].beginZ, 20);
}

TEST_F(ConfigParserTest, SaveErrors)
{
    slicer_config_t cfg;
    // A value that is not in g_printModes, so the name lookup in save() throws after two lines are
    // out.
    cfg.printMode = static_cast<print_mode_t>(7);
    try {
        saveText(cfg);
        ADD_FAILURE();
    } catch (const std::out_of_range& e) {
        EXPECT_STREQ(e.what(), "bimap<>: invalid key");
    }
    // The lines before the failing one were written.
    EXPECT_EQ(qvtest::TempDir::read(dir.file("out.ini")), "precision = 0.1\nlayerHeight = 0.18\n");

    // A device that refuses the data: the save must not look successful.
    if (!qvtest::hasDevFull())
        return;
    // Opening /dev/full works but writing to it fails for lack of space. The C library may hold
    // the data in its buffer until the flush, so this case depends on save() checking flush() and
    // close() and not just the stream.
    auto full = std::make_shared<DiskFile>("/dev/full");
    try {
        parser.save(full, slicer_config_t{});
        ADD_FAILURE() << "write error not reported";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "fail to write file /dev/full");
    }
    // A failed save must not leave the handle open, even though the caller still owns the file
    // object.
    EXPECT_FALSE(full->isOpen());
}

TEST_F(ConfigParserTest, NumbersUseTheCLocaleUnderAGermanLocale)
{
    std::locale german;
    try {
        german = std::locale("de_DE.UTF-8");
    } catch (const std::exception&) {
        // Without the locale there is nothing to test, and nothing global has been changed yet.
        GTEST_SKIP() << "de_DE.UTF-8 locale not installed";
    }
    // Both worlds are switched: new C++ streams take the global std::locale, while C functions
    // follow setlocale(). With either one German, code that relied on it would write 0,05 for
    // 0.05.
    const std::locale oldGlobal = std::locale::global(german);
    const std::string oldC = std::setlocale(LC_ALL, nullptr);
    std::setlocale(LC_ALL, "de_DE.UTF-8");

    slicer_config_t cfg;
    cfg.layerHeight = 0.05f;
    cfg.dlpExtParamBase.gradualTimeLayers = {{0.1f, 2.5f}};
    cfg.clipParamBase.gradualTimeLayers = {{1.5f, 0.25f, 12.5f}};
    const std::string text = saveText(cfg);
    const slicer_config_t back = loadText(text);
    // "0,5" is read under the German locale, where a parser that follows the locale would accept
    // it as one half.
    const slicer_config_t comma = loadText("[infill]\ndensity = 0,5\n");
    // A caller's own stream with a German locale and another notation.
    slicer_config_t mixedCfg;
    mixedCfg.mixedParams.push_back(mixed(PRINT_MODE_CLIP, 0.5f, 12.25f));
    std::ostringstream own;
    own.imbue(german);
    // Fixed notation with one decimal could not show 12.25, so the expected text proves that the
    // number format was replaced as well as the locale.
    own << std::fixed << std::setprecision(1);
    parser.save_mixed_params(own, mixedCfg);

    std::setlocale(LC_ALL, oldC.c_str());
    // Setting a named std::locale also sets the C locale, so this last call decides what the
    // following tests run under. The checks come after it and print in the old locale.
    std::locale::global(oldGlobal);

    EXPECT_NE(text.find("layerHeight = 0.05\n"), std::string::npos);
    EXPECT_NE(text.find("baseLightIntensity = 2000\n"), std::string::npos);
    // Lists carry nine significant digits, hence 0.100000001, while single settings such as 0.05
    // above are written with six.
    EXPECT_NE(text.find("gradualTimeLayers = [0.100000001,2.5]\n"), std::string::npos);
    EXPECT_NE(text.find("gradualTimeLayers = [1.5,0.25,12.5]\n"), std::string::npos);
    EXPECT_EQ(back.layerHeight, 0.05f);
    EXPECT_EQ(back.dlpExtParamBase.gradualTimeLayers, cfg.dlpExtParamBase.gradualTimeLayers);
    EXPECT_EQ(back.clipParamBase.gradualTimeLayers, cfg.clipParamBase.gradualTimeLayers);
    EXPECT_EQ(comma.infill.density, 0.2f); // a decimal comma is no number here
    EXPECT_NE(own.str().find("beginZ = 0.5\nendZ = 12.25\n"), std::string::npos) << own.str();
    EXPECT_NE(own.str().find("time = 3\n"), std::string::npos);
    EXPECT_EQ(own.getloc(), german); // the stream is given back as it was
    // Precision 1 is back although the items were written with 6.
    EXPECT_EQ(own.precision(), 1);
}

TEST(ConfigTablesTest, FilledOnceFromManyThreads)
{
    std::vector<std::thread> threads;
    // Run by itself, this test has eight constructors compete to fill the tables. After other
    // tests in the same process they are already full, and it checks that further parsers add
    // nothing.
    for (int i = 0; i < 8; ++i)
        threads.emplace_back([] { ConfigParser p; (void)p; });
    for (auto& t : threads)
        t.join();
    // The order counts as well as the content, since the first colour is the fallback.
    EXPECT_EQ(g_svgColors, (std::vector<std::string>{"red", "white"}));
    ASSERT_EQ(g_printModes.size(), 4u);
    EXPECT_EQ(g_printModes.left.at(PRINT_MODE_MIXED), "mixed");
}
