// The slice settings form's data side: the stored dialog state per machine,
// the material list with the user's profiles, the presets and the engine
// keys of a slicing request.
#include "ui/slice/SliceCfgWgtDLP.h"

#include "base/ConfigMgr.h"
#include "base/CustomSlnMgrDLP.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "base/WriteCause.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QDoubleSpinBox>
#include <QPushButton>
#include <QRegularExpression>
#include <QSignalBlocker>

#include <stdexcept>

namespace {

// All user profiles share the id -1, so the name has to be part of the entry's identity, and
// lookups compare the whole pair.
QVariantList entryData(int id, const QString& name) { return QVariantList{id, name}; }

// Selects the combo entry whose data equals `value` (no change when none).
void selectData(QComboBox* combo, const QVariant& value)
{
    const int index = combo->findData(value);
    if (index >= 0)
        combo->setCurrentIndex(index);
}

} // namespace

int SliceCfgWgtDLP::machineId() const { return ConfigMgr::inst()->machineId; }

// With nothing selected the entry data is an empty list and the result is 0, not -1, so
// isUserProfile() does not mistake an empty selection for a user profile.
int SliceCfgWgtDLP::materialId() const
{
    const QVariantList data = m_materialCmb->currentData().toList();
    return data.size() == 2 ? data[0].toInt() : 0;
}

QString SliceCfgWgtDLP::materialName() const
{
    const QVariantList data = m_materialCmb->currentData().toList();
    return data.size() == 2 ? data[1].toString() : QString();
}

// Returns copies, so changing them does not touch the stored presets. User profiles are looked up
// by name, built-in materials by id, and the result is empty when nothing is selected.
QVector<SlicePrefDLP> SliceCfgWgtDLP::currentPresets() const
{
    const DMachineId machine = static_cast<DMachineId>(machineId());
    try {
        if (isUserProfile())
            return CustomSlnMgrDLP::sln(machine, materialName());
        if (m_materialCmb->currentIndex() >= 0)
            return ConfigMgr::solutionDLP(machine, materialId());
    } catch (const std::exception&) {
        // A profile or material that vanished: no presets.
    }
    return {};
}

// For a user profile an index outside the list gives the first preset, and a profile without
// presets gives a default-constructed one. For a built-in material the index is passed on as it
// is, so callers check it first.
SlicePrefDLP SliceCfgWgtDLP::presetAt(int index) const
{
    if (isUserProfile()) {
        const QVector<SlicePrefDLP> presets = currentPresets();
        if (index >= 0 && index < presets.size())
            return presets[index];
        return presets.isEmpty() ? SlicePrefDLP() : presets.first();
    }
    return ConfigMgr::solutionDLP(machineId(), materialId(), index);
}

double SliceCfgWgtDLP::layerHeight() const
{
    // The enabled state, set by onMaterialChanged, tells which of the two height fields counts.
    // Visibility would not do, since a child of a hidden form is not visible either.
    if (m_customHeightSpin->isEnabled())
        return m_customHeightSpin->value();
    return static_cast<double>(m_heightCmb->currentData().toFloat());
}

void SliceCfgWgtDLP::getAction(bool& preview, bool& print)
{
    preview = m_previewChk->isChecked();
    print = m_printChk->isChecked();
}

// Here `changed` means that the stored print choice was dropped because no printer is connected:
// stored true without a connection gives changed = true and an unticked box.
void SliceCfgWgtDLP::loadConfig(bool& changed)
{
    // This is a copy because selecting a material below can emit signals. If a receiver saved the
    // form, a reference would already hold the new height index when the last line reads it.
    const CfgSliceDLP stored = ConfigMgr::inst()->sliceDLP[machineId()];
    const bool connected = m_links.isConnected && m_links.isConnected();
    changed = stored.printAfterSlice && !connected;
    {
        // Restoring the ticks must not count as a user's click, for which onPrintChanged would try
        // to connect a printer.
        const QSignalBlocker previewBlock(m_previewChk);
        const QSignalBlocker printBlock(m_printChk);
        m_previewChk->setChecked(stored.previewAfterSlice);
        // Never shown ticked without a connection.
        m_printChk->setChecked(stored.printAfterSlice && !changed);
    }
    updateLightRow();
    resetMaterialCmb(stored.material, stored.materialName);
    // The first load fills the heights and values by an explicit call, so that the height
    // selection below has a list to choose from.
    if (!m_firstLoad) {
        onMaterialChanged();
        m_firstLoad = true;
    }
    // This comes last because onMaterialChanged rebuilds the height list that the stored index
    // refers to.
    selectHeightIndex(stored.solution);
}

// Unlike loadConfig, this leaves both check boxes as they are and only reports whether they differ
// from the stored state. Material and height do go back to the stored ones.
void SliceCfgWgtDLP::reLoadConfig(bool& changed)
{
    const CfgSliceDLP stored = ConfigMgr::inst()->sliceDLP[machineId()];
    changed = m_previewChk->isChecked() != stored.previewAfterSlice
              || m_printChk->isChecked() != stored.printAfterSlice;
    updateLightRow();
    resetMaterialCmb(stored.material, stored.materialName);
    selectHeightIndex(stored.solution);
}

void SliceCfgWgtDLP::selectHeightIndex(int index)
{
    if (m_heightCmb->count() == 0)
        return;
    // A stored index may not fit the present list: with three heights, both -1 and 5 select entry
    // 0.
    m_heightCmb->setCurrentIndex(index >= 0 && index < m_heightCmb->count() ? index : 0);
}

// Stores the dialog state first, then writes the form's values into the selected preset itself, so
// edits to a material persist without a separate save step.
void SliceCfgWgtDLP::saveConfig()
{
    const int machine = machineId();
    CfgSliceDLP& stored = ConfigMgr::inst()->sliceDLP[machine];
    stored.previewAfterSlice = m_previewChk->isChecked();
    stored.printAfterSlice = m_printChk->isChecked();
    stored.material = materialId();
    stored.materialName = materialName();
    stored.solution = m_heightCmb->currentIndex();
    stored.customHeight = layerHeight();
    if (m_links.setSliceHeight)
        m_links.setSliceHeight(static_cast<float>(stored.customHeight));
    ConfigMgr::syncSlice(machine);

    const int index = stored.solution;
    if (isUserProfile()) {
        try {
            // This must stay a reference: getPref changes the manager's own preset in place, and
            // saveSlnPref is then given only the index, not the values.
            QVector<SlicePrefDLP>& presets = CustomSlnMgrDLP::sln(static_cast<DMachineId>(machine), stored.materialName);
            if (index >= 0 && index < presets.size()) {
                getPref(presets[index]);
                CustomSlnMgrDLP::saveSlnPref(static_cast<DMachineId>(machine), stored.materialName, index);
            }
        } catch (const std::exception&) {
            // The profile was removed behind the form: nothing to store.
        }
    } else if (m_materialCmb->currentIndex() >= 0) {
        // The values go into the preset held by ConfigMgr, while onLoadDefault reads its presets
        // from DataMgr.
        getPref(ConfigMgr::solutionDLP(machine, stored.material, index));
        ConfigMgr::syncSolutionDLP(machine, stored.material, index);
    }
}

void SliceCfgWgtDLP::resetMaterialCmb(int materialId, const QString& name)
{
    const DMachineId machine = static_cast<DMachineId>(machineId());
    {
        // Signals stay blocked only while the list is rebuilt. The block ends before the final
        // selection, so that one is announced.
        const QSignalBlocker block(m_materialCmb);
        m_materialCmb->clear();
        const QMap<QString, CustomSlnMgrDLP::Presets>& profiles = CustomSlnMgrDLP::slnMap(machine);
        for (auto it = profiles.constBegin(); it != profiles.constEnd(); ++it)
            m_materialCmb->addItem(it.key() + " *", entryData(-1, it.key()));
        try {
            for (const DatDLPSln& sln : DataMgr::machine(machine).solution.dlp) {
                const DatMaterial& material = DataMgr::materialDLP(sln.material);
                // The label is translated but the data keeps the untranslated name, so a stored
                // selection is still found after a change of language.
                m_materialCmb->addItem(
                    QCoreApplication::translate("material", material.name.toUtf8().constData()),
                    entryData(material.id, material.name));
            }
        } catch (const std::exception&) {
            // An unknown machine or material id: the list holds what is known.
        }
        // Adding to an empty combo box selects its first entry. Going back to -1 makes the
        // selection below a real change even for index 0; otherwise no change signal would be
        // sent.
        m_materialCmb->setCurrentIndex(-1);
    }
    // A material or profile that is no longer listed falls back to the first entry.
    const int index = m_materialCmb->findData(entryData(materialId, name));
    m_materialCmb->setCurrentIndex(index >= 0 ? index : 0);
    rebuildMaterialMap();
}

// A numbered name raises a counter only if its base name was listed before it. "Resin", "Resin-1",
// "Resin-4" in this order set the counter to 1, 2 and then 5, while "Resin-4" without a preceding
// "Resin" leaves no counter.
void SliceCfgWgtDLP::rebuildMaterialMap()
{
    // The first group is greedy, so only the last number is split off: "A-1-2" gives the base
    // "A-1" and the number 2.
    static const QRegularExpression kNumbered(QStringLiteral("\\A(.*)-([0-9]+)\\z"));
    m_nameCounters.clear();
    for (int i = 0; i < m_materialCmb->count(); ++i) {
        const QVariantList data = m_materialCmb->itemData(i).toList();
        const QString name = data.size() == 2 ? data[1].toString() : QString();
        const QRegularExpressionMatch match = kNumbered.match(name);
        if (match.hasMatch()) {
            const QString base = match.captured(1);
            bool ok = false;
            const int k = match.captured(2).toInt(&ok);
            const auto it = m_nameCounters.find(base);
            // A number too long for an int cannot raise a counter.
            if (ok && it != m_nameCounters.end() && k >= it.value() && k < INT_MAX)
                it.value() = k + 1;
        } else {
            m_nameCounters[name] = 1;
        }
    }
}

void SliceCfgWgtDLP::fillHeights(const QVector<SlicePrefDLP>& presets, float height, bool keep)
{
    // The caller loads the preset itself after the rebuild, so the passing selections must not
    // trigger loads of their own.
    const QSignalBlocker block(m_heightCmb);
    m_heightCmb->clear();
    for (const SlicePrefDLP& p : presets)
        m_heightCmb->addItem(QString::number(static_cast<double>(p.layerHeight), 'g', 6) + "mm", p.layerHeight);
    // The height is matched by value, not by position, so a 0.05 mm choice survives a switch to a
    // material that lists it at another index.
    int index = keep ? m_heightCmb->findData(height) : -1;
    if (index < 0 && m_heightCmb->count() > 0)
        index = 0;
    m_heightCmb->setCurrentIndex(index);
}

void SliceCfgWgtDLP::onMaterialChanged()
{
    // Both values must be read before fillHeights clears the list. The flag tells a real height
    // from the 0 that an empty selection yields.
    const bool hadHeight = m_heightCmb->currentIndex() >= 0;
    const float shown = m_heightCmb->currentData().toFloat();
    fillHeights(currentPresets(), shown, hadHeight);

    const bool user = isUserProfile();
    // A user profile without heights still loads, through index -1, the default preset, so the
    // previous material's values do not stay in the form.
    if (m_heightCmb->currentIndex() >= 0 || user)
        loadPref(presetAt(m_heightCmb->currentIndex()));
    m_removeBtn->setEnabled(user);
    m_defaultBtn->setEnabled(!user);

    // The custom material takes a typed height instead of a listed one. The enabled flags set here
    // also steer layerHeight and onLoadDefault.
    const bool custom = materialId() == kCustomMaterialId;
    m_heightCmb->setVisible(!custom);
    m_heightCmb->setEnabled(!custom);
    m_customHeightSpin->setVisible(custom);
    m_customHeightSpin->setEnabled(custom);
    if (custom)
        m_customHeightSpin->setValue(ConfigMgr::inst()->sliceDLP[machineId()].customHeight);
    emit configChanged();
}

void SliceCfgWgtDLP::onHeightChanged()
{
    if (m_heightCmb->currentIndex() >= 0)
        loadPref(presetAt(m_heightCmb->currentIndex()));
    emit configChanged();
}

// Resets the fields only; nothing is stored until saveConfig runs. User profiles have no defaults
// to return to.
void SliceCfgWgtDLP::onLoadDefault()
{
    if (isUserProfile() || m_materialCmb->currentIndex() < 0)
        return;
    try {
        const QVector<SlicePrefDLP>& presets = DataMgr::solutionDLP(machineId(), materialId());
        if (presets.isEmpty())
            return;
        const int index = m_heightCmb->currentIndex();
        const SlicePrefDLP& preset = presets[index >= 0 && index < presets.size() ? index : 0];
        loadPref(preset);
        // loadPref does not touch the layer height, so a typed one is reset here.
        if (m_customHeightSpin->isEnabled())
            m_customHeightSpin->setValue(static_cast<double>(preset.layerHeight));
    } catch (const std::exception&) {
        // No built-in presets for this material.
    }
}

// Intensity and density are fractions in the preset and percentages in the form: 0.8 shows as 80,
// and getPref divides it back. The spin boxes clamp and round, so values read back can differ
// slightly from those loaded.
void SliceCfgWgtDLP::loadPref(const SlicePrefDLP& pref)
{
    const auto d = [](float v) { return static_cast<double>(v); };
    m_baseTimeSpin->setValue(d(pref.baseTime));
    m_attachTimeSpin->setValue(d(pref.attachTime));
    m_gradualSpin->setValue(d(pref.gradualTimeLayer));
    m_lightSpin->setValue(d(pref.lightIntensity * 100.0f));
    selectData(m_raftModeCmb, static_cast<int>(pref.raftMode));
    selectData(m_raftShapeCmb, pref.raftSquared);
    // The preset's own thickness and margin win over the resets of the
    // raft mode and shape, so they are set after the combos.
    m_raftThickSpin->setValue(d(pref.raftThickness));
    m_raftMarginSpin->setValue(d(pref.raftMargin));
    m_xAdjustSpin->setValue(d(pref.xAdjust));
    m_yAdjustSpin->setValue(d(pref.yAdjust));
    m_compensationSpin->setValue(d(pref.xyCompensation));
    m_densitySpin->setValue(d(pref.fillDensity * 100.0f));
    m_shellSpin->setValue(d(pref.shellThickness));
    m_fillThickSpin->setValue(d(pref.fillThickness));
    selectData(m_hollowCmb, pref.hollowTouchPlat != 0.0f);
    selectData(m_engraveCmb, pref.raftName);
    m_supportSpaceSpin->setValue(d(pref.supportSpace));
}

// The reverse of loadPref, except that it also writes the layer height, which loadPref leaves
// alone.
void SliceCfgWgtDLP::getPref(SlicePrefDLP& pref) const
{
    const auto f = [](const QDoubleSpinBox* spin) { return static_cast<float>(spin->value()); };
    pref.layerHeight = static_cast<float>(layerHeight());
    pref.baseTime = f(m_baseTimeSpin);
    pref.attachTime = f(m_attachTimeSpin);
    pref.gradualTimeLayer = f(m_gradualSpin);
    pref.lightIntensity = f(m_lightSpin) / 100.0f;
    pref.raftMode = static_cast<SvgRaftMode>(m_raftModeCmb->currentData().toInt());
    pref.raftSquared = m_raftShapeCmb->currentData().toBool();
    pref.raftThickness = f(m_raftThickSpin);
    pref.raftMargin = f(m_raftMarginSpin);
    pref.xAdjust = f(m_xAdjustSpin);
    pref.yAdjust = f(m_yAdjustSpin);
    pref.xyCompensation = f(m_compensationSpin);
    pref.fillDensity = f(m_densitySpin) / 100.0f;
    pref.shellThickness = f(m_shellSpin);
    pref.fillThickness = f(m_fillThickSpin);
    pref.hollowTouchPlat = m_hollowCmb->currentData().toBool() ? 1.0f : 0.0f;
    pref.raftName = m_engraveCmb->currentData().toBool();
    pref.supportSpace = f(m_supportSpaceSpin);
}

// Copies the selected material's presets and replaces the one on show with the form's values. With
// three presets and height index 1, presets 0 and 2 stay as they were; without presets the form's
// values become the only one.
void SliceCfgWgtDLP::getNewSln(DatDLPSln& sln)
{
    sln.material = -1;
    sln.presets = currentPresets();
    SlicePrefDLP pref;
    getPref(pref);
    const int index = m_heightCmb->currentIndex();
    if (index >= 0 && index < sln.presets.size())
        sln.presets[index] = pref;
    else if (sln.presets.isEmpty())
        sln.presets = QVector<SlicePrefDLP>(1, pref);
    else
        sln.presets[0] = pref;
}

void SliceCfgWgtDLP::onSaveAsNewMat()
{
    QString name;
    if (!askName(name))
        return;
    name = name.trimmed();
    if (name.isEmpty()) {
        warn(TextMgr::text(TxtInvalidMaterialNameEntered));
        return;
    }
    const DMachineId machine = static_cast<DMachineId>(machineId());
    // A lookup that throws counts as "not built in", so the name is then checked against the user
    // profiles alone.
    bool builtIn = false;
    try {
        builtIn = DataMgr::findSolutionDLP(machine, name);
    } catch (const std::exception&) {
    }
    if (builtIn || CustomSlnMgrDLP::slnMap(machine).contains(name)) {
        warn(TextMgr::text(TxtMaterialNameAlreadyExists));
        return;
    }
    DatDLPSln sln;
    getNewSln(sln);
    // Cleared first, so that the failure message cannot report the cause of an earlier write.
    clearWriteCause();
    if (!CustomSlnMgrDLP::saveNewSln(machine, name, sln)) {
        // Refused (its file belongs to another profile) or not written: the
        // user must know it is not stored, and why.
        warn(saveFailedMessage(QDir::toNativeSeparators(CustomSlnMgrDLP::getSlnFileName(machine, name))));
        // After a failed save the profile may still be in the map; it is then listed and selected
        // like a saved one.
        if (!CustomSlnMgrDLP::slnMap(machine).contains(name))
            return;
    }
    resetMaterialCmb(-1, name);
    emit setNeedResize();
}

void SliceCfgWgtDLP::onRemoveMat()
{
    if (!isUserProfile())
        return;
    const QString name = materialName();
    if (!ask(TextMgr::text(TxtAreSureRemoveMaterial).arg(name)))
        return;
    const DMachineId machine = static_cast<DMachineId>(machineId());
    if (!CustomSlnMgrDLP::removeSln(machine, name))
        warn(TextMgr::text(TxtFailedRemoveFile1).arg(CustomSlnMgrDLP::getSlnFileName(machine, name)));
    // The stored state may still name the removed profile, in which case resetMaterialCmb selects
    // the first entry. The list is rebuilt even when the removal failed.
    const CfgSliceDLP stored = ConfigMgr::inst()->sliceDLP[machine];
    resetMaterialCmb(stored.material, stored.materialName);
    emit setNeedResize();
}

void SliceCfgWgtDLP::onPrintChanged()
{
    if (m_printChk->isChecked()) {
        const bool connected = m_links.doConnect && m_links.doConnect();
        if (!connected) {
            // Unticking must not re-enter this slot. The box is then back where it was, so no
            // change is announced.
            const QSignalBlocker block(m_printChk);
            m_printChk->setChecked(false);
            return;
        }
    }
    emit configChanged();
}
