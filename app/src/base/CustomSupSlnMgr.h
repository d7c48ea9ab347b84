#pragma once

#include "base/DataRecords.h"
#include "base/ProfileStore.h"
#include "base/Singleton.h"

#include <QMap>
#include <QString>

// The user's own support profiles, one file per profile in supportProfileDir
// ("24_MyResin.sprofile"), each a name on one machine with one SupportPref.
// All profiles are read at the first use; afterwards the maps are the truth
// and each write rewrites the whole profile. GUI thread only.
class CustomSupSlnMgr : public Singleton<CustomSupSlnMgr>
{
public:
    CustomSupSlnMgr();

    // The machine's profiles by name (QString order); made empty if none.
    static QMap<QString, SupportPref>& slnMap(DMachineId machine);
    // Throws std::runtime_error "invalid profile name" for an unknown name.
    static SupportPref& sln(DMachineId machine, const QString& name);
    // Writes an existing profile (changed in place through sln); throws like sln.
    static bool saveSln(DMachineId machine, const QString& name);
    // Stores a copy under the name (replacing a profile of that name) and
    // writes its file. A new name whose file already belongs to another
    // profile is refused.
    static bool saveNewSln(DMachineId machine, const QString& name, const SupportPref& pref);
    // Deletes the file and forgets the profile; a failed delete keeps it.
    static bool removeSln(DMachineId machine, const QString& name);
    static QString getSlnFileName(DMachineId machine, const QString& name);

    // Reads one file into `pref`, which must be default-constructed (its
    // values are the fall-backs); records the path in slnFiles.
    void loadSlnSetting(const QString& path, int& machine, QString& name, SupportPref& pref);
    bool saveSlnSetting(int machine, const QString& name, const SupportPref& pref);

private:
    QString fileOf(int machine, const QString& name) const;

    ProfileStore<SupportPref> m_store;
};
