// The support editing panel: add, delete, edit and select supports.
#pragma once

#include "ui/overlay/ModeToolMenu.h"

class SupportMenu : public ModeToolMenu {
public:
    SupportMenu();
};
