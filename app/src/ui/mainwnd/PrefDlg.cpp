/*
 * Shows the general and print preferences on two tabs and writes them back on OK. The constructor
 * builds the combo boxes with their values as item data and empty texts, which translate() then
 * fills in by position. Each exec() selects the entries that match the current settings, so
 * choices dropped by Cancel do not come back. onOk() applies a changed language and font size to
 * the running program, copies the other choices and syncs the settings once at the end.
 */
#include "ui/mainwnd/PrefDlg.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/WgtUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace {

// Selects the entry whose item data equals the value. findData() gives -1 for a value that no
// entry has, and the box then keeps its present selection.
void selectData(QComboBox* box, const QVariant& value)
{
    const int index = box->findData(value);
    if (index >= 0)
        box->setCurrentIndex(index);
}

// Relies on the constructor's order, in which entry 0 carries true and entry 1 false; swapping
// either side alone would invert the setting.
void setYesNo(QComboBox* box)
{
    box->setItemText(0, TextMgr::text(TxtYes));
    box->setItemText(1, TextMgr::text(TxtNo));
}

// The page is created without a parent; addTab() gives it to the tab widget, which then owns it.
QWidget* newPage(const QVector<QPair<QLabel*, QComboBox*>>& rows)
{
    auto* page = new QWidget;
    auto* column = new QVBoxLayout(page);
    for (const auto& row : rows)
        column->addLayout(WgtUtils::newWgtsLayout(row.first, row.second, QBoxLayout::LeftToRight));
    column->addStretch();
    return page;
}

} // namespace

PrefDlg::PrefDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_tabs(new QTabWidget),
      m_generalPage(nullptr),
      m_languageLabel(new QLabel),
      m_language(new QComboBox),
      m_fontSizeLabel(new QLabel),
      m_fontSize(new QComboBox),
      m_checkUpdateLabel(new QLabel),
      m_checkUpdate(new QComboBox),
      m_printPage(nullptr),
      m_autoLayoutLabel(new QLabel),
      m_autoLayout(new QComboBox),
      m_mergeProjectLabel(new QLabel),
      m_mergeProject(new QComboBox)
{
    for (const DatLanguage& language : DataMgr::inst()->languages)
        m_language->addItem(language.name, language.code);
    m_fontSize->addItem(QString(), 0);
    m_fontSize->addItem(QString(), 1);
    m_fontSize->addItem(QString(), 2);
    // The boolean item data is what exec() searches for and onOk() reads back, so the texts can
    // change freely.
    for (QComboBox* box : {m_checkUpdate, m_autoLayout, m_mergeProject}) {
        box->addItem(QString(), true);
        box->addItem(QString(), false);
    }
    m_generalPage = newPage({{m_languageLabel, m_language}, {m_fontSizeLabel, m_fontSize},
                             {m_checkUpdateLabel, m_checkUpdate}});
    m_printPage = newPage({{m_autoLayoutLabel, m_autoLayout}, {m_mergeProjectLabel, m_mergeProject}});
    m_tabs->addTab(m_generalPage, QString());
    m_tabs->addTab(m_printPage, QString());

    // Must follow the addItem() and addTab() calls, because setting the text of an entry or tab
    // that does not exist has no effect.
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
}

// Replaces texts only. Item data and selections survive, so a language change while the dialog is
// open loses no choice.
void PrefDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtPreferences));
    m_tabs->setTabText(0, TextMgr::text(TxtGeneral));
    m_tabs->setTabText(1, TextMgr::text(TxtPrint64));
    m_languageLabel->setText(TextMgr::get_append_colon(TxtLanguage));
    m_fontSizeLabel->setText(TextMgr::get_append_colon(TxtFontSize));
    m_checkUpdateLabel->setText(TextMgr::get_append_colon(TxtCheckUpdatesAfterStart));
    m_autoLayoutLabel->setText(TextMgr::get_append_colon(TxtAutoLayoutNewlyImported));
    m_mergeProjectLabel->setText(TextMgr::get_append_colon(TxtMergeNewlyImportedProject));
    m_fontSize->setItemText(0, TextMgr::text(TxtSmall));
    m_fontSize->setItemText(1, TextMgr::text(TxtMiddle));
    m_fontSize->setItemText(2, TextMgr::text(TxtLarge));
    for (QComboBox* box : {m_checkUpdate, m_autoLayout, m_mergeProject})
        setYesNo(box);
}

void PrefDlg::setupLayout()
{
    m_saveCfgBtn->hide();
    auto* content = new QVBoxLayout(m_contentFrame);
    content->addWidget(m_tabs);
}

void PrefDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &PrefDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
}

void PrefDlg::onFontSizeChanged(int fontSize)
{
    static const int kWidth[] = {320, 480, 640};
    // Levels 0 and 1 index the table directly and any other value takes entry 2, so a level of -1
    // or 7 gives 640 and cannot read outside the array.
    m_contentFrame->setMinimumWidth(kWidth[fontSize == 0 || fontSize == 1 ? fontSize : 2]);
    m_adjustPending = true;
}

int PrefDlg::exec()
{
    const ConfigMgr* config = ConfigMgr::inst();
    selectData(m_language, config->language);
    selectData(m_fontSize, config->fontSize);
    selectData(m_checkUpdate, config->autoCheckUpdate);
    selectData(m_autoLayout, config->autoLayout);
    selectData(m_mergeProject, config->mergeProject);
    WgtUtils::alignWgts(m_languageLabel, m_fontSizeLabel, m_checkUpdateLabel, m_autoLayoutLabel,
                        m_mergeProjectLabel, nullptr);
    return ConfigDlg::exec();
}

void PrefDlg::onOk()
{
    ConfigMgr* config = ConfigMgr::inst();
    const QString language = m_language->currentData().toString();
    // A language box without a selection yields an empty string; the current language is then
    // kept.
    if (!language.isEmpty() && language != config->language) {
        config->language = language;
        TextMgr::retranslate();
    }
    const int fontSize = m_fontSize->currentData().toInt();
    if (fontSize != config->fontSize) {
        // Stored before the setter runs, so code reached through it already finds the new level in
        // the settings. The dialog passes itself as the origin of the change.
        config->fontSize = fontSize;
        if (m_setFontSize)
            m_setFontSize(fontSize, this);
    }
    config->autoCheckUpdate = m_checkUpdate->currentData().toBool();
    config->autoLayout = m_autoLayout->currentData().toBool();
    config->mergeProject = m_mergeProject->currentData().toBool();
    ConfigMgr::syncGeneral();
    accept();
}

void PrefDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

void PrefDlg::showEvent(QShowEvent* event)
{
    // Resized before the base class handles the event, so each showing starts with a size that
    // fits the current texts and minimum width.
    ConfigDlg::adjustSize();
    ConfigDlg::showEvent(event);
}
