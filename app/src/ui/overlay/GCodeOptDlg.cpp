/*
 * Chooses between precise and fast drawing through a single number in GraphMgr, the vague layer
 * count: 1 means precise and a larger number is the fast multiplier. exec() and onGCodeLoaded()
 * both turn that number into a mode and a multiplier, and onOk() turns them back. The multiplier
 * row is visible only in fast mode, which the mode box's change signal takes care of.
 */
#include "ui/overlay/GCodeOptDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/widgets/WgtUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QSpinBox>

namespace {

// The limit is applied before the cast, so a huge count cannot overflow int: 5000000 comes back as
// 1000000.
int clampedVague()
{
    // The value is an unsigned long in the facade; the spin box holds ints.
    const unsigned long v = GraphMgr::inst()->getVagueLayer();
    return v > 1000000ul ? 1000000 : static_cast<int>(v);
}

} // namespace

GCodeOptDlg::GCodeOptDlg()
    : ConfigDlg(MainWndPtr::s_ptr), m_modeLbl(new QLabel), m_modeBox(new QComboBox), m_multiplierLbl(new QLabel),
      m_multiplierBox(new QSpinBox)
{
    m_modeBox->addItem(QString());
    m_modeBox->addItem(QString());
    m_multiplierBox->setRange(1, 100);
    m_saveCfgBtn->hide();
    translate();
    auto* grid = new QGridLayout(m_contentFrame);
    grid->addWidget(m_modeLbl, 0, 0);
    grid->addWidget(m_modeBox, 0, 1);
    grid->addWidget(m_multiplierLbl, 1, 0);
    grid->addWidget(m_multiplierBox, 1, 1);
    // The box starts on entry 0, precise, and its change signal is connected only further down, so
    // the multiplier row has to be hidden by hand here.
    m_multiplierLbl->hide();
    m_multiplierBox->hide();
    connect(m_okBtn, &QPushButton::clicked, this, &GCodeOptDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::close);
    connect(GraphMgr::inst(), &GraphMgr::gcodeLoaded, this, &GCodeOptDlg::onGCodeLoaded);
    connect(m_modeBox, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &GCodeOptDlg::onGCodeRenderModeChanged);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

void GCodeOptDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtSVGOptions));
    m_modeLbl->setText(TextMgr::get_append_colon(TxtSVGRenderMode));
    m_modeBox->setItemText(0, TextMgr::text(TxtPrecise));
    m_modeBox->setItemText(1, TextMgr::text(TxtFast));
    m_multiplierLbl->setText(TextMgr::get_append_colon(TxtFastMultiplier));
}

int GCodeOptDlg::exec()
{
    const int v = clampedVague();
    // A count of 4 selects fast with multiplier 4, while 0 or 1 selects precise.
    m_modeBox->setCurrentIndex(v > 1 ? 1 : 0);
    m_multiplierBox->setValue(v);
    WgtUtils::alignWgts(QVector<QLabel*>{m_modeLbl, m_multiplierLbl});
    return QDialog::exec();
}

void GCodeOptDlg::onOk()
{
    // In precise mode the hidden multiplier is ignored and 1 is stored.
    GraphMgr::inst()->setVagueLayer(
        m_modeBox->currentIndex() == 1 ? static_cast<unsigned long>(m_multiplierBox->value()) : 1ul);
    accept();
}

void GCodeOptDlg::onGCodeLoaded()
{
    const int v = clampedVague();
    if (v > 1)
        inform(TextMgr::text(TxtSVGFileTooComplicated));
    m_modeBox->setCurrentIndex(v > 1 ? 1 : 0);
    const int n = GraphMgr::inst()->getGcodeLayerCnt();
    // The range is set before the value, because the spin box clamps to the range in force. With
    // 100 layers it allows 1 to 51; with none, or a negative count, only 1.
    m_multiplierBox->setRange(1, qMax(0, n) / 2 + 1);
    m_multiplierBox->setValue(v);
}

void GCodeOptDlg::onGCodeRenderModeChanged()
{
    const bool fast = m_modeBox->currentIndex() == 1;
    m_multiplierLbl->setVisible(fast);
    m_multiplierBox->setVisible(fast);
    // Showing or hiding the row changes the space needed, so the dialog is fitted again.
    ConfigDlg::adjustSize();
}

void GCodeOptDlg::onFontSizeChanged(int size)
{
    m_contentFrame->setMinimumWidth(size == 0 ? 240 : size == 1 ? 360 : 480);
}

void GCodeOptDlg::showEvent(QShowEvent* event)
{
    ConfigDlg::adjustSize();
    ConfigDlg::showEvent(event);
}

void GCodeOptDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

void GCodeOptDlg::inform(const QString& text)
{
    QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation), text, QMessageBox::Ok);
}
