// The one translation of the application's slice settings into the engine's
// slicing request.
#pragma once

#include "back/printing/SliceEngineSetup.h"
#include "base/DataRecords.h"
#include "base/SlicePrefDLP.h"

#include "engine/SliceProfile.h"

#include <QString>

#include <optional>

// The request before the user's settings: the engine's defaults and paths
// with the machine's colour, build volume, screen and plate holes.
engine::SliceProfile baseSliceProfile(const SliceEngineSetup& setup, const DatMachine& machine);

// Points the engine's picture at the machine's screen and build volume
// (pixels, size, mirroring); the user's adjustments stay as they are.
void machinePicture(qvslicer::config_poly2img_t& img, const DatMachine& machine);

// The request of a run: the base request, then the settings `pref` with the
// engine's fixed DLP values (precision 0.02 mm, four attach layers), the
// machine's picture (pixels, size, mirroring), the material's name as the
// print file names it, and the scene's largest support tip as the tip
// height when one is given.
engine::SliceProfile sliceProfileFromPref(const SlicePrefDLP& pref, const DatMachine& machine,
                                          const SliceEngineSetup& setup, const QString& materialName,
                                          std::optional<float> supportTipTop);
