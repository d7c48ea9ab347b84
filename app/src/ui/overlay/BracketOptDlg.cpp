/*
 * Edits the dimensions of the platform plate and its posts on two tabs. Values travel from the
 * settings through fill() into the fields, and onOk() takes them back into the settings, syncs
 * them and refreshes the scene's preview. The platform height is the exception on the way in:
 * exec() takes it from the previewed plate. plateParam() builds the plate from the settings and
 * not from the fields, so settings must be stored before updateBracketOption() is called.
 */
#include "ui/overlay/BracketOptDlg.h"

#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/MainWndPtr.h"

#include "graph/ScaffoldParam.h"

#include <QComboBox>
#include <QDoubleSpinBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace {

// Makes a millimetre field with one decimal. It has no parent yet; the grid layout of its page
// takes it over. QDoubleSpinBox clamps to the range, so a value outside it shows as the nearest
// limit.
QDoubleSpinBox* mmField(double min, double max, double step)
{
    auto* f = new QDoubleSpinBox;
    f->setDecimals(1);
    f->setRange(min, max);
    f->setSingleStep(step);
    f->setSuffix("mm");
    return f;
}

} // namespace

BracketOptDlg::BracketOptDlg()
    : ConfigDlg(MainWndPtr::s_ptr),
      m_tabs(new QTabWidget),
      m_platformPage(new QWidget),
      m_postPage(new QWidget),
      m_platformHeightLbl(new QLabel),
      m_platformHeight(mmField(10, 100, 1)),
      m_platformThicknessLbl(new QLabel),
      m_platformThickness(mmField(0.5, 3, 0.1)),
      m_platformShapeLbl(new QLabel),
      m_platformShape(new QComboBox),
      m_postDiameterLbl(new QLabel),
      m_postDiameter(mmField(1, 10, 0.5)),
      m_postTopDiameterLbl(new QLabel),
      m_postTopDiameter(mmField(5, 50, 1)),
      m_postTopHeightLbl(new QLabel),
      m_postTopHeight(mmField(0, 15, 1)),
      m_postBottomDiameterLbl(new QLabel),
      m_postBottomDiameter(mmField(1.5, 15, 0.5)),
      m_postBottomHeightLbl(new QLabel),
      m_postBottomHeight(mmField(0, 15, 1))
{
    // The shape's stored values: 1 hexagon hollow, 0 solid.
    m_platformShape->addItem(QString(), 1);
    // translate() names these entries by position, so hollow has to stay at index 0 and solid at
    // index 1.
    m_platformShape->addItem(QString(), 0);

    auto* frame = new QVBoxLayout(m_contentFrame);
    frame->addWidget(m_tabs);
    m_tabs->addTab(m_platformPage, QString());
    m_tabs->addTab(m_postPage, QString());
    // Called once both tabs exist, since translate() names the tabs only when it counts two.
    translate();
    auto* platform = new QVBoxLayout(m_platformPage);
    auto* platformGrid = new QGridLayout;
    platformGrid->addWidget(m_platformHeightLbl, 0, 0);
    platformGrid->addWidget(m_platformHeight, 0, 1);
    platformGrid->addWidget(m_platformThicknessLbl, 1, 0);
    platformGrid->addWidget(m_platformThickness, 1, 1);
    platformGrid->addWidget(m_platformShapeLbl, 2, 0);
    platformGrid->addWidget(m_platformShape, 2, 1);
    platform->addLayout(platformGrid);
    platform->addStretch();
    auto* post = new QGridLayout(m_postPage);
    const std::pair<QLabel*, QWidget*> postRows[] = {{m_postDiameterLbl, m_postDiameter},
                                                     {m_postTopDiameterLbl, m_postTopDiameter},
                                                     {m_postTopHeightLbl, m_postTopHeight},
                                                     {m_postBottomDiameterLbl, m_postBottomDiameter},
                                                     {m_postBottomHeightLbl, m_postBottomHeight}};
    for (int i = 0; i < 5; ++i) {
        post->addWidget(postRows[i].first, i, 0);
        post->addWidget(postRows[i].second, i, 1);
    }

    connect(m_cancelBtn, &QPushButton::clicked, this, &QWidget::close);
    connect(m_okBtn, &QPushButton::clicked, this, &BracketOptDlg::onOk);
    // The base dialog's save button serves here as the restore button; translate() gives it the
    // matching text.
    connect(m_saveCfgBtn, &QPushButton::clicked, this, &BracketOptDlg::onSetDef);
    connect(UiStateMgr::inst(), &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int*, QObject*) { onFontSizeChanged(size); });
    onFontSizeChanged(ConfigMgr::inst()->fontSize);
    // Sends the stored plate to the scene at construction, so the preview follows the settings
    // before the dialog is first opened.
    updateBracketOption();
}

void BracketOptDlg::translate()
{
    setWindowTitle(TextMgr::text(TxtBracketsOptions));
    m_saveCfgBtn->setText(TextMgr::text(TxtRestoreDefaults));
    if (m_tabs->count() == 2) {
        m_tabs->setTabText(0, TextMgr::text(TxtPlatform256));
        m_tabs->setTabText(1, TextMgr::text(TxtPost));
    }
    m_platformHeightLbl->setText(TextMgr::get_append_colon(TxtPlatformHeight));
    m_platformThicknessLbl->setText(TextMgr::get_append_colon(TxtPlatformThickness));
    m_platformShapeLbl->setText(TextMgr::get_append_colon(TxtPlatformShape));
    m_platformShape->setItemText(0, TextMgr::text(TxtHexgonHollow));
    m_platformShape->setItemText(1, TextMgr::text(TxtSolid));
    m_postDiameterLbl->setText(TextMgr::get_append_colon(TxtPostDiameter));
    m_postTopDiameterLbl->setText(TextMgr::get_append_colon(TxtTopDiameter));
    m_postTopHeightLbl->setText(TextMgr::get_append_colon(TxtTopHeight));
    m_postBottomDiameterLbl->setText(TextMgr::get_append_colon(TxtBottomDiameter265));
    m_postBottomHeightLbl->setText(TextMgr::get_append_colon(TxtBottomHeight));
}

// New texts can need a different width, so the size is marked as outdated and showEvent() corrects
// it at the next showing.
void BracketOptDlg::changeEvent(QEvent* event)
{
    ConfigDlg::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) {
        translate();
        m_adjustPending = true;
    }
}

void BracketOptDlg::showEvent(QShowEvent* event)
{
    // The flag limits the resize to showings that follow a font or language change; otherwise the
    // window keeps its size.
    if (m_adjustPending) {
        m_adjustPending = false;
        adjustSize();
    }
    ConfigDlg::showEvent(event);
}

void BracketOptDlg::onFontSizeChanged(int fontSize)
{
    setMinimumWidth(fontSize == 0 ? 350 : fontSize == 1 ? 525 : 700);
    m_adjustPending = true;
}

// Loads the fields without touching the settings; exec() passes the current values and onSetDef()
// the defaults.
void BracketOptDlg::fill(double platformHeight, double thickness, int shape, double postDiameter,
                         double topDiameter, double topHeight, double bottomDiameter, double bottomHeight)
{
    m_platformHeight->setValue(platformHeight);
    m_platformThickness->setValue(thickness);
    // The shape is looked up by its stored value and not by index: shape 0 is found at index 1,
    // solid. An unknown shape gives -1, which max() turns into index 0, the hollow plate, so the
    // box is never left without a selection.
    m_platformShape->setCurrentIndex(std::max(0, m_platformShape->findData(shape)));
    m_postDiameter->setValue(postDiameter);
    m_postTopDiameter->setValue(topDiameter);
    m_postTopHeight->setValue(topHeight);
    m_postBottomDiameter->setValue(bottomDiameter);
    m_postBottomHeight->setValue(bottomHeight);
}

// Starts the dialog from the plate now in the preview, whose height may differ from the stored
// one. Only the height is taken from there; the other seven values come from the settings.
int BracketOptDlg::exec()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    graph::ScaffoldPlaneParam previewed;
    // Starting values for the call below, which receives the struct to fill in. Should it leave
    // the height at 0, the field would show 10, its lower limit.
    previewed.height = 0.0f;
    previewed.thickness = 0.5f;
    previewed.type = 0;
    previewed.reserved = 1.0f;
    GraphMgr::inst()->getPreviewScaffoldPlaneParam(previewed);
    cfg->platformHeight = previewed.height;  // in memory only, until OK
    fill(cfg->platformHeight, cfg->platformThickness, cfg->platformShape, cfg->postDiameter, cfg->postTopDiameter,
         cfg->postTopHeight, cfg->postBottomDiameter, cfg->postBottomHeight);
    return QDialog::exec();
}

// Copies all fields into the settings, then syncs them. The preview is updated last because
// plateParam() reads the settings; an earlier call would send the old plate.
void BracketOptDlg::onOk()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    cfg->platformHeight = m_platformHeight->value();
    cfg->platformThickness = m_platformThickness->value();
    cfg->platformShape = m_platformShape->currentData().toInt();
    cfg->postDiameter = m_postDiameter->value();
    cfg->postTopDiameter = m_postTopDiameter->value();
    cfg->postTopHeight = m_postTopHeight->value();
    cfg->postBottomDiameter = m_postBottomDiameter->value();
    cfg->postBottomHeight = m_postBottomHeight->value();
    ConfigMgr::syncBracket();
    updateBracketOption();
    accept();
}

// Puts the defaults into the fields only. Settings and preview stay as they are until OK, so
// Cancel still discards the restored values.
void BracketOptDlg::onSetDef()
{
    const CfgBracket& d = DataMgr::inst()->cfgBracket;
    fill(d.platformHeight, d.platformThickness, d.platformShape, d.postDiameter, d.postTopDiameter, d.postTopHeight,
         d.postBottomDiameter, d.postBottomHeight);
}

graph::ScaffoldPlaneParam BracketOptDlg::plateParam()
{
    const ConfigMgr* cfg = ConfigMgr::inst();
    graph::ScaffoldPlaneParam p;
    p.height = static_cast<float>(cfg->platformHeight);
    p.thickness = static_cast<float>(cfg->platformThickness);
    // The setting and the scene number the shapes differently: stored shape 1 becomes type 2, and
    // any other value becomes type 0.
    p.type = cfg->platformShape == 1 ? 2 : 0;
    p.reserved = 1.0f;
    return p;
}

// Sends the plate alone; the post values are not part of this parameter struct.
void BracketOptDlg::updateBracketOption()
{
    GraphMgr::inst()->updatePreviewBracketPlatform(plateParam());
}
