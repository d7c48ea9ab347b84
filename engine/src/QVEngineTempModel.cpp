/*
 * Writes a run's models into temporary files through a replaceable ModelSource and lists them in
 * m_models, which beginSlice() hands to the slicer and removeTempFile() later walks. Models of
 * non-zero type are saved as slc files first, then the meshes of each extruder, then supports and
 * holes. The source is a process-wide pointer that is not owned here, so it must be set before a
 * run with models and stay alive during it. A failed save throws through fail(), and slice() turns
 * that into a result code.
 */
#include "engine/QVEngine.h"

#include <QFile>

#include <atomic>

#include "engine/Exception.h"
#include "engine/Singleton.h"
#include "engine/SliceResult.h"
#include "engine/TempFileMgr.h"

namespace engine {

namespace {
std::atomic<ModelSource*> g_source{nullptr};

QString tempName(const QString& stem, const char* ext)
{
    return Singleton<TempFileMgr>::instance()->getTempFile(stem) + QLatin1String(ext);
}

std::string native(const QString& path) { return QFile::encodeName(path).toStdString(); }

void fail(const char* message) { throw Exception{ResultFileOperationFail, message}; }
} // namespace

void setModelSource(ModelSource* source) { g_source.store(source); }
ModelSource* modelSource() { return g_source.load(); }

ModelSource& QVEngine::source()
{
    ModelSource* s = modelSource();
    if (!s)
        fail("no model source for the temporary model files");
    // fail() always throws, so s is not null here.
    return *s;
}

void QVEngine::saveTempModel(const ModelPtrs& models, const SliceProfile& profile)
{
    if (models.empty())
        return;
    ModelSource& src = source();
    const qvslicer::config_raft_name_t& names = profile.config.raftName;

    ModelPtrs groups[2];
    int slcCount[2] = {0, 0}; // right (0) and left (1)
    for (const ModelPtr& model : models) {
        const bool left = src.getMeshExtruder(model) == 1;
        if (src.getModelType(model) == 0) {
            groups[left ? 1 : 0].push_back(model);
            continue;
        }
        const QString side = left ? QStringLiteral("L") : QStringLiteral("R");
        // Each side counts for itself, so two right models and one left one get the stems
        // QVTempSlcR0, QVTempSlcR1 and QVTempSlcL0.
        const QString n = QString::number(slcCount[left ? 1 : 0]++);
        QVModel entry;
        entry.type = QVModelSlc;
        entry.extruder = left ? 1 : 0;
        entry.file = tempName(QStringLiteral("QVTempSlc") + side + n, ".slc");
        if (names.enable) {
            entry.name = tempName(QStringLiteral("QVTempNamePoly") + side + n, ".name");
            saveNamePoly(QString::fromStdWString(src.getModelName(model)), entry.name, names);
        }
        if (src.saveSlc(native(entry.file), model) != 0)
            fail("Fail to save slc support\n");
        m_models.push_back(entry);
    }
    for (int g = 0; g < 2; ++g)
        if (!groups[g].empty())
            saveTempModel(groups[g], g, QVModelGeneral, names);

    // One file per support kind serves all models, so it only matters whether some model has that
    // kind; the scan ends once all three are found.
    bool seen[3] = {false, false, false}; // others, tips, bottom tips
    for (const ModelPtr& model : models) {
        int tips = 0, bottomTips = 0, others = 0;
        src.getSupportPartCount(model, tips, bottomTips, others);
        seen[0] = seen[0] || others > 0;
        seen[1] = seen[1] || tips > 0;
        seen[2] = seen[2] || bottomTips > 0;
        if (seen[0] && seen[1] && seen[2])
            break;
    }
    if (profile.supportExtruder != 0 && (seen[0] || seen[1] || seen[2])) {
        // With supportExtruder 3, tips get the stem QVTempSupTip1; other non-zero values give
        // QVTempSupTip0.
        const QString set = profile.supportExtruder == 3 ? QStringLiteral("1") : QStringLiteral("0");
        const char* stems[3] = {"QVTempSup", "QVTempSupTip", "QVTempSupBTip"};
        const QVModelType types[3] = {QVModelPostSupport, QVModelPostSupportTip,
                                      QVModelPostSupportBottom};
        // A kind that was not seen keeps an empty path, so saveSupport() still gets three names in
        // the fixed order others, tips, bottom tips.
        QString paths[3];
        for (int k = 0; k < 3; ++k) {
            if (!seen[k])
                continue;
            paths[k] = tempName(QLatin1String(stems[k]) + set, ".qvm");
            m_models.push_back({paths[k], {}, types[k], 0});
        }
        if (src.saveSupport(native(paths[0]), native(paths[1]), native(paths[2]), models) != 0)
            fail("Fail To Save Right Extruder Support Mesh!\n");
    }

    // The loop only looks for a first model with holes: saveHole() then gets the whole list, so
    // one file and one entry serve the run.
    for (const ModelPtr& model : models) {
        if (src.getHoleCount(model) <= 0)
            continue;
        const QString file = tempName(QStringLiteral("QVTempHole"), ".qvm");
        if (src.saveHole(native(file), models) != 0)
            fail("Fail to save hole mesh!\n");
        m_models.push_back({file, {}, QVModelMakeHole, 0});
        break;
    }
}

int QVEngine::saveTempModel(const ModelPtrs& group, int groupIndex, QVModelType type,
                            const qvslicer::config_raft_name_t& settings)
{
    ModelSource& src = source();
    for (size_t i = 0; i < group.size(); ++i) {
        // The group index keeps the extruders' files apart: the second model of group 0 gets the
        // stem QVTemp1_0, that of group 1 QVTemp1_1.
        const QString numbers = QString::number(i) + QLatin1Char('_') + QString::number(groupIndex);
        QVModel entry;
        entry.type = type;
        entry.extruder = groupIndex;
        entry.file = tempName(QStringLiteral("QVTemp") + numbers, ".qvm");
        if (src.saveMesh(native(entry.file), {group[i]}) != 0)
            fail("Fail To Save Right Extruder Mesh!\n");
        if (settings.enable) {
            entry.name = tempName(QStringLiteral("QVTempNamePoly") + numbers, ".name");
            saveNamePoly(QString::fromStdWString(src.getModelName(group[i])), entry.name, settings);
        }
        m_models.push_back(entry);
    }
    return 0;
}

} // namespace engine
