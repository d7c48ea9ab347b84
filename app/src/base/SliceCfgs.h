#pragma once

#include "base/DataRecords.h"

#include <QString>

// The last slicing choices of one machine (settings group "slice%1").
struct CfgSliceDLP
{
    bool previewAfterSlice = false;
    bool printAfterSlice = false;
    int material = 0;     // material id; -1 marks a user slicing profile
    QString materialName; // or the user profile's name
    int solution = 0;     // index of the chosen preset
    double customHeight = 0.0; // mm
};

// The chosen support solution of one machine (settings group "supportDLP").
struct CfgSupportDLP
{
    SupportSlnId slnId = 0; // -1 marks a user support profile
    QString slnName;
};
