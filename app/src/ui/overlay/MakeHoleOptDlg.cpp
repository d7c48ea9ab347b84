/*
 * Builds a form over the hole settings held in ConfigMgr. exec loads the stored values into the
 * fields before the dialog runs; onOk writes them back, calls ConfigMgr::syncMakeHole and accepts,
 * while Cancel goes to reject and writes nothing here. The shape list steers the form: it decides
 * the caption of the size row and whether the bottom diameter row shows. translate fills the lists
 * on its first call and only renames their items later, so it has to run before a value can be
 * selected.
 */
#include "ui/overlay/MakeHoleOptDlg.h"

#include "base/ConfigMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>

namespace {

// With one decimal, setValue rounds a stored value to 0.1 mm and clamps it to the range, so
// pressing OK stores the rounded and clamped number even if the user changed nothing.
QDoubleSpinBox* makeMmField(double min, double max, double step)
{
    auto* f = new QDoubleSpinBox;
    f->setRange(min, max);
    f->setSingleStep(step);
    f->setDecimals(1);
    f->setSuffix(QStringLiteral("mm"));
    return f;
}

// Item texts follow the language; the item data are the stored values.
void setItems(QComboBox* list, const std::initializer_list<std::pair<QVariant, TextId>>& items)
{
    // Only the first call adds items. Later calls rename them by position, which keeps the current
    // index and the data, so a language change does not lose the user's choice. The order of the
    // items must therefore be the same in each call.
    if (list->count() == 0) {
        for (const auto& item : items)
            list->addItem(TextMgr::text(item.second), item.first);
        return;
    }
    int i = 0;
    for (const auto& item : items)
        list->setItemText(i++, TextMgr::text(item.second));
}

// No current item when nothing matches: OK then stores the list's fallback.
void selectData(QComboBox* list, const QVariant& data)
{
    list->setCurrentIndex(list->findData(data));
}

} // namespace

MakeHoleOptDlg::MakeHoleOptDlg(QWidget* parent)
    : ConfigDlg(parent),
      m_shapeLbl(new QLabel),
      m_shape(new QComboBox),
      m_sizeLbl(new QLabel),
      m_size(makeMmField(0.1, 10, 0.5)),
      m_bottomLbl(new QLabel),
      m_bottom(makeMmField(0.1, 10, 0.5)),
      m_depthLbl(new QLabel),
      m_depth(makeMmField(1, 200, 1)),
      m_directionLbl(new QLabel),
      m_direction(new QComboBox),
      m_keepLbl(new QLabel),
      m_keep(new QComboBox)
{
    m_saveCfgBtn->hide();
    // Filling the lists makes their first items current. This happens before connectEvent, so
    // onHoleShapeChanged does not run on a form whose rows are not laid out yet.
    translate();
    setupLayout();
    connectEvent();
    onFontSizeChanged(UiStateMgr::inst()->fontSize());
}

void MakeHoleOptDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtHoleOptions));
    m_shapeLbl->setText(TextMgr::get_append_colon(TxtShape));
    // On the first call the shape list is still empty, which gives the diameter caption. That
    // suits Cylinder, the item that becomes current when the list is filled below.
    setSizeLabel();
    m_bottomLbl->setText(TextMgr::get_append_colon(TxtBottomDiameter272));
    m_depthLbl->setText(TextMgr::get_append_colon(TxtHoleDepth));
    m_directionLbl->setText(TextMgr::get_append_colon(TxtRestrictHoleDirection));
    m_keepLbl->setText(TextMgr::get_append_colon(TxtKeepSubtractedParts));
    // Cylinder, Cuboid, Frustum: the list order differs from the text order.
    setItems(m_shape, {{0, TxtCylinder}, {1, TxtCuboid}, {2, TxtFrustum}});
    setItems(m_direction,
             {{0, TxtNotRestricted}, {1, TxtVertical}, {2, TxtHorizontal}, {3, TxtXAxis}, {4, TxtYAxis}});
    setItems(m_keep, {{false, TxtNo}, {true, TxtYes}});
}

void MakeHoleOptDlg::setSizeLabel()
{
    const bool cuboid = m_shape->currentData().toInt() == 1 && m_shape->currentIndex() >= 0;
    m_sizeLbl->setText(TextMgr::get_append_colon(cuboid ? TxtHoleSize : TxtHoleDiameter));
}

void MakeHoleOptDlg::setupLayout()
{
    // The labels and fields were made without a parent; adding them to the layout of
    // m_contentFrame makes them its children, which also settles who frees them.
    auto* grid = new QGridLayout(m_contentFrame);
    const std::pair<QLabel*, QWidget*> rows[] = {{m_shapeLbl, m_shape},   {m_sizeLbl, m_size},
                                                 {m_bottomLbl, m_bottom}, {m_depthLbl, m_depth},
                                                 {m_directionLbl, m_direction}, {m_keepLbl, m_keep}};
    int row = 0;
    for (const auto& r : rows) {
        grid->addWidget(r.first, row, 0);
        grid->addWidget(r.second, row, 1);
        ++row;
    }
    setBottomRowShown(false);
}

void MakeHoleOptDlg::connectEvent()
{
    connect(m_okBtn, &QPushButton::clicked, this, &MakeHoleOptDlg::onOk);
    connect(m_cancelBtn, &QPushButton::clicked, this, &QDialog::reject);
    connect(m_shape, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &MakeHoleOptDlg::onHoleShapeChanged);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
}

void MakeHoleOptDlg::setBottomRowShown(bool shown)
{
    m_bottomLbl->setVisible(shown);
    m_bottom->setVisible(shown);
}

void MakeHoleOptDlg::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    ConfigDlg::changeEvent(event);
}

void MakeHoleOptDlg::onFontSizeChanged(int fontSize)
{
    m_contentFrame->setMinimumWidth(fontSize == 0 ? 320 : fontSize == 1 ? 480 : 640);
    // The resize is only marked as pending here, whereas onHoleShapeChanged adjusts the size at
    // once.
    m_adjustPending = true;
}

void MakeHoleOptDlg::onHoleShapeChanged(int index)
{
    setSizeLabel();
    // The index can stand for the shape value because translate adds the items with the data 0, 1
    // and 2 in that order.
    setBottomRowShown(index == 2);
    adjustSize();
}

int MakeHoleOptDlg::exec()
{
    const ConfigMgr* c = ConfigMgr::inst();
    m_size->setValue(c->holeSize);
    m_bottom->setValue(c->holeBottomSize);
    m_depth->setValue(c->holeDepth);
    selectData(m_shape, c->holeShape);
    // currentIndexChanged is not emitted when the stored shape is already the current one, so the
    // caption and the bottom row are set here as well.
    setSizeLabel();
    setBottomRowShown(c->holeShape == 2);
    selectData(m_direction, c->holeDirection);
    selectData(m_keep, c->keepHolePart.load());
    return ConfigDlg::exec();
}

void MakeHoleOptDlg::onOk()
{
    ConfigMgr* c = ConfigMgr::inst();
    // An empty list's data is invalid and converts to 0 or false.
    c->holeShape = m_shape->currentData().toInt();
    c->holeSize = m_size->value();
    c->holeBottomSize = m_bottom->value();
    c->holeDepth = m_depth->value();
    c->holeDirection = m_direction->currentData().toInt();
    c->keepHolePart = m_keep->currentData().toBool();
    // Called after the last assignment, so that it finds the complete set of new values.
    ConfigMgr::syncMakeHole();
    accept();
}
