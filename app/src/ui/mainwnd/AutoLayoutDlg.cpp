/*
 * Lets the user pick a spacing and one of four arrangements and passes both to the installed
 * callback. exec loads the stored spacing into the box; a press on one of the buttons runs
 * onButtonClicked, which works out the arrangement, calls the callback, keeps the spacing and
 * closes the dialog as accepted. Closing the window instead does none of this. Changes of text or
 * width only set m_adjustPending, and the next changeEvent does the resizing.
 */
#include "ui/mainwnd/AutoLayoutDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

// The graph::LayoutType of each button; 2 (no layout) is not offered.
constexpr int kCentre = 0;
constexpr int kCentreHigh = 1;
constexpr int kXSide = 3;
constexpr int kYSide = 4;

} // namespace

AutoLayoutDlg::AutoLayoutDlg(QWidget* parent)
    : QDialog(parent, Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      m_contentFrame(new QFrame),
      m_spacingLabel(new QLabel),
      m_spacing(new QDoubleSpinBox),
      m_centreBtn(new QPushButton),
      m_centreHighBtn(new QPushButton),
      m_xSideBtn(new QPushButton),
      m_ySideBtn(new QPushButton)
{
    translate();
    m_contentFrame->setFrameStyle(QFrame::StyledPanel);
    m_spacing->setRange(0.0, 50.0);
    m_spacing->setSingleStep(1.0);
    m_spacing->setDecimals(1);
    m_spacing->setSuffix(QStringLiteral("mm"));

    auto* grid = new QGridLayout(m_contentFrame);
    grid->addWidget(m_spacingLabel, 0, 0);
    grid->addWidget(m_spacing, 0, 1);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* button : {m_centreBtn, m_centreHighBtn, m_xSideBtn, m_ySideBtn})
        buttons->addWidget(button);
    auto* main = new QVBoxLayout(this);
    main->addWidget(m_contentFrame);
    main->addLayout(buttons);

    connectEvent();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
    m_adjustPending = true;
}

void AutoLayoutDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtAutoLayoutAll));
    m_spacingLabel->setText(TextMgr::text(TxtSpaceBetweenModels) + QLatin1Char(':'));
    m_centreBtn->setText(TextMgr::text(TxtCentreModel));
    m_centreHighBtn->setText(TextMgr::text(TxtCentreHighModel));
    m_xSideBtn->setText(TextMgr::text(TxtXSide));
    m_ySideBtn->setText(TextMgr::text(TxtYSide));
    m_adjustPending = true;
}

void AutoLayoutDlg::connectEvent()
{
    for (QPushButton* button : {m_centreBtn, m_centreHighBtn, m_xSideBtn, m_ySideBtn})
        connect(button, &QPushButton::clicked, this, &AutoLayoutDlg::onButtonClicked);
}

void AutoLayoutDlg::onFontSizeChanged(int fontSize)
{
    setMinimumWidth(fontSize == 0 ? 320 : fontSize == 1 ? 480 : 640);
    m_adjustPending = true;
}

int AutoLayoutDlg::exec()
{
    // The box clamps to its range and rounds to one decimal: a stored 60 shows as 50.0, and the
    // next press of a button stores 50.
    m_spacing->setValue(static_cast<double>(ConfigMgr::inst()->autoLayoutSpace));
    // Hidden and shown again, so no button keeps a hover or pressed look.
    for (QPushButton* button : {m_centreBtn, m_centreHighBtn, m_xSideBtn, m_ySideBtn}) {
        button->hide();
        button->show();
    }
    return QDialog::exec();
}

void AutoLayoutDlg::changeEvent(QEvent* event)
{
    // Translating first lets the resize below measure the new texts within the same event.
    if (event->type() == QEvent::LanguageChange)
        translate();
    if (m_adjustPending) {
        adjustSize();
        m_adjustPending = false;
    }
    QDialog::changeEvent(event);
}

void AutoLayoutDlg::onButtonClicked()
{
    const QObject* button = sender();
    // The three named buttons are tested, and everything else falls to kCentre, including a direct
    // call, for which sender() is null.
    const int type = button == m_centreHighBtn ? kCentreHigh
                     : button == m_xSideBtn    ? kXSide
                     : button == m_ySideBtn    ? kYSide
                                               : kCentre;
    const auto spacing = static_cast<float>(m_spacing->value());
    // Called while the dialog is still open. With no callback installed the spacing is still
    // stored and the dialog still closes.
    if (m_layout)
        m_layout(spacing, type);
    // Reaches the file with the next write of the history group.
    ConfigMgr::inst()->autoLayoutSpace = spacing;
    accept();
}
