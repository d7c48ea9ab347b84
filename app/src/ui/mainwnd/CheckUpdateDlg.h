#pragma once
// The update check's dialogs: the checking dialog, which owns the worker and
// turns its answers into messages, and the notice of a new version with its
// release notes.
#include <QDialog>
#include <QString>

class QLabel;
class _CheckUpdateThd;

class CheckUpdateDlg : public QDialog
{
    Q_OBJECT
public:
    // Starts the worker, and an automatic check when the user's settings ask.
    explicit CheckUpdateDlg(QWidget* parent);
    ~CheckUpdateDlg() override;

    _CheckUpdateThd* thread() const { return m_thd; }

public slots:
    // A manual check: the checking dialog stays until the answer.
    int exec() override;
    // Stops the worker at its next wake, waiting at most ms.
    void exitThread(int ms);
    void onCheckDone(bool isNew, bool failed, QString serverVer);

protected:
    void changeEvent(QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void translate();
    // The parent of the messages: the main window.
    QWidget* owner() const;

    QLabel* m_label;
    _CheckUpdateThd* m_thd;
    bool m_automatic = false;
    bool m_adjust = false;
};

class UpdateInfoDlg : public QDialog
{
    Q_OBJECT
public:
    // skipVer: the version Skip This Version stores; empty (a manual check)
    // leaves the button out.
    UpdateInfoDlg(QWidget* parent, const QString& notes, const QString& skipVer);

public slots:
    void onSkipVersion();

private:
    QString m_skipVer;
};
