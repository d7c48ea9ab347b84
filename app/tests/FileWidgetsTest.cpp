// The save dialog's completion and overwrite question, and the folder-tree
// menu's entries and paths, with real files.
#include "ui/files/FileSaveDlg.h"
#include "ui/files/FileTreeMenu.h"

#include "base/TextMgr.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTimer>

namespace {

// Runs the save dialog and the folder menu on real files in a temporary folder that each test
// makes for itself. touch() makes an empty file along with its parent folders. While exec()
// blocks, Answerer polls from a timer, accepts the dialog and answers a question box. The save
// cases then compare the result, the completed path and the question, and the menu case compares
// the entries and the path it signals.
void touch(const QString& path)
{
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
}

// Accepts the dialog once it shows and answers a question box with the given
// button, noting the question's text.
struct Answerer {
    // No is the default, so a question nobody expected refuses the overwrite.
    QMessageBox::StandardButton answer = QMessageBox::No;
    QString question;
    // The ticks stop when the Answerer is destroyed. Declare it after the dialog, so that it goes
    // first and no tick meets a dead dialog.
    QTimer timer;

    explicit Answerer(FileSaveDlg& dlg)
    {
        // Runs every 10 ms, as the question may come some time after the dialog is accepted. The
        // lambda holds this and the dialog by address, so an Answerer must not be copied or moved.
        QObject::connect(&timer, &QTimer::timeout, [this, &dlg] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                question = box->text();
                box->button(answer)->click();
            } else if (modal == &dlg) {
                // Called by name through the meta-object, which also reaches a slot that is not
                // public.
                QMetaObject::invokeMethod(&dlg, "accept");
            }
        });
        timer.start(10);
    }
};

struct SaveCase {
    const char* filter;
    // Index into the filter entries as split at ";;".
    int selectedEntry;
    const char* typed;
    const char* want;  // relative to the folder
    // Whether the dialog should report that it added the suffix itself.
    bool appended;
};

} // namespace

TEST(FileSaveDlg, CompletesTheNameFromTheSelectedEntry)
{
    QTemporaryDir dir;
    // A suffix matches in either case, so "PROFILE.CFG" stays. "model.obj" stays too, although its
    // suffix belongs to the entry not selected. "name." ends in a dot but has no suffix and gets
    // the first one of its entry, giving "name..stl".
    const SaveCase table[] = {
        {"*.cfg", 0, "profile", "profile.cfg", true},
        {"*.cfg", 0, "PROFILE.CFG", "PROFILE.CFG", false},
        {"*.stl *.obj;;*.jxd", 1, "model.obj", "model.obj", false},
        {"*.stl *.obj;;*.jxd", 1, "scene", "scene.jxd", true},
        {"*.stl *.obj;;*.jxd", 0, "name.", "name..stl", true},
    };
    for (const SaveCase& row : table) {
        FileSaveDlg dlg(nullptr, "Save", dir.path(), row.filter);
        // A native dialog would be outside the Qt widgets that the Answerer polls.
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.selectNameFilter(QString(row.filter).split(";;").at(row.selectedEntry));
        dlg.selectFile(dir.filePath(row.typed));
        Answerer answerer(dlg);
        EXPECT_EQ(dlg.exec(), 1) << row.typed;
        // Starts as the opposite of the wanted value, so a call that leaves it untouched fails the
        // check.
        bool appended = !row.appended;
        EXPECT_EQ(dlg.getSelectedFile(&appended), dir.filePath(row.want)) << row.typed;
        EXPECT_EQ(appended, row.appended) << row.typed;
        EXPECT_TRUE(answerer.question.isEmpty()) << row.typed;
    }
}

TEST(FileSaveDlg, AsksBeforeOverwritingACompletedName)
{
    QTemporaryDir dir;
    touch(dir.filePath("out.cfg"));
    touch(dir.filePath("typed.cfg"));
    // "out" itself does not exist, only "out.cfg" does, so the question can come only from a check
    // made after the name is completed.
    const struct { const char* typed; QMessageBox::StandardButton answer; int result; bool asked; } table[] = {
        {"out", QMessageBox::No, 0, true},
        {"out", QMessageBox::Yes, 1, true},
    };
    for (const auto& row : table) {
        FileSaveDlg dlg(nullptr, "Save", dir.path(), "*.cfg");
        dlg.setOption(QFileDialog::DontUseNativeDialog);
        dlg.selectFile(dir.filePath(row.typed));
        Answerer answerer(dlg);
        answerer.answer = row.answer;
        EXPECT_EQ(dlg.exec(), row.result);
        EXPECT_EQ(!answerer.question.isEmpty(), row.asked);
        EXPECT_EQ(answerer.question, TextMgr::text(TxtFile1AlreadyExists).arg(dir.filePath("out.cfg")));
    }
}

TEST(FileTreeMenu, EntriesOrderAndPaths)
{
    QTemporaryDir dir;
    const QString root = dir.path();
    QDir().mkpath(root + "/b");
    QDir().mkpath(root + "/A/sub/subsub");
    QDir().mkpath(root + "/empty");
    touch(root + "/c.stl");
    touch(root + "/D.STL");
    touch(root + "/notes.txt");
    touch(root + "/.hidden.stl");
    touch(root + "/A/sub/subsub/deep.obj");
    // A link back up the tree is not followed.
    ASSERT_TRUE(QFile::link(root, root + "/A/loop"));

    FileTreeMenu menu(root, {"stl", "obj"}, nullptr);
    QStringList top;
    for (QAction* a : menu.actions())
        top << a->text();
    // Folders and files are sorted together without regard to case. The empty folder stays, and
    // "D.STL" passes for "stl". The text file and the hidden file are left out.
    EXPECT_EQ(top, (QStringList{"A", "b", "c.stl", "D.STL", "empty"}));

    // Two levels down, the path comes out of the top menu.
    QSignalSpy spy(&menu, &FileTreeMenu::triggered);
    QMenu* a = menu.actions().at(0)->menu();
    ASSERT_NE(a, nullptr);
    ASSERT_EQ(a->actions().size(), 1);  // "sub"; the link is left out
    QMenu* sub = a->actions().at(0)->menu();
    ASSERT_NE(sub, nullptr);
    QMenu* subsub = sub->actions().at(0)->menu();
    ASSERT_NE(subsub, nullptr);
    ASSERT_EQ(subsub->actions().size(), 1);
    subsub->actions().at(0)->trigger();
    // One signal for the click, not one for each menu level it passes through.
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy[0][0].toString(), root + "/A/sub/subsub/deep.obj");

    // A folder that does not exist gives an empty menu.
    FileTreeMenu none(root + "/missing", {"stl"}, nullptr);
    EXPECT_TRUE(none.actions().isEmpty());
}
