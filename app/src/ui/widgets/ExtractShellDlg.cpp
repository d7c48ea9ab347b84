/*
 * Edits the two lengths of shell extraction while holding the precision at or below the thickness.
 * Opening copies the stored settings into the fields, and OK writes them back and syncs them.
 * Cancel leaves the settings alone, and since the fields are refilled at the next opening, dropped
 * edits do not come back.
 */
#include "ui/widgets/ExtractShellDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

ExtractShellDlg::ExtractShellDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_thicknessCaption(new QLabel),
      m_thickness(new QDoubleSpinBox),
      m_precisionCaption(new QLabel),
      m_precision(new QDoubleSpinBox)
{
    m_thickness->setRange(0.1, 10.0);
    m_thickness->setSingleStep(0.5);
    m_thickness->setDecimals(1);
    m_thickness->setSuffix(QStringLiteral("mm"));
    // The upper bound follows the thickness from the first opening on.
    m_precision->setRange(0.1, 5.0);
    m_precision->setSingleStep(0.1);
    m_precision->setDecimals(2);
    m_precision->setSuffix(QStringLiteral("mm"));
    // The base constructor has set only the button captions; the title and labels need this
    // class's own translate().
    translate();

    m_saveCfgBtn->hide();
    auto* grid = new QGridLayout(m_contentFrame);
    grid->addWidget(m_thicknessCaption, 0, 0);
    grid->addWidget(m_thickness, 0, 1);
    grid->addWidget(m_precisionCaption, 1, 0);
    grid->addWidget(m_precision, 1, 1);

    connect(m_okBtn, &QPushButton::clicked, this, &ExtractShellDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_thickness, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ExtractShellDlg::onShellThicknessChanged);
    // Also sets m_adjustPending, so the first show fits the dialog to its contents.
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

void ExtractShellDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtExtractShellOptions));
    m_thicknessCaption->setText(TextMgr::get_append_colon(TxtShellThickness));
    m_precisionCaption->setText(TextMgr::get_append_colon(TxtPrecision));
}

int ExtractShellDlg::exec()
{
    const CfgExtractShell& cfg = ConfigMgr::inst()->extractShell;
    m_thickness->setValue(cfg.shellThickness);
    // Set by hand because valueChanged comes only on a real change: a stored thickness of 0.1
    // equals the field's starting value, the slot would not run and the bound would stay at 5.0.
    // It must precede the precision's setValue(), which clamps to the bound: thickness 2.0 with a
    // stored precision of 3.0 shows 2.0.
    m_precision->setMaximum(m_thickness->value());
    m_precision->setValue(cfg.precision);
    return ConfigDlg::exec();
}

void ExtractShellDlg::onOk()
{
    CfgExtractShell& cfg = ConfigMgr::inst()->extractShell;
    cfg.shellThickness = m_thickness->value();
    cfg.precision = m_precision->value();
    ConfigMgr::syncExtractShell();
    accept();
}

void ExtractShellDlg::onShellThicknessChanged(double thickness)
{
    // A larger precision is clamped down by the field.
    m_precision->setMaximum(thickness);
}

void ExtractShellDlg::onFontSizeChanged(int fontSize)
{
    static const int kWidth[] = {320, 480, 640};
    // Sizes 0 and 1 give 320 and 480; any other value, negative ones included, gives 640 and stays
    // inside the table.
    m_contentFrame->setMinimumWidth(kWidth[fontSize == 0 || fontSize == 1 ? fontSize : 2]);
    m_adjustPending = true;
}

void ExtractShellDlg::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        translate();
}
