#pragma once

#include "base/SupportPref.h"

#include "support/SupportParam.h"

// The generator's parameters from the user's support preferences, as the
// preparation and generation jobs send them: pillar supports, layer height
// 0.1, merge factor 1.5; the trunk sizes of the preferences are not passed.
support::SupportParam supportParamFromPref(const SupportPref& pref);
