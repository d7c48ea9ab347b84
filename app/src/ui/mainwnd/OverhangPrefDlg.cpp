/*
 * Edits one setting, the overhang angle, and passes it to a function that the owner installs. The
 * stored angle fills the field at construction and again at each exec(), so an edit dropped by
 * Cancel is gone at the next opening. Only onOk() changes the setting: it hands the angle to the
 * sink, stores it and then syncs the settings.
 */
#include "ui/mainwnd/OverhangPrefDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"

#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

OverhangPrefDlg::OverhangPrefDlg(QWidget* parent)
    : ConfigDlg(parent), m_label(new QLabel), m_angle(new QDoubleSpinBox)
{
    m_angle->setDecimals(0);
    // The spin box clamps and rounds what it is given: a stored 70 shows as 60 and 47.6 as 48, and
    // OK then stores the shown number.
    m_angle->setRange(15, 60);
    m_angle->setSingleStep(5);
    m_saveCfgBtn->hide();
    translate();
    auto* row = new QHBoxLayout(m_contentFrame);
    row->addWidget(m_label);
    row->addWidget(m_angle);
    connect(m_okBtn, &QPushButton::clicked, this, &OverhangPrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
    m_angle->setValue(ConfigMgr::inst()->overhangThresh);
}

void OverhangPrefDlg::setSteepAngleSink(std::function<void(float)> sink)
{
    m_setSteepAngle = std::move(sink);
    // An empty std::function throws when called, so the sink is tested here and in onOk().
    if (m_setSteepAngle)
        m_setSteepAngle(ConfigMgr::inst()->overhangThresh);
}

void OverhangPrefDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtSetOverhangThreshold));
    m_label->setText(TextMgr::get_append_colon(TxtOverhangThreshold));
    m_angle->setSuffix(TextMgr::text(TxtDegreeSign));
}

void OverhangPrefDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

void OverhangPrefDlg::onFontSizeChanged(int fontSize)
{
    setMinimumWidth(fontSize == 0 ? 320 : fontSize == 1 ? 480 : 640);
}

int OverhangPrefDlg::exec()
{
    m_angle->setValue(ConfigMgr::inst()->overhangThresh);
    return ConfigDlg::exec();
}

void OverhangPrefDlg::onOk()
{
    const float angle = static_cast<float>(m_angle->value());
    if (m_setSteepAngle)
        m_setSteepAngle(angle);
    ConfigMgr::inst()->overhangThresh = angle;
    ConfigMgr::syncGeneral();
    accept();
}
