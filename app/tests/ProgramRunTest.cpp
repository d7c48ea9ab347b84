// The built desktop program, driven from outside on the virtual X server:
// started with a file argument, its window found and drawn, closed through
// the window manager protocol, a clean exit and the banner in its own log.
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>
#include <QProcessEnvironment>
#include <QTemporaryDir>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <sys/resource.h>

#include <algorithm>
#include <csignal>
#include <functional>
#include <set>
#include <utility>
#include <vector>

namespace {

// The shown top-level windows of the process, found by their _NET_WM_PID,
// largest first.
std::vector<Window> windowsOf(Display* display, qint64 pid)
{
    std::vector<std::pair<long, Window>> found;
    const Atom pidAtom = XInternAtom(display, "_NET_WM_PID", True);
    if (pidAtom == None)
        return {};
    Window root = 0, parent = 0, *children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count))
        return {};
    for (unsigned int i = 0; i < count; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long items = 0, after = 0;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(display, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                               &items, &after, &data) == Success && data) {
            XWindowAttributes attrs;
            if (items == 1 && *reinterpret_cast<unsigned long*>(data) == static_cast<unsigned long>(pid)
                && XGetWindowAttributes(display, children[i], &attrs) && attrs.map_state == IsViewable)
                found.emplace_back(long(attrs.width) * attrs.height, children[i]);
            XFree(data);
        }
    }
    if (children)
        XFree(children);
    std::sort(found.begin(), found.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Window> windows;
    for (const auto& f : found)
        windows.push_back(f.second);
    return windows;
}

// The number of different colours in the window's picture.
int colourCount(Display* display, Window window)
{
    XWindowAttributes attrs;
    if (!XGetWindowAttributes(display, window, &attrs))
        return 0;
    XImage* image = XGetImage(display, window, 0, 0, attrs.width, attrs.height, AllPlanes, ZPixmap);
    if (!image)
        return 0;
    std::set<unsigned long> colours;
    for (int y = 0; y < attrs.height; y += 4)
        for (int x = 0; x < attrs.width; x += 4)
            colours.insert(XGetPixel(image, x, y));
    XDestroyImage(image);
    return int(colours.size());
}

// The virtual display, its errors quiet: a window of the program may go
// between the listing and the look at it, and the look then just fails.
Display* openDisplay()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    return XOpenDisplay(nullptr);
}

void closeByWindowManager(Display* display, Window window)
{
    XEvent event = {};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

// Until the condition holds, while the program runs (another process:
// there is no signal to wait on).
// The condition's own answer counts: asked again, it may have changed (a
// window of the start that is gone again).
bool waitFor(const std::function<bool()>& done, QProcess& process, int ms = lumitest::kWaitMs)
{
    bool held = false;
    lumitest::waitFor([&] { return (held = done()) || process.state() == QProcess::NotRunning; }, ms);
    return held;
}

QString readText(const QString& path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromLocal8Bit(f.readAll()) : QString();
}

// How the program stands and what it logged, for the message of a missed step.
std::string described(const QProcess& program, const QString& logPath)
{
    QString state = QStringLiteral("running");
    if (program.state() == QProcess::NotRunning)
        state = QStringLiteral("ended: %1 %2, %3")
                    .arg(program.exitStatus() == QProcess::NormalExit ? "exit" : "crash")
                    .arg(program.exitCode())
                    .arg(program.errorString());
    return (state + "\n" + readText(logPath)).toStdString();
}

// A home of settings of this version: no machine choice at the first show;
// the project is merged, so the close asks nothing; no update check. The
// program's environment points at it.
QProcessEnvironment programHome(const QTemporaryDir& home)
{
    const QString tmp = QDir(home.path()).filePath("tmp");
    QDir().mkpath(tmp);
    QDir().mkpath(QDir(home.path()).filePath(".Lumivexaline"));
    {
        QSettings settings(QDir(home.path()).filePath(".Lumivexaline/config"), QSettings::IniFormat);
        settings.setValue("version", "1.4.1");
        settings.setValue("general_/mergeProject", true);
        settings.setValue("general_/autoLayout", true);
        settings.setValue("general_/autoCheckUpdate", false);
    }
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("TMPDIR", tmp);
    env.insert("QT_QPA_PLATFORM", "xcb");
    env.insert("LIBGL_ALWAYS_SOFTWARE", "1");
    return env;
}

// Closes the program's windows as a desktop would, through the window
// manager protocol, until it ends; kills it when it does not.
bool closeProgram(Display* display, QProcess& program)
{
    const bool ended = waitFor(
        [&] {
            for (Window w : windowsOf(display, program.processId()))
                closeByWindowManager(display, w);
            return program.waitForFinished(300);
        },
        program) || program.state() == QProcess::NotRunning;
    if (!ended)
        program.kill();
    return ended;
}

// The program with a file-size limit of its own and the limit's signal at
// its default action (the end of the process), as a user's shell gives them.
class LimitedProgram : public QProcess {
public:
    explicit LimitedProgram(rlim_t bytes) : m_bytes(bytes) {}

protected:
    void setupChildProcess() override
    {
        ::signal(SIGXFSZ, SIG_DFL);
        struct rlimit limit {};
        ::getrlimit(RLIMIT_FSIZE, &limit);
        limit.rlim_cur = m_bytes;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }

private:
    rlim_t m_bytes;
};

} // namespace

TEST(ProgramRun, StartsOnAFileDrawsAndClosesCleanly)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString tmp = QDir(home.path()).filePath("tmp");
    const QProcessEnvironment env = programHome(home);

    Display* display = openDisplay();
    ASSERT_NE(display, nullptr);

    QProcess program;
    program.setProcessEnvironment(env);
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    // A file the UI mode does not accept is not opened, but named in the log.
    const QString notes = QDir(home.path()).filePath("notes.txt");
    program.start(LUMI_PROGRAM, {QStringLiteral(LUMI_PROGRAM_DIR "/example/cube10.stl"), notes});
    ASSERT_TRUE(program.waitForStarted(10000));

    // The program's own log (written unbuffered) tells what it did when a
    // step is missed.
    const QString logPath = QDir(tmp).filePath(".Lumivexaline/ui.log");
    std::vector<Window> windows;
    EXPECT_TRUE(waitFor([&] { return !(windows = windowsOf(display, program.processId())).empty(); }, program))
        << described(program, logPath);
    // Drawn: the platform grid and frame, not one flat colour, in the largest
    // window the program shows by then (a window of its start may be gone).
    EXPECT_TRUE(waitFor(
        [&] {
            windows = windowsOf(display, program.processId());
            return !windows.empty() && colourCount(display, windows.front()) > 8;
        },
        program))
        << described(program, logPath);
    // The model from the command line loaded before the close, which would
    // otherwise come first on a busy machine.
    EXPECT_TRUE(waitFor([&] { return readText(logPath).contains("Triangle Count: 12"); }, program))
        << described(program, logPath);
    // Closed as a desktop would, through the window manager protocol.
    const bool ended = closeProgram(display, program);
    XCloseDisplay(display);
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(program.exitCode(), 0);

    QFile log(QDir(tmp).filePath(".Lumivexaline/ui.log"));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_EQ(log.readLine().toStdString(), "Lumivexaline version 2.3.0\n");
    const QString rest = QString::fromLocal8Bit(log.readAll());
    EXPECT_TRUE(rest.contains("command-line file not opened in this mode: " + notes)) << rest.toStdString();

    // The model from the command line was loaded and entered the recent files.
    const QString model = QStringLiteral(LUMI_PROGRAM_DIR "/example/cube10.stl");
    EXPECT_TRUE(rest.contains("Triangle Count: 12"));
    QSettings settings(QDir(home.path()).filePath(".Lumivexaline/config"), QSettings::IniFormat);
    EXPECT_EQ(settings.value("history/recentFile").toStringList(), QStringList{model});
}

// A file-size limit is a failed write, not the end of the program: its log
// is cut at the limit and the program goes on and closes cleanly.
TEST(ProgramRun, AFileSizeLimitDoesNotEndTheProgram)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString tmp = QDir(home.path()).filePath("tmp");
    Display* display = openDisplay();
    ASSERT_NE(display, nullptr);

    constexpr rlim_t kLimit = 64; // the log's first lines pass it
    LimitedProgram program(kLimit);
    program.setProcessEnvironment(programHome(home));
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.start(LUMI_PROGRAM, {QStringLiteral(LUMI_PROGRAM_DIR "/example/cube10.stl")});
    ASSERT_TRUE(program.waitForStarted(10000));
    std::vector<Window> windows;
    EXPECT_TRUE(waitFor([&] { return !(windows = windowsOf(display, program.processId())).empty(); }, program))
        << described(program, QDir(tmp).filePath(".Lumivexaline/ui.log"));
    const bool ended = closeProgram(display, program);
    XCloseDisplay(display);
    ASSERT_TRUE(ended);
    EXPECT_EQ(program.exitStatus(), QProcess::NormalExit) << "ended by the limit's signal";
    EXPECT_EQ(program.exitCode(), 0);
    // The limit was met: the log is cut at it.
    EXPECT_EQ(QFileInfo(QDir(tmp).filePath(".Lumivexaline/ui.log")).size(), qint64(kLimit));
}
