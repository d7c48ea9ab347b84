// The parameter records the viewport input hands to the scene facade, built
// from the settings at every call so a settings change takes effect at the
// next mouse event.
#include "ui/GraphicsScene.h"

#include "back/ConfigMgr.h"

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
