/*
 * Creates the buttons, captions, panels and dialogs that lie over the 3D view and joins them to
 * GraphMgr, TaskMgr and UiStateMgr. Clicks go straight to a manager or a dialog, or to a handler
 * of this class, and changes of state come back as signals of the managers. The constructor
 * depends on its order: widgets first, then the list of those it must free, texts, layout,
 * connections, and last the current font size and project state. The option dialogs are held by
 * unique_ptr, while the other widgets belong to their Qt parent once they have one and to the
 * destructor until then.
 */
#include "ui/overlay/OverlayMenu.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskGenSupport.h"
#include "back/facade/TaskMgr.h"
#include "back/facade/TaskSplitHole.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/overlay/GCodeOptDlg.h"
#include "ui/overlay/GinfoDlg.h"
#include "ui/overlay/GlayerWgt.h"
#include "ui/overlay/BracketOptDlg.h"
#include "base/Pictures.h"
#include "ui/widgets/AppResources.h"
#include "ui/widgets/ImgPushBtn.h"
#include "ui/widgets/LHeightColorWgt.h"
#include "ui/widgets/LHeightEditWgt.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/status/MStatusDlg.h"
#include "ui/overlay/MakeHoleMenu.h"
#include "ui/overlay/MakeHoleOptDlg.h"
#include "ui/overlay/ModelSliderWgt.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/widgets/MessageTurn.h"
#include "ui/overlay/StackMenu.h"
#include "ui/overlay/StackLayerDlg.h"
#include "ui/status/StatusBar.h"
#include "ui/overlay/SupportMenu.h"
#include "ui/overlay/SupportOptDlgDLP.h"
#include "ui/widgets/WgtUtils.h"

#include <QEvent>
#include <QLabel>
#include <QMessageBox>
#include <QMouseEvent>
#include <QVBoxLayout>

// Both jobs are created by the first OverlayMenu and shared by later ones; the destructor does not
// delete them.
TaskGenSupport* OverlayMenu::s_supportTask = nullptr;
TaskSplitHole* OverlayMenu::s_splitHoleTask = nullptr;

namespace {

// Tells makeBtn whether the picture has a disabled variant; with None the button gets no path for
// one.
enum class Disabled { Own, None };

// 48 x 48 from the base picture and its Press, Hover and Disable variants;
// Load and Layer Operators have no disabled picture (they are hidden, never
// drawn disabled).
ImgPushBtn* makeBtn(Pic pic, Disabled disabled = Disabled::Own)
{
    return new ImgPushBtn(48, 48, picturePath(pic), picturePath(pic, PicPress), picturePath(pic, PicHover),
                          disabled == Disabled::Own ? picturePath(pic, PicDisable) : QString());
}

// The widget has no parent, so the caller has to place it in a layout or free it.
QWidget* makeStandIn(const char* name)
{
    auto* w = new QWidget(nullptr);
    w->setObjectName(name);
    return w;
}

} // namespace

OverlayMenu::OverlayMenu() : QWidget(nullptr)
{
    setObjectName("OverlayMenu");
    // The comma expression in a static initializer runs initAppResources once, at the first
    // construction, and ahead of the buttons that need the pictures.
    static const bool pictures = (initAppResources(), true);
    Q_UNUSED(pictures);
    // The jobs move to the task thread as they are built; one pair for the
    // whole run.
    if (!s_supportTask)
        s_supportTask = new TaskGenSupport();
    if (!s_splitHoleTask)
        s_splitHoleTask = new TaskSplitHole();

    m_loadLbl = new QLabel();
    m_loadBtn = makeBtn(Pic::MenuLoad, Disabled::None);
    m_supportLbl = new QLabel();
    m_supportBtn = makeBtn(Pic::MenuSupport);
    m_printLbl = new QLabel();
    m_printBtn = makeBtn(Pic::MenuPrint);
    m_editMenu = new EditMenu();
    m_editMenu->setObjectName("editMenu");
    m_supportOptLbl = new QLabel();
    m_supportOptBtn = makeBtn(Pic::MenuSupportOpt);
    m_autoSupportLbl = new QLabel();
    m_autoSupportBtn = makeBtn(Pic::MenuAutoSupport);
    m_clearSupportLbl = new QLabel();
    m_clearSupportBtn = makeBtn(Pic::MenuClear);
    m_backLbl = new QLabel();
    m_backBtn = makeBtn(Pic::MenuBack);
    m_supportMenu = new SupportMenu();
    // MainWndPtr::s_ptr is read here, so it has to be set before the menu is built for this dialog
    // and the next to get the main window as parent. The unique_ptr still owns them: they have to
    // be destroyed before the main window deletes its children.
    m_supportOptDlg = std::make_unique<SupportOptDlgDLP>(MainWndPtr::s_ptr);
    m_holeOptDlg = std::make_unique<MakeHoleOptDlg>(MainWndPtr::s_ptr);
    m_holeOptLbl = new QLabel();
    m_holeOptBtn = makeBtn(Pic::MenuSupportOpt);
    m_splitHoleLbl = new QLabel();
    m_splitHoleBtn = makeBtn(Pic::MenuSplitHole);
    m_clearHoleLbl = new QLabel();
    m_clearHoleBtn = makeBtn(Pic::MenuClear);
    m_holeMenu = new MakeHoleMenu();
    m_ginfoDlg = new GinfoDlg();
    m_ginfoDlg->setObjectName("ginfoDlg");
    m_glayerWgt = new GlayerWgt();
    m_glayerWgt->setObjectName("glayerWgt");
    m_svgOptLbl = new QLabel();
    m_svgOptBtn = makeBtn(Pic::MenuSupportOpt);
    m_gcodeOptDlg = std::make_unique<GCodeOptDlg>();
    m_sendLbl = new QLabel();
    // Its natural width, which a narrow window does not squeeze.
    m_sendLbl->setSizePolicy(QSizePolicy::Minimum, m_sendLbl->sizePolicy().verticalPolicy());
    m_sendBtn = makeBtn(Pic::MenuSendFile);
    m_layerOpLbl = new QLabel();
    m_layerOpBtn = makeBtn(Pic::MenuAutoSupport, Disabled::None);
    m_stackLayerDlg = std::make_unique<StackLayerDlg>();
    m_bracketOptLbl = new QLabel();
    m_bracketOptBtn = makeBtn(Pic::MenuSupportOpt);
    m_bracketOptDlg = std::make_unique<BracketOptDlg>();
    m_clearPostLbl = new QLabel();
    m_clearPostBtn = makeBtn(Pic::MenuClear);
    m_stackMenu = new StackMenu();
    m_addDelLbl = new QLabel();
    m_addDelBtn = makeBtn(Pic::MenuAddDel);
    m_doneLbl = new QLabel();
    m_doneBtn = new ImgPushBtn(48, 48, picturePath(Pic::MenuOk), picturePath(Pic::MenuOk, PicPress),
                               picturePath(Pic::MenuOk, PicHover), picturePath(Pic::MenuOk, PicDisable));
    m_lheightColorWgt = new LHeightColorWgt(nullptr);
    m_lheightEditWgt = new LHeightEditWgt(nullptr);
    m_mstatusDlg = new MStatusDlg();
    // The status bar is given the status dialog, so the dialog has to be created first.
    m_statusBar = new StatusBar(m_mstatusDlg);
    m_modelSliderWgt = new ModelSliderWgt(nullptr);
    m_modelSliderWgt->setObjectName("modelSliderWgt");

    m_supportOptDlg->setResetPreviewedSupport([] { GraphMgr::inst()->resetPreviewedSupport(); });

    // Each widget created above without a parent and kept in a plain pointer belongs in this list;
    // one left out would leak if no layout takes it. The dialogs held by unique_ptr must stay out,
    // or they could be deleted twice.
    m_owned = {m_loadLbl,         m_loadBtn,        m_supportLbl,      m_supportBtn,    m_printLbl,
               m_printBtn,        m_editMenu,       m_supportOptLbl,   m_supportOptBtn, m_autoSupportLbl,
               m_autoSupportBtn,  m_clearSupportLbl, m_clearSupportBtn, m_backLbl,      m_backBtn,
               m_supportMenu,     m_holeOptLbl,     m_holeOptBtn,      m_splitHoleLbl,  m_splitHoleBtn,
               m_clearHoleLbl,    m_clearHoleBtn,   m_holeMenu,        m_ginfoDlg,      m_glayerWgt,
               m_svgOptLbl,       m_svgOptBtn,      m_sendLbl,         m_sendBtn,       m_layerOpLbl,
               m_layerOpBtn,      m_bracketOptLbl,  m_bracketOptBtn,   m_clearPostLbl,  m_clearPostBtn,
               m_stackMenu,       m_addDelLbl,      m_addDelBtn,       m_doneLbl,       m_doneBtn,
               m_lheightColorWgt, m_lheightEditWgt, m_mstatusDlg,      m_statusBar,     m_modelSliderWgt};

    translate();
    // onFontSizeChanged uses m_layout without a check, so the layout has to exist before the
    // signals are connected and before the direct call below.
    setupLayout();
    connectEvent();
    UiStateMgr* ui = UiStateMgr::inst();
    // The signals report only later changes, so the present font size and project state are
    // applied by hand once.
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    onProjStateUpdated();
}

OverlayMenu::~OverlayMenu()
{
    // A widget no layout ever took has no parent to free it.
    for (QWidget* w : m_owned)
        if (!w->parent())
            delete w;
}

void OverlayMenu::translate()
{
    // A new caption label needs a row here, or it stays without text; the loop below also gives it
    // its styling.
    const std::pair<QLabel*, TextId> labels[] = {
        {m_loadLbl, TxtLoad},
        {m_supportLbl, TxtSupports},
        {m_printLbl, TxtPrint64},
        {m_supportOptLbl, TxtSupportsOptions},
        {m_autoSupportLbl, TxtAutoSupports},
        {m_clearSupportLbl, TxtClearSupports},
        {m_backLbl, TxtBack},
        {m_holeOptLbl, TxtHoleOptions},
        {m_splitHoleLbl, TxtSplitHoles},
        {m_clearHoleLbl, TxtClearHoles},
        {m_svgOptLbl, TxtSVGOptions},
        {m_sendLbl, TxtPrint103},
        {m_layerOpLbl, TxtLayerOperators},
        {m_bracketOptLbl, TxtBracketsOptions},
        {m_clearPostLbl, TxtClearPosts},
        {m_addDelLbl, TxtAddDelete},
        {m_doneLbl, TxtDone},
    };
    for (const auto& l : labels) {
        WgtUtils::setCaptionApart(l.first);
        WgtUtils::setDisabledCaptionGrey(l.first);
        l.first->setText(TextMgr::text(l.second));
        // The send caption keeps its natural width, set by its size policy in the constructor, so
        // it is not fitted. onFontSizeChanged leaves it out for the same reason.
        if (l.first != m_sendLbl)
            WgtUtils::fitCaption(l.first);
    }
}

void OverlayMenu::connectEvent()
{
    GraphMgr* graph = GraphMgr::inst();
    TaskMgr* tasks = TaskMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();

    connect(m_loadBtn, &ImgPushBtn::clicked, this, [] { LoadDlgMgr::inst()->loadFile(); });
    connect(m_printBtn, &ImgPushBtn::clicked, this, &OverlayMenu::printClicked);
    connect(m_supportOptBtn, &ImgPushBtn::clicked, m_supportOptDlg.get(), &QDialog::exec);
    connect(m_bracketOptBtn, &ImgPushBtn::clicked, m_bracketOptDlg.get(), &QDialog::exec);
    // show returns at once, while the option dialogs opened through exec hold the click handler
    // until they are closed.
    connect(m_layerOpBtn, &ImgPushBtn::clicked, m_stackLayerDlg.get(), &QWidget::show);
    connect(m_autoSupportBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onAutoSupport);
    connect(m_clearSupportBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onClearSupport);
    // exec is virtual, so this connection reaches MakeHoleOptDlg::exec, which loads the stored
    // hole settings before the dialog appears.
    connect(m_holeOptBtn, &ImgPushBtn::clicked, m_holeOptDlg.get(), &QDialog::exec);
    connect(m_splitHoleBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onMakeHole);
    connect(m_sendBtn, &ImgPushBtn::clicked, this, &OverlayMenu::onPrint);
    connect(m_svgOptBtn, &ImgPushBtn::clicked, m_gcodeOptDlg.get(), &GCodeOptDlg::exec);
    // The spacer beside the layer slider keeps the button row clear of the
    // information panel; it gives way first when the view is narrow, so the
    // panel's captions keep their width.
    connect(m_ginfoDlg, &GinfoDlg::sizeChanged, this, [this](int width, int) {
        if (m_gcodeSpacer) {
            // The spacer covers what the panel needs beyond the layer slider: a panel 300 wide
            // beside a slider 80 wide gives 220. A panel narrower than the slider gives 0 instead
            // of a negative width.
            m_gcodeSpacer->changeSize(qMax(0, width - m_glayerWgt->width()), 0, kGcodeSpacerPolicy,
                                      QSizePolicy::Minimum);
            // A spacer already in a layout takes its new size only when the layout is invalidated
            // and computed again.
            m_layout->invalidate();
        }
    });
    connect(graph, &GraphMgr::pickedModelChanged, this, &OverlayMenu::onPickedModelChanged);
    connect(graph, &GraphMgr::projStateUpdated, this, &OverlayMenu::onProjStateUpdated);
    connect(graph, &GraphMgr::holeCntChanged, this, &OverlayMenu::onHoleCntChanged);
    // There is no filter by task here: each finished task that TaskMgr reports arrives in
    // onSupportFinished.
    connect(tasks, &TaskMgr::taskFinished, this, &OverlayMenu::onSupportFinished);
    connect(tasks, &TaskMgr::taskStarted, this, &OverlayMenu::onTaskStarted);
    connect(tasks, &TaskMgr::taskStoped, this, &OverlayMenu::onTaskStoped);
    // This lambda and the similar ones below drop the object that caused the change, so the
    // handlers act the same whether this menu or another part made it.
    connect(ui, &UiStateMgr::fontSizeChanged, this,
            [this](int size, const int* pixels, QObject*) { onFontSizeChanged(size, pixels); });
    connect(ui, &UiStateMgr::machineIdChanged, this, [this](int id, QObject*) { onMachineIdChanged(id); });
    connect(ui, &UiStateMgr::supportEditModeChanged, this,
            [this](int mode, QObject*) { onSupportEditModeChanged(mode); });
    connect(ui, &UiStateMgr::uiModeChanged, this, [this](int mode, int, QObject*) { onUiModeChanged(mode); });
    connect(m_clearHoleBtn, &ImgPushBtn::clicked, this, [] { GraphMgr::inst()->removeModelHoles(true); });
    connect(m_clearPostBtn, &ImgPushBtn::clicked, this, [] { GraphMgr::inst()->clearBracketSupport(); });
    // The click only sets the mode in UiStateMgr; this menu follows through the uiModeChanged
    // connection above. Back and Done both return to UiModeModel in the same way.
    connect(m_supportBtn, &ImgPushBtn::clicked, this, [this] { UiStateMgr::inst()->setUiMode(UiModeSupport, this); });
    connect(m_backBtn, &ImgPushBtn::clicked, this, [this] { UiStateMgr::inst()->setUiMode(UiModeModel, this); });
    connect(m_doneBtn, &ImgPushBtn::clicked, this, [this] { UiStateMgr::inst()->setUiMode(UiModeModel, this); });
    // qOverload<>() selects the overload without parameters, which a plain member pointer could
    // not tell from the others.
    connect(m_addDelBtn, &ImgPushBtn::clicked, m_lheightEditWgt, qOverload<>(&LHeightEditWgt::editLayerHegiht));
}

void OverlayMenu::onFontSizeChanged(int fontSize, const int* pixels)
{
    // A null pointer leaves the current style sheet in place. Otherwise the first entry becomes
    // the font size of this widget and its children, and comes before the captions are fitted
    // because their width depends on the font. GlayerWgt and ModelSliderWgt answer the resulting
    // style or font change by fitting their own widths again.
    if (pixels)
        setStyleSheet(QString("QWidget{font-size:%1px;}").arg(pixels[0]));
    struct Sizes {
        int left, top, right, bottom, button, label, legendW, legendH, bar;
    };
    // The bar of the largest size is 120 wide, not 80: as the layout wants it.
    static const Sizes table[] = {
        {12, 16, 16, 8, 48, 64, 40, 200, 40},
        {15, 20, 20, 10, 72, 96, 60, 300, 60},
        {18, 24, 24, 12, 96, 128, 80, 400, 120},
    };
    // Levels 0 and 1 pick their own rows and any other value the third, so the index cannot leave
    // the table.
    const Sizes& s = table[fontSize == 0 ? 0 : fontSize == 1 ? 1 : 2];
    m_layout->setContentsMargins(s.left, s.top, s.right, s.bottom);
    // A button missing from this list would keep the 48 pixels it was created with at the larger
    // font sizes.
    for (ImgPushBtn* b : {m_loadBtn, m_supportBtn, m_printBtn, m_supportOptBtn, m_autoSupportBtn, m_clearSupportBtn,
                          m_backBtn, m_holeOptBtn, m_splitHoleBtn, m_clearHoleBtn, m_svgOptBtn, m_sendBtn,
                          m_layerOpBtn, m_bracketOptBtn, m_clearPostBtn, m_addDelBtn, m_doneBtn})
        b->setFixedSize(s.button, s.button);
    // The captions wrap; a word longer than the button row's width widens
    // its caption rather than being cut.
    for (QLabel* l : {m_loadLbl, m_supportLbl, m_printLbl, m_supportOptLbl, m_clearSupportLbl, m_backLbl,
                      m_clearHoleLbl, m_svgOptLbl, m_layerOpLbl, m_bracketOptLbl, m_clearPostLbl, m_addDelLbl,
                      m_doneLbl, m_autoSupportLbl, m_holeOptLbl, m_splitHoleLbl})
        WgtUtils::fitCaption(l, s.label);
    m_lheightColorWgt->setFixedSize(s.legendW, s.legendH);
    m_lheightEditWgt->setFixedWidth(s.bar);
    if (m_topSpacer) {
        // The spacer copies the width the clip slider has at this moment. That slider can also
        // change its width by itself in fitTips, which does not come through here.
        m_topSpacer->changeSize(m_modelSliderWgt->width(), 0, QSizePolicy::Minimum, QSizePolicy::Minimum);
        m_layout->invalidate();
    }
}

// The flag is not used: the current mode is simply applied again, so the choice of what to show
// stays in onUiModeChanged.
void OverlayMenu::onImageModeChanged(bool) { onUiModeChanged(UiStateMgr::inst()->uiMode()); }

void OverlayMenu::changeEvent(QEvent* event)
{
    // Covers the captions made in this class; ModeToolMenu, GlayerWgt and MakeHoleOptDlg renew
    // their texts in their own changeEvent.
    if (event->type() == QEvent::LanguageChange)
        translate();
    QWidget::changeEvent(event);
}

void OverlayMenu::mousePressEvent(QMouseEvent* event)
{
    // Runs first because QWidget's version ignores the press. That leaves the event unaccepted,
    // which the test below relies on, and lets it travel on to the parent widget.
    QWidget::mousePressEvent(event);
    // A press on the transparent area takes the keyboard focus from the
    // height sliders.
    if (!event->isAccepted()) {
        m_modelSliderWgt->clearFocus();
        setFocus(Qt::OtherFocusReason);
    }
}

// Returns only when the user has closed the box. The box runs its own event loop, so timers and
// signals are still handled meanwhile, and a caller should expect that the project or the mode has
// changed on return. The same holds for warn and ask.
void OverlayMenu::inform(const QString& text)
{
    MessageTurn::wait();
    QMessageBox::information(MainWndPtr::s_ptr, TextMgr::text(TxtInformation), text, QMessageBox::Ok);
}

void OverlayMenu::warn(const QString& text)
{
    MessageTurn::wait();
    QMessageBox::warning(MainWndPtr::s_ptr, TextMgr::text(TxtWarning), text, QMessageBox::Ok);
}

// True only for Yes; No and closing the box with Escape both give false, so a caller can treat
// false as leaving things as they are.
bool OverlayMenu::ask(const QString& text)
{
    MessageTurn::wait();
    return QMessageBox::question(MainWndPtr::s_ptr, TextMgr::text(TxtInformation), text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}
