/*
 * Moves the process into a temporary folder of its own before main starts and deletes that folder
 * at exit. enterSandbox makes the folder and its subfolders, points the environment variables at
 * them and registers removeSandbox. The path lives in one function-local string, which sandboxDir
 * and the clean-up read later.
 */
#include "AppTestEnv.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ftw.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// A local static is built on first use, so it is ready for enterSandbox, which runs before
// ordinary static initialisers. It is also built before the atexit call, so it is destroyed only
// after removeSandbox has run.
std::string& sandboxPath()
{
    static std::string s_path;
    return s_path;
}

int removeEntry(const char* path, const struct stat*, int, struct FTW*)
{
    ::remove(path);
    // Returning 0 keeps the walk going even if one entry could not be removed.
    return 0;
}

void removeSandbox()
{
    // FTW_DEPTH visits a folder after its contents, so it is empty when removed. FTW_PHYS does not
    // follow symbolic links, so their targets outside the sandbox stay.
    if (!sandboxPath().empty())
        ::nftw(sandboxPath().c_str(), removeEntry, 16, FTW_DEPTH | FTW_PHYS);
}

void makeDir(const std::string& path)
{
    if (::mkdir(path.c_str(), 0700) != 0) {
        std::fprintf(stderr, "test sandbox: cannot make %s\n", path.c_str());
        std::abort();
    }
}

// Runs before every ordinary static initialiser, so even a manager made
// during static initialisation sees the sandbox.
__attribute__((constructor(101))) void enterSandbox()
{
    const char* base = std::getenv("TMPDIR");
    std::string pattern = std::string(base && *base ? base : "/tmp") + "/lumi-apptest-XXXXXX";
    // mkdtemp replaces the X characters in place, so pattern holds the real path from here on.
    if (!::mkdtemp(&pattern[0])) {
        std::fprintf(stderr, "test sandbox: cannot make a folder in %s\n", pattern.c_str());
        std::abort();
    }
    sandboxPath() = pattern;
    makeDir(pattern + "/home");
    makeDir(pattern + "/tmp");
    makeDir(pattern + "/run");
    ::setenv("HOME", (pattern + "/home").c_str(), 1);
    ::setenv("TMPDIR", (pattern + "/tmp").c_str(), 1);
    ::setenv("XDG_RUNTIME_DIR", (pattern + "/run").c_str(), 1);
    // Widget-free tests need no display; display tests set their own.
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    std::atexit(removeSandbox);
}

} // namespace

namespace apptest {

QString sandboxDir()
{
    return QString::fromStdString(sandboxPath());
}

void ensureCoreApp()
{
    if (QCoreApplication::instance())
        return;
    // QCoreApplication keeps referring to argc and argv for its whole life, so they have to be
    // static.
    static int s_argc = 1;
    static char s_name[] = "app_tests";
    static char* s_argv[] = {s_name, nullptr};
    new QCoreApplication(s_argc, s_argv);
}

} // namespace apptest
