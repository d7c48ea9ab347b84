#pragma once
// The request record of one slicing run and the progress callback that goes
// with it. Copied by value into the task, the engine process and the run.
#include <QString>
#include <cstdint>
#include <vector>

#include "graph/PlatHole.h"
#include "qvslicer/SlicerConfig.h"

namespace engine {

// Progress of a run: percent 0..100 and the caller's opaque pointer.
using ProgressCallback = void (*)(int percent, void* user);

struct SliceProfile {
    QString exePath;    // the engine program
    QString appDir;     // put in front of the engine's PATH
    QString configPath; // default configuration; the run points it at its own copy
    QString tempPath;   // folder of the run's temporary files
    float buildSizeX = 0.0f;
    float buildSizeY = 0.0f;
    float buildSizeZ = 0.0f;
    int32_t screenWidth = 0;
    int32_t screenHeight = 0;
    std::vector<graph::PlatHole> platHoles;
    int32_t supportExtruder = 1;
    QString materialName;
    qvslicer::slicer_config_t config;
};

} // namespace engine
