/*
 * Turns the printer state held by ComDatMgr into a small panel and sends button clicks back as
 * commands. Status signals lead to applyState(), which looks the state up in rowOf() and shows or
 * hides rows and buttons; progress signals change just the percentage. A click does not alter the
 * display itself, it only queues a command in onCtrlPrint(). Changes of language, font size or
 * state are followed by adjustSize(), which realigns the captions.
 */
#include "ui/status/MStatusDlg.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/Pictures.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/WgtUtils.h"

#include "com/ComCmd.h"
#include "com/ComMgr.h"

#include <QApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QLabel>
#include <QMessageBox>
#include <QVBoxLayout>

namespace {

// Blocks in the box's own event loop until it is answered; closing it with Escape counts as No.
bool askBox(const QString& title, const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

ImgPushBtn* statusButton(Pic pic)
{
    return new ImgPushBtn(16, 16, picturePath(pic), picturePath(pic, PicPress), picturePath(pic, PicHover), QString());
}

struct StateRow {
    TextId text;
    bool rows;
    bool pause;
    bool resume;
    bool abort;
};

// State 5, for example, gives the preheat text with the print rows, pause and abort. A number
// without a case, such as 1, reads as busy and shows neither rows nor buttons.
StateRow rowOf(int state)
{
    switch (state) {
    case 0: return {TxtReady, false, false, false, false};
    case 2: return {TxtError159, false, false, false, false};
    case 3: return {TxtHoming, false, false, false, false};
    case 4: return {TxtPaused, true, false, true, true};
    case 5: return {TxtPreheat, true, true, false, true};
    case 6: return {TxtPrinting, true, true, false, true};
    default: return {TxtBusy, false, false, false, false};
    }
}

} // namespace

// Members are initialised in the order the class declares them, so initAppResources(), run for
// m_pauseBtn, comes before any of the three buttons is given its pictures.
MStatusDlg::MStatusDlg()
    : OverlayDlg(QColor(15, 100, 180, 96)),
      m_statusCaption(new QLabel),
      m_statusValue(new QLabel),
      m_progressCaption(new QLabel),
      m_progressValue(new QLabel),
      m_ctrlCaption(new QLabel),
      m_pauseBtn((initAppResources(), statusButton(Pic::StatusPause))),
      m_continueBtn(statusButton(Pic::StatusContinue)),
      m_abortBtn(statusButton(Pic::StatusAbort)),
      m_ask(askBox)
{
    translate();

    auto* box = new QVBoxLayout(this);
    box->addLayout(WgtUtils::newWgtsLayout(m_statusCaption, m_statusValue, QBoxLayout::LeftToRight));
    box->addLayout(WgtUtils::newWgtsLayout(m_progressCaption, m_progressValue, QBoxLayout::LeftToRight));
    auto* controls = new QHBoxLayout;
    controls->setContentsMargins(0, 0, 0, 0);
    controls->addWidget(m_ctrlCaption);
    controls->addWidget(m_pauseBtn);
    controls->addWidget(m_continueBtn);
    controls->addWidget(m_abortBtn);
    controls->addStretch();
    // Adding the row to the panel's layout makes its widgets children of the panel. applyState()
    // relies on this: setVisible(true) on a widget without a parent would open it as a window of
    // its own.
    box->addLayout(controls);
    hide();

    ComDatMgr* data = ComDatMgr::inst();
    connect(data, &ComDatMgr::printInfoUpdated, this, &MStatusDlg::onPrintInfoUpdated);
    connect(data, &ComDatMgr::statusUpdated, this, &MStatusDlg::onStatusUpdated);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    for (ImgPushBtn* b : {m_pauseBtn, m_continueBtn, m_abortBtn})
        connect(b, &ImgPushBtn::clicked, this, &MStatusDlg::onCtrlPrint);
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
    // No signal repeats the state already known, so it is applied once here.
    applyState(ComDatMgr::inst()->status.state);
}

void MStatusDlg::translate()
{
    m_statusCaption->setText(TextMgr::get_append_colon(TxtMachineStatus));
    m_progressCaption->setText(TextMgr::get_append_colon(TxtPrintProgress));
    m_ctrlCaption->setText(TextMgr::get_append_colon(TxtPrintControls));
    m_pauseBtn->setToolTip(TextMgr::text(TxtPause));
    m_continueBtn->setToolTip(TextMgr::text(TxtContinue167));
    m_abortBtn->setToolTip(TextMgr::text(TxtAbort168));
    // While connected, the state text is rewritten too; otherwise it would keep the old language
    // until the next status report.
    if (ComMgr::inst()->isConnect())
        m_statusValue->setText(TextMgr::text(rowOf(ComDatMgr::inst()->status.state).text));
    // Measured once the new texts are laid out.
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void MStatusDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    OverlayDlg::changeEvent(event);
}

void MStatusDlg::applyState(int state)
{
    const StateRow row = rowOf(state);
    m_statusValue->setText(TextMgr::text(row.text));
    m_progressCaption->setVisible(row.rows);
    m_progressValue->setVisible(row.rows);
    m_ctrlCaption->setVisible(row.rows);
    m_pauseBtn->setVisible(row.pause);
    m_continueBtn->setVisible(row.resume);
    m_abortBtn->setVisible(row.abort);
}

void MStatusDlg::onStatusUpdated()
{
    applyState(ComDatMgr::inst()->status.state);
    // The rows and buttons shown may have changed: going from state 6 to 0 drops the progress and
    // control rows, so the panel is fitted again.
    adjustSize();
}

void MStatusDlg::onPrintInfoUpdated()
{
    m_progressValue->setText(QStringLiteral("%1%").arg(ComDatMgr::inst()->printInfo.progress));
}

// Hides the QWidget slot of the same name. invokeMethod() searches by name from the most derived
// class, so the queued calls land here as well and the captions are aligned before the panel is
// measured.
void MStatusDlg::adjustSize()
{
    WgtUtils::alignWgts(QVector<QLabel*>{m_statusCaption, m_progressCaption, m_ctrlCaption});
    QWidget::adjustSize();
}

void MStatusDlg::onFontSizeChanged(int fontSize)
{
    // The panel sets its own font: over the print-file preview no parent
    // passes one down, and both placements read alike.
    int pixels[5];
    UiStateMgr::initFontSize(static_cast<FontSize>(fontSize), pixels);
    // The type selector reaches the panel and its child widgets, so captions, values and buttons
    // share one size.
    setStyleSheet(QStringLiteral("QWidget{font-size:%1px;}").arg(pixels[0]));
    const int side = fontSize == 0 ? 16 : fontSize == 1 ? 24 : 32;
    for (ImgPushBtn* b : {m_pauseBtn, m_continueBtn, m_abortBtn})
        b->setFixedSize(side, side);
    QMetaObject::invokeMethod(this, "adjustSize", Qt::QueuedConnection);
}

void MStatusDlg::onCtrlPrint()
{
    // The three buttons share this slot and are told apart by sender(). Called directly, not
    // through a signal, it gets null, matches no button and queues nothing.
    QObject* from = sender();
    ComCmd* cmd = nullptr;
    if (from == m_pauseBtn) {
        cmd = new ComPausePrint;
    } else if (from == m_continueBtn) {
        cmd = new ComContinuePrint;
    } else if (from == m_abortBtn) {
        // The command is created only after a Yes, so a No leaves nothing to delete. With an empty
        // m_ask the abort is refused.
        if (!m_ask || !m_ask(TextMgr::text(TxtInformation), TextMgr::text(TxtDoWantAbortPrinting)))
            return;
        cmd = new ComAbortPrint;
    }
    // The queue owns the command and deletes one it refuses (no printer); the
    // next status report shows the effect.
    if (cmd)
        ComMgr::inst()->putCmd(cmd, 3, false);
}
