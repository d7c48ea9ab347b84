#pragma once

#include "base/DataRecords.h"
#include "base/ProfileStore.h"
#include "base/Singleton.h"

#include <QMap>
#include <QString>
#include <QVector>

// The user's own slicing profiles, one file per profile in sliceProfileDir
// ("4_MyResin.profile_dlp"), each a name on one machine with its presets.
// All profiles are read at the first use; afterwards the maps are the truth
// and each operation writes the file it changes. GUI thread only.
class CustomSlnMgrDLP : public Singleton<CustomSlnMgrDLP>
{
public:
    CustomSlnMgrDLP();

    using Presets = QVector<SlicePrefDLP>;

    // The machine's profiles by name (QString order); made empty if none.
    static QMap<QString, Presets>& slnMap(DMachineId machine);
    // Throws std::runtime_error "invalid DLP profile name" for an unknown name.
    static Presets& sln(DMachineId machine, const QString& name);
    // Writes preset `index` of an existing profile (changed in place through
    // sln) into its file; throws like sln.
    static bool saveSlnPref(DMachineId machine, const QString& name, int index);
    // Creates or replaces the profile with the record's presets (its material
    // id is not stored) and writes the whole file afresh. A new name whose
    // file already belongs to another profile is refused.
    static bool saveNewSln(DMachineId machine, const QString& name, const DatDLPSln& record);
    // Deletes the file and forgets the profile; a failed delete keeps it.
    static bool removeSln(DMachineId machine, const QString& name);
    static QString getSlnFileName(DMachineId machine, const QString& name);

    // Reads one file; records its path in slnFiles.
    void loadSlnSetting(const QString& path, int& machine, QString& name, Presets& presets);
    // Writes presets to the profile's file: all (index -1, with the machine
    // and name keys, replacing whatever the file held) or the one at index.
    bool saveSlnSetting(int machine, const QString& name, const Presets& presets, int index);

private:
    // The file a profile lives in: the one it was read from or last written
    // to, else the one its machine and name give.
    QString fileOf(int machine, const QString& name) const;

    ProfileStore<Presets> m_store;
};
