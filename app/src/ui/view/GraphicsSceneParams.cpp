// The parameter records the viewport input hands to the scene facade, built
// from the settings at every call so a settings change takes effect at the
// next mouse event.
#include "ui/view/GraphicsScene.h"

#include "base/ConfigMgr.h"
#include "back/facade/SupportParamFromPref.h"
#include "back/facade/SupportSlnMgr.h"

support::SupportParam GraphicsScene::getSupportParam() const
{
    // Pillar supports, layer height 0.1, merge factor 1.5, tip type from the tip ball.
    return supportParamFromPref(SupportSlnMgr::currentSupportSln());
}

graph::HoleParam GraphicsScene::getMakeHoleParam() const
{
    const ConfigMgr* cfg = ConfigMgr::inst();
    graph::HoleParam p;
    p.shape = cfg->holeShape;
    p.size = float(cfg->holeSize);
    p.bottomSize = float(cfg->holeBottomSize);
    p.depth = float(cfg->holeDepth);
    p.direction = cfg->holeDirection;
    return p;
}

graph::ScaffoldSupportParam GraphicsScene::getBracketSupportParam() const
{
    const ConfigMgr* cfg = ConfigMgr::inst();
    graph::ScaffoldSupportParam p; // 10, 5, 0.5, 2, 2, 0, 2, 0 first
    p[0] = float(cfg->platformHeight);
    p[1] = float(cfg->postTopDiameter);
    // p[2], the pad thickness, keeps its constant.
    p[3] = float(cfg->postDiameter);
    p[4] = float(cfg->postTopDiameter);
    p[5] = float(cfg->postTopHeight);
    p[6] = float(cfg->postBottomDiameter);
    p[7] = float(cfg->postBottomHeight);
    return p;
}
