// The message boxes and file dialogs of the file front end, in one place so
// that tests can answer them: without an answerer each shows the real box or
// dialog, with the main window as parent, exactly as the callers ask.
#pragma once

#include <QMessageBox>
#include <QString>
#include <QStringList>

#include <functional>

class QWidget;

struct FileAskRequest {
    enum Kind { Information, Warning, Question, ButtonQuestion, OpenFiles, SaveFile };
    Kind kind = Information;
    QString title;  // caption of a dialog
    QString text;
    QStringList buttons;  // the button-text form's buttons, in order
    QString folder;       // dialogs: start folder or path
    QString filter;
};

// Question: the standard button; ButtonQuestion: the index of the button;
// OpenFiles, SaveFile: the chosen paths (none: cancelled).
struct FileAskAnswer {
    int button = QMessageBox::NoButton;
    QStringList files;
};

class FileAsk {
public:
    using Answerer = std::function<FileAskAnswer(const FileAskRequest&)>;
    // Tests only: answers every box instead of the user; null shows them again.
    static void setAnswerer(Answerer answerer);

    static void information(const QString& title, const QString& text);
    static void warning(const QString& title, const QString& text);
    // Yes and No (or the given buttons), no default button.
    static QMessageBox::StandardButton question(const QString& title, const QString& text,
                                                QMessageBox::StandardButtons buttons);
    // The button-text form: first button the default, no escape button.
    static int question(const QString& title, const QString& text, const QStringList& buttons);
    static QStringList openFileNames(QWidget* parent, const QString& caption, const QString& folder,
                                     const QString& filter);
    // The program's save dialog; an empty text when it was not accepted.
    static QString saveFileName(QWidget* parent, const QString& caption, const QString& path,
                                const QString& filter);
};
