#include "fake/FakeLoadDlgMgr.h"

#include "ui/frontend/LoadDlgMgr.h"

#include <QFileInfo>

namespace fakeload {
State& state()
{
    static State s;
    return s;
}
} // namespace fakeload

namespace {
void note(const std::string& c) { fakeload::state().calls.push_back(c); }
} // namespace

LoadDlgMgr::LoadDlgMgr() : QObject(nullptr) {}

QStringList LoadDlgMgr::getAcceptedFileList(const QStringList& paths)
{
    QStringList out;
    for (const QString& p : paths)
        if (fakeload::state().acceptedSuffixes.contains(QFileInfo(p).suffix().toLower()))
            out << p;
    return out;
}
QString LoadDlgMgr::getSaveFileName(const QString&, QWidget*) { return QString(); }
bool LoadDlgMgr::questionSaveAndWait(const QString&)
{
    note("questionSaveAndWait");
    return fakeload::state().saveAnswer;
}
bool LoadDlgMgr::loadFile()
{
    note("loadFile");
    return true;
}
bool LoadDlgMgr::loadFile(const QString& file, bool)
{
    note("loadFile " + file.toStdString());
    return true;
}
bool LoadDlgMgr::loadFile(const QStringList& files, bool)
{
    note("loadFile " + files.join(',').toStdString());
    return true;
}
bool LoadDlgMgr::repairModels(graph::ModelPtrs models)
{
    note("repairModels " + std::to_string(models.size()));
    return true;
}
void LoadDlgMgr::saveFileAs() { note("saveFileAs"); }
void LoadDlgMgr::saveSelectedAs() { note("saveSelectedAs"); }
bool LoadDlgMgr::saveProj()
{
    note("saveProj");
    return true;
}
void LoadDlgMgr::onModelLoaded(graph::ModelPtrs) {}
void LoadDlgMgr::onModelRepaired() {}
void LoadDlgMgr::onSaveProjErrored(TaskBase*) {}
bool LoadDlgMgr::refuseWhileBusy() { return false; }
