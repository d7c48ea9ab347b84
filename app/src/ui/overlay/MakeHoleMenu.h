// The hole editing panel: add and remove drain holes.
#pragma once

#include "ui/overlay/ModeToolMenu.h"

class MakeHoleMenu : public ModeToolMenu {
public:
    MakeHoleMenu();
};
