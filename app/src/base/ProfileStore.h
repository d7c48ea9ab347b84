#pragma once
// What the two user profile managers share: the profiles of every machine by
// name, the file each lives in, reading them all from their folder, and the
// bookkeeping of new, clashing and removed profiles. The record is the
// manager's (a list of slicing presets, one support preference).
#include "base/ProfileFile.h"

#include <QDir>
#include <QFileInfo>
#include <QMap>
#include <QString>

template <class Record>
class ProfileStore
{
public:
    // Reads every entry of `dir` named *suffix (of the kinds `filters`
    // allows), by name ignoring case; read(path, machine, name, record) fills
    // one from its file. A later file of the same machine and name replaces
    // an earlier one.
    template <class Read>
    void readAll(const QString& dir, const QString& suffix, QDir::Filters filters, Read read)
    {
        const QFileInfoList entries = QDir(dir).entryInfoList(
            QStringList{QStringLiteral("*") + suffix}, filters | QDir::NoDotAndDotDot,
            QDir::Name | QDir::IgnoreCase);
        for (const QFileInfo& entry : entries) {
            int machine = 0;
            QString name;
            Record record{};
            const QString path = entry.absoluteFilePath();
            read(path, machine, name, record);
            m_files[machine][name] = path;
            m_records[machine][name] = record;
        }
    }

    // The machine's profiles by name (QString order); made empty if none.
    QMap<QString, Record>& profiles(int machine) { return m_records[machine]; }

    // The file a profile lives in: the one it was read from or last written
    // to, else `fallback` (the one its machine and name give).
    QString fileOf(int machine, const QString& name, const QString& fallback) const
    {
        const QString known = m_files.value(machine).value(name);
        return known.isEmpty() ? fallback : known;
    }
    void setFile(int machine, const QString& name, const QString& path)
    {
        m_files[machine][name] = path;
    }

    // Another profile already living in that file, or an empty text.
    QString clashWith(int machine, const QString& name, const QString& path) const
    {
        for (auto m = m_files.cbegin(); m != m_files.cend(); ++m)
            for (auto f = m.value().cbegin(); f != m.value().cend(); ++f)
                if (f.value() == path && !(m.key() == machine && f.key() == name))
                    return f.key();
        return QString();
    }

    // Deletes the profile's file and forgets the profile; a failed delete
    // keeps both.
    bool remove(int machine, const QString& name)
    {
        QMap<QString, QString>& files = m_files[machine];
        const auto it = files.constFind(name);
        if (it != files.constEnd() && !profilefile::remove(it.value()))
            return false;
        files.remove(name);
        m_records[machine].remove(name);
        return true;
    }

private:
    QMap<int, QMap<QString, QString>> m_files;
    QMap<int, QMap<QString, Record>> m_records;
};
