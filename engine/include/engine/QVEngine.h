#pragma once
// The engine run of one slicing request: temporary model files, the engine
// program, its progress, the conversion of its output and the clean-up.
#include <QString>
#include <vector>

#include "engine/Engine.h"
#include "engine/ModelSource.h"
#include "engine/QVCaller.h"
#include "engine/QVModel.h"
#include "qvslicer/SlicerConfig.h"

class QImage;

namespace engine {

class QVEngine : public Engine {
public:
    QVEngine();
    ~QVEngine() override;

    // Result codes: 0 done, 1 aborted, -1, 2, 3, 4 (see SliceResult.h).
    int slice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
              QImage* smallThumb, QImage* normalThumb) override;

    // Everything up to the running engine process; throws Exception.
    void beginSlice(const QString& path, const ModelPtrs& models, const SliceProfile& profile,
                    QImage* smallThumb, QImage* normalThumb);
    void processTempFile(const QString& path, const SliceProfile& profile);
    void saveTempModel(const ModelPtrs& models, const SliceProfile& profile);
    int saveTempModel(const ModelPtrs& group, int groupIndex, QVModelType type,
                      const qvslicer::config_raft_name_t& settings);
    int endSlice(const QString& path, const SliceProfile& profile, int from, int to);
    void removeTempFile();

    // Writes the name glyph file of `text` at `path` (through a temporary file
    // beside it), with the application's font at 256 pixels. The raft name
    // settings are applied by the engine itself and not read here. Returns
    // false when the file could not be written; the run goes on regardless.
    static bool saveNamePoly(const QString& text, const QString& path,
                             const qvslicer::config_raft_name_t& settings);

    const std::vector<QVModel>& models() const { return m_models; }
    QString smallThumbPath() const { return m_smallThumb; }
    QString normalThumbPath() const { return m_normalThumb; }
    QString outputPath() const { return m_output; }
    QString configPath() const { return m_config; }
    QString commandPath() const { return m_command; }

private:
    ModelSource& source();

    QString m_smallThumb, m_normalThumb, m_output, m_config, m_command;
    std::vector<QVModel> m_models;
    QVCaller m_caller;
};

} // namespace engine
