/*
 * Linking this code into a test program is enough to put the fake in place: the initializer of
 * g_install registers a gtest environment, and its SetUp passes the fake to
 * LoadDlgMgr::setInstance. From then on the overrides append text to the shared calls list and
 * return fixed or scripted answers without opening a dialog or a file. Nothing here empties that
 * list, so entries from one case are still there in the next unless the test clears them.
 */
#include "fake/FakeLoadDlgMgr.h"

#include "ui/frontend/LoadDlgMgr.h"

#include <QFileInfo>

#include <gtest/gtest.h>

namespace fakeload {
// Built on first use, so it can be reached from static initializers too. It has no lock, so it
// must be used from one thread at a time.
State& state()
{
    static State s;
    return s;
}
} // namespace fakeload

namespace {

void note(const std::string& c) { fakeload::state().calls.push_back(c); }

class FakeLoadDlgMgr final : public LoadDlgMgr {
public:
    FakeLoadDlgMgr() : LoadDlgMgr(Unwired{}) {}

    QStringList getAcceptedFileList(const QStringList& paths) override
    {
        QStringList out;
        // QFileInfo::suffix takes the text after the last dot and the lookup is case-sensitive, so
        // acceptedSuffixes needs lower-case entries without a dot. "Part.STL" is looked up as
        // "stl" and kept; input order is preserved.
        for (const QString& p : paths)
            if (fakeload::state().acceptedSuffixes.contains(QFileInfo(p).suffix().toLower()))
                out << p;
        return out;
    }
    QString getSaveFileName(const QString&, QWidget*) override { return QString(); }
    bool questionSaveAndWait(const QString&) override
    {
        note("questionSaveAndWait");
        return fakeload::state().saveAnswer;
    }
    bool loadFile() override
    {
        note("loadFile");
        return true;
    }
    bool loadFile(const QString& file, bool) override
    {
        note("loadFile " + file.toStdString());
        return true;
    }
    bool loadFile(const QStringList& files, bool) override
    {
        // Joined with commas, so a.stl and b.obj are noted as "loadFile a.stl,b.obj". A list of
        // one file gives the same text as the single-file overload.
        note("loadFile " + files.join(',').toStdString());
        return true;
    }
    bool repairModels(graph::ModelPtrs models) override
    {
        note("repairModels " + std::to_string(models.size()));
        return true;
    }
    void saveFileAs() override { note("saveFileAs"); }
    void saveSelectedAs() override { note("saveSelectedAs"); }
    bool saveProj() override
    {
        note("saveProj");
        return true;
    }
};

// Installed once the QApplication exists and before the first case, so every
// case of the program reaches the fake; it lives until the process ends, as
// the real one would.
class InstallFake : public ::testing::Environment {
public:
    void SetUp() override
    {
        // The static keeps one fake even if gtest runs SetUp again for repeated iterations.
        static FakeLoadDlgMgr* const fake = new FakeLoadDlgMgr();
        LoadDlgMgr::setInstance(fake);
    }
};

// gtest takes ownership of the environment, so it is not deleted here.
const ::testing::Environment* const g_install =
    ::testing::AddGlobalTestEnvironment(new InstallFake());

} // namespace
