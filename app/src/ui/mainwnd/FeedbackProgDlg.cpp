/*
 * Shows how far a feedback transfer has come, as a percentage bar in a small dialog. Progress
 * comes in through setProgerss and can be read back with value(), so the bar itself holds the only
 * copy of the number. Every way of closing runs through done(), which may refuse to close.
 */
#include "ui/mainwnd/FeedbackProgDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"

#include <QEvent>
#include <QMessageBox>
#include <QProgressBar>
#include <QVBoxLayout>

FeedbackProgDlg::FeedbackProgDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint), m_bar(new QProgressBar(this))
{
    m_bar->setRange(0, 100);
    m_bar->setAlignment(Qt::AlignCenter);
    m_bar->setStyleSheet("color: black");
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(m_bar);
    translate();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

int FeedbackProgDlg::value() const { return m_bar->value(); }

void FeedbackProgDlg::setProgerss(int percent) { m_bar->setValue(percent); }

void FeedbackProgDlg::onFontSizeChanged(int fontSize)
{
    static const int kWidths[] = {300, 450, 600};
    // Indexes 0 to 2 choose a width; a value outside them, such as 3 or -1, gets the 300 of index
    // 0 instead of reading past the array.
    m_bar->setFixedWidth(kWidths[fontSize >= 0 && fontSize <= 2 ? fontSize : 0]);
}

void FeedbackProgDlg::done(int result)
{
    // Escape or the close button: the transfer stops only when the user
    // confirms it.
    if (result == QDialog::Rejected
        && QMessageBox::question(this, TextMgr::text(TxtInformation), TextMgr::text(TxtAreSureTerminateSending),
                                 QMessageBox::Yes | QMessageBox::No)
               != QMessageBox::Yes)
        return;
    // Reached without a question for a result other than Rejected, such as an accept() once
    // sending has ended.
    QDialog::done(result);
}

void FeedbackProgDlg::translate() { setWindowTitle(TextMgr::text(TxtSendingFeedbackNow)); }

void FeedbackProgDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QDialog::changeEvent(event);
}
