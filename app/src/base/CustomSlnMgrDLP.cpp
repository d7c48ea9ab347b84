#include "base/CustomSlnMgrDLP.h"

#include "base/PathMgr.h"
#include "base/ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

const char* const kSuffix = ".profile_dlp";

QString groupName(int index)
{
    return QStringLiteral("profile%1").arg(index);
}

// The file reader's fall-backs; four differ from the record's defaults.
SlicePrefDLP readPreset(const QSettings& s)
{
    SlicePrefDLP p;
    p.layerHeight = s.value(QStringLiteral("layerHeight"), 0.05f).toFloat();
    p.baseTime = s.value(QStringLiteral("baseTime"), 3.0f).toFloat();
    p.attachTime = s.value(QStringLiteral("attachTime"), 6.0f).toFloat();
    p.gradualTimeLayer = static_cast<float>(s.value(QStringLiteral("gradualTimeLayer"), 8).toInt());
    p.lightIntensity = s.value(QStringLiteral("lightIntensity"), 1.0f).toFloat();
    p.raftMode = static_cast<SvgRaftMode>(s.value(QStringLiteral("raftMode"), 0).toInt());
    p.raftSquared = s.value(QStringLiteral("raftSquared"), true).toBool();
    p.raftThickness = s.value(QStringLiteral("raftThickness"), 0.2f).toFloat();
    p.raftMargin = s.value(QStringLiteral("raftMargin"), 10.0f).toFloat();
    p.xAdjust = s.value(QStringLiteral("xAdjust"), 100.0f).toFloat();
    p.yAdjust = s.value(QStringLiteral("yAdjust"), 100.0f).toFloat();
    p.xyCompensation = s.value(QStringLiteral("xyCompensation"), 0.0f).toFloat();
    p.fillDensity = s.value(QStringLiteral("fillDensity"), 1.0f).toFloat();
    p.shellThickness = s.value(QStringLiteral("shellThickness"), 2.0f).toFloat();
    p.fillThickness = s.value(QStringLiteral("fillThickness"), 1.0f).toFloat();
    p.hollowTouchPlat = s.value(QStringLiteral("hollowTouchPlat"), false).toBool() ? 1.0f : 0.0f;
    p.raftName = s.value(QStringLiteral("raftName"), false).toBool();
    p.supportSpace = s.value(QStringLiteral("supportSpace"), 0.0f).toFloat();
    return p;
}

void writePreset(QSettings& s, const SlicePrefDLP& p)
{
    s.setValue(QStringLiteral("layerHeight"), p.layerHeight);
    s.setValue(QStringLiteral("baseTime"), p.baseTime);
    s.setValue(QStringLiteral("attachTime"), p.attachTime);
    s.setValue(QStringLiteral("gradualTimeLayer"), p.gradualTimeLayer);
    s.setValue(QStringLiteral("lightIntensity"), p.lightIntensity);
    s.setValue(QStringLiteral("raftMode"), static_cast<int>(p.raftMode));
    s.setValue(QStringLiteral("raftSquared"), p.raftSquared);
    s.setValue(QStringLiteral("raftThickness"), p.raftThickness);
    s.setValue(QStringLiteral("raftMargin"), p.raftMargin);
    s.setValue(QStringLiteral("xAdjust"), p.xAdjust);
    s.setValue(QStringLiteral("yAdjust"), p.yAdjust);
    s.setValue(QStringLiteral("xyCompensation"), p.xyCompensation);
    s.setValue(QStringLiteral("fillDensity"), p.fillDensity);
    s.setValue(QStringLiteral("shellThickness"), p.shellThickness);
    s.setValue(QStringLiteral("fillThickness"), p.fillThickness);
    s.setValue(QStringLiteral("hollowTouchPlat"), p.hollowTouchPlat);
    s.setValue(QStringLiteral("raftName"), p.raftName);
    s.setValue(QStringLiteral("supportSpace"), p.supportSpace);
}

} // namespace

CustomSlnMgrDLP::CustomSlnMgrDLP()
{
    // Files and folders alike.
    m_store.readAll(PathMgr::inst()->sliceProfileDir(), QLatin1String(kSuffix), QDir::Files | QDir::Dirs,
                    [this](const QString& path, int& machine, QString& name, Presets& presets) {
                        loadSlnSetting(path, machine, name, presets);
                    });
}

void CustomSlnMgrDLP::loadSlnSetting(const QString& path, int& machine, QString& name, Presets& presets)
{
    QSettings s(path, QSettings::IniFormat);
    machine = s.value(QStringLiteral("machineId"), static_cast<int>(DMachineTarsel)).toInt();
    name = s.value(QStringLiteral("profileName"), QFileInfo(path).completeBaseName()).toString();
    m_store.setFile(machine, name, path);
    presets.clear();
    const QStringList groups = s.childGroups();
    // profile0, profile1, ... up to the first gap.
    for (int i = 0; groups.contains(groupName(i)); ++i) {
        s.beginGroup(groupName(i));
        presets.append(readPreset(s));
        s.endGroup();
    }
}

bool CustomSlnMgrDLP::saveSlnSetting(int machine, const QString& name, const Presets& presets, int index)
{
    const QString path = fileOf(machine, name);
    QSettings s(path, QSettings::IniFormat);
    const profilefile::Opened atOpen = profilefile::opened(s, path);
    if (index == -1) {
        m_store.setFile(machine, name, path);
        // The whole profile: groups of a longer former list must not come back.
        s.clear();
        s.setValue(QStringLiteral("machineId"), machine);
        s.setValue(QStringLiteral("profileName"), name);
    }
    for (int i = 0; i < presets.size(); ++i) {
        if (index != -1 && index != i)
            continue;
        s.beginGroup(groupName(i));
        writePreset(s, presets[i]);
        s.endGroup();
    }
    return profilefile::flush(s, path, atOpen);
}

QMap<QString, CustomSlnMgrDLP::Presets>& CustomSlnMgrDLP::slnMap(DMachineId machine)
{
    return inst()->m_store.profiles(machine);
}

CustomSlnMgrDLP::Presets& CustomSlnMgrDLP::sln(DMachineId machine, const QString& name)
{
    QMap<QString, Presets>& map = inst()->m_store.profiles(machine);
    const auto it = map.find(name);
    if (it == map.end())
        throw std::runtime_error("invalid DLP profile name");
    return it.value();
}

bool CustomSlnMgrDLP::saveSlnPref(DMachineId machine, const QString& name, int index)
{
    return inst()->saveSlnSetting(machine, name, sln(machine, name), index);
}

bool CustomSlnMgrDLP::saveNewSln(DMachineId machine, const QString& name, const DatDLPSln& record)
{
    CustomSlnMgrDLP* self = inst();
    const QString other = self->m_store.clashWith(machine, name, self->fileOf(machine, name));
    if (!other.isEmpty()) {
        profilefile::logLine(QStringLiteral("Slicing profile \"%1\" not saved: its file %2 holds the profile \"%3\"")
                                 .arg(name, self->fileOf(machine, name), other));
        return false;
    }
    self->m_store.profiles(machine)[name] = record.presets;
    return self->saveSlnSetting(machine, name, record.presets, -1);
}

bool CustomSlnMgrDLP::removeSln(DMachineId machine, const QString& name)
{
    return inst()->m_store.remove(machine, name);
}

QString CustomSlnMgrDLP::getSlnFileName(DMachineId machine, const QString& name)
{
    return profilefile::path(PathMgr::inst()->sliceProfileDir(), machine, name, QLatin1String(kSuffix));
}

QString CustomSlnMgrDLP::fileOf(int machine, const QString& name) const
{
    return m_store.fileOf(machine, name, getSlnFileName(static_cast<DMachineId>(machine), name));
}
