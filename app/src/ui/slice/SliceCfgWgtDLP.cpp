// Construction, texts, layout and the small reactions of the slice settings
// form; its settings and presets are in SliceCfgWgtDLPConfig.cpp.
#include "ui/slice/SliceCfgWgtDLP.h"

#include "back/facade/UiStateMgr.h"
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "base/FontLevel.h"
#include "base/TextMgr.h"
#include "ui/widgets/ItemFitComboBox.h"
#include "ui/widgets/WgtUtils.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QHBoxLayout>
#include <QInputDialog>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <stdexcept>

namespace {

// The single-precision constants of the field table, widened as the fields
// receive them (0.05f is not 0.05).
const double kF005 = static_cast<double>(0.05f);
// At one decimal this shows as 0.1, but the double is slightly larger than the literal 0.1.
const double kF01 = static_cast<double>(0.1f);

// A new spin box holds 0, which setRange() moves to the nearest limit: a field from 0.1 to 60
// starts at 0.1, one from -1 to 1 at 0.
QDoubleSpinBox* newSpin(double min, double max, double step, int decimals, const QString& suffix)
{
    auto* spin = new QDoubleSpinBox;
    spin->setRange(min, max);
    spin->setSingleStep(step);
    spin->setDecimals(decimals);
    spin->setSuffix(suffix);
    return spin;
}

// The row has no parent widget yet, so the label and field stay parentless until the row is added
// to a layout installed on a widget. The stretch keeps both at the left.
QBoxLayout* newRow(QLabel* label, QWidget* field)
{
    auto* row = new QHBoxLayout;
    row->setSpacing(12);
    row->addWidget(label);
    row->addWidget(field);
    row->addStretch();
    return row;
}

// The layout is installed on the page before the rows go in, so adding a row also makes the page
// the parent of its label and field. The closing stretch keeps short pages at the top.
QWidget* newPage(std::initializer_list<QBoxLayout*> rows)
{
    auto* page = new QWidget;
    auto* layout = new QVBoxLayout(page);
    for (QBoxLayout* row : rows)
        layout->addLayout(row);
    layout->addStretch();
    return page;
}

} // namespace

// The order matters. buildFields() creates the widgets that the later steps dereference, and
// setupLayout() adds the tabs that translate() names by index. Signals are connected after that,
// so filling the combo boxes reaches none of the slots. The tabs and the defaults button start
// hidden to match the unchecked More button.
SliceCfgWgtDLP::SliceCfgWgtDLP(QWidget* parent) : QWidget(parent)
{
    buildFields();
    setupLayout();
    translate();
    connectEvent();
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
    updateLightRow();
    m_tabs->hide();
    m_defaultBtn->hide();
}

SliceCfgWgtDLP::~SliceCfgWgtDLP() = default;

void SliceCfgWgtDLP::setLinks(const Links& links) { m_links = links; }

// Creates the widgets without parents; setupLayout() must place each of them, because that is what
// gives them an owner. Combo items get data but an empty text, which translate() fills in by
// index.
void SliceCfgWgtDLP::buildFields()
{
    m_iWantLbl = new QLabel;
    m_previewChk = new QCheckBox;
    m_printChk = new QCheckBox;
    m_materialLbl = new QLabel;
    m_materialCmb = new ItemFitComboBox;
    m_operationLbl = new QLabel;
    m_saveAsNewBtn = new QPushButton;
    m_removeBtn = new QPushButton;
    m_heightLbl = new QLabel;
    m_heightCmb = new ItemFitComboBox;
    // Three decimals are needed for the 0.005 step: one step up from 0.01 is 0.015, which two
    // decimals could not hold.
    m_customHeightSpin = newSpin(0.01, 0.25, 0.005, 3, "mm");
    // An explicit hide survives the later move into the layout, so the field does not appear along
    // with the form.
    m_customHeightSpin->hide();
    m_customHeightSpin->setEnabled(false);
    m_moreBtn = new QPushButton;
    m_moreBtn->setCheckable(true);
    m_tabs = new QTabWidget;
    m_tabs->setUsesScrollButtons(false);
    m_defaultBtn = new QPushButton;

    m_baseTimeLbl = new QLabel;
    m_baseTimeSpin = newSpin(0.1, 60, 1, 1, "s");
    m_attachTimeLbl = new QLabel;
    m_attachTimeSpin = newSpin(0.1, 300, 1, 1, "s");
    m_gradualLbl = new QLabel;
    m_gradualSpin = newSpin(1, 15, 1, 0, QString());
    m_lightLbl = new QLabel;
    m_lightSpin = newSpin(1, 200, 10, 0, "%");

    m_raftModeLbl = new QLabel;
    m_raftModeCmb = new ItemFitComboBox;
    // The item order must match the texts set by index in translate(). The mode is read back
    // through the item data, so the data and not the position carries its meaning. The first item
    // added becomes current, which makes Base the initial mode.
    m_raftModeCmb->addItem(QString(), static_cast<int>(SvgRaftMode::Base));
    m_raftModeCmb->addItem(QString(), static_cast<int>(SvgRaftMode::Bevel));
    m_raftModeCmb->addItem(QString(), static_cast<int>(SvgRaftMode::Disabled));
    m_raftShapeLbl = new QLabel;
    m_raftShapeCmb = new ItemFitComboBox;
    // True stands for the rectangle and false for the projection of the models.
    // onRaftShapeChanged() goes by the index instead, so a reordering has to be followed there and
    // in translate().
    m_raftShapeCmb->addItem(QString(), true);
    m_raftShapeCmb->addItem(QString(), false);
    m_raftThickLbl = new QLabel;
    // Both the lower limit and the step are the widened float: the thickness runs from about 0.05
    // to 2 mm.
    m_raftThickSpin = newSpin(kF005, 2, kF005, 2, "mm");
    m_raftMarginLbl = new QLabel;
    m_raftMarginSpin = newSpin(0, 15, kF01, 1, "mm");

    m_xAdjustLbl = new QLabel;
    m_xAdjustSpin = newSpin(50, 150, 0.1, 2, "%");
    m_yAdjustLbl = new QLabel;
    m_yAdjustSpin = newSpin(50, 150, 0.1, 2, "%");
    m_compensationLbl = new QLabel;
    m_compensationSpin = newSpin(-1, 1, 0.01, 3, "mm");

    m_densityLbl = new QLabel;
    m_densitySpin = newSpin(0, 100, 5, 0, "%");
    m_shellLbl = new QLabel;
    m_shellSpin = newSpin(0.2, 10, 0.5, 1, "mm");
    m_fillThickLbl = new QLabel;
    m_fillThickSpin = newSpin(0.1, 5, 0.5, 1, "mm");
    m_hollowLbl = new QLabel;
    m_hollowCmb = new ItemFitComboBox;
    // In both yes/no lists Yes comes first with the data true; translate() relies on that order.
    m_hollowCmb->addItem(QString(), true);
    m_hollowCmb->addItem(QString(), false);

    m_engraveLbl = new QLabel;
    m_engraveCmb = new ItemFitComboBox;
    m_engraveCmb->addItem(QString(), true);
    m_engraveCmb->addItem(QString(), false);
    m_supportSpaceLbl = new QLabel;
    m_supportSpaceSpin = newSpin(0, 0.5, 0.05, 2, "mm");
}

void SliceCfgWgtDLP::setupLayout()
{
    m_exposurePage = newPage({newRow(m_baseTimeLbl, m_baseTimeSpin), newRow(m_attachTimeLbl, m_attachTimeSpin),
                              newRow(m_gradualLbl, m_gradualSpin), newRow(m_lightLbl, m_lightSpin)});
    m_raftPage = newPage({newRow(m_raftModeLbl, m_raftModeCmb), newRow(m_raftShapeLbl, m_raftShapeCmb),
                          newRow(m_raftThickLbl, m_raftThickSpin), newRow(m_raftMarginLbl, m_raftMarginSpin)});
    m_sizePage = newPage({newRow(m_xAdjustLbl, m_xAdjustSpin), newRow(m_yAdjustLbl, m_yAdjustSpin),
                          newRow(m_compensationLbl, m_compensationSpin)});
    m_infillPage = newPage({newRow(m_densityLbl, m_densitySpin), newRow(m_shellLbl, m_shellSpin),
                            newRow(m_fillThickLbl, m_fillThickSpin), newRow(m_hollowLbl, m_hollowCmb)});
    m_othersPage = newPage({newRow(m_engraveLbl, m_engraveCmb), newRow(m_supportSpaceLbl, m_supportSpaceSpin)});
    // This order fixes the tab indexes 0 to 4 that translate() uses for the titles, so a page
    // inserted here shifts the titles after it.
    for (QWidget* page : {m_exposurePage, m_raftPage, m_sizePage, m_infillPage, m_othersPage})
        m_tabs->addTab(page, QString());

    auto* action = new QHBoxLayout;
    action->addWidget(m_iWantLbl);
    action->addWidget(m_previewChk);
    action->addSpacing(10);
    action->addWidget(m_printChk);
    action->addStretch();

    auto* operation = new QHBoxLayout;
    operation->addWidget(m_operationLbl);
    operation->addWidget(m_saveAsNewBtn);
    operation->addWidget(m_removeBtn);
    operation->addStretch();

    auto* height = new QHBoxLayout;
    height->addWidget(m_heightLbl);
    height->addWidget(m_heightCmb);
    height->addWidget(m_customHeightSpin);
    height->addStretch();

    auto* more = new QHBoxLayout;
    more->addWidget(m_moreBtn);
    more->addStretch();

    // Installing this layout on the form is what turns the rows, built so far without a parent,
    // into its children once they are added.
    auto* main = new QVBoxLayout(this);
    main->setSpacing(8);
    main->addLayout(action);
    main->addLayout(newRow(m_materialLbl, m_materialCmb));
    main->addLayout(operation);
    main->addLayout(height);
    main->addLayout(more);
    main->addSpacing(4);
    main->addWidget(m_tabs);
    main->addWidget(m_defaultBtn, 0, Qt::AlignRight);
}

// Runs once from the constructor and again on each language change. It replaces texts and leaves
// item data, selections and values alone, so a change of language does not count as a change of
// settings.
void SliceCfgWgtDLP::translate()
{
    m_iWantLbl->setText(TextMgr::get_append_colon(TxtIWant));
    m_previewChk->setText(TextMgr::text(TxtPreview));
    m_printChk->setText(TextMgr::text(TxtPrintWhenSliceDone));
    m_materialLbl->setText(TextMgr::get_append_colon(TxtMaterialType));
    m_operationLbl->setText(TextMgr::get_append_colon(TxtOperation));
    m_saveAsNewBtn->setText(TextMgr::text(TxtSaveAsNew));
    m_removeBtn->setText(TextMgr::text(TxtRemove));
    m_heightLbl->setText(TextMgr::get_append_colon(TxtLayerHeight));
    m_moreBtn->setText(TextMgr::text(TxtMoreOptions));
    m_defaultBtn->setText(TextMgr::text(TxtRestoreDefaults));

    m_tabs->setTabText(0, TextMgr::text(TxtExposureTime194));
    m_tabs->setTabText(1, TextMgr::text(TxtRaft));
    m_tabs->setTabText(2, TextMgr::text(TxtSizeAdjust));
    m_tabs->setTabText(3, TextMgr::text(TxtInfill));
    m_tabs->setTabText(4, TextMgr::text(TxtOthers));

    m_baseTimeLbl->setText(TextMgr::get_append_colon(TxtBaseTime));
    m_attachTimeLbl->setText(TextMgr::get_append_colon(TxtAttachTime));
    m_gradualLbl->setText(TextMgr::get_append_colon(TxtGradualTimeLayers));
    m_lightLbl->setText(TextMgr::get_append_colon(TxtLightIntensity));
    m_raftModeLbl->setText(TextMgr::get_append_colon(TxtMode));
    m_raftModeCmb->setItemText(0, TextMgr::text(TxtBaseMode));
    m_raftModeCmb->setItemText(1, TextMgr::text(TxtBevelEdge));
    m_raftModeCmb->setItemText(2, TextMgr::text(TxtDisable));
    m_raftShapeLbl->setText(TextMgr::get_append_colon(TxtShape));
    m_raftShapeCmb->setItemText(0, TextMgr::text(TxtRectangle));
    m_raftShapeCmb->setItemText(1, TextMgr::text(TxtProjectionModels));
    m_raftThickLbl->setText(TextMgr::get_append_colon(TxtThickness));
    m_raftMarginLbl->setText(TextMgr::get_append_colon(TxtMargin));
    m_xAdjustLbl->setText(TextMgr::get_append_colon(TxtXAdjust));
    m_yAdjustLbl->setText(TextMgr::get_append_colon(TxtYAdjust));
    m_compensationLbl->setText(TextMgr::get_append_colon(TxtOutlineCompensation));
    m_densityLbl->setText(TextMgr::get_append_colon(TxtFillDensity));
    m_shellLbl->setText(TextMgr::get_append_colon(TxtShellThickness));
    m_fillThickLbl->setText(TextMgr::get_append_colon(TxtInfillThickness));
    m_hollowLbl->setText(TextMgr::get_append_colon(TxtHollowBase));
    m_engraveLbl->setText(TextMgr::get_append_colon(TxtEngraveModelNameRaft));
    m_supportSpaceLbl->setText(TextMgr::get_append_colon(TxtSpaceBetweenSupportModel));
    for (QComboBox* yesNo : {m_hollowCmb, m_engraveCmb}) {
        yesNo->setItemText(0, TextMgr::text(TxtYes));
        yesNo->setItemText(1, TextMgr::text(TxtNo));
    }
    // The built-in material names follow the language too.
    for (int i = 0; i < m_materialCmb->count(); ++i) {
        // The item data is a pair: a number and the untranslated name. Entries with the number -1
        // keep their text. The others are translated from the stored name and not from the text on
        // display, so switching languages repeatedly works; without a translation the stored name
        // itself is shown.
        const QVariantList data = m_materialCmb->itemData(i).toList();
        if (data.size() == 2 && data[0].toInt() != -1)
            m_materialCmb->setItemText(
                i, QCoreApplication::translate("material", data[1].toString().toUtf8().constData()));
    }
}

// Most fields forward straight to configChanged, whose missing parameters make Qt drop the new
// value. The print box, material, height, raft mode and raft shape go through slots of their own
// instead.
void SliceCfgWgtDLP::connectEvent()
{
    connect(m_previewChk, &QCheckBox::stateChanged, this, &SliceCfgWgtDLP::configChanged);
    connect(m_printChk, &QCheckBox::toggled, this, &SliceCfgWgtDLP::onPrintChanged);
    connect(m_materialCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onMaterialChanged);
    connect(m_saveAsNewBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onSaveAsNewMat);
    connect(m_removeBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onRemoveMat);
    connect(m_moreBtn, &QPushButton::toggled, this, &SliceCfgWgtDLP::onShowMore);
    connect(m_heightCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onHeightChanged);
    for (QDoubleSpinBox* spin :
         {m_customHeightSpin, m_baseTimeSpin, m_attachTimeSpin, m_gradualSpin, m_lightSpin, m_raftThickSpin,
          m_raftMarginSpin, m_xAdjustSpin, m_yAdjustSpin, m_compensationSpin, m_densitySpin, m_shellSpin,
          m_fillThickSpin, m_supportSpaceSpin})
        connect(spin, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this, &SliceCfgWgtDLP::configChanged);
    connect(m_raftModeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onRaftModeChanged);
    connect(m_raftShapeCmb, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &SliceCfgWgtDLP::onRaftShapeChanged);
    for (QComboBox* combo : {m_hollowCmb, m_engraveCmb})
        connect(combo, QOverload<int>::of(&QComboBox::currentIndexChanged), this, &SliceCfgWgtDLP::configChanged);
    connect(m_defaultBtn, &QPushButton::clicked, this, &SliceCfgWgtDLP::onLoadDefault);
    UiStateMgr* ui = UiStateMgr::inst();
    connect(ui, &UiStateMgr::fontSizeChanged, this, [this](int size) { onFontSizeChanged(size); });
    connect(ui, &UiStateMgr::machineIdChanged, this, &SliceCfgWgtDLP::onMachineIdChanged);
}

void SliceCfgWgtDLP::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

// Widths grow by half the base per font level: levels 0, 1 and 2 give the material list at least
// 160, 240 and 320 pixels, and the form 300 to 600, 450 to 900 and 600 to 1200. Multiplying before
// dividing keeps the integer result exact.
void SliceCfgWgtDLP::onFontSizeChanged(int fontSize)
{
    const int k = fontLevel(fontSize);
    // The selector matches each QWidget below the form, so the fields inside the tabs follow the
    // size too.
    setStyleSheet(QString("QWidget{font-size:%1px;}").arg(fontLevelPixels(fontSize)));
    m_materialCmb->setMinimumWidth(160 * (k + 2) / 2);
    setMinimumWidth(300 * (k + 2) / 2);
    setMaximumWidth(600 * (k + 2) / 2);
}

void SliceCfgWgtDLP::onMachineIdChanged() { updateLightRow(); }

// Shows the light intensity row if the current machine type has that setting. The row starts from
// hidden, so a throwing lookup needs no handling of its own. Hiding leaves the value in
// m_lightSpin unchanged.
void SliceCfgWgtDLP::updateLightRow()
{
    bool show = false;
    try {
        show = DataMgr::machine(machineId()).showLightIntensity;
    } catch (const std::exception&) {
        // An unknown machine id in the settings: the row stays hidden.
    }
    m_lightLbl->setVisible(show);
    m_lightSpin->setVisible(show);
}

// The defaults button follows the tabs. The signal comes last, so a receiver that measures the
// form finds the new visibility already in place.
void SliceCfgWgtDLP::onShowMore(bool show)
{
    m_tabs->setVisible(show);
    m_defaultBtn->setVisible(show);
    emit moreToggled();
}

// Picking a mode overwrites the raft thickness: 0.2 mm for Base, 0.5 mm for Bevel, while Disabled
// keeps the current one. This also happens when code changes the selection with signals on, so a
// stored thickness has to be set after the mode.
void SliceCfgWgtDLP::onRaftModeChanged()
{
    const int mode = m_raftModeCmb->currentData().toInt();
    if (mode == static_cast<int>(SvgRaftMode::Base))
        m_raftThickSpin->setValue(0.2);
    else if (mode == static_cast<int>(SvgRaftMode::Bevel))
        m_raftThickSpin->setValue(0.5);
    // Needed even though setValue() may already have reported: the thickness does not change for
    // Disabled, or when it already has the preset value. Receivers can therefore be called twice
    // for one selection.
    emit configChanged();
}

// Works like the raft mode: the rectangle sets a margin of 5 mm and the projection 2 mm, replacing
// what was typed. A stored margin therefore has to be set after the shape.
void SliceCfgWgtDLP::onRaftShapeChanged()
{
    if (m_raftShapeCmb->currentIndex() == 0)
        m_raftMarginSpin->setValue(5);
    else if (m_raftShapeCmb->currentIndex() == 1)
        m_raftMarginSpin->setValue(2);
    emit configChanged();
}

// The labels in the tabs that always share one width. m_supportSpaceLbl is left out because
// adjustSize() decides on it at each call.
QVector<QLabel*> SliceCfgWgtDLP::pageLabels() const
{
    return {m_baseTimeLbl,     m_attachTimeLbl, m_gradualLbl,   m_lightLbl,      m_raftModeLbl,
            m_raftShapeLbl,    m_raftThickLbl,  m_raftMarginLbl, m_xAdjustLbl,   m_yAdjustLbl,
            m_compensationLbl, m_densityLbl,    m_shellLbl,      m_fillThickLbl, m_hollowLbl,
            m_engraveLbl};
}

// Hides QWidget::adjustSize(), which is not virtual, so a call through a QWidget pointer skips the
// label alignment. The labels above the tabs and those inside them are aligned as two separate
// groups.
void SliceCfgWgtDLP::adjustSize()
{
    WgtUtils::alignWgts(m_iWantLbl, m_materialLbl, m_heightLbl, m_operationLbl, nullptr);
    m_materialCmb->adjustSize();
    QVector<QLabel*> labels = pageLabels();
    // The long support-gap label joins the common width only while it fits
    // in a third of the tabs; otherwise it keeps its own width.
    m_supportSpaceLbl->setMinimumWidth(0);
    // An earlier call may have fixed the width; both limits are released so that the label can
    // take the common width this time.
    m_supportSpaceLbl->setMaximumWidth(QWIDGETSIZE_MAX);
    const int own = m_supportSpaceLbl->sizeHint().width();
    // With tabs 450 pixels wide the limit is 150: a label of 149 joins the others, one of 150
    // keeps its own width.
    if (own < m_tabs->width() / 3)
        labels.append(m_supportSpaceLbl);
    else
        m_supportSpaceLbl->setFixedWidth(own);
    WgtUtils::alignWgts(labels);
    QWidget::adjustSize();
}

void SliceCfgWgtDLP::warn(const QString& text)
{
    QMessageBox::warning(window(), TextMgr::text(TxtWarning), text);
}

// Blocks until answered; an answer other than Yes counts as a refusal.
bool SliceCfgWgtDLP::ask(const QString& text)
{
    return QMessageBox::question(window(), TextMgr::text(TxtInformation), text, QMessageBox::Yes | QMessageBox::No)
           == QMessageBox::Yes;
}

// On cancel it returns false and leaves name untouched. On accept name receives the text exactly
// as entered, possibly empty or still the suggested "new_material", so checking it is up to the
// caller.
bool SliceCfgWgtDLP::askName(QString& name)
{
    QInputDialog dlg(window(), Qt::WindowCloseButtonHint);
    dlg.setWindowTitle(TextMgr::text(TxtSaveNewMaterial));
    dlg.setLabelText(TextMgr::get_append_colon(TxtEnterNameNewMaterial));
    dlg.setTextValue(QStringLiteral("new_material"));
    dlg.setFixedWidth(280);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    name = dlg.textValue();
    return true;
}
