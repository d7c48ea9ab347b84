// The layer of tool buttons over the 3D view: for each UI mode a row of
// picture buttons with a label under each, the mode's tool panels, the model
// height sliders, the machine status panel and the task status bar. It hands
// long work to the task thread and follows tasks, the scene and the UI state
// by enabling and disabling its buttons. GUI thread only.
#pragma once

#include "ui/edit/EditMenu.h"
#include "ui/widgets/ImgPushBtn.h"

#include <QLabel>
#include <QRect>
#include <QWidget>

#include <memory>
#include <vector>

class GCodeOptDlg;
class BracketOptDlg;
class GinfoDlg;
class GlayerWgt;
class LHeightColorWgt;
class LHeightEditWgt;
class MakeHoleOptDlg;
class ModelSliderWgt;
class MStatusDlg;
class QBoxLayout;
class QDialog;
class QSpacerItem;
class QVBoxLayout;
class StackLayerDlg;
class StatusBar;
class SupportOptDlgDLP;
class TaskBase;
class TaskGenSupport;
class TaskSplitHole;

class OverlayMenu : public QWidget {
    Q_OBJECT
public:
    OverlayMenu();
    ~OverlayMenu() override;

    // The two jobs every run reuses; built with the first menu, they live on
    // the task thread until the process ends.
    static TaskGenSupport* s_supportTask;
    static TaskSplitHole* s_splitHoleTask;

    // The edit buttons at the left and the Load, Supports and Print buttons at
    // the top, in the coordinates of the menu's parent, as the step guide
    // frames them. Inline: the step guide's library sits below this one.
    QRect getLeftBtnsRect() const { return m_editMenu->getBtnsRect().translated(pos()); }
    QRect getTopBtnsRect() const
    {
        QRect r;
        const QWidget* framed[] = {m_loadBtn, m_loadLbl, m_supportBtn, m_supportLbl, m_printBtn, m_printLbl};
        for (const QWidget* w : framed)
            r = r.united(w->frameGeometry());
        return r.translated(pos());
    }

    // The strip at the bottom, whose band the 3D view's fit leaves out.
    StatusBar* statusBar() const { return m_statusBar; }

    void translate();
    QBoxLayout* createBtnLblLayout(ImgPushBtn* button, QLabel* label);
    void setupLayout();
    void clearLayout();
    void setupNormalLayout();
    void setupGcodeLayout();
    void setupSupportLayout();
    void setupMakeHoleLayout();
    void setupMultiStackLayout();
    void setupLHeightLayout();
    void onImageModeChanged(bool);

signals:
    void printClicked();

public slots:
    void onAutoSupport();
    void onClearSupport();
    void onMakeHole();
    void onFontSizeChanged(int fontSize, const int* pixels);
    void onMachineIdChanged(int machineId);
    void onSupportEditModeChanged(int mode);
    void onSupportFinished(TaskBase* task);
    void onPickedModelChanged();
    void onHoleCntChanged();
    void onPrint();
    void onProjStateUpdated();
    void onUiModeChanged(int mode);
    void onTaskStarted(TaskBase* task);
    void onTaskStoped(TaskBase* task);  // name kept as the interface gives it

protected:
    void changeEvent(QEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

    // The message boxes on the main window (tests read them through a modal
    // answerer). ask is true on Yes.
    virtual void inform(const QString& text);
    virtual void warn(const QString& text);
    virtual bool ask(const QString& text);

    // Members in construction order.
    QLabel* m_loadLbl;
    ImgPushBtn* m_loadBtn;
    QLabel* m_supportLbl;
    ImgPushBtn* m_supportBtn;
    QLabel* m_printLbl;
    ImgPushBtn* m_printBtn;
    EditMenu* m_editMenu;
    QLabel* m_supportOptLbl;
    ImgPushBtn* m_supportOptBtn;
    QLabel* m_autoSupportLbl;
    ImgPushBtn* m_autoSupportBtn;
    QLabel* m_clearSupportLbl;
    ImgPushBtn* m_clearSupportBtn;
    QLabel* m_backLbl;
    ImgPushBtn* m_backBtn;
    QWidget* m_supportMenu;
    std::unique_ptr<SupportOptDlgDLP> m_supportOptDlg;
    QLabel* m_holeOptLbl;
    std::unique_ptr<MakeHoleOptDlg> m_holeOptDlg;
    ImgPushBtn* m_holeOptBtn;
    QLabel* m_splitHoleLbl;
    ImgPushBtn* m_splitHoleBtn;
    QLabel* m_clearHoleLbl;
    ImgPushBtn* m_clearHoleBtn;
    QWidget* m_holeMenu;
    GinfoDlg* m_ginfoDlg;
    GlayerWgt* m_glayerWgt;
    QLabel* m_svgOptLbl;
    ImgPushBtn* m_svgOptBtn;
    std::unique_ptr<GCodeOptDlg> m_gcodeOptDlg;
    QLabel* m_sendLbl;
    ImgPushBtn* m_sendBtn;
    QSpacerItem* m_gcodeSpacer = nullptr;  // owned by the current layout
    // It keeps the buttons centred while there is room and gives way in a
    // window too narrow for the row, so the captions do not run together.
    static constexpr QSizePolicy::Policy kGcodeSpacerPolicy = QSizePolicy::Preferred;
    QSpacerItem* m_topSpacer = nullptr;    // owned by the current layout
    QLabel* m_layerOpLbl;
    ImgPushBtn* m_layerOpBtn;
    std::unique_ptr<StackLayerDlg> m_stackLayerDlg;
    QLabel* m_bracketOptLbl;
    ImgPushBtn* m_bracketOptBtn;
    std::unique_ptr<BracketOptDlg> m_bracketOptDlg;
    QLabel* m_clearPostLbl;
    ImgPushBtn* m_clearPostBtn;
    QWidget* m_stackMenu;
    QLabel* m_addDelLbl;
    ImgPushBtn* m_addDelBtn;
    QLabel* m_doneLbl;
    ImgPushBtn* m_doneBtn;
    LHeightColorWgt* m_lheightColorWgt;
    LHeightEditWgt* m_lheightEditWgt;
    MStatusDlg* m_mstatusDlg;
    StatusBar* m_statusBar;
    ModelSliderWgt* m_modelSliderWgt;

private:
    // The counts the rules read, fresh from the services each time.
    struct Counts {
        int mode = 0;
        int models = 0;
        int levels = 0;
        int picked = 0;
        int holes = 0;
        bool slc = false;
        bool busy = false;
        int editMode = 0;
    };
    static Counts readCounts();

    void connectEvent();
    // A button with its label: both shown, both enabled as given.
    static void showPair(ImgPushBtn* button, QLabel* label, bool shown, bool enabled);
    static void enablePair(ImgPushBtn* button, QLabel* label, bool enabled);
    void setTopSpacer(QBoxLayout* row);
    void applyModeVisibility(const Counts& c);

    QVBoxLayout* m_layout = nullptr;
    std::vector<QWidget*> m_owned;  // all members, for those no layout took
};
