#include "ui/frontend/FileAsk.h"

#include "ui/files/FileSaveDlg.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/widgets/MessageTurn.h"

#include <QFileDialog>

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
    if (answered({FileAskRequest::OpenFiles, caption, {}, {}, folder, filter}, answer))
        return answer.files;
    return QFileDialog::getOpenFileNames(parent, caption, folder, filter);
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
