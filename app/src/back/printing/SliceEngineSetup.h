// What a slicing request takes from the engine's installation: its default
// configuration and where the program, that configuration and the run's
// temporary files are.
#pragma once

#include "qvslicer/SlicerConfig.h"

#include <QString>

struct SliceEngineSetup {
    qvslicer::slicer_config_t defaults; // default-dlp.cfg as the engine reads it
    QString exePath;
    QString configPath;
    QString appDir;
    QString tempPath;
};

// The setup of the engine in the program folder (PathMgr). False when its
// default configuration could not be read; the setup must not be used then.
bool loadSliceEngineSetup(SliceEngineSetup& setup);
