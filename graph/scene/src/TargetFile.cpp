#include "TargetFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>

namespace graph {

namespace {

QString resolvedTarget(const QString& path)
{
    const QFileInfo info(path);
    if (info.isSymLink())
        return QFileInfo(info.symLinkTarget()).absoluteFilePath();
    return info.absoluteFilePath();
}

} // namespace

TargetFile::TargetFile(const QString& target)
    : m_target(resolvedTarget(target))
{
    const QFileInfo info(m_target);
    const QString suffix = info.suffix();
    QString name = "." + info.completeBaseName() + ".XXXXXX";
    if (!suffix.isEmpty())
        name += "." + suffix;
    m_temp.setFileTemplate(info.absoluteDir().filePath(name));
}

bool TargetFile::open()
{
    if (!m_temp.open())
        return false;
    // QTemporaryFile makes the file private; a saved model is an ordinary
    // user file, and a replaced one keeps its permissions.
    const QFileInfo target(m_target);
    if (target.exists())
        m_temp.setPermissions(target.permissions());
    else
        m_temp.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner
                              | QFileDevice::ReadGroup | QFileDevice::ReadOther);
    m_temp.close(); // the writer opens it again by name
    return true;
}

std::string TargetFile::tempPath() const { return m_temp.fileName().toUtf8().toStdString(); }

bool TargetFile::commit()
{
    const QByteArray from = m_temp.fileName().toUtf8();
    const QByteArray to = m_target.toUtf8();
    if (std::rename(from.constData(), to.constData()) != 0)
        return false;
    m_temp.setAutoRemove(false);
    return true;
}

} // namespace graph
