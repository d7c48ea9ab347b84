#pragma once
// Turns the engine's output into the chosen print file (svgx, jxg, kmt, or a
// copy of the jxs), always through a temporary file of ours beside it that is
// flushed and renamed over it when whole.
#include <QFile>
#include <QString>
#include <cstdint>

#include "engine/SliceProfile.h"

namespace engine {

class Engine;

class QVConverter {
public:
    QVConverter(Engine* engine, ProgressCallback cb, void* user, int from, int to);

    // 0 in place, 2 failed, or the jxg/kmt converter's non-zero result (1 aborted).
    int convertGcode(const QString& path, const QString& enginePath, bool, bool, bool,
                     const SliceProfile& profile, const QString& smallThumb,
                     const QString& normalThumb);

    // The 28-byte svgx header; -1 when it cannot be written or the sizes do
    // not fit the 32-bit offsets.
    static int64_t writeDlpHeader(QFile& file, const QString& smallThumb,
                                  const QString& normalThumb);
    // Appends the whole file; -1 when it cannot be read completely or written.
    static int64_t writeThumb(QFile& file, const QString& thumbPath);
    static int64_t writeFile(QFile& file, const QString& path);

private:
    int convert(const QString& path, const QString& enginePath, const SliceProfile& profile,
                const QString& smallThumb, const QString& normalThumb);
    static bool copyFile(const QString& tmpPath, const QString& enginePath);
    static bool writeSvgx(const QString& tmpPath, const QString& enginePath,
                          const QString& smallThumb, const QString& normalThumb);

    Engine* m_engine;
    ProgressCallback m_callback;
    void* m_user;
    int m_from;
    int m_to;
};

} // namespace engine
