/*
 * Builds the shared dialog frame and keeps its captions and size in step with the language. A
 * language change re-reads the captions at once but only marks the size as stale; the re-fit waits
 * until the dialog is next shown. The buttons get no click connections here, so a derived dialog
 * has to wire them or hide them.
 */
#include "ui/widgets/ConfigDlg.h"

#include "base/TextMgr.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QPushButton>
#include <QVBoxLayout>

ConfigDlg::ConfigDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_contentFrame(new QFrame(this)),
      m_okBtn(new QPushButton(this)),
      m_cancelBtn(new QPushButton(this)),
      m_saveCfgBtn(new QPushButton(this)),
      m_importBtn(new QPushButton(this)),
      m_exportBtn(new QPushButton(this))
{
    // Not virtual: this call and the one in changeEvent() set only the button captions, so a
    // derived dialog has to translate its own labels.
    translate();
    m_contentFrame->setFrameStyle(QFrame::StyledPanel);
    auto* buttons = new QHBoxLayout;
    buttons->addWidget(m_importBtn);
    buttons->addWidget(m_exportBtn);
    buttons->addStretch();
    buttons->addWidget(m_okBtn);
    buttons->addWidget(m_cancelBtn);
    buttons->addWidget(m_saveCfgBtn);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_contentFrame);
    main->addLayout(buttons);
    m_importBtn->hide();
    m_exportBtn->hide();
}

void ConfigDlg::translate()
{
    m_okBtn->setText(TextMgr::text(TxtOK));
    m_cancelBtn->setText(TextMgr::text(TxtCancel));
    m_saveCfgBtn->setText(TextMgr::text(TxtSaveConfiguration));
    m_importBtn->setText(TextMgr::text(TxtImport));
    m_exportBtn->setText(TextMgr::text(TxtExport));
}

void ConfigDlg::adjustSize()
{
    m_contentFrame->adjustSize();
    QDialog::adjustSize();
}

void ConfigDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_adjustPending = true;
    }
    QDialog::changeEvent(event);
}

void ConfigDlg::showEvent(QShowEvent* event)
{
    // Cleared after the re-fit, so later shows keep the size until something sets the flag again.
    if (m_adjustPending) {
        adjustSize();
        m_adjustPending = false;
    }
    QDialog::showEvent(event);
}
