#pragma once

#include <QMetaType>
#include <QString>

// Result records of the printer commands: the transport's result code and
// the data of one reply. Plain values, copied into queued signals. Fields
// other than err are defined only when err is 0.
class ComRet {
public:
    virtual ~ComRet() = default;
    int err = 0;  // com::com_errno; 15 cancelled, 16 card full
};

class ComExtruderDist : public ComRet {
public:
    float x = 0.0f;
    float y = 0.0f;
};

class ComInfo : public ComRet {
public:
    int machineId = -1;  // the built-in machine matched by the machine type, or -1
    QString machineType;
    QString machineName;
    QString firmware;
    QString serialNumber;
    float sizeX = 0.0f;
    float sizeY = 0.0f;
    float sizeZ = 0.0f;
    int toolCount = 0;
};

class ComPos : public ComRet {
public:
    float x = 0.0f, y = 0.0f, z = 0.0f, a = 0.0f, b = 0.0f;
};

class ComPrintInfo : public ComRet {
public:
    int progress = 0;  // percent
};

class ComStatus : public ComRet {
public:
    bool endstopX = false;
    bool endstopY = false;
    bool endstopZ = false;
    bool statusS = false;
    // 0 ready, 1 busy, 2 error, 3 homing, 4 paused, 5 waiting (heating), 6 printing
    int state = 0;
};

class ComTemp : public ComRet {
public:
    int extruder0Temp = 0, extruder0Target = 0;
    int extruder1Temp = 0, extruder1Target = 0;
    int platformTemp = 0, platformTarget = 0;
};

Q_DECLARE_METATYPE(ComExtruderDist)
Q_DECLARE_METATYPE(ComInfo)
Q_DECLARE_METATYPE(ComPos)
Q_DECLARE_METATYPE(ComPrintInfo)
Q_DECLARE_METATYPE(ComStatus)
Q_DECLARE_METATYPE(ComTemp)
