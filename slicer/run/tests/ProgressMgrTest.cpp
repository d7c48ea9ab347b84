/*
 * Checks the weight table and total for several kinds of run, then the text and callback values
 * one stage produces. The tests share the static state of ProgressMgr, so each begins with an init
 * call, and those that check printed lines also set s_preOutput to 0, which init leaves alone.
 * Output is captured from standard output, split into lines and compared after the varying
 * milliseconds are masked.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "qvslicer/DiskFile.h"
#include "qvslicer/OptData.h"
#include "qvslicer/ProgressMgr.h"
#include "qvslicer/SlicerConfig.h"

using namespace qvslicer;

namespace {

opt_data_t oneModel(obj_type_t type = OBJ_TYPE_GENERAL, obj_format_type_t format = OBJ_FORMAT_STL)
{
    opt_data_t opt;
    opt_model_t m;
    m.type = type;
    m.format = format;
    opt.models.push_back(m);
    return opt;
}

// The newline that ends the text yields no empty entry, so the size equals the number of printed
// lines.
std::vector<std::string> lines(const std::string& text)
{
    std::vector<std::string> out;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        out.push_back(line);
    return out;
}

// Masks the processor milliseconds of "finished!" lines.
std::string masked(std::string line)
{
    // Lines without the marker come back unchanged, so the helper can be applied to a whole list
    // of output.
    const auto at = line.find(" finished! ");
    if (at != std::string::npos)
        line = line.substr(0, at) + " finished! #ms";
    return line;
}

} // namespace

TEST(ProgressMgrTest, WeightsOfTheRun)
{
    struct Case {
        const char* what;
        opt_data_t opt;
        slicer_config_t config;
        std::vector<float> weights; // load .. exportDieInfo
        float total;
    };
    std::vector<Case> cases;
    // 10 + 125 + 1 + 25 = 161; the 1 is the raft's weight with a square outline and no extras.
    cases.push_back({"one STL, defaults", oneModel(), {}, {10, 125, 0, 0, 1, 0, 0, 0, 25, 0}, 161});
    {
        Case c{"jxs output", oneModel(), {}, {10, 125, 0, 0, 1, 0, 0, 0, 75, 0}, 211};
        // init only tests whether the pointer is set, so the path need not exist.
        c.opt.jxsFile = std::make_shared<DiskFile>("unused");
        cases.push_back(c);
    }
    {
        // The offsets raise both slice weights, but without a mesh the first drops to 0: 10 + 30 +
        // 1 + 25 = 66.
        Case c{"only SLC with dimension offsets", oneModel(OBJ_TYPE_GENERAL, OBJ_FORMAT_SLC), {},
               {10, 0, 30, 0, 1, 0, 0, 0, 25, 0}, 66};
        c.config.dimension.enable = true;
        c.config.dimension.innerOfs = 0.1f;
        cases.push_back(c);
    }
    {
        // The die also counts as a mesh, so slicing keeps 125; two hole models give 15 * 2 + 5 =
        // 35.
        Case c{"two make-hole models, a die", oneModel(OBJ_TYPE_DENTAL_DIE), {}, {10, 125, 0, 150, 1, 0, 0, 35, 25, 0}, 346};
        c.opt.models.push_back(oneModel(OBJ_TYPE_MAKE_HOLE).models[0]);
        c.opt.models.push_back(oneModel(OBJ_TYPE_MAKE_HOLE).models[0]);
        cases.push_back(c);
    }
    {
        // 0.25 / 0.1 truncates to 2, 80 / 2 is 40, and 7 * 40 + 70 = 350.
        Case c{"infill", oneModel(), {}, {10, 125, 0, 0, 1, 0, 350, 0, 25, 0}, 511};
        c.config.infill.enable = true;
        c.config.layerHeight = 0.1f;
        c.config.infill.zPrecision = 0.25f;
        c.config.infill.topSolidCnt = 40;
        c.config.infill.bottomSolidCnt = 40;
        cases.push_back(c);
        // The list already holds a copy of the case, so c can be altered for the next one.
        c.what = "infill density 1";
        c.config.infill.density = 1.0f;
        c.weights[CRAFT_INFILL] = 0;
        c.total = 161;
        cases.push_back(c);
    }
    {
        // The name adds 10 here, not 50, because the outline is not square.
        Case c{"raft outline, bevel, name, posts", oneModel(OBJ_TYPE_POST_SUPPORT), {},
               {10, 125, 0, 0, 51 + 15 + 10, 150, 0, 0, 25, 0}, 386};
        c.opt.models[0].nameFile = std::make_shared<DiskFile>("unused");
        c.config.raft.squareOutline = false;
        c.config.raft.bevelEdge = true;
        c.config.supportSpace.space = 0.1f;
        cases.push_back(c);
    }
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ProgressMgr::init(c.opt, c.config);
        for (int i = 0; i < CRAFT_TYPE_COUNT; ++i)
            EXPECT_EQ(ProgressMgr::s_timeFactor[i], c.weights[i]) << "stage " << i;
        // The weights are small whole numbers, which a float holds exactly, so exact comparison
        // works.
        EXPECT_EQ(ProgressMgr::s_totalFactor, c.total);
        EXPECT_EQ(ProgressMgr::s_progress, 0.0f);
    }

    // The die's hole weight of 150 is set but stays out of this total: 10 + 125 + 0 + 50 = 185.
    ProgressMgr::init_export_die_info(oneModel(OBJ_TYPE_DENTAL_DIE), {});
    EXPECT_EQ(ProgressMgr::s_timeFactor[CRAFT_EXPORT_DIE_INFO], 50.0f);
    EXPECT_EQ(ProgressMgr::s_totalFactor, 185.0f);
}

TEST(ProgressMgrTest, LinesOfAStage)
{
    ProgressMgr::init(oneModel(), {});
    ProgressMgr::s_preOutput = 0;
    std::vector<float> heard;
    // A lambda without captures converts to the plain function pointer, so the vector travels
    // through the data argument.
    ProgressMgr::set_callback([](float v, void* data) { static_cast<std::vector<float>*>(data)->push_back(v); },
                              &heard);
    testing::internal::CaptureStdout();
    ProgressMgr::start(CRAFT_LOAD, "load");
    // load is 10 / 161 of the run: 0.09 of it is the first rise of 0.005.
    for (int i = 1; i <= 10; ++i)
        ProgressMgr::update(CRAFT_LOAD, "load", 0.01f * static_cast<float>(i));
    // 0.5 * 10 / 161 = 0.0310559, well over 0.005 above the 0.00559006 printed in the loop.
    ProgressMgr::update(CRAFT_LOAD, "load", 0.5f);
    ProgressMgr::update(CRAFT_LOAD, "load", 0.52f); // rise below 0.005: silent
    ProgressMgr::finish(CRAFT_LOAD, "load");
    const std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
    // heard is local while the callback is static, so it must be cleared before the test ends.
    ProgressMgr::set_callback(nullptr, nullptr);

    const std::vector<std::string> expected = {
        "load start!",
        "progress: 0.00559006",
        "progress: 0.0310559",
        "progress: 0.0621118",
        "load finished! #ms",
    };
    ASSERT_EQ(out.size(), expected.size());
    for (size_t i = 0; i < out.size(); ++i)
        EXPECT_EQ(masked(out[i]), expected[i]);
    // Two updates and the finish: the callback hears the same values that are printed.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_FLOAT_EQ(ProgressMgr::s_preOutput, 10.0f / 161.0f);
}

// The single STL model leaves sliceSlc with weight 0, so update stays silent and the one progress
// line comes from finish.
TEST(ProgressMgrTest, FinishPrintsEvenWithoutRise)
{
    ProgressMgr::init(oneModel(), {});
    ProgressMgr::s_preOutput = 0;
    testing::internal::CaptureStdout();
    ProgressMgr::start(CRAFT_SLICE_SLC, "sliceSlc");
    ProgressMgr::update(CRAFT_SLICE_SLC, "sliceSlc", 1.0f); // weight 0: no rise
    ProgressMgr::finish(CRAFT_SLICE_SLC, "sliceSlc");
    const std::vector<std::string> out = lines(testing::internal::GetCapturedStdout());
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0], "sliceSlc start!");
    EXPECT_EQ(out[1], "progress: 0");
    EXPECT_EQ(masked(out[2]), "sliceSlc finished! #ms");
    // masked() drops everything after the marker, so the unit is checked on the raw line.
    EXPECT_EQ(out[2].substr(out[2].size() - 2), "ms");
}
