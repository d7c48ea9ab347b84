#pragma once

#include "base/SlicePrefDLP.h"
#include "base/SupportPref.h"
#include "graph/PlatHole.h"
#include "graph/PrinterType.h"

#include <QSize>
#include <QString>
#include <QVector>

#include <string>
#include <vector>

// Ids of the built-in machines, as stored in settings, profile files and the
// printer information. They are not consecutive and must never be renumbered.
enum DMachineId : int {
    DMachineTarsel = 4,
    DMachineTarsel69 = 24,
    DMachinePlax60 = 16,
    DMachinePlax89 = 17,
    DMachinePlax89S = 5,
    DMachinePlax133 = 18,
    DMachinePlax60_4K = 23,
    DMachinePlax925_6K = 21,
    DMachinePlax128_6K = 22,
    DMachineQuend89 = 14,
};

using SupportSlnId = int;

// Material id of the user's own resin; present in every machine's presets.
const int kCustomMaterialId = -2;

// One interface language.
struct DatLanguage
{
    QString code;  // "de_DE"
    QString name;  // the language's own name
    bool noColon = false; // texts get no ":" appended
};

// One resin.
struct DatMaterial
{
    int id = 0;
    QString name;
};

// The factory presets of one material on one machine (one or two presets,
// differing in layer height).
struct DatDLPSln
{
    int material = 0;
    QVector<SlicePrefDLP> presets;
};

// One factory support solution of a machine.
struct DatSupportSln
{
    SupportSlnId id = 0;
    QString name;
    SupportPref pref;
};

struct DatSolution
{
    QVector<DatDLPSln> dlp;         // one per material, in listing order
    QVector<DatSupportSln> support; // the first is the default choice
};

// Print-file kinds a machine takes (bits of DatMachine::fileTypes).
enum DFileType : int {
    DFileSvgx = 1,
    DFileJxs = 2,
    DFileJxg = 4,
    DFileKmt = 8,
};

// One printer model.
struct DatMachine
{
    bool showLightIntensity = false;
    bool usb = false;
    bool wifi = false;
    bool ethernet = false;
    bool flipXy = false;
    int id = 0; // a DMachineId
    QString name;
    QString color;
    int fileTypes = 0; // DFileType bits
    float sizeX = 0.0f; // mm
    float sizeY = 0.0f;
    float sizeZ = 0.0f;
    std::vector<graph::PlatHole> platHoles;
    QSize smallThumb;  // px
    QSize normalThumb; // px
    int pixelX = 0;
    int pixelY = 0;
    graph::PrinterType printerType{};
    std::string typeName; // as the printer reports it, compared byte for byte
    QVector<QString> statusIcons; // connected, pressed, hover, not connected
    DatSolution solution;
};
