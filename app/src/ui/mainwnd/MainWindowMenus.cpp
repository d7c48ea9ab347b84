// The five menus of the main window, built in the order of their entries.
#include "ui/mainwnd/MainWindow.h"

#include "back/facade/GraphMgr.h"
#include "base/PathMgr.h"
#include "base/Pictures.h"
#include "back/facade/UiStateMgr.h"
#include "ui/print/ConnectMgr.h"
#include "ui/status/ExtractShellDlgMgr.h"
#include "ui/files/FileTreeMenu.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/mainwnd/MTypeMenu.h"
#include "ui/start/RecentMenu.h"

#include "com/ComMgr.h"
#include "graph/ModelTypes.h"

#include <QAction>
#include <QActionGroup>
#include <QMenu>
#include <QMenuBar>

namespace {

// An action without parent; "window" ones also go on the window itself.
QAction* makeAction(QMenu* menu, QWidget* window, const char* name, const QKeySequence& shortcut = QKeySequence(),
                    const char* icon = nullptr, bool onWindow = false)
{
    auto* action = new QAction(nullptr);
    action->setObjectName(name);
    if (!shortcut.isEmpty())
        action->setShortcut(shortcut);
    if (icon)
        action->setIcon(QIcon(icon));
    menu->addAction(action);
    if (onWindow)
        window->addAction(action);
    return action;
}

// The same with one of the program's pictures.
QAction* makeAction(QMenu* menu, QWidget* window, const char* name, const QKeySequence& shortcut, Pic icon,
                    bool onWindow = false)
{
    QAction* action = makeAction(menu, window, name, shortcut, nullptr, onWindow);
    action->setIcon(QIcon(picturePath(icon)));
    return action;
}

} // namespace

void MainWindow::setupFileMenu()
{
    m_fileMenu = new QMenu("&File", this);
    m_fileMenu->setObjectName("fileMenu");
    menuBar()->addMenu(m_fileMenu);
    LoadDlgMgr* files = LoadDlgMgr::inst();

    m_newProjAct = makeAction(m_fileMenu, this, "newProj", QKeySequence(Qt::CTRL | Qt::Key_N), nullptr, true);
    connect(m_newProjAct, &QAction::triggered, this, &MainWindow::onNewProj);
    m_saveProjAct = makeAction(m_fileMenu, this, "saveProj", QKeySequence(Qt::CTRL | Qt::Key_S), Pic::FileSave, true);
    connect(m_saveProjAct, &QAction::triggered, files, [files] { files->saveProj(); });
    m_loadFileAct = makeAction(m_fileMenu, this, "loadFile", QKeySequence(Qt::CTRL | Qt::Key_O), Pic::FileLoad, true);
    connect(m_loadFileAct, &QAction::triggered, files, [files] { files->loadFile(); });

    m_saveAsMenu = new QMenu(this);
    m_saveAsMenu->setObjectName("saveAsMenu");
    m_fileMenu->addMenu(m_saveAsMenu);
    m_saveAllAct = makeAction(m_saveAsMenu, this, "saveAll");
    connect(m_saveAllAct, &QAction::triggered, files, &LoadDlgMgr::saveFileAs);
    m_saveSelectedAct = makeAction(m_saveAsMenu, this, "saveSelected");
    connect(m_saveSelectedAct, &QAction::triggered, files, &LoadDlgMgr::saveSelectedAs);

    m_examplesAct = makeAction(m_fileMenu, this, "examples");
    auto* examples = new FileTreeMenu(PathMgr::inst()->exampleDir(), GraphMgr::inst()->getModelExtList(), this);
    connect(examples, &FileTreeMenu::triggered, files, [files](QString path) { files->loadFile(path, false); });
    m_examplesAct->setMenu(examples);
    m_recentAct = makeAction(m_fileMenu, this, "recentFiles");
    m_recentAct->setMenu(new RecentMenu(this));
    m_fileListAct = makeAction(m_fileMenu, this, "fileList");
    connect(m_fileListAct, &QAction::triggered, &m_fileListDlg, &QWidget::show);
    m_fileMenu->addSeparator();
    m_prefAct = makeAction(m_fileMenu, this, "preferences", QKeySequence(), Pic::FilePref);
    m_prefAct->setMenuRole(QAction::NoRole);
    connect(m_prefAct, &QAction::triggered, &m_prefDlg, [this] { m_prefDlg.exec(); });
    m_quitAct = makeAction(m_fileMenu, this, "quit", QKeySequence(), Pic::FileQuit);
    m_quitAct->setMenuRole(QAction::NoRole);
    connect(m_quitAct, &QAction::triggered, this, &QWidget::close);
}

void MainWindow::setupEditMenu()
{
    m_editMenu = new QMenu(this);
    m_editMenu->setObjectName("editMenu");
    menuBar()->addMenu(m_editMenu);
    GraphMgr* graph = GraphMgr::inst();

    m_undoAct = makeAction(m_editMenu, this, "undo", QKeySequence(Qt::CTRL | Qt::Key_Z), Pic::EditUndo, true);
    connect(m_undoAct, &QAction::triggered, this, &MainWindow::onUndoRedo);
    m_redoAct = makeAction(m_editMenu, this, "redo", QKeySequence(Qt::CTRL | Qt::Key_Y), Pic::EditRedo, true);
    connect(m_redoAct, &QAction::triggered, this, &MainWindow::onUndoRedo);
    m_clearUndoAct = makeAction(m_editMenu, this, "clearUndo", QKeySequence(), nullptr, true);
    connect(m_clearUndoAct, &QAction::triggered, this, &MainWindow::onClearUndoStack);
    m_editMenu->addSeparator();
    m_selectAllAct = makeAction(m_editMenu, this, "selectAll", QKeySequence(Qt::CTRL | Qt::Key_A), nullptr, true);
    connect(m_selectAllAct, &QAction::triggered, graph, [graph] { graph->pickAll(); });
    m_duplicateAct = makeAction(m_editMenu, this, "duplicate", QKeySequence(Qt::CTRL | Qt::Key_V), nullptr, true);
    connect(m_duplicateAct, &QAction::triggered, graph, [graph] { graph->duplicatePickedModel(); });
    m_deleteAct = makeAction(m_editMenu, this, "delete", QKeySequence(Qt::CTRL | Qt::Key_Backspace), nullptr, true);
    connect(m_deleteAct, &QAction::triggered, this, &MainWindow::onDelete);
    m_suspendingAct = makeAction(m_editMenu, this, "suspendingSupports");
    connect(m_suspendingAct, &QAction::triggered, graph, [graph] { graph->pickSuspendingSupports(); });
    m_editMenu->addSeparator();
    m_autoLayoutAct = makeAction(m_editMenu, this, "autoLayout");
    connect(m_autoLayoutAct, &QAction::triggered, &m_autoLayoutDlg, [this] { m_autoLayoutDlg.exec(); });

    m_mirrorMenu = new QMenu(this);
    m_mirrorMenu->setObjectName("mirrorMenu");
    m_editMenu->addMenu(m_mirrorMenu);
    QAction** mirrors[3] = {&m_mirrorXAct, &m_mirrorYAct, &m_mirrorZAct};
    const char* mirrorNames[3] = {"mirrorX", "mirrorY", "mirrorZ"};
    for (int axis = 0; axis < 3; ++axis) {
        *mirrors[axis] = makeAction(m_mirrorMenu, this, mirrorNames[axis]);
        connect(*mirrors[axis], &QAction::triggered, graph,
                [graph, axis] { graph->mirrorPickedModel(static_cast<graph::AxisType>(axis)); });
    }
    m_repairAct = makeAction(m_editMenu, this, "repairModels");
    connect(m_repairAct, &QAction::triggered, this, &MainWindow::onRepairModels);
    m_supportsAct = makeAction(m_editMenu, this, "supports");
    connect(m_supportsAct, &QAction::triggered, this, [this] { UiStateMgr::inst()->setUiMode(UiModeSupport, this); });
    m_extractShellAct = makeAction(m_editMenu, this, "extractShell");
    connect(m_extractShellAct, &QAction::triggered, this, [] { ExtractShellDlgMgr::inst()->exec(); });
    m_holeAct = makeAction(m_editMenu, this, "leadingHole");
    connect(m_holeAct, &QAction::triggered, this, [this] { UiStateMgr::inst()->setUiMode(UiModeHole, this); });
}

void MainWindow::setupPrintMenu()
{
    m_printMenu = new QMenu(this);
    m_printMenu->setObjectName("printMenu");
    menuBar()->addMenu(m_printMenu);
    ComMgr* com = ComMgr::inst();

    m_connectAct = makeAction(m_printMenu, this, "connect", QKeySequence(), Pic::PrintConnect);
    connect(m_connectAct, &QAction::triggered, &m_connectDlg, [this] { m_connectDlg.exec(); });
    connect(com, &ComMgr::connectChanged, m_connectAct, &QAction::setDisabled);
    m_disconnectAct = makeAction(m_printMenu, this, "disconnect", QKeySequence(), Pic::PrintDisconnect);
    m_disconnectAct->setEnabled(false);
    connect(m_disconnectAct, &QAction::triggered, this, [] { ConnectMgr::inst()->doDisconnect(); });
    connect(com, &ComMgr::connectChanged, m_disconnectAct, &QAction::setEnabled);
    m_printAct = makeAction(m_printMenu, this, "print", QKeySequence(Qt::CTRL | Qt::Key_P), Pic::PrintPrint, true);
    connect(m_printAct, &QAction::triggered, this, &MainWindow::onSlice);
    m_printMenu->addSeparator();
    m_machineTypeAct = makeAction(m_printMenu, this, "machineType");
    m_machineTypeAct->setMenu(new MTypeMenu(this));
    // Built between the Print and the View actions; holds the two projections.
    m_projectionGroup = new QActionGroup(this);
    m_projectionGroup->setExclusive(true);
}

void MainWindow::setupViewMenu()
{
    m_viewMenu = new QMenu(this);
    m_viewMenu->setObjectName("viewMenu");
    menuBar()->addMenu(m_viewMenu);
    GraphMgr* graph = GraphMgr::inst();

    m_perspectiveAct = makeAction(m_viewMenu, this, "perspective");
    m_perspectiveAct->setCheckable(true);
    m_projectionGroup->addAction(m_perspectiveAct);
    connect(m_perspectiveAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::PROJECTION_PERSPECTIVE); });
    m_orthographicAct = makeAction(m_viewMenu, this, "orthographic");
    m_orthographicAct->setCheckable(true);
    m_projectionGroup->addAction(m_orthographicAct);
    connect(m_orthographicAct, &QAction::triggered, graph,
            [graph] { graph->setProjectionMode(graph::PROJECTION_ORTHOGRAPHIC); });
    m_viewMenu->addSeparator();

    const struct { const char* name; void (GraphMgr::*slot)(); } views[7] = {
        {"homeView", &GraphMgr::setHomeView},     {"topView", &GraphMgr::setTopView},
        {"bottomView", &GraphMgr::setBottomView}, {"leftView", &GraphMgr::setLeftView},
        {"rightView", &GraphMgr::setRightView},   {"frontView", &GraphMgr::setFrontView},
        {"backView", &GraphMgr::setBackView},
    };
    for (int i = 0; i < 7; ++i) {
        m_viewActs[i] = makeAction(m_viewMenu, this, views[i].name);
        connect(m_viewActs[i], &QAction::triggered, graph, views[i].slot);
    }
    m_viewMenu->addSeparator();

    m_outlineAct = makeAction(m_viewMenu, this, "showOutline");
    m_outlineAct->setCheckable(true);
    connect(m_outlineAct, &QAction::toggled, graph, &GraphMgr::setShowOutline);
    m_sliceOutlineAct = makeAction(m_viewMenu, this, "showSliceOutline");
    m_sliceOutlineAct->setCheckable(true);
    m_sliceOutlineAct->setVisible(false);
    connect(m_sliceOutlineAct, &QAction::toggled, graph, &GraphMgr::setVisualSlice);
    m_steepMenu = new QMenu(this);
    m_steepMenu->setObjectName("steepMenu");
    m_viewMenu->addMenu(m_steepMenu);
    m_steepEnableAct = makeAction(m_steepMenu, this, "steepEnable");
    m_steepEnableAct->setCheckable(true);
    connect(m_steepEnableAct, &QAction::toggled, graph, &GraphMgr::setShowOverhang);
    m_steepThresholdAct = makeAction(m_steepMenu, this, "steepThreshold");
    connect(m_steepThresholdAct, &QAction::triggered, &m_overhangPrefDlg, [this] { m_overhangPrefDlg.exec(); });
    m_supportPointsAct = makeAction(m_viewMenu, this, "supportPointsOnly");
    m_supportPointsAct->setCheckable(true);
    m_supportPointsAct->setVisible(false);
    connect(m_supportPointsAct, &QAction::toggled, this, &MainWindow::onSetShowSupportPointsOnly);
}

void MainWindow::setupHelpMenu()
{
    m_helpMenu = new QMenu(this);
    m_helpMenu->setObjectName("helpMenu");
    menuBar()->addMenu(m_helpMenu);
    m_wizardAct = makeAction(m_helpMenu, this, "firstRunWizard");
    connect(m_wizardAct, &QAction::triggered, this, &MainWindow::onHelp);
    m_helpAct = makeAction(m_helpMenu, this, "helpContents");
    connect(m_helpAct, &QAction::triggered, this, &MainWindow::onHelp);
    m_feedbackAct = makeAction(m_helpMenu, this, "feedback");
    connect(m_feedbackAct, &QAction::triggered, &m_feedbackDlg, [this] { m_feedbackDlg.exec(); });
    m_contactAct = makeAction(m_helpMenu, this, "contactUs");
    connect(m_contactAct, &QAction::triggered, this, &MainWindow::onContactUs);
    m_checkUpdateAct = makeAction(m_helpMenu, this, "checkUpdate");
    connect(m_checkUpdateAct, &QAction::triggered, &m_checkUpdateDlg, [this] { m_checkUpdateDlg.exec(); });
    m_aboutAct = makeAction(m_helpMenu, this, "about");
    m_aboutAct->setMenuRole(QAction::NoRole);
    connect(m_aboutAct, &QAction::triggered, &m_aboutDlg, [this] { m_aboutDlg.exec(); });
}
