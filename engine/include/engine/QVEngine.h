#pragma once
// The engine run of one slicing request. The run itself needs the scene
// layer's model manager; what works without it lives here already.
#include <QString>

#include "qvslicer/SlicerConfig.h"

namespace engine {

class QVEngine {
public:
    // Writes the name glyph file of `text` at `path` (through a temporary file
    // beside it), with the application's font at 256 pixels. The raft name
    // settings are applied by the engine itself and not read here. Returns
    // false when the file could not be written; the run goes on regardless.
    static bool saveNamePoly(const QString& text, const QString& path,
                             const qvslicer::config_raft_name_t& settings);
};

} // namespace engine
