#pragma once
#include <QString>
#include <fstream>
#include <string>

#include "engine/SliceProfile.h"

namespace engine {

class Utils {
public:
    // A path for the engine's own file classes (stdio): native separators in
    // the file-system encoding, cut at a NUL.
    static std::string toNativeStdFilePath(const QString& path);

    // Closes the stream if open, then opens path for writing or reading.
    // Returns whether the stream is open; sets failbit when it is not.
    static bool openFileStream(std::fstream& stream, const std::string& path, bool binary,
                               bool write);

    // Maps a step's own 0..100 onto [from, to] of the run and reports it.
    static void calcPercent(int percent, ProgressCallback cb, void* user, int from, int to);
};

} // namespace engine
