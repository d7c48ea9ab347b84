// Files replaced whole: a save killed before its rename leaves the old file
// as it was and a temporary file beside it, which the next save removes; no
// other file, the user's own or a running save's, is touched.
#include "binio/FileCommit.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include <dirent.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace {

class FileCommitTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        char tmpl[] = "/tmp/filecommitXXXXXX";
        ASSERT_NE(::mkdtemp(tmpl), nullptr);
        m_dir = tmpl;
    }
    void TearDown() override
    {
        for (const std::string& name : names())
            ::unlink((m_dir + "/" + name).c_str());
        ::rmdir(m_dir.c_str());
    }

    std::set<std::string> names() const
    {
        std::set<std::string> out;
        if (DIR* d = ::opendir(m_dir.c_str())) {
            while (const dirent* e = ::readdir(d)) {
                const std::string n = e->d_name;
                if (n != "." && n != "..")
                    out.insert(n);
            }
            ::closedir(d);
        }
        return out;
    }

    static std::string read(const std::string& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }

    static bool save(const std::string& path, const std::string& bytes)
    {
        binio::FileCommit file(path);
        return file.open() && file.write(bytes.data(), bytes.size()) && file.commit();
    }

    std::string m_dir;
};

TEST_F(FileCommitTest, KilledSaveKeepsTheOldFileAndTheNextSaveRemovesOnlyItsLeftover)
{
    const std::string target = m_dir + "/part.stl";
    ASSERT_TRUE(save(target, "old model"));

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        binio::FileCommit file(target);
        const std::string half(1 << 16, 'x');
        if (file.open() && file.write(half.data(), half.size()))
            ::kill(::getpid(), SIGKILL); // between the write and the rename
        ::_exit(1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status));

    EXPECT_EQ(read(target), "old model");
    std::set<std::string> left = names();
    ASSERT_EQ(left.size(), 2u);
    left.erase("part.stl");
    const std::string stale = *left.begin();
    EXPECT_TRUE(binio::FileCommit(target).isTempName(stale)) << stale;
    EXPECT_EQ(stale.rfind(".part.stl.lumi-", 0), 0u) << stale;

    // The user's own files, hidden or not, in every shape alike ours, other
    // targets' temporaries, and entries of our shape that are no regular file.
    std::set<std::string> kept = {"part.stl"};
    for (const char* user :
         {".part.backup.stl", ".part.copy02.stl", "part.stl.bak", ".part.abc123.stl", ".part.stl.abc123.stl",
          ".part.stl.lumi-Ab12C.stl", ".part.stl.lumi-Ab12Cd.obj", ".part.stl.lumi-Ab12Cd.stl.bak",
          ".part.stl.lumi-Ab_2Cd.stl", "part.stl.lumi-Ab12Cd.stl", ".Part.stl.lumi-Ab12Cd.stl",
          ".other.stl.lumi-Ab12Cd.stl", ".part.lumi-Ab12Cd.stl", ".part.stl.lumi-Ab12Cd.tmp.bak",
          ".part.stl.lumi-Ab12.tmp"}) {
        std::ofstream(m_dir + "/" + user) << "keep";
        kept.insert(user);
    }
    ASSERT_EQ(::mkdir((m_dir + "/.part.stl.lumi-Dir123.stl").c_str(), 0755), 0);
    ASSERT_EQ(::symlink("part.stl.bak", (m_dir + "/.part.stl.lumi-Lnk123.stl").c_str()), 0);
    kept.insert({".part.stl.lumi-Dir123.stl", ".part.stl.lumi-Lnk123.stl"});

    // A stale temporary of ours with the plain ".tmp" ending goes as well.
    std::ofstream(m_dir + "/.part.stl.lumi-Tm9pQ2.tmp") << "stale";

    ASSERT_TRUE(save(target, "new model"));
    EXPECT_EQ(read(target), "new model");
    EXPECT_EQ(names(), kept);
    EXPECT_EQ(read(m_dir + "/part.stl.bak"), "keep");
    ::rmdir((m_dir + "/.part.stl.lumi-Dir123.stl").c_str());
}

TEST_F(FileCommitTest, ASaveRunningInAnotherProcessKeepsItsTemporary)
{
    const std::string target = m_dir + "/part.obj";
    int ready[2], go[2];
    ASSERT_EQ(::pipe(ready), 0);
    ASSERT_EQ(::pipe(go), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        binio::FileCommit file(target);
        char c = 0;
        const bool opened = file.open() && file.write("other", 5);
        if (::write(ready[1], opened ? "y" : "n", 1) != 1 || ::read(go[0], &c, 1) != 1)
            ::_exit(2);
        ::_exit(file.commit() ? 0 : 1);
    }
    char c = 0;
    ASSERT_EQ(::read(ready[0], &c, 1), 1);
    ASSERT_EQ(c, 'y');
    // This save runs while the other one writes: it leaves that temporary.
    EXPECT_TRUE(save(target, "mine"));
    EXPECT_EQ(names().size(), 2u);
    ASSERT_EQ(::write(go[1], "g", 1), 1);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(read(target), "other");
    EXPECT_EQ(names(), (std::set<std::string>{"part.obj"}));
    for (int fd : {ready[0], ready[1], go[0], go[1]})
        ::close(fd);
}

TEST_F(FileCommitTest, UncommittedSaveLeavesNothingAndFailuresKeepTheTarget)
{
    const std::string target = m_dir + "/profile.ini";
    ASSERT_TRUE(save(target, "a=1\n"));
    {
        binio::FileCommit file(target);
        ASSERT_TRUE(file.open());
        EXPECT_EQ(file.tempPath().substr(0, m_dir.size() + 19), m_dir + "/.profile.ini.lumi-");
        EXPECT_EQ(file.tempPath().substr(file.tempPath().size() - 4), ".ini");
        file.write("a=2\n", 4);
    } // no commit
    EXPECT_EQ(read(target), "a=1\n");
    EXPECT_EQ(names(), (std::set<std::string>{"profile.ini"}));

    EXPECT_FALSE(save(m_dir + "/no/such/folder.ini", "x"));
    // A rename over a folder fails: the temporary file goes, the folder stays.
    ASSERT_EQ(::mkdir((m_dir + "/taken.ini").c_str(), 0755), 0);
    EXPECT_FALSE(save(m_dir + "/taken.ini", "x"));
    EXPECT_EQ(names(), (std::set<std::string>{"profile.ini", "taken.ini"}));
    ::rmdir((m_dir + "/taken.ini").c_str());
}

TEST_F(FileCommitTest, NewFilesAreReadableByOthersReplacedOnesKeepTheirMode)
{
    const std::string fresh = m_dir + "/fresh.obj";
    ASSERT_TRUE(save(fresh, "v 0 0 0\n"));
    struct stat st {};
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    const mode_t mask = ::umask(0);
    ::umask(mask);
    EXPECT_EQ(st.st_mode & 0777, 0644 & ~mask);

    ASSERT_EQ(::chmod(fresh.c_str(), 0600), 0);
    ASSERT_TRUE(save(fresh, "v 1 1 1\n"));
    ASSERT_EQ(::stat(fresh.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 0777, 0600u);
}

} // namespace
