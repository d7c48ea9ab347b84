#pragma once
// Starts qvslicer-dlp for one run: writes the INI configuration and the
// one-line command file, then follows the engine's "progress:" lines.
#include <QByteArray>
#include <QElapsedTimer>
#include <QString>
#include <vector>

#include "engine/Caller.h"
#include "engine/QVModel.h"

namespace engine {

class QVCaller : public Caller {
public:
    QVCaller() = default;
    ~QVCaller() override;

    using Caller::start;
    // 0 when the engine runs, -1 when it could not be started (nothing is
    // written or started when a path or name cannot be put into the command
    // file). The INI writer's exceptions (std::exception) pass through.
    int start(const QString& outputPath, const QString& commandFile,
              const std::vector<QVModel>& models, const SliceProfile& profile, int supportType /* not used */,
              const QString& smallThumb, const QString& normalThumb);

    // Writes the INI file at profile().configPath and appends the command text.
    void getDlpCommandParameter(QByteArray& out, const std::vector<QVModel>& models,
                                const QString& outputPath, const QString& smallThumb,
                                const QString& normalThumb);

    void beginParseProgress() override;
    void parseProgress(const QByteArray& line) override;

    // True when the engine writes a jxs file for this output path.
    static bool isJxsOutput(const QString& outputPath);
    // The command file has no escape: these characters cannot be passed.
    static bool isCommandSafe(const QString& text);

private:
    QElapsedTimer m_stageTimer;
};

} // namespace engine
