// The exported slicing profile: the form's values as top-level keys of an
// INI file, and their import as a new user profile of the current machine.
#include "ui/slice/SliceCfgWgtDLP.h"
#include "binio/FileCommit.h"

#include "base/CustomSlnMgrDLP.h"
#include "base/DataMgr.h"
#include "base/Utils.h"
#include "base/WriteCause.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDoubleSpinBox>
#include <QFileInfo>
#include <QPushButton>
#include <QSettings>
#include <QSignalBlocker>

#include <cmath>

namespace {

// A number of the file, read in the C locale; false when missing or not a
// finite number.
bool readNumber(const QSettings& s, const QString& key, double& out)
{
    if (!s.contains(key))
        return false;
    bool ok = false;
    const double v = s.value(key).toString().toDouble(&ok);
    if (!ok || !std::isfinite(v))
        return false;
    out = v;
    return true;
}

// An integer of the file; false when missing or not an integer.
bool readInt(const QSettings& s, const QString& key, int& out)
{
    if (!s.contains(key))
        return false;
    bool ok = false;
    const int v = s.value(key).toString().toInt(&ok);
    if (!ok)
        return false;
    out = v;
    return true;
}

void applyNumber(const QSettings& s, const QString& key, QDoubleSpinBox* spin)
{
    double v = 0.0;
    if (readNumber(s, key, v))
        spin->setValue(v); // the spin box clamps it to its range
}

// Combo indexes outside the list leave the combo as it is.
void applyIndex(const QSettings& s, const QString& key, QComboBox* combo)
{
    int v = 0;
    if (readInt(s, key, v) && v >= 0 && v < combo->count())
        combo->setCurrentIndex(v);
}

} // namespace

bool SliceCfgWgtDLP::exportConfig(const QString& file)
{
    QSettings s(file, QSettings::IniFormat);
    s.clear();
    s.setValue("MachineID", machineId());
    s.setValue("PreviewFlag", m_previewChk->isChecked());
    // The file name up to its first dot.
    s.setValue("MaterialType", QFileInfo(file).fileName().section('.', 0, 0));
    s.setValue("LayerHeight", Utils::toString(static_cast<float>(layerHeight()), 3));
    s.setValue("BaseTime", m_baseTimeSpin->value());
    s.setValue("AttachTime", m_attachTimeSpin->value());
    s.setValue("GradualTimeLayers", m_gradualSpin->value());
    s.setValue("LightIntensity", m_lightSpin->value());
    s.setValue("RaftMode", m_raftModeCmb->currentIndex());
    s.setValue("RaftShape", m_raftShapeCmb->currentIndex());
    s.setValue("RaftThickness", m_raftThickSpin->value());
    s.setValue("RaftMargin", m_raftMarginSpin->value());
    s.setValue("AdjustX", m_xAdjustSpin->value());
    s.setValue("AdjustY", m_yAdjustSpin->value());
    s.setValue("OutlineCompensation", m_compensationSpin->value());
    s.setValue("FillDensity", m_densitySpin->value());
    s.setValue("ShellThickness", m_shellSpin->value());
    s.setValue("InfillThicknss", m_fillThickSpin->value()); // key kept as other installations write it
    s.setValue("HollowBase", m_hollowCmb->currentIndex());
    s.setValue("RaftName", m_engraveCmb->currentIndex());
    s.setValue("SupportModelSpace", m_supportSpaceSpin->value());
    // QSettings writes through a temporary file renamed over the target.
    syncNotingCause(s);
    if (s.status() != QSettings::NoError)
        return false;
    binio::syncFileAndFolder(QFile::encodeName(file).toStdString()); // the rename, durably
    return true;
}

QString SliceCfgWgtDLP::importName(const QString& base)
{
    const auto listed = [this](const QString& name) {
        for (int i = 0; i < m_materialCmb->count(); ++i)
            if (m_materialCmb->itemData(i).toList().value(1).toString() == name)
                return true;
        return false;
    };
    if (!listed(base)) {
        m_nameCounters[base] = 1;
        return base;
    }
    // A user profile listed before the material of that name may already
    // carry the next number: step on until the name is free.
    QString name;
    do {
        const int k = m_nameCounters.value(base, 0);
        m_nameCounters[base] = k + 1;
        name = QString("%1-%2").arg(base).arg(k);
    } while (listed(name));
    return name;
}

bool SliceCfgWgtDLP::importConfig(const QString& file)
{
    // A real profile is under 1 KiB; anything far larger is no profile and is
    // refused unread.
    if (QFileInfo(file).size() > kMaxExchangeBytes)
        return false;
    QSettings s(file, QSettings::IniFormat);
    int machine = 0;
    if (s.status() != QSettings::NoError || !readInt(s, "MachineID", machine) || machine != machineId())
        return false;

    if (s.contains("PreviewFlag")) {
        const QSignalBlocker block(m_previewChk);
        m_previewChk->setChecked(s.value("PreviewFlag").toBool());
    }

    QString name;
    if (s.contains("MaterialType")) {
        const QSignalBlocker block(m_materialCmb);
        name = importName(s.value("MaterialType").toString());
        m_materialCmb->addItem(name + " *", QVariantList{-1, name});
        m_materialCmb->setCurrentIndex(m_materialCmb->count() - 1);
        m_removeBtn->setEnabled(true);
        m_defaultBtn->setEnabled(false); // only for built-in materials
    }

    double height = 0.0;
    if (readNumber(s, "LayerHeight", height)) {
        if (!m_customHeightSpin->isEnabled()) {
            // The same bounds as the custom layer height: the engine needs a
            // positive height of a sensible size.
            const float h = static_cast<float>(
                qBound(m_customHeightSpin->minimum(), height, m_customHeightSpin->maximum()));
            const QSignalBlocker block(m_heightCmb);
            m_heightCmb->clear();
            m_heightCmb->addItem(QString::number(static_cast<double>(h), 'g', 6) + "mm", h);
            m_heightCmb->setCurrentIndex(0);
        } else {
            m_customHeightSpin->setValue(height);
        }
    }

    applyNumber(s, "BaseTime", m_baseTimeSpin);
    applyNumber(s, "AttachTime", m_attachTimeSpin);
    applyNumber(s, "GradualTimeLayers", m_gradualSpin);
    applyNumber(s, "LightIntensity", m_lightSpin);
    applyIndex(s, "RaftMode", m_raftModeCmb);
    applyIndex(s, "RaftShape", m_raftShapeCmb);
    applyNumber(s, "RaftThickness", m_raftThickSpin);
    applyNumber(s, "RaftMargin", m_raftMarginSpin);
    applyNumber(s, "AdjustX", m_xAdjustSpin);
    applyNumber(s, "AdjustY", m_yAdjustSpin);
    applyNumber(s, "OutlineCompensation", m_compensationSpin);
    applyNumber(s, "FillDensity", m_densitySpin);
    applyNumber(s, "ShellThickness", m_shellSpin);
    applyNumber(s, "InfillThicknss", m_fillThickSpin);
    applyIndex(s, "HollowBase", m_hollowCmb);
    applyIndex(s, "RaftName", m_engraveCmb);
    applyNumber(s, "SupportModelSpace", m_supportSpaceSpin);

    SlicePrefDLP pref;
    getPref(pref);
    // The raft mode is the file's (0 when it has none or one outside the list).
    int raftMode = 0;
    if (!readInt(s, "RaftMode", raftMode) || raftMode < 0 || raftMode >= m_raftModeCmb->count())
        raftMode = 0;
    pref.raftMode = static_cast<SvgRaftMode>(raftMode);
    pref.raftSquared = m_raftShapeCmb->currentIndex() == 0;
    pref.hollowTouchPlat = m_hollowCmb->currentIndex() == 0 ? 1.0f : 0.0f;
    pref.raftName = m_engraveCmb->currentIndex() == 0;

    DatDLPSln sln;
    sln.material = -1;
    sln.presets = QVector<SlicePrefDLP>(1, pref);
    return CustomSlnMgrDLP::saveNewSln(static_cast<DMachineId>(machine), name, sln);
}
