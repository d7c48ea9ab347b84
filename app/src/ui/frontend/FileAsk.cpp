#include "ui/frontend/FileAsk.h"

#include "base/PathMgr.h"
#include "ui/files/FileSaveDlg.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/widgets/MessageTurn.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

FileAsk::Answerer& answerer()
{
    static FileAsk::Answerer s_answerer;
    return s_answerer;
}

bool answered(const FileAskRequest& request, FileAskAnswer& answer)
{
    if (!answerer())
        return false;
    answer = answerer()(request);
    return true;
}

// The folder an open dialog starts in: the one asked for, else the documents
// folder, else the nearest folder above the one asked for that exists. The
// dialog takes a folder that does not exist for a file name and puts it in
// its name field (the documents folder's "Lumivexaline" at a first start in a
// home without "Documents").
QString existingFolder(const QString& folder)
{
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        return folder;
    const QString documents = PathMgr::inst()->documentsDir();
    if (QFileInfo(documents).isDir())
        return documents;
    QString up = QFileInfo(folder.isEmpty() ? documents : folder).absoluteFilePath();
    while (!QFileInfo(up).isDir()) {
        const QString parent = QFileInfo(up).path();
        if (parent == up)
            return QDir::homePath();
        up = parent;
    }
    return up;
}

} // namespace

void FileAsk::setAnswerer(Answerer a) { answerer() = std::move(a); }

void FileAsk::information(const QString& title, const QString& text)
{
    FileAskAnswer answer;
    if (answered({FileAskRequest::Information, title, text, {}, {}, {}}, answer))
        return;
    MessageTurn::wait();
    QMessageBox::information(MainWndPtr::s_ptr, title, text, QMessageBox::Ok);
}

void FileAsk::warning(const QString& title, const QString& text)
{
    FileAskAnswer answer;
    if (answered({FileAskRequest::Warning, title, text, {}, {}, {}}, answer))
        return;
    MessageTurn::wait();
    QMessageBox::warning(MainWndPtr::s_ptr, title, text, QMessageBox::Ok);
}

QMessageBox::StandardButton FileAsk::question(const QString& title, const QString& text,
                                              QMessageBox::StandardButtons buttons)
{
    FileAskAnswer answer;
    if (answered({FileAskRequest::Question, title, text, {}, {}, {}}, answer))
        return QMessageBox::StandardButton(answer.button);
    MessageTurn::wait();
    return QMessageBox::question(MainWndPtr::s_ptr, title, text, buttons, QMessageBox::NoButton);
}

int FileAsk::question(const QString& title, const QString& text, const QStringList& buttons)
{
    FileAskAnswer answer;
    if (answered({FileAskRequest::ButtonQuestion, title, text, buttons, {}, {}}, answer))
        return answer.button;
    MessageTurn::wait();
    return QMessageBox::question(MainWndPtr::s_ptr, title, text, buttons.value(0), buttons.value(1),
                                 buttons.value(2), 0, -1);
}

QStringList FileAsk::openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                   const QString& filter)
{
    FileAskAnswer answer;
    const QString start = existingFolder(folder);
    if (answered({FileAskRequest::OpenFiles, caption, {}, {}, start, filter}, answer))
        return answer.files;
    return QFileDialog::getOpenFileNames(parent, caption, start, filter);
}

QString FileAsk::saveFileName(QWidget* parent, const QString& caption, const QString& path,
                              const QString& filter)
{
    FileAskAnswer answer;
    if (answered({FileAskRequest::SaveFile, caption, {}, {}, path, filter}, answer))
        return answer.files.value(0);
    FileSaveDlg dlg(parent, caption, path, filter);
    if (dlg.exec() != 1)
        return QString();
    return dlg.getSelectedFile();
}
