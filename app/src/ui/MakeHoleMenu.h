// The hole editing panel: add and remove drain holes.
#pragma once

#include "ui/ModeToolMenu.h"

class MakeHoleMenu : public ModeToolMenu {
public:
    MakeHoleMenu();
};
