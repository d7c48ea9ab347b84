// The strip at the bottom of the 3D view and of the print-file preview: the
// machine's name while idle; the running task's description, status and
// progress, with Abort for abortable tasks; a success tip with a link to the
// folder of a written file; task errors in a message box.
#pragma once

#include "back/facade/TaskBase.h"
#include "ui/widgets/OverlayDlg.h"

class ImgPushBtn;
class LinkLabel;
class MStatusBtn;
class ProgressBar;
class QLabel;
class QPushButton;

class StatusBar : public OverlayDlg {
    Q_OBJECT
public:
    // The machine status panel, handed on to the status button.
    explicit StatusBar(QWidget* panel);

    void setTipVisible(bool visible);

public slots:
    void onTaskStarted(TaskBase* task);
    void onTaskUpdated(TaskBase* task, TaskStatus status);
    void onTaskStoped(TaskBase* task);  // name kept as the interface gives it
    void onTaskErrored(TaskBase* task, TaskError error);
    void onTaskFinished(TaskBase* task);
    void onMachineChanged(int machineId);
    void onFontSizeChanged(int fontSize, const int* pixels);
    void onUiModeChanged(int mode, int lastMode, QObject* source);

protected:
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    // The error box over the main window (tests replace it).
    virtual void showError(const QString& text);

    QLabel* m_message;
    ProgressBar* m_progress;
    QPushButton* m_abortBtn;
    MStatusBtn* m_mstatusBtn;
    QLabel* m_tipLabel;
    LinkLabel* m_folderLink;
    ImgPushBtn* m_tipCloseBtn;
    int m_tipTextId = -1;

private:
    void translate();
    void setupLayout();
    void connectEvent();
    void fitMessage();

    static constexpr int kMinMessagePixels = 9;
    int m_messagePixels = 12;  // the font size's pixels for the message
    int m_shownPixels = 0;     // the pixels its style sheet sets now
};
