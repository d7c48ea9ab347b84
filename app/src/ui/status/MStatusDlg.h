// The machine status panel over the 3D view and the print-file preview: the
// connected printer's state, the print progress, and pause, continue and
// abort buttons that queue printer commands.
#pragma once

#include "ui/widgets/OverlayDlg.h"

#include <functional>

class ImgPushBtn;
class QLabel;

class MStatusDlg : public OverlayDlg {
    Q_OBJECT
public:
    MStatusDlg();

    // The abort question (title, text), true on Yes; tests script it.
    using AskFn = std::function<bool(const QString& title, const QString& text)>;
    void setAsk(AskFn ask) { m_ask = std::move(ask); }

public slots:
    void adjustSize();
    void onCtrlPrint();
    void onFontSizeChanged(int fontSize);
    void onPrintInfoUpdated();
    void onStatusUpdated();

protected:
    void changeEvent(QEvent* event) override;

    QLabel* m_statusCaption;
    QLabel* m_statusValue;
    QLabel* m_progressCaption;
    QLabel* m_progressValue;
    QLabel* m_ctrlCaption;
    ImgPushBtn* m_pauseBtn;
    ImgPushBtn* m_continueBtn;
    ImgPushBtn* m_abortBtn;

private:
    void translate();
    // The status text of a printer state and whether the print rows and each
    // button show for it.
    void applyState(int state);

    AskFn m_ask;
};
