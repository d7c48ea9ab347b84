/*
 * Builds PathMgr objects against a throwaway home and temporary folder and compares the paths, the
 * folders made and their modes with what is expected. The fixture points HOME and TMPDIR into the
 * sandbox before a test constructs its object, since the paths follow from them. Prepared folders,
 * links and owners then lead to the different choices of temporary folder.
 */
#include "base/PathMgr.h"

#include "AppTestEnv.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QMap>

#include <sys/stat.h>
#include <unistd.h>

namespace {

// Each case gets a home and a temporary folder of its own inside the
// sandbox, restored afterwards.
class PathMgrTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        apptest::ensureCoreApp();
        m_oldHome = qgetenv("HOME");
        m_oldTemp = qgetenv("TMPDIR");
        // The test's name becomes its folder, so cases of this fixture do not meet each other's
        // files.
        const QString name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        m_root = apptest::sandboxDir() + "/" + name;
        m_home = m_root + "/home";
        m_temp = m_root + "/tmp";
        ASSERT_TRUE(QDir().mkpath(m_home));
        ASSERT_TRUE(QDir().mkpath(m_temp));
        qputenv("HOME", QFile::encodeName(m_home));
        qputenv("TMPDIR", QFile::encodeName(m_temp));
    }
    void TearDown() override
    {
        qputenv("HOME", m_oldHome);
        qputenv("TMPDIR", m_oldTemp);
    }

    // Every entry below the root with its kind, mode and change time.
    QMap<QString, QString> snapshot() const
    {
        QMap<QString, QString> entries;
        // Hidden is needed because the program's own folders start with a dot; System also lists
        // links whose target is gone.
        QDirIterator it(m_root, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            struct stat st;
            ::lstat(QFile::encodeName(path).constData(), &st);
            // The change time moves on a chmod or chown as well as on a write, so even setting the
            // same mode again would show up in a comparison.
            entries[path] = QStringLiteral("%1 %2 %3.%4")
                                .arg(st.st_mode, 0, 8)
                                .arg(st.st_uid)
                                .arg(st.st_ctim.tv_sec)
                                .arg(st.st_ctim.tv_nsec);
        }
        return entries;
    }

    // Gives the permission bits without the file type. A path that cannot be read gives 0, which
    // fails every comparison made here, and lstat reports a link itself, not its target.
    static mode_t modeOf(const QString& path)
    {
        struct stat st;
        if (::lstat(QFile::encodeName(path).constData(), &st) != 0)
            return 0;
        return st.st_mode & 07777;
    }

    QByteArray m_oldHome, m_oldTemp;
    QString m_root, m_home, m_temp;
};

bool isDir(const QString& path) { return QFileInfo(path).isDir(); }

} // namespace

TEST_F(PathMgrTest, FreshHomeGetsEveryUserFolderAndASecondStartChangesNothing)
{
    // Made by the test because PathMgr does not create Documents, only its own folder inside an
    // existing one.
    ASSERT_TRUE(QDir().mkdir(m_home + "/Documents"));
    const QString app = QCoreApplication::applicationDirPath();
    // The build puts the translations into the program's data folder, so only
    // folders missing before the start can show that none is made.
    QStringList appFolders;
    for (const char* sub : {"/data", "/doc", "/engine", "/example", "/firmware"})
        if (!isDir(app + sub))
            appFolders << app + sub;
    const PathMgr paths;
    const QString hidden = m_home + "/.Lumivexaline";
    // With made false the folder's existence is not checked in the loop, as the build may have put
    // it there.
    struct Case { QString got; QString want; bool made; };
    const Case cases[] = {
        {paths.adDir(), hidden + "/ad", true},
        {paths.configDir(), hidden, true},
        {paths.sliceProfileDir(), hidden + "/slice_profile", true},
        {paths.supportProfileDir(), hidden + "/support_resolution", true},
        {paths.dataDir(), app + "/data", false},
        {paths.docDir(), app + "/doc", false},
        {paths.engineDir(), app + "/engine", false},
        {paths.exampleDir(), app + "/example", false},
        {paths.firmwareDir(), app + "/firmware", false},
        {paths.userFirmwareDir(), hidden + "/firmware2.00", true},
        {paths.homeDir(), m_home, true},
        {paths.tempDir(), m_temp + "/.Lumivexaline", true},
        {paths.runDir(), m_temp + "/.Lumivexaline", true}, // $TMPDIR set: the same folder
        {paths.appDir(), app, true},
        {paths.documentsDir(), m_home + "/Documents/Lumivexaline", true},
        {paths.kitPath(), app + "/libivmodule.so", false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.got, c.want);
        if (c.made) {
            EXPECT_TRUE(isDir(c.got)) << c.got.toStdString();
        }
    }
    for (const QString& folder : appFolders)
        EXPECT_FALSE(isDir(folder)) << "application folders are never made";
    // Private to the owner whatever the umask of the test run.
    EXPECT_EQ(modeOf(paths.tempDir()), 0700u);
    EXPECT_TRUE(paths.tempDirNote().isEmpty());

    // A second start finds everything in place and touches nothing; a later
    // change of the working folder changes no path.
    const auto before = snapshot();
    const QString cwd = QDir::currentPath();
    // A path kept relative by mistake would now resolve below the test's root.
    ASSERT_TRUE(QDir::setCurrent(m_root));
    const PathMgr again;
    // Put back before the checks, so a failing one cannot leave later tests in this folder.
    QDir::setCurrent(cwd);
    // Equal maps mean that no entry below the root was added, removed, or changed in mode or time.
    EXPECT_EQ(snapshot(), before);
    EXPECT_EQ(again.configDir(), paths.configDir());
    EXPECT_EQ(again.tempDir(), paths.tempDir());
}

TEST_F(PathMgrTest, HomeWithoutDocumentsAndHomeEndingInSeparator)
{
    // The expected paths have a single separator after the home, so a doubled one would fail.
    qputenv("HOME", QFile::encodeName(m_home + "/"));
    const PathMgr paths;
    EXPECT_EQ(paths.configDir(), m_home + "/.Lumivexaline");
    EXPECT_TRUE(isDir(paths.configDir()));
    // The path is still reported although nothing exists there.
    EXPECT_EQ(paths.documentsDir(), m_home + "/Documents/Lumivexaline");
    EXPECT_FALSE(QFileInfo::exists(m_home + "/Documents")) << "a missing Documents is not made";
}

TEST_F(PathMgrTest, OwnSharedTemporaryFolderIsTightenedToPrivate)
{
    const QString shared = m_temp + "/.Lumivexaline";
    ASSERT_TRUE(QDir().mkdir(shared));
    // A separate chmod, because the umask limits the mode mkdir gives.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    const PathMgr paths;
    EXPECT_EQ(paths.tempDir(), shared);
    EXPECT_EQ(modeOf(shared), 0700u);
}

TEST_F(PathMgrTest, ForeignOrLinkedSharedTemporaryFolderIsLeftAlone)
{
    const QString shared = m_temp + "/.Lumivexaline";
    // The fallback name carries the effective user id: user 1000 gets ".Lumivexaline-1000".
    const QString own = shared + QStringLiteral("-%1").arg(::geteuid());

    // A link (to a folder of ours even) is never followed.
    const QString target = m_root + "/elsewhere";
    ASSERT_TRUE(QDir().mkdir(target));
    ASSERT_TRUE(QFile::link(target, shared));
    {
        const PathMgr paths;
        EXPECT_EQ(paths.tempDir(), own);
        EXPECT_EQ(paths.runDir(), own) << "the slicing runs' folder is claimed as the shared one is";
        EXPECT_TRUE(isDir(own));
        EXPECT_EQ(modeOf(own), 0700u);
        EXPECT_FALSE(paths.tempDirNote().isEmpty());
        // Nothing was written through the link.
        EXPECT_TRUE(QDir(target).isEmpty());
    }
    // Removes the link and leaves its target. With the fallback folder gone too, the second half
    // starts afresh.
    ASSERT_TRUE(QFile::remove(shared));
    ASSERT_TRUE(QDir(own).removeRecursively());

    if (::geteuid() != 0) {
        // Leaves the test here; the link checks above have already run for every user.
        GTEST_SKIP() << "a folder owned by another user needs root to make";
    }
    const uid_t other = 54321;
    ASSERT_TRUE(QDir().mkdir(shared));
    // Wide open on purpose, so that any tightening by PathMgr would show in the mode checked
    // below.
    ASSERT_EQ(::chmod(QFile::encodeName(shared).constData(), 0777), 0);
    ASSERT_EQ(::chown(QFile::encodeName(shared).constData(), other, other), 0);
    {
        const PathMgr paths;
        EXPECT_EQ(paths.tempDir(), own);
        // The note names the folder that was passed over.
        EXPECT_TRUE(paths.tempDirNote().contains(shared));
        EXPECT_EQ(modeOf(shared), 0777u) << "another user's folder keeps its mode";
        EXPECT_TRUE(QDir(shared).isEmpty());
    }

    // The per-user name taken by that user as well: a fresh private folder.
    ASSERT_TRUE(QDir(own).removeRecursively());
    ASSERT_TRUE(QDir().mkdir(own));
    ASSERT_EQ(::chown(QFile::encodeName(own).constData(), other, other), 0);
    const PathMgr paths;
    // Only the start can be compared, as the rest of the name is not known beforehand.
    EXPECT_TRUE(paths.tempDir().startsWith(own + "-")) << paths.tempDir().toStdString();
    EXPECT_TRUE(isDir(paths.tempDir()));
    EXPECT_EQ(modeOf(paths.tempDir()), 0700u);
    EXPECT_TRUE(QDir(own).isEmpty());
}

TEST_F(PathMgrTest, InstIsTheOneObject)
{
    // One shared object, unlike the separate ones the other cases construct.
    PathMgr* p = PathMgr::inst();
    EXPECT_EQ(p, PathMgr::inst());
    EXPECT_EQ(p->homeDir(), m_home);
}
