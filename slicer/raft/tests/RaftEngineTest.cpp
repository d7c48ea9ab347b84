// The real qvslicer-dlp on a 10 mm cube with the default raft settings.
#include <gtest/gtest.h>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <regex>

#include "TempDir.h"

// Runs the engine program as a child process on generated input and checks the SVG it writes. The
// cube and the name glyph are built as bytes in memory, saved to a temporary directory with a
// short ini, and passed by path on the command line. The SVG is then reduced to one area and one
// path count per layer group. Areas are judged against group 10, a plain model layer, so the test
// does not depend on their unit.
extern char** environ;

namespace {

// Returns the child's exit code, or -2, which no exit code can equal, when the pipe, the spawn or
// the wait fails or a signal ends the child. Only standard output goes to out.
int runEngine(std::vector<std::string> args, std::string& out)
{
    args.insert(args.begin(), QVSLICER_DLP_PATH);
    std::vector<char*> argv;
    // The pointers refer into args, so args must not change until the spawn is done.
    for (auto& a : args)
        argv.push_back(a.data());
    argv.push_back(nullptr);
    int fds[2];
    if (pipe(fds) != 0)
        return -2;
    posix_spawn_file_actions_t fa;
    posix_spawn_file_actions_init(&fa);
    posix_spawn_file_actions_adddup2(&fa, fds[1], 1);
    posix_spawn_file_actions_addclose(&fa, fds[0]);
    pid_t pid = -1;
    const int rc = posix_spawn(&pid, argv[0], &fa, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&fa);
    ::close(fds[1]);
    // With the parent's write end closed, read returns 0 once the child's copies are gone.
    // Draining before waitpid keeps a child with much output from blocking on a full pipe.
    char buf[4096];
    ssize_t n;
    while ((n = ::read(fds[0], buf, sizeof buf)) > 0)
        out.append(buf, static_cast<size_t>(n));
    ::close(fds[0]);
    int status = 0;
    // A failed spawn must stop here: with pid still -1, waitpid would wait for any child.
    if (rc != 0 || waitpid(pid, &status, 0) != pid || !WIFEXITED(status))
        return -2;
    return WEXITSTATUS(status);
}

// Appends the raw bytes of v, so T must be spelled out to fix the field width.
template <class T> void put(std::string& s, T v) { s.append(reinterpret_cast<const char*>(&v), sizeof v); }

// Binary STL of the cube [0, 10]³ mm, faces wound outwards.
std::string cubeStl()
{
    const float c[8][3] = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0},
                           {0, 0, 10}, {10, 0, 10}, {10, 10, 10}, {0, 10, 10}};
    const int tris[12][3] = {{0, 3, 2}, {0, 2, 1}, {4, 5, 6}, {4, 6, 7}, {0, 1, 5}, {0, 5, 4},
                             {3, 7, 6}, {3, 6, 2}, {0, 4, 7}, {0, 7, 3}, {1, 2, 6}, {1, 6, 5}};
    std::string s(80, ' ');
    put<uint32_t>(s, 12);
    for (const auto& t : tris) {
        for (int k = 0; k < 3; ++k)
            put<float>(s, 0);
        for (int k : t)
            for (int a = 0; a < 3; ++a)
                put<float>(s, c[k][a]);
        // Closes a 50-byte record: 12 for the zero normal, 36 for the corners, 2 here.
        s.append(2, '\0');
    }
    return s;
}

// Name-glyph file of one character: a 6 x 10 box, advance 8, line height 10.
std::string nameFile()
{
    // The count 8 includes the terminating null.
    std::string s("name1.0", 8);
    s.append(8, '\0');
    put<float>(s, 10);
    put<uint32_t>(s, 1);
    put<float>(s, 8);
    put<uint32_t>(s, 1);
    put<uint32_t>(s, 4);
    for (float v : {0.f, 0.f, 6.f, 0.f, 6.f, 10.f, 0.f, 10.f})
        put<float>(s, v);
    return s;
}

struct SvgLayer {
    double area = 0;
    size_t paths = 0;
};

std::vector<SvgLayer> layers(const std::string& svg)
{
    std::vector<SvgLayer> out;
    const std::regex group("<g id=\"layer-(\\d+)\" area=\"([^\"]*)\"");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), group); it != std::sregex_iterator(); ++it) {
        SvgLayer l;
        l.area = std::stod((*it)[2]);
        const size_t from = static_cast<size_t>(it->position());
        const size_t to = svg.find("</g>", from);
        // When no path is left, find returns npos, which is never below to, so the loop ends.
        for (size_t at = svg.find("<path", from); at < to; at = svg.find("<path", at + 1))
            ++l.paths;
        out.push_back(l);
    }
    return out;
}

} // namespace

TEST(RaftEngineTest, CubeWithDefaultRaftAndName)
{
    qvtest::TempDir dir;
    const std::string stl = dir.write("cube.stl", cubeStl());
    const std::string name = dir.write("cube.name", nameFile());
    const std::string ini = dir.write("engine.ini", "layerHeight = 0.05\n");
    const std::string svg = dir.file("out.svg");
    std::string out;
    ASSERT_EQ(runEngine({"--config", ini, "--model", "file:" + stl + "*name:" + name, "--svg", svg}, out), 0)
        << out;
    const std::string text = qvtest::TempDir::read(svg);
    const auto groups = layers(text);
    // ceil(0.2 / 0.05) = 4 raft layers, then 200 model layers.
    ASSERT_EQ(groups.size(), 204u);
    EXPECT_NE(text.find("layercount=\"204\""), std::string::npos);
    // The square raft: the cube's 10 mm plus 5 mm of margin on each side.
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_EQ(groups[i].paths, 1u) << i;
        // (20 x 20) / (10 x 10) = 4.
        EXPECT_NEAR(groups[i].area / groups[10].area, 4.0, 0.01) << i;
    }
    // The name stands in the first 4 model layers, beside the cube's section.
    for (size_t i = 4; i < 8; ++i) {
        EXPECT_GT(groups[i].paths, 5u) << i;
        EXPECT_GT(groups[i].area, groups[10].area * 1.05) << i;
    }
    for (size_t i = 8; i < groups.size(); ++i) {
        EXPECT_EQ(groups[i].paths, 1u) << i;
        EXPECT_NEAR(groups[i].area, groups[10].area, 1e-9) << i;
    }
}
