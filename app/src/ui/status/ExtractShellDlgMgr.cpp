#include "ui/status/ExtractShellDlgMgr.h"

#include "base/ConfigMgr.h"
#include "back/facade/GraphMgr.h"
#include "back/facade/TaskExtractShell.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "ui/widgets/ExtractShellDlg.h"

#include <QApplication>
#include <QMessageBox>

TaskExtractShell ExtractShellDlgMgr::s_extractShellTask;

namespace {

bool askBox(const QString& title, const QString& text)
{
    return QMessageBox::question(QApplication::activeWindow(), title, text,
                                 QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

void informBox(const QString& title, const QString& text)
{
    QMessageBox::information(QApplication::activeWindow(), title, text);
}

} // namespace

ExtractShellDlgMgr::ExtractShellDlgMgr() : m_ask(askBox), m_inform(informBox)
{
    // Emitted after the shells are installed in the scene; failures come as
    // the job's error through the status bar.
    connect(GraphMgr::inst(), &GraphMgr::modelExtractShelled, this, [this] {
        if (m_inform)
            m_inform(TextMgr::text(TxtInformation), TextMgr::text(TxtShellExtractionSucceed));
    });
}

void ExtractShellDlgMgr::setBoxes(AskFn ask, InformFn inform)
{
    m_ask = ask ? std::move(ask) : AskFn(askBox);
    m_inform = inform ? std::move(inform) : InformFn(informBox);
}

void ExtractShellDlgMgr::setOptDlg(ExtractShellDlg* dlg)
{
    if (m_dlg)
        disconnect(m_dlg, nullptr, this, nullptr);
    m_dlg = dlg;
    if (m_dlg)
        connect(m_dlg, &QDialog::accepted, this, &ExtractShellDlgMgr::startExtractShell);
}

void ExtractShellDlgMgr::exec()
{
    if (m_dlg)
        m_dlg->exec();
}

bool ExtractShellDlgMgr::startExtractShell()
{
    GraphMgr* graph = GraphMgr::inst();
    if (graph->getPickedModelHoleCnt() != 0 &&
        !m_ask(TextMgr::text(TxtInformation), TextMgr::text(TxtIfModelHolesExtracts)))
        return false;
    // While a job runs (perhaps this very extraction) the job's arguments are
    // left alone: doTask would refuse it anyway, and a running extraction
    // must never see its model list replaced.
    TaskMgr* tasks = TaskMgr::inst();
    if (tasks->isBusy())
        return false;
    graph::ModelPtrs models;
    graph->getPickedModelList(models);
    s_extractShellTask.setArgs(models, ConfigMgr::inst()->extractShell);
    return tasks->doTask(&s_extractShellTask);
}
