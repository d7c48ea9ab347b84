// The recent files menu over the settings' list and the settings file.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/view/GraphicsView.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "ui/start/RecentMenu.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QSettings>

#include <memory>

namespace {

class RecentMenuTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The file front end the menu follows needs the scene facade, made
        // with the 3D view's context current.
        view.reset(new GraphicsView());
        // The list lives both in a singleton and in the settings file, so both are emptied;
        // otherwise entries of one test would show up in the next.
        ConfigMgr::inst()->recentFile.clear();
        ConfigMgr::syncHistory();
    }

    static QString configFile() { return QDir(PathMgr::inst()->configDir()).filePath("config"); }

    // The list as the settings file holds it.
    static QStringList stored()
    {
        // Opened anew on the path, so it gives what was saved and not the list ConfigMgr holds in
        // memory.
        QSettings file(configFile(), QSettings::IniFormat);
        return file.value("history/recentFile").toStringList();
    }

    // The file entries, top to bottom.
    static QStringList entries(const RecentMenu& menu)
    {
        QStringList texts;
        // The file entries end at the separator; the clear action follows it. With no files the
        // separator comes first and the result is empty.
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                break;
            texts << action->text();
        }
        return texts;
    }

    // Stored lists run from oldest to newest and the menu from newest to oldest, so tests turn one
    // into the other. The argument is a copy because std::reverse works in place.
    static QStringList reversed(QStringList list)
    {
        std::reverse(list.begin(), list.end());
        return list;
    }

    std::unique_ptr<GraphicsView> view;

    // Both ends are included: paths(2, 16) gives 15 names, and paths(5, 5) the single
    // /models/part5.stl.
    static QStringList paths(int from, int to)
    {
        QStringList list;
        for (int i = from; i <= to; ++i)
            list << QString("/models/part%1.stl").arg(i);
        return list;
    }
};

} // namespace

TEST_F(RecentMenuTest, EmptyListGivesADisabledMenuWithTheClearEntry)
{
    RecentMenu menu(nullptr);
    EXPECT_FALSE(menu.isEnabled());
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions().at(0)->isSeparator());
    EXPECT_EQ(menu.actions().at(1)->text(), TextMgr::text(TxtClearRecentFiles));
    EXPECT_EQ(menu.actions().at(1)->text(), "Clear recent files");
}

TEST_F(RecentMenuTest, AdditionsGoOnTopAndTheLimitDropsTheOldest)
{
    RecentMenu menu(nullptr);
    for (const QString& path : paths(1, 16))
        menu.addFile(path);
    EXPECT_TRUE(menu.isEnabled());
    // The limit is 15 entries, so the sixteenth addition pushes out part1.
    EXPECT_EQ(entries(menu), reversed(paths(2, 16)));
    EXPECT_EQ(stored(), paths(2, 16));

    // A listed file loaded again moves to the top, one entry for it.
    menu.addFile(paths(5, 5).first());
    QStringList expected = paths(2, 16);
    expected.removeOne(paths(5, 5).first());
    expected << paths(5, 5).first();
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(entries(menu), reversed(expected));
}

TEST_F(RecentMenuTest, TheNewestLoadedAgainWritesNothing)
{
    RecentMenu menu(nullptr);
    menu.addFile("/models/a.stl");
    // With the file gone, its absence after the second addition shows that nothing was written.
    ASSERT_TRUE(QFile::remove(configFile()));
    menu.addFile("/models/a.stl");
    EXPECT_FALSE(QFile::exists(configFile()));
    EXPECT_EQ(entries(menu), QStringList{"/models/a.stl"});
}

TEST_F(RecentMenuTest, PathsAreComparedExactly)
{
    RecentMenu menu(nullptr);
    // Case differs: two entries. A backslash is part of a Linux file name.
    for (const char* path : {"/models/Part.stl", "/models/part.stl", "/models/a\\b.stl", "/models/a/b.stl"})
        menu.addFile(path);
    EXPECT_EQ(stored(), (QStringList{"/models/Part.stl", "/models/part.stl", "/models/a\\b.stl", "/models/a/b.stl"}));
}

TEST_F(RecentMenuTest, AStoredLongListIsShownUntilTheNextAddition)
{
    // Set before the menu is built, since the constructor fills the entries from this list.
    ConfigMgr::inst()->recentFile = paths(1, 20);
    RecentMenu menu(nullptr);
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_EQ(entries(menu), reversed(paths(1, 20)));
    // 20 stored and one new make 21; cutting to 15 drops the six oldest, so 7 to 21 stay.
    menu.addFile(paths(21, 21).first());
    EXPECT_EQ(entries(menu), reversed(paths(7, 21)));
    EXPECT_EQ(stored(), paths(7, 21));
}

TEST_F(RecentMenuTest, ClearingLeavesTheClearEntryAndAnEmptyStoredList)
{
    RecentMenu menu(nullptr);
    menu.addFile("/models/a.stl");
    menu.addFile("/models/b.stl");
    menu.clearFile();
    EXPECT_FALSE(menu.isEnabled());
    ASSERT_EQ(menu.actions().size(), 2);
    EXPECT_TRUE(menu.actions().at(0)->isSeparator());
    // Clearing has to reach both copies, the file and the list in memory, or the old entries could
    // come back from the other one.
    EXPECT_TRUE(stored().isEmpty());
    EXPECT_TRUE(ConfigMgr::inst()->recentFile.isEmpty());
    menu.addFile("/models/c.stl");
    EXPECT_TRUE(menu.isEnabled());
    EXPECT_EQ(entries(menu), QStringList{"/models/c.stl"});
}

TEST_F(RecentMenuTest, FollowsTheFilesTheFrontEndLoads)
{
    RecentMenu menu(nullptr);
    // No file is read here. Raising the signal is enough, because the menu connects itself to it
    // when built and has updated by the time emit returns.
    emit LoadDlgMgr::inst()->fileLoaded("/models/loaded.stl");
    EXPECT_EQ(entries(menu), QStringList{"/models/loaded.stl"});
    EXPECT_EQ(stored(), QStringList{"/models/loaded.stl"});
}
