#include "base/CustomSupSlnMgr.h"

#include "base/PathMgr.h"
#include "base/ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QSettings>

#include <stdexcept>

namespace {

const char* const kSuffix = ".sprofile";

// The keys carry the field names as the files spell them ("overhagThresh",
// "bottomContectCount"), in the order of writing and reading.
void readPref(const QSettings& s, SupportPref& p)
{
    p.overhagThresh = s.value(QStringLiteral("overhagThresh"), p.overhagThresh).toDouble();
    p.space = s.value(QStringLiteral("space"), p.space).toDouble();
    p.raiseHeight = s.value(QStringLiteral("raiseHeight"), p.raiseHeight).toDouble();
    p.linkPosts = s.value(QStringLiteral("linkPosts"), p.linkPosts).toBool();
    p.yConnection = s.value(QStringLiteral("yConnection"), p.yConnection).toBool();
    p.exteriorSupport = s.value(QStringLiteral("exteriorSupport"), p.exteriorSupport).toBool();
    p.tipSize = s.value(QStringLiteral("tipSize"), p.tipSize).toDouble();
    p.tipLen = s.value(QStringLiteral("tipLen"), p.tipLen).toDouble();
    p.bottomTipSize = s.value(QStringLiteral("bottomTipSize"), p.bottomTipSize).toDouble();
    p.bottomContectCount = s.value(QStringLiteral("bottomContectCount"), p.bottomContectCount).toInt();
    p.postSize = s.value(QStringLiteral("postSize"), p.postSize).toDouble();
    p.baseSize = s.value(QStringLiteral("baseSize"), p.baseSize).toDouble();
    p.baseHeight = s.value(QStringLiteral("baseHeight"), p.baseHeight).toDouble();
    p.trunkSize = s.value(QStringLiteral("trunkSize"), p.trunkSize).toDouble();
    p.trunkBaseSize = s.value(QStringLiteral("trunkBaseSize"), p.trunkBaseSize).toDouble();
    p.trunkBaseHeight = s.value(QStringLiteral("trunkBaseHeight"), p.trunkBaseHeight).toDouble();
    p.tipBall = s.value(QStringLiteral("tipBall"), p.tipBall).toBool();
    p.tipBallSize = s.value(QStringLiteral("tipBallSize"), p.tipBallSize).toDouble();
    p.bottomSupport = s.value(QStringLiteral("bottomSupport"), p.bottomSupport).toBool();
    p.bottomThickness = s.value(QStringLiteral("bottomThickness"), p.bottomThickness).toDouble();
}

void writePref(QSettings& s, const SupportPref& p)
{
    s.setValue(QStringLiteral("overhagThresh"), p.overhagThresh);
    s.setValue(QStringLiteral("space"), p.space);
    s.setValue(QStringLiteral("raiseHeight"), p.raiseHeight);
    s.setValue(QStringLiteral("linkPosts"), p.linkPosts);
    s.setValue(QStringLiteral("yConnection"), p.yConnection);
    s.setValue(QStringLiteral("exteriorSupport"), p.exteriorSupport);
    s.setValue(QStringLiteral("tipSize"), p.tipSize);
    s.setValue(QStringLiteral("tipLen"), p.tipLen);
    s.setValue(QStringLiteral("bottomTipSize"), p.bottomTipSize);
    s.setValue(QStringLiteral("bottomContectCount"), p.bottomContectCount);
    s.setValue(QStringLiteral("postSize"), p.postSize);
    s.setValue(QStringLiteral("baseSize"), p.baseSize);
    s.setValue(QStringLiteral("baseHeight"), p.baseHeight);
    s.setValue(QStringLiteral("trunkSize"), p.trunkSize);
    s.setValue(QStringLiteral("trunkBaseSize"), p.trunkBaseSize);
    s.setValue(QStringLiteral("trunkBaseHeight"), p.trunkBaseHeight);
    s.setValue(QStringLiteral("tipBall"), p.tipBall);
    s.setValue(QStringLiteral("tipBallSize"), p.tipBallSize);
    s.setValue(QStringLiteral("bottomSupport"), p.bottomSupport);
    s.setValue(QStringLiteral("bottomThickness"), p.bottomThickness);
}

} // namespace

CustomSupSlnMgr::CustomSupSlnMgr()
{
    // Files only.
    m_store.readAll(PathMgr::inst()->supportProfileDir(), QLatin1String(kSuffix), QDir::Files,
                    [this](const QString& path, int& machine, QString& name, SupportPref& pref) {
                        loadSlnSetting(path, machine, name, pref);
                    });
}

void CustomSupSlnMgr::loadSlnSetting(const QString& path, int& machine, QString& name, SupportPref& pref)
{
    const QSettings s(path, QSettings::IniFormat);
    machine = s.value(QStringLiteral("machineId"), static_cast<int>(DMachineTarsel)).toInt();
    name = s.value(QStringLiteral("slnName"), QFileInfo(path).completeBaseName()).toString();
    m_store.setFile(machine, name, path);
    readPref(s, pref);
}

bool CustomSupSlnMgr::saveSlnSetting(int machine, const QString& name, const SupportPref& pref)
{
    const QString path = fileOf(machine, name);
    m_store.setFile(machine, name, path);
    QSettings s(path, QSettings::IniFormat);
    const profilefile::Opened atOpen = profilefile::opened(s, path);
    s.setValue(QStringLiteral("machineId"), machine);
    s.setValue(QStringLiteral("slnName"), name);
    writePref(s, pref);
    return profilefile::flush(s, path, atOpen);
}

QMap<QString, SupportPref>& CustomSupSlnMgr::slnMap(DMachineId machine)
{
    return inst()->m_store.profiles(machine);
}

SupportPref& CustomSupSlnMgr::sln(DMachineId machine, const QString& name)
{
    QMap<QString, SupportPref>& map = inst()->m_store.profiles(machine);
    const auto it = map.find(name);
    if (it == map.end())
        throw std::runtime_error("invalid profile name");
    return it.value();
}

bool CustomSupSlnMgr::saveSln(DMachineId machine, const QString& name)
{
    return inst()->saveSlnSetting(machine, name, sln(machine, name));
}

bool CustomSupSlnMgr::saveNewSln(DMachineId machine, const QString& name, const SupportPref& pref)
{
    CustomSupSlnMgr* self = inst();
    const QString path = self->fileOf(machine, name);
    const QString other = self->m_store.clashWith(machine, name, path);
    if (!other.isEmpty()) {
        profilefile::logLine(QStringLiteral("Support profile \"%1\" not saved: its file %2 holds the profile \"%3\"")
                                 .arg(name, path, other));
        return false;
    }
    self->m_store.profiles(machine)[name] = pref;
    return self->saveSlnSetting(machine, name, pref);
}

bool CustomSupSlnMgr::removeSln(DMachineId machine, const QString& name)
{
    return inst()->m_store.remove(machine, name);
}

QString CustomSupSlnMgr::getSlnFileName(DMachineId machine, const QString& name)
{
    return profilefile::path(PathMgr::inst()->supportProfileDir(), machine, name, QLatin1String(kSuffix));
}

QString CustomSupSlnMgr::fileOf(int machine, const QString& name) const
{
    return m_store.fileOf(machine, name, getSlnFileName(static_cast<DMachineId>(machine), name));
}
