// Drives shell extraction: opens the options dialog, asks before hollowing
// models with drain holes (the extraction removes them), hands the picked
// models to the task thread and reports the finished extraction.
#pragma once

#include "base/Singleton.h"
#include "ui/widgets/ExtractShellDlg.h"

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

class TaskExtractShell;

class ExtractShellDlgMgr : public QObject, public Singleton<ExtractShellDlgMgr> {
    Q_OBJECT
public:
    // The one extraction job, reused for every run (lives on the task thread).
    static TaskExtractShell s_extractShellTask;

    // Not owned; its accepted() starts the extraction.
    void setOptDlg(ExtractShellDlg* dlg);

    // The question (title, text; true on Yes) and the information box; tests
    // script them.
    using AskFn = std::function<bool(const QString& title, const QString& text)>;
    using InformFn = std::function<void(const QString& title, const QString& text)>;
    void setBoxes(AskFn ask, InformFn inform);

public slots:
    void exec();
    // True when the job was handed to the task thread.
    bool startExtractShell();

private:
    friend class singleton::Singleton<ExtractShellDlgMgr>;
    ExtractShellDlgMgr();
    ~ExtractShellDlgMgr() override = default;  // never called: lives until the process ends

    QPointer<ExtractShellDlg> m_dlg;  // null again once the dialog is gone
    AskFn m_ask;
    InformFn m_inform;
};
