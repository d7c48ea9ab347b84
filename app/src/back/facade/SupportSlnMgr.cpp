/*
 * Looks up the support preferences of the current machine and hands out a reference, so that a
 * caller's edits change the stored record itself, not a copy.
 */
#include "back/facade/SupportSlnMgr.h"

#include "base/ConfigMgr.h"
#include "base/CustomSupSlnMgr.h"
#include "back/facade/UiStateMgr.h"

SupportPref& SupportSlnMgr::currentSupportSln()
{
    const DMachineId machine = UiStateMgr::inst()->machineId();
    ConfigMgr* cfg = ConfigMgr::inst();
    auto it = cfg->supportDLP.find(machine);
    if (it == cfg->supportDLP.end())
        it = cfg->supportDLP.insert(machine, CfgSupportDLP{});
    if (it->slnId == -1)
        return CustomSupSlnMgr::sln(machine, it->slnName);
    return ConfigMgr::solutionSupport(machine, it->slnId);
}
