/*
 * Save dialog that adds the extension of the selected filter when the typed name has none the
 * filter knows, and then asks before overwriting the completed name.
 */
#include "ui/files/FileSaveDlg.h"

#include "base/TextMgr.h"
#include "base/Utils.h"
#include "ui/widgets/MainWndPtr.h"

#include <QFileInfo>
#include <QMessageBox>
#include <QVector>

FileSaveDlg::FileSaveDlg(QWidget* parent, const QString& caption, const QString& folder, const QString& filter)
    : QFileDialog(parent, caption, folder, filter)
{
    QVector<QStringList> lists;
    Utils::fromQtFilter(filter, lists);
    for (const QStringList& exts : lists)
        m_knownExts += exts;
    setAcceptMode(QFileDialog::AcceptSave);
}

QString FileSaveDlg::getSelectedFile(bool* appended) const
{
    if (appended)
        *appended = false;
    const QStringList files = selectedFiles();
    if (files.isEmpty())
        return QString();
    const QString& file = files.first();
    QVector<QStringList> lists;
    Utils::fromQtFilter(selectedNameFilter(), lists);
    if (lists.isEmpty() || lists.first().isEmpty())
        return file;
    // Any extension of the whole filter is left alone, not only the selected entry's.
    const QString suffix = QFileInfo(file).suffix();
    // With STL as the selected entry, "part.STL" is returned unchanged, while "part.v2" becomes
    // "part.v2.stl" because "v2" is not a known extension.
    for (const QString& ext : m_knownExts)
        if (suffix.compare(ext, Qt::CaseInsensitive) == 0)
            return file;
    if (appended)
        *appended = true;
    // The two-argument arg() fills both places in one pass, so a "%2" within the file name is left
    // alone.
    return QString("%1.%2").arg(file, lists.first().first());
}

int FileSaveDlg::exec()
{
    if (QDialog::exec() != QDialog::Accepted)
        return QDialog::Rejected;
    bool appended = false;
    const QString path = getSelectedFile(&appended);
    // The file dialog could only check the name as typed; the completed one may belong to another
    // existing file. Answering No ends in Rejected, with the dialog already closed.
    if (appended && QFileInfo::exists(path)) {
        const QMessageBox::StandardButton answer =
            QMessageBox::question(MainWndPtr::s_ptr, TextMgr::text(TxtWarning), TextMgr::text(TxtFile1AlreadyExists).arg(path),
                                  QMessageBox::Yes | QMessageBox::No);
        if (answer != QMessageBox::Yes)
            return QDialog::Rejected;
    }
    return QDialog::Accepted;
}
