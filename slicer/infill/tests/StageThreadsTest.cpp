// The stages that cut layers on several threads give what one thread gives.
#include <cmath>

#include <gtest/gtest.h>

#include "qvslicer/Infill.h"
#include "LayerFixture.h"
#include "qvslicer/Space.h"
#include "taskpool/ThreadCount.h"

using namespace qvslicer;
using namespace qvslicer::test;

namespace {

// Holds a thread setting for one scope. The destructor writes 0, not the earlier value, so a
// nested instance would not restore the outer one.
struct ThreadCount {
    explicit ThreadCount(int n) { taskpool::setThreadSetting(n); }
    ~ThreadCount() { taskpool::setThreadSetting(0); }
};

// A stack of layers with a wavy model and posts around it, some touching.
slice_data_t scene()
{
    slice_data_t d = layers(60, 100, {VOLUME_TYPE_GENERAL, VOLUME_TYPE_POST_SUPPORT, VOLUME_TYPE_POST_SUPPORT_TIP});
    for (int i = 0; i < 60; ++i) {
        layer_data_t& l = d.layers[i];
        // The radius grows by 100 um a layer and the ring of post centres by only 40. The centres
        // start 300 um outside the edge and sink in by 60 um a layer: level with it in layer 5,
        // about 1500 um inside in layer 30.
        l.volumes[0].parts.push_back(part({circle(0, 0, 20000 + 100.0 * i, 200)}));
        for (int k = 0; k < 40; ++k) {
            const double a = 2.0 * 3.14159265358979323846 * k / 40;
            const auto x = static_cast<ClipperLib::cInt>(std::lround((20300 + 40.0 * i) * std::cos(a)));
            const auto y = static_cast<ClipperLib::cInt>(std::lround((20300 + 40.0 * i) * std::sin(a)));
            // Odd k go to the posts and even k to the tips, 20 of each per layer.
            l.volumes[k % 2 ? 1 : 2].parts.push_back(part({rect(x - 200, y - 200, x + 200, y + 200)}));
        }
    }
    d.config.supportSpace.space = 0.3f;
    d.config.infill.enable = true;
    d.config.infill.bottomSolidCnt = 5;
    d.config.infill.topSolidCnt = 5;
    d.config.infill.infillThickness = 0.8f;
    return d;
}

// Layer and part counts are asserted before b is indexed by a's counts. A failed ASSERT leaves
// only this function; the calling test goes on.
void expectSameParts(const slice_data_t& a, const slice_data_t& b)
{
    ASSERT_EQ(a.layers.size(), b.layers.size());
    for (size_t l = 0; l < a.layers.size(); ++l) {
        for (size_t v = 0; v < a.layers[l].volumes.size(); ++v) {
            const auto& pa = a.layers[l].volumes[v].parts;
            const auto& pb = b.layers[l].volumes[v].parts;
            ASSERT_EQ(pa.size(), pb.size()) << l << " " << v;
            for (size_t p = 0; p < pa.size(); ++p) {
                EXPECT_EQ(pa[p].flags, pb[p].flags);
                // Exact equality over each polygon type, point order included, so a merely
                // equivalent shape fails.
                EXPECT_EQ(pa[p].polygons, pb[p].polygons) << l << " " << v << " " << p;
            }
        }
    }
}

} // namespace

TEST(StageThreadsTest, StagesGiveTheSameResultOnOneAndManyThreads)
{
    slice_data_t one = scene(), many = scene();
    {
        // Must live until both stages have run; the block ends it before the next count is set.
        ThreadCount t(1);
        Space().doCraft(one);
        Infill().doCraft(one);
    }
    {
        ThreadCount t(4);
        Space().doCraft(many);
        Infill().doCraft(many);
    }
    expectSameParts(one, many);
    // The posts were cut and the model hollowed, so the comparison means something.
    EXPECT_GT(one.layers[30].volumes[0].parts[0].polygons.at(PART_POLYGON_OUTLINE).size(), 1u);
}
