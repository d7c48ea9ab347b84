// Files replaced whole: a save killed before its rename leaves the old file
// as it was and a temporary file beside it, which the next save removes; no
// other file, the user's own or a running save's, is touched.
#include "binio/FileCommit.h"

#include "testsupport/ReportedNameMax.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include <dirent.h>
#include <limits.h>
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

// Whether text is whole UTF-8: no sequence cut at either end.
bool wholeUtf8(const std::string& text)
{
    for (size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const size_t n = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        if (n == 0 || i + n > text.size())
            return false;
        for (size_t k = 1; k < n; ++k)
            if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80)
                return false;
        i += n;
    }
    return true;
}

std::string repeat(const std::string& part, size_t times)
{
    std::string out;
    for (size_t i = 0; i < times; ++i)
        out += part;
    return out;
}

const std::string kCjk = "\xE6\xA8\xA1"; // one three-byte character

// Names up to the folder's limit (255 bytes here) are saved: the temporary
// takes a cut of the name that fits, keeps the extension and our mark, and
// what a killed save of such a name left is removed by the next save, while
// a user's file that only looks alike stays.
TEST_F(FileCommitTest, NamesUpToTheFolderLimitAreSavedAndTheirLeftoversRemoved)
{
    ASSERT_EQ(binio::folderNameMax(m_dir), 255u);
    struct Case {
        const char* what;
        std::string name;
        std::string end; // the temporary's ending
    };
    const std::vector<Case> cases = {
        {"255 bytes", repeat("a", 251) + ".stl", ".stl"},
        {"238 bytes, the longest kept whole", repeat("b", 234) + ".obj", ".obj"},
        {"239 bytes, the shortest cut", repeat("b", 235) + ".obj", ".obj"},
        {"80 CJK characters", repeat(kCjk, 80) + ".3mf", ".3mf"},
        {"79 CJK characters", repeat(kCjk, 79) + ".jxd", ".jxd"},
        {"85 CJK characters, no extension", repeat(kCjk, 85), ""},
        {"mixed widths", "x" + repeat("\xC3\xA9" + kCjk + "\xF0\x9F\x98\x80", 27) + ".slc", ".slc"},
        {"an extension too long to keep twice", "m." + repeat("e", 200), ".tmp"},
        {"a hidden name", "." + repeat(kCjk, 84), ".tmp"}, // all of it is its extension
        {"only an extension", ".stl", ".stl"},
        {"only another extension", ".obj", ".obj"},
        {"a short hidden name", ".profile", ".profile"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.name.size(), 255u);
        const std::string target = m_dir + "/" + c.name;
        std::string temp;
        {
            binio::FileCommit file(target);
            ASSERT_TRUE(file.open()) << std::strerror(errno);
            temp = file.tempPath().substr(m_dir.size() + 1);
        } // no commit: a killed save's name, without its lock
        EXPECT_LE(temp.size(), 255u);
        EXPECT_TRUE(wholeUtf8(temp)) << temp;
        EXPECT_EQ(temp.substr(temp.size() - c.end.size()), c.end) << temp;
        EXPECT_NE(temp.find(".lumi-"), std::string::npos) << temp;
        EXPECT_TRUE(binio::FileCommit(target).isTempName(temp)) << temp;

        // A stale temporary of this name, and user's files alike it: another
        // cut of the name, the name without our random part, a random part
        // no mkstemp makes.
        ASSERT_TRUE(std::ofstream(m_dir + "/" + temp) << "stale");
        const size_t tag = temp.rfind(".lumi-");
        const std::string stem = temp.substr(1, tag - 1);
        std::string notRandom = temp;
        notRandom[tag + 6 + 5] = '_';
        const std::vector<std::string> users = {"." + stem.substr(1) + temp.substr(tag),
                                                temp.substr(0, tag) + ".lumi-" + c.end, notRandom};
        std::set<std::string> kept = {c.name};
        for (const std::string& user : users) {
            ASSERT_FALSE(binio::FileCommit(target).isTempName(user)) << user;
            ASSERT_TRUE(std::ofstream(m_dir + "/" + user) << "keep") << user;
            kept.insert(user);
        }
        ASSERT_TRUE(save(target, c.what));
        EXPECT_EQ(read(target), c.what);
        EXPECT_EQ(names(), kept);
        for (const std::string& name : kept)
            ::unlink((m_dir + "/" + name).c_str());
    }
}

// A folder that reports more than 255 bytes (vfat and exFAT: 1530) still
// takes no longer name: the temporaries of the longest names are cut to 255
// bytes, and the names are saved with nothing left beside them.
TEST_F(FileCommitTest, ALimitReportedAbove255BytesStillGivesTemporariesThatFit)
{
    struct Limit {
        long reported;
        size_t used;
    };
    for (const Limit& l : std::vector<Limit>{{1530, 255}, {4096, 255}, {255, 255}, {14, 14}, {0, 255}, {-1, 255}}) {
        lumitest::ReportedNameMax reported(l.reported);
        EXPECT_EQ(binio::folderNameMax(m_dir), l.used) << l.reported;
    }
    lumitest::ReportedNameMax stick(1530);
    for (const std::string& name : {repeat("s", 246) + ".stl", repeat("j", 246) + ".jxs", repeat("n", 250),
                                    repeat("x", 251) + ".3mf", repeat("e", 239) + ".obj"}) {
        SCOPED_TRACE(std::to_string(name.size()) + " bytes");
        const std::string target = m_dir + "/" + name;
        ASSERT_TRUE(save(target, "on the stick")) << std::strerror(errno);
        EXPECT_EQ(read(target), "on the stick");
        EXPECT_EQ(names(), std::set<std::string>{name});
        ::unlink(target.c_str());
    }
}

// The cut follows the folder's limit, whatever it is, and stays on a
// character boundary; a limit with no room for our mark gives no name.
TEST(OwnTempParts, TheCutFitsTheLimitAtACharacterBoundary)
{
    struct Case {
        std::string name;
        size_t nameMax;
        std::string stem, end;
    };
    const std::vector<Case> cases = {
        {"part.stl", 255, "part.stl", ".stl"},
        {"part.stl", 25, "part.stl", ".stl"}, // "." + 8 + ".lumi-" + 6 + 4 bytes
        {"part.stl", 24, "par.stl", ".stl"},
        {"ab" + kCjk + "c.stl", 25, "ab.stl", ".stl"}, // the character goes whole
        {"ab" + kCjk + "c.stl", 26, "ab" + kCjk + ".stl", ".stl"},
        {"noext" + kCjk, 20, "noext", ""},
        {"a.longext", 24, "a.longe", ".tmp"},          // ".longext" twice does not fit
        {"part.stl", 17, "", ""},                       // no room
        {".stl", 255, ".stl", ".stl"},                  // only an extension keeps it
        {".stl", 20, ".st", ".tmp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name + " in " + std::to_string(c.nameMax));
        std::string stem, end;
        const bool fits = binio::ownTempParts(c.name, c.nameMax, stem, end);
        EXPECT_EQ(fits, !c.stem.empty());
        if (!fits)
            continue;
        EXPECT_EQ(stem, c.stem);
        EXPECT_EQ(end, c.end);
        const std::string temp = "." + stem + ".lumi-Ab12Cd" + end;
        EXPECT_LE(temp.size(), c.nameMax);
        EXPECT_EQ(binio::ownTempTarget(temp), stem);
    }
}

} // namespace
