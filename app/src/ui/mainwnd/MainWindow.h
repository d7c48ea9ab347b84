// The program's one top-level window: the 3D view and the layer view, the
// long-lived dialogs, the menu bar with its texts, and the reactions to the
// UI mode, tasks, picks and project state; the first show and the close.
// Split over MainWindow.cpp (construction, layout, texts, settings),
// MainWindowMenus.cpp (the five menus) and MainWindowReactions.cpp.
#pragma once

#include "ui/mainwnd/AboutDlg.h"
#include "ui/mainwnd/AdDlg.h"
#include "ui/mainwnd/AutoLayoutDlg.h"
#include "ui/mainwnd/CheckUpdateDlg.h"
#include "ui/print/ConnectDlg.h"
#include "ui/widgets/ExtractShellDlg.h"
#include "ui/mainwnd/FeedbackDlg.h"
#include "ui/mainwnd/FileListDlg.h"
#include "ui/view/GraphicsView.h"
#include "ui/preview/ImageViewWgt.h"
#include "ui/mainwnd/ImgViewDlg.h"
#include "ui/mainwnd/MSelectDlg.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/mainwnd/OverhangPrefDlg.h"
#include "ui/overlay/OverlayMenu.h"
#include "ui/mainwnd/PrefDlg.h"
#include "ui/widgets/ScreenFit.h"
#include "ui/slice/SliceDlgDLP.h"
#include "ui/mainwnd/UiStateDlg.h"
#include "ui/overlay/WizardMenu.h"

#include <QMainWindow>

class QAction;
class QActionGroup;
class QMenu;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    MainWindow();
    ~MainWindow() override;

    // Opens the files named on the command line that the UI mode accepts.
    void loadArgFile();

protected:
    void resizeEvent(QResizeEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

public slots:
    void onNewProj();
    void onUndoRedo();
    void onClearUndoStack();
    void onDelete();
    void onRepairModels();
    void onSlice();
    void onHelp();
    void onContactUs();
    void onFontSizeChanged(int fontSize, const int* sizes);
    void onMachineIdChanged(int id);
    void onPickedModelChanged();
    void onPickedSupportChanged();
    void onProjStateUpdated();
    void onSetShowSupportPointsOnly(bool on);
    void onSupportEditModeChanged(int mode);
    void onTaskStarted();
    void onTaskStoped();  // name kept as the interface gives it
    void onUiModeChanged(int mode);

private:
    // Hands the scene the height of the band the status bar covers at the
    // bottom of the 3D view, as the overlay lays it out now.
    void updateCoveredBottom();

    // Sets the pointer before any member is built, and clears it when the
    // window goes, so that no box is ever parented to a deleted window.
    struct PtrInit {
        explicit PtrInit(QWidget* window) : m_window(window) { MainWndPtr::s_ptr = window; }
        ~PtrInit()
        {
            if (MainWndPtr::s_ptr == m_window)
                MainWndPtr::s_ptr = nullptr;
        }
        PtrInit(const PtrInit&) = delete;
        PtrInit& operator=(const PtrInit&) = delete;
        QWidget* m_window;
    };

    void setupFileMenu();
    void setupEditMenu();
    void setupPrintMenu();
    void setupViewMenu();
    void setupHelpMenu();
    void translate();
    void updateTitle();
    void setupLayout();
    void connectEvent();
    // Gives the dialogs the facade's and the UI state's operations.
    void linkDialogs();
    void loadConfig();
    void saveHistory();

    // Rules shared by several reactions.
    void setSupportEntriesByMode();
    bool deleteAllowed(bool requireDeleteMode) const;

    PtrInit m_ptrInit;
    // 1. Builds the scene facade and starts the task thread: first.
    GraphicsView m_view;
    ImageViewWgt m_imageView;
    OverlayMenu m_overlayMenu;
    int m_coveredBottom = -1; // the band last handed to the scene
    WizardMenu m_wizardMenu;
    AutoLayoutDlg m_autoLayoutDlg;
    FeedbackDlg m_feedbackDlg;
    CheckUpdateDlg m_checkUpdateDlg;
    AboutDlg m_aboutDlg;
    ConnectDlg m_connectDlg;
    FileListDlg m_fileListDlg;
    MSelectDlg m_mSelectDlg;
    PrefDlg m_prefDlg;
    SliceDlgDLP m_sliceDlg;
    UiStateDlg m_uiStateDlg;
    OverhangPrefDlg m_overhangPrefDlg;
    ExtractShellDlg m_extractShellDlg;
    AdDlg m_adDlg;
    ImgViewDlg m_imgViewDlg;
    // Keeps this window and every dialog inside the screen when shown.
    ScreenFit m_screenFit;

    QMenu* m_fileMenu = nullptr;
    QMenu* m_editMenu = nullptr;
    QMenu* m_printMenu = nullptr;
    QMenu* m_viewMenu = nullptr;
    QMenu* m_helpMenu = nullptr;
    QMenu* m_saveAsMenu = nullptr;
    QMenu* m_mirrorMenu = nullptr;
    QMenu* m_steepMenu = nullptr;
    QActionGroup* m_projectionGroup = nullptr;

    // File
    QAction* m_newProjAct = nullptr;
    QAction* m_saveProjAct = nullptr;
    QAction* m_loadFileAct = nullptr;
    QAction* m_saveAllAct = nullptr;
    QAction* m_saveSelectedAct = nullptr;
    QAction* m_examplesAct = nullptr;
    QAction* m_recentAct = nullptr;
    QAction* m_fileListAct = nullptr;
    QAction* m_prefAct = nullptr;
    QAction* m_quitAct = nullptr;
    // Edit
    QAction* m_undoAct = nullptr;
    QAction* m_redoAct = nullptr;
    QAction* m_clearUndoAct = nullptr;
    QAction* m_selectAllAct = nullptr;
    QAction* m_duplicateAct = nullptr;
    QAction* m_deleteAct = nullptr;
    QAction* m_suspendingAct = nullptr;
    QAction* m_autoLayoutAct = nullptr;
    QAction* m_mirrorXAct = nullptr;
    QAction* m_mirrorYAct = nullptr;
    QAction* m_mirrorZAct = nullptr;
    QAction* m_repairAct = nullptr;
    QAction* m_supportsAct = nullptr;
    QAction* m_extractShellAct = nullptr;
    QAction* m_holeAct = nullptr;
    // Print
    QAction* m_connectAct = nullptr;
    QAction* m_disconnectAct = nullptr;
    QAction* m_printAct = nullptr;
    QAction* m_machineTypeAct = nullptr;
    // View
    QAction* m_perspectiveAct = nullptr;
    QAction* m_orthographicAct = nullptr;
    QAction* m_viewActs[7] = {};
    QAction* m_outlineAct = nullptr;
    QAction* m_sliceOutlineAct = nullptr;
    QAction* m_steepEnableAct = nullptr;
    QAction* m_steepThresholdAct = nullptr;
    QAction* m_supportPointsAct = nullptr;
    // Help
    QAction* m_wizardAct = nullptr;
    QAction* m_helpAct = nullptr;
    QAction* m_feedbackAct = nullptr;
    QAction* m_contactAct = nullptr;
    QAction* m_checkUpdateAct = nullptr;
    QAction* m_aboutAct = nullptr;

    bool m_firstShow = true;
    bool m_adPending = true;
};
