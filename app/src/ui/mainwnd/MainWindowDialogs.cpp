// The main window hands its dialogs the scene facade's and the UI state's
// operations they call, so that the dialogs themselves build and test
// without a scene.
#include "ui/mainwnd/MainWindow.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/UiStateMgr.h"
#include "ui/mainwnd/MTypeMenu.h"

#include "com/ComMgr.h"

#include <QAction>

namespace {

void setMachine(int id, QObject* source)
{
    UiStateMgr::inst()->setMachineId(static_cast<DMachineId>(id), source);
}

} // namespace

void MainWindow::linkDialogs()
{
    GraphMgr* graph = GraphMgr::inst();
    UiStateMgr* ui = UiStateMgr::inst();

    m_mSelectDlg.setMachineIdSetter(setMachine);
    if (auto* menu = qobject_cast<MTypeMenu*>(m_machineTypeAct ? m_machineTypeAct->menu() : nullptr)) {
        menu->setMachineIdSetter(setMachine);
        connect(ui, &UiStateMgr::machineIdChanged, menu, &MTypeMenu::onMachineIdChanged);
        connect(ComMgr::inst(), &ComMgr::connectChanged, menu, &MTypeMenu::onConnectChanged);
    }

    m_autoLayoutDlg.setLayoutFunc(
        [](float spacing, int type) { GraphMgr::inst()->layoutModel(spacing, static_cast<graph::LayoutType>(type)); });

    m_fileListDlg.setSceneFuncs(
        [] {
            GraphMgr* g = GraphMgr::inst();
            graph::ModelPtrs models;
            g->getModelList(models);
            QVector<FileListDlg::ModelEntry> entries;
            for (const graph::ModelPtr& model : models) {
                if (!model)
                    continue;
                // The result is the picked flag: unpicked models are listed too.
                FileListDlg::ModelEntry entry;
                g->getModelInfo(model, entry.name, entry.picked);
                entries << entry;
            }
            return entries;
        },
        [](const QString& name, bool picked) { GraphMgr::inst()->toggleModel(name, picked); });
    connect(graph, &GraphMgr::projStateUpdated, &m_fileListDlg, &FileListDlg::syncFiles);
    connect(graph, &GraphMgr::pickedModelChanged, &m_fileListDlg, &FileListDlg::syncFiles);

    // Hands the stored angle to the scene at once.
    m_overhangPrefDlg.setSteepAngleSink([](float angle) { GraphMgr::inst()->setSteepAngle(angle); });
}
