// The multi-stack panel: add and remove bracket supports.
#pragma once

#include "ui/overlay/ModeToolMenu.h"

class StackMenu : public ModeToolMenu {
public:
    StackMenu();
};
