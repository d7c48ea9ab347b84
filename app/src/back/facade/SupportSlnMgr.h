#pragma once

#include "base/SupportPref.h"

// Which support preferences are in force for the current machine.
class SupportSlnMgr {
public:
    // The settings' choice for the current machine (an entry with id 0 and
    // an empty name is made when it has none): a user support profile for
    // id -1, whose "invalid profile name" error passes to the caller, else
    // the settings' copy of the built-in solution. The record lives in the
    // settings or the profile manager. GUI thread only.
    static SupportPref& currentSupportSln();
};
