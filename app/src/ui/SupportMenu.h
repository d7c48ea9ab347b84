// The support editing panel: add, delete, edit and select supports.
#pragma once

#include "ui/ModeToolMenu.h"

class SupportMenu : public ModeToolMenu {
public:
    SupportMenu();
};
