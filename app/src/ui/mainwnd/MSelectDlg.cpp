/*
 * Lets the user pick a machine from the list in DataMgr and passes its id on through an installed
 * setter. Each list entry carries the machine's id as its data, so the names serve for display
 * only. The base dialog supplies the content frame and the buttons, of which only OK is given a
 * task here.
 */
#include "ui/mainwnd/MSelectDlg.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/FontLevel.h"
#include "base/TextMgr.h"
#include "ui/widgets/WgtUtils.h"

#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

MSelectDlg::MSelectDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_typeCaption(new QLabel),
      m_typeList(new QComboBox),
      m_note(new QLabel)
{
    const ConfigMgr* config = ConfigMgr::inst();
    for (const DatMachine& machine : DataMgr::inst()->machines)
        m_typeList->addItem(machine.name, machine.id);
    // findData gives -1 for an id that is not in the list; the box then stays on its first entry.
    const int current = m_typeList->findData(config->machineId);
    if (current >= 0)
        m_typeList->setCurrentIndex(current);
    m_note->setWordWrap(true);
    translate();

    m_cancelBtn->hide();
    m_saveCfgBtn->hide();
    auto* content = new QVBoxLayout(m_contentFrame);
    content->addLayout(WgtUtils::newWgtsLayout(m_typeCaption, m_typeList, QBoxLayout::LeftToRight));
    content->addWidget(m_note);
    // The font level is used as an index here, so it has to stay within 0 to 2.
    static const int kMinWidth[] = {400, 600, 800};
    setMinimumWidth(kMinWidth[fontLevel(config->fontSize)]);

    connect(m_okBtn, &QPushButton::clicked, this, &MSelectDlg::onOk);
}

void MSelectDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtSelectTypeMachine));
    m_typeCaption->setText(TextMgr::get_append_colon(TxtMachineType320));
    // The line height is one and a half times the font's pixels, so 14 gives 21. Multiplying
    // before dividing matters, as 3 / 2 alone would be 1.
    m_note->setText(QStringLiteral("<style>p{line-height:%1px}</style><p>%2</p>")
                        .arg(fontLevelPixels(ConfigMgr::inst()->fontSize) * 3 / 2)
                        .arg(TextMgr::text(TxtPleaseSelectMachineType)));
    WgtUtils::alignWgts(m_typeCaption, nullptr);
}

void MSelectDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

// Without a setter, or with an empty list whose index is -1, the dialog just closes.
void MSelectDlg::onOk()
{
    // An unchanged id is ignored by the setter, so OK with the current type
    // changes nothing.
    if (m_setMachineId && m_typeList->currentIndex() >= 0)
        m_setMachineId(m_typeList->currentData().toInt(), this);
    accept();
}
