/*
 * Passes the target's path as UTF-8 to a binio::FileCommit, which does the work of every method.
 */
#include "TargetFile.h"

namespace graph {

TargetFile::TargetFile(const QString& target)
    : m_file(target.toUtf8().toStdString())
{
}

bool TargetFile::open() { return m_file.open(); }

std::string TargetFile::tempPath() const { return m_file.tempPath(); }

bool TargetFile::commit() { return m_file.commit(); }

} // namespace graph
