/*
 * Lets the user add, change and remove height entries in a modal dialog. doEdit() copies the
 * caller's list into m_entries, the two button slots work on that copy, and the caller's list is
 * replaced once the dialog is accepted with a changed copy. The combo box mirrors m_entries: item
 * i shows entry i, and the slots rely on that when they use a combo index for the list.
 */
#include "ui/widgets/LHeightEditDlg.h"

#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVector3D>

#include <algorithm>
#include <cmath>

namespace {

// Heights closer than this are the same entry.
constexpr double kSameHeight = 0.005;

} // namespace

LHeightEditDlg::LHeightEditDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_addLbl(new QLabel),
      m_percentSpin(new QDoubleSpinBox),
      m_heightSpin(new QDoubleSpinBox),
      m_addBtn(new QPushButton("+")),
      m_removeLbl(new QLabel),
      m_entryCombo(new QComboBox),
      m_removeBtn(new QPushButton("-"))
{
    m_saveCfgBtn->hide();
    m_percentSpin->setRange(15, 100);
    m_percentSpin->setSingleStep(5);
    m_percentSpin->setDecimals(0);
    m_percentSpin->setSuffix("%");
    m_percentSpin->setValue(50);
    // The 300 is a starting value; onModelSizeChanged() sets the maximum to the height of the
    // models.
    m_heightSpin->setRange(0, 300);
    m_heightSpin->setSingleStep(1);
    m_heightSpin->setDecimals(2);
    m_heightSpin->setSuffix("mm");
    m_heightSpin->setValue(0);
    translate();

    auto* grid = new QGridLayout(m_contentFrame);
    grid->addWidget(m_addLbl, 0, 0);
    grid->addWidget(m_heightSpin, 0, 1);
    grid->addWidget(m_percentSpin, 0, 2);
    grid->addWidget(m_addBtn, 0, 3);
    grid->addWidget(m_removeLbl, 1, 0);
    grid->addWidget(m_entryCombo, 1, 1, 1, 2);
    grid->addWidget(m_removeBtn, 1, 3);

    connect(m_okBtn, &QPushButton::clicked, this, &QDialog::accept);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_addBtn, &QPushButton::clicked, this, &LHeightEditDlg::onAddZHeight);
    connect(m_removeBtn, &QPushButton::clicked, this, &LHeightEditDlg::onRemoveZHeight);
    connect(GraphMgr::inst(), &GraphMgr::projStateUpdated, this, &LHeightEditDlg::onModelSizeChanged);
}

void LHeightEditDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtAddDeleteLayerHeight));
    m_addLbl->setText(TextMgr::get_append_colon(TxtAddLayerHeight));
    m_removeLbl->setText(TextMgr::get_append_colon(TxtDeleteLayerHeight));
    m_heightSpin->setToolTip(TextMgr::text(TxtSettingVariableLayerHeight));
    m_percentSpin->setToolTip(TextMgr::text(TxtSetRatioVariableLayer));
    m_addBtn->setToolTip(TextMgr::text(TxtAddSettingVariableLayer));
    m_removeBtn->setToolTip(TextMgr::text(TxtDeleteSettingVariableLayer));
}

void LHeightEditDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

QString LHeightEditDlg::itemText(const std::array<double, 2>& entry)
{
    // {12.5, 50} becomes "12.50mm,50%". The last percent sign has no digit after it, so arg()
    // leaves it as text.
    return QString("%1mm,%2%").arg(QString::number(entry[0], 'f', 2), QString::number(entry[1], 'f', 0));
}

void LHeightEditDlg::rewriteItems()
{
    for (int i = 0; i < m_entries.size() && i < m_entryCombo->count(); ++i)
        m_entryCombo->setItemText(i, itemText(m_entries[i]));
}

bool LHeightEditDlg::doEdit(QVector<std::array<double, 2>>& entries, float z)
{
    // Starts from a fresh copy, which also drops what a cancelled run left behind.
    m_entries = entries;
    m_entryCombo->clear();
    for (const auto& e : m_entries)
        m_entryCombo->addItem(itemText(e));
    m_removeBtn->setEnabled(!m_entries.isEmpty());
    // Presets the height and selects the entry nearest to it; of two equally near ones the first
    // stays selected. With an empty list nearest remains -1, which selects nothing. The spin box
    // limits the preset to its range, while the search uses z as passed.
    if (z >= 0) {
        m_heightSpin->setValue(z);
        int nearest = -1;
        double best = 0;
        for (int i = 0; i < m_entries.size(); ++i) {
            const double d = std::fabs(m_entries[i][0] - z);
            if (nearest < 0 || d < best) {
                nearest = i;
                best = d;
            }
        }
        m_entryCombo->setCurrentIndex(nearest);
    }
    if (exec() != QDialog::Accepted)
        return false;
    // Adding an entry and removing it again counts as no change.
    if (m_entries == entries)
        return false;
    // m_entries holds the caller's old list after this, until the next run overwrites it.
    entries.swap(m_entries);
    return true;
}

void LHeightEditDlg::onAddZHeight()
{
    const double z = m_heightSpin->value();
    const double percent = m_percentSpin->value();
    // An entry at this height is given the new percentage instead of a twin. The spin box works in
    // steps of 0.01, so a tolerance of half a step separates neighbouring values and still absorbs
    // rounding noise.
    for (int i = 0; i < m_entries.size(); ++i) {
        if (std::fabs(m_entries[i][0] - z) < kSameHeight) {
            m_entries[i][1] = percent;
            m_entryCombo->setItemText(i, itemText(m_entries[i]));
            return;
        }
    }
    if (m_entries.isEmpty())
        m_removeBtn->setEnabled(true);
    m_entries.append({z, percent});
    // Ascending height is what LHeightEditWgt counts on when it looks for the entries around a
    // height.
    std::sort(m_entries.begin(), m_entries.end(),
              [](const std::array<double, 2>& a, const std::array<double, 2>& b) { return a[0] < b[0]; });
    // One blank item makes the counts equal, then the texts are written anew, as the new entry may
    // belong in the middle. Adding 10 to 5 and 20 gives 5, 10, 20, and the loop below selects
    // index 1.
    m_entryCombo->addItem(QString());
    rewriteItems();
    for (int i = 0; i < m_entries.size(); ++i) {
        if (std::fabs(m_entries[i][0] - z) < kSameHeight) {
            m_entryCombo->setCurrentIndex(i);
            break;
        }
    }
}

void LHeightEditDlg::onRemoveZHeight()
{
    // The index is -1 when the combo is empty.
    const int i = m_entryCombo->currentIndex();
    if (i < 0 || i >= m_entries.size())
        return;
    // List and combo drop the same index, so they stay in step.
    m_entries.remove(i);
    m_entryCombo->removeItem(i);
    if (m_entries.isEmpty())
        m_removeBtn->setEnabled(false);
}

void LHeightEditDlg::onModelSizeChanged()
{
    GraphMgr* graph = GraphMgr::inst();
    // Without models the last maximum stays.
    if (graph->getModelCnt() <= 0)
        return;
    QVector3D min, max;
    graph->getAllModelAabb(min, max, true, false);
    // Not below the minimum of 0. A lower maximum also pulls down the value in the spin box, but
    // entries above it stay in the list.
    m_heightSpin->setMaximum(std::max(0.0, static_cast<double>(max.z())));
}
