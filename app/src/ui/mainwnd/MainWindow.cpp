/*
 * Builds the main window from its menus, two alternative views and member dialogs, and ties them
 * to the shared managers. The constructor creates the actions, gives them texts, lays out the
 * views, connects everything and only then applies current state and stored settings. After that,
 * events keep it current: resizes pass the size on to views and overlays, the event filter tracks
 * the strip hidden by the status bar, and a language change runs translate() again. saveHistory
 * writes back what loadConfig and setupLayout read.
 */
#include "ui/mainwnd/MainWindow.h"

#include "back/online/AdMgr.h"
#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "base/Pictures.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/widgets/AppResources.h"
#include "ui/print/ConnectMgr.h"
#include "ui/status/ExtractShellDlgMgr.h"
#include "ui/status/StatusBar.h"
#include "ui/status/TaskAbortMgr.h"
#include "ui/widgets/WgtUtils.h"

#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QGraphicsScene>
#include <QHBoxLayout>
#include <QMenu>
#include <QMenuBar>
#include <QResizeEvent>

// Dialogs such as the file list and the image viewer are members and children of this window at
// once. Members are destroyed before the QWidget base deletes its remaining children, so none is
// deleted twice.
MainWindow::MainWindow()
    : QMainWindow(nullptr),
      m_ptrInit(this),
      m_wizardMenu(menuBar(), &m_overlayMenu),
      m_autoLayoutDlg(this),
      m_feedbackDlg(this),
      m_checkUpdateDlg(this),
      m_aboutDlg(this),
      m_connectDlg(this),
      m_fileListDlg(this),
      m_mSelectDlg(this),
      m_prefDlg(this),
      m_sliceDlg(this),
      m_overhangPrefDlg(this),
      m_extractShellDlg(this),
      m_adDlg(this),
      m_imgViewDlg(this)
{
    // The pictures live in a static library: register them explicitly.
    initAppResources();
    // The abort guard learns the running job from the task thread's start
    // signal: it must exist before the first job, not only at the close.
    TaskAbortMgr::inst();
    // Installed on the application, the filter sees the events of dialogs and other windows as
    // well, not just those of this one.
    qApp->installEventFilter(&m_screenFit);
    // The managers receive pointers to members of this window, which are good only as long as the
    // window exists.
    ConnectMgr::inst()->setConnectDlg(&m_connectDlg);
    ExtractShellDlgMgr::inst()->setOptDlg(&m_extractShellDlg);

    setupFileMenu();
    setupEditMenu();
    setupPrintMenu();
    setupViewMenu();
    setupHelpMenu();
    // Comes after the menu setup because it uses the menus and actions through their pointers.
    translate();
    setupLayout();
    connectEvent();
    linkDialogs();
    UiStateMgr* ui = UiStateMgr::inst();
    // The handlers are called once by hand, since the managers' present state was reached before
    // anything here could listen for changes.
    onFontSizeChanged(ui->fontSize(), ui->fontPixels());
    onMachineIdChanged(ui->machineId());
    onPickedModelChanged();
    onProjStateUpdated();
    loadConfig();
}

MainWindow::~MainWindow()
{
    // The dialog is a member about to be destroyed, so the manager, which outlives this body, has
    // to let go of it first.
    AdMgr::inst()->forget(&m_adDlg);
    // The members go after this body: their last events find no filter.
    m_overlayMenu.removeEventFilter(this);
    m_overlayMenu.statusBar()->removeEventFilter(this);
}

// Runs once during construction and again on each language change, so it sets texts only and
// creates nothing.
void MainWindow::translate()
{
    auto tx = [](TextId id) { return TextMgr::text(id); };
    updateTitle();
    m_fileMenu->setTitle(tx(TxtMenuFile));
    m_editMenu->setTitle(tx(TxtMenuEdit));
    m_printMenu->setTitle(tx(TxtMenuPrint));
    m_viewMenu->setTitle(tx(TxtMenuView));
    m_helpMenu->setTitle(tx(TxtMenuHelp));
    m_saveAsMenu->setTitle(tx(TxtSaveAs));
    m_mirrorMenu->setTitle(tx(TxtMirrorModels));
    m_steepMenu->setTitle(tx(TxtShowSteepOverhang));

    // An action gets its text from its row here; a new one needs a row, and its pointer must be
    // set by the menu setup before translate() first runs.
    const struct { QAction* action; TextId id; } texts[] = {
        {m_newProjAct, TxtNewProject}, {m_saveProjAct, TxtSaveProject}, {m_loadFileAct, TxtLoadFile},
        {m_saveAllAct, TxtSaveAll}, {m_saveSelectedAct, TxtSaveSelected}, {m_examplesAct, TxtExamples},
        {m_recentAct, TxtRecentFiles}, {m_fileListAct, TxtFileList44}, {m_prefAct, TxtPreferences},
        {m_quitAct, TxtQuit}, {m_undoAct, TxtUndo}, {m_redoAct, TxtRedo}, {m_clearUndoAct, TxtEmptyUndoStack},
        {m_selectAllAct, TxtSelectAll}, {m_duplicateAct, TxtDuplicate}, {m_deleteAct, TxtDelete51},
        {m_suspendingAct, TxtSelectSuspendingSupports}, {m_autoLayoutAct, TxtAutoLayoutAll},
        {m_mirrorXAct, TxtMirrorX}, {m_mirrorYAct, TxtMirrorY}, {m_mirrorZAct, TxtMirrorZ},
        {m_repairAct, TxtRepairModels}, {m_supportsAct, TxtSupports}, {m_extractShellAct, TxtExtractShell},
        {m_holeAct, TxtLeadingHole}, {m_connectAct, TxtConnectMachine}, {m_disconnectAct, TxtDisconnect},
        {m_printAct, TxtPrint64}, {m_machineTypeAct, TxtMachineType65}, {m_perspectiveAct, TxtPerspective},
        {m_orthographicAct, TxtOrthographic}, {m_viewActs[0], TxtHomeView}, {m_viewActs[1], TxtTopView},
        {m_viewActs[2], TxtBottomView}, {m_viewActs[3], TxtLeftView}, {m_viewActs[4], TxtRightView},
        {m_viewActs[5], TxtFrontView}, {m_viewActs[6], TxtBackView}, {m_outlineAct, TxtShowModelOutline},
        {m_sliceOutlineAct, TxtShowModelSliceOutline}, {m_steepEnableAct, TxtEnableDisable},
        {m_steepThresholdAct, TxtSetOverhangThreshold}, {m_supportPointsAct, TxtShowSupportPointsOnly},
        {m_wizardAct, TxtFirstRunWizard}, {m_helpAct, TxtHelpContents}, {m_feedbackAct, TxtFeedback},
        {m_contactAct, TxtContactUs}, {m_checkUpdateAct, TxtCheckUpdates}, {m_aboutAct, TxtAboutLumivexaline},
    };
    for (const auto& t : texts)
        t.action->setText(tx(t.id));
    // The actions that carry a menu show their text as the submenu's title.
    for (QAction* carrier : {m_examplesAct, m_recentAct, m_machineTypeAct})
        if (carrier->menu())
            carrier->menu()->setTitle(carrier->text());
    // Checked on each run, so the entry appears or disappears together with a switch of language.
    m_contactAct->setVisible(ConfigMgr::inst()->language != QLatin1String("zh_CN"));
}

void MainWindow::updateTitle()
{
    GraphMgr* graph = GraphMgr::inst();
    // The star marks a project with unsaved changes: "cube" is shown as "cube*". Passing the three
    // texts in one arg() call fills the places together, so a project name that contains %3 is not
    // itself filled in.
    setWindowTitle(QString("%1 - %2%3")
                       .arg(TextMgr::text(TxtLumivexaline), graph->getProjectName(),
                            graph->isDirty() ? QStringLiteral("*") : QString()));
}

void MainWindow::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::LanguageChange)
        translate();
    QMainWindow::changeEvent(event);
}

void MainWindow::setupLayout()
{
    setWindowIcon(QIcon(picturePath(Pic::Logo)));
    auto* central = new QWidget(this);
    auto* layout = new QHBoxLayout(central);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(&m_view, 0);
    layout->addWidget(&m_imageView, 0);
    setCentralWidget(central);
    // Only one of the two views shows at a time: the layer view in UI mode 2.
    m_imageView.hide();
    m_imageView.setEnabled(false);
    // Both menus live in the view's graphics scene and not in a layout, so resizeEvent has to size
    // them. The wizard is added second and therefore lies above the overlay.
    m_view.scene()->addWidget(&m_overlayMenu);
    m_view.scene()->addWidget(&m_wizardMenu);
    // The status bar's height follows the font and the UI mode's layout.
    m_overlayMenu.installEventFilter(this);
    m_overlayMenu.statusBar()->installEventFilter(this);
    // A geometry remembered on a larger screen (or with a larger font)
    // opens inside this one.
    const QRect stored = ConfigMgr::inst()->windowRect;
    // No window is on screen yet to ask about, so the centre of the stored rectangle picks the
    // screen.
    const QRect area = ScreenFit::availableArea(nullptr, stored.center());
    const QSize frame(0, WgtUtils::titleBarHeight());
    const QSize size = ScreenFit::fitSize(stored.size(), area, frame);
    // The stored rectangle excludes the title bar, so it is extended upwards by that height,
    // fitted as a whole and then reduced again. With a bar of 30, a stored 800 x 600 at y 130 is
    // fitted as 800 x 630 at y 100; if that fits, the window opens at y 130 as before. Without
    // this step the title bar could end up above the screen.
    const QRect framed = ScreenFit::fitRect(QRect(stored.topLeft() - QPoint(0, frame.height()), size + frame), area);
    setGeometry(QRect(framed.topLeft() + QPoint(0, frame.height()), size));
}

// The menu bar takes its height from the window: 1200 x 900 with a bar of 20 leaves 1200 x 880.
// The hidden view is sized too, so it has the right size when the views are switched.
void MainWindow::resizeEvent(QResizeEvent* event)
{
    const QSize size(event->size().width(), event->size().height() - menuBar()->height());
    m_view.setFixedSize(size);
    m_imageView.setFixedSize(size);
    m_overlayMenu.setFixedSize(m_view.size());
    m_wizardMenu.setFixedSize(m_view.size());
    QMainWindow::resizeEvent(event);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    const QEvent::Type type = event->type();
    // Show and Hide count as well, since the covered strip vanishes with the status bar. The
    // filter only observes; each event goes on to its receiver.
    const bool geometry = type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show
        || type == QEvent::Hide;
    if (geometry && (watched == &m_overlayMenu || watched == m_overlayMenu.statusBar()))
        updateCoveredBottom();
    return QMainWindow::eventFilter(watched, event);
}

void MainWindow::updateCoveredBottom()
{
    // The overlay lies over the whole view, its bottom on the view's bottom.
    const QWidget* bar = m_overlayMenu.statusBar();
    int band = 0;
    // isVisibleTo asks about the bar within the overlay, so the answer does not depend on the main
    // window being shown already. With an overlay 880 high and the bar's top at 850, the band is
    // 30; a hidden bar gives 0.
    if (bar->isVisibleTo(&m_overlayMenu))
        band = m_overlayMenu.height() - bar->mapTo(&m_overlayMenu, QPoint(0, 0)).y();
    // Moves that leave the band as it was need no refit and no repaint.
    if (band == m_coveredBottom)
        return;
    // Stored before the call, so a filter event that arrives during it compares against the new
    // band and returns.
    m_coveredBottom = band;
    GraphMgr::inst()->setCoveredBottom(band);
}

void MainWindow::onFontSizeChanged(int fontSize, const int* sizes)
{
    // A style sheet on the window reaches its child widgets too, so this one rule sets their font
    // size.
    setStyleSheet(QString("QWidget{font-size:%1px;}").arg(sizes[0]));
    // The largest minimum is the starting value and serves every font size other than 0 and 1.
    QSize minimum(1600, 1200);
    if (fontSize == 0)
        minimum = QSize(800, 600);
    else if (fontSize == 1)
        minimum = QSize(1200, 900);
    // No larger than the screen can show: the status bar stays in view.
    const QRect area = ScreenFit::availableArea(this, geometry().center());
    setMinimumSize(ScreenFit::fitSize(minimum, area, ScreenFit::frameOf(this)));
    // During construction the window is still hidden, and setupLayout has already fitted its
    // geometry to the screen.
    if (isVisible())
        ScreenFit::fitWindow(this);
}

void MainWindow::loadConfig()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    const bool ortho = cfg->orthographicView;
    (ortho ? m_orthographicAct : m_perspectiveAct)->setChecked(true);
    // Set directly and not left to the tick above, because setChecked emits nothing when the
    // action already has that state.
    GraphMgr::inst()->setProjectionMode(ortho ? graph::PROJECTION_ORTHOGRAPHIC : graph::PROJECTION_PERSPECTIVE);
    // Connected by now: a tick that differs from the unticked start reaches the scene.
    m_outlineAct->setChecked(cfg->showOutline);
    m_sliceOutlineAct->setChecked(cfg->showSliceOutline);
    m_steepEnableAct->setChecked(cfg->showSteepOverhang);
    m_supportPointsAct->setChecked(cfg->showSupportPointsOnly);
}

void MainWindow::saveHistory()
{
    ConfigMgr* cfg = ConfigMgr::inst();
    // A maximized window keeps the rectangle stored earlier; saving the present one would make the
    // next start open a normal window as large as the screen.
    if (!isMaximized())
        cfg->windowRect = geometry();
    // A list closed earlier stored its rectangle in its own closeEvent, so only one still open has
    // to be saved here.
    if (m_fileListDlg.isVisible())
        cfg->fileListDlgRect = m_fileListDlg.geometry();
    // One flag is enough for both projections: when it is false, loadConfig ticks the perspective
    // action.
    cfg->orthographicView = m_orthographicAct->isChecked();
    cfg->showOutline = m_outlineAct->isChecked();
    cfg->showSliceOutline = m_sliceOutlineAct->isChecked();
    cfg->showSteepOverhang = m_steepEnableAct->isChecked();
    cfg->showSupportPointsOnly = m_supportPointsAct->isChecked();
    // Comes last, after all the fields above have their new values.
    ConfigMgr::syncHistory();
}
