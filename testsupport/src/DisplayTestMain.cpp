// Test main of the display tests. Before the QApplication exists it points
// Qt at the offscreen platform or at the shared virtual X server, forces
// Mesa's software renderer and gives the test a throw-away HOME and TMPDIR,
// so no test reads or writes the user's settings. In the X server mode it
// refuses to run on any renderer but Mesa's software one: pictures compared
// in the tests are only stable there.
#include <gtest/gtest.h>

#include <QApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include <stdlib.h>
#include <unistd.h>

// The Mesa driver keeps allocations past its unloading at exit, which the leak
// checker of sanitizer builds would blame on the tests.
extern "C" const char* __lsan_default_options() { return "detect_leaks=0"; }

namespace {

#if LUMI_DISPLAY_XVFB
std::string readDisplay(const char* file)
{
    std::ifstream in(file);
    std::string name;
    in >> name;
    return name;
}

bool isSoftwareRenderer(const std::string& renderer)
{
    return renderer.find("llvmpipe") != std::string::npos || renderer.find("softpipe") != std::string::npos;
}
#endif

} // namespace

int main(int argc, char** argv)
{
    // Test discovery at build time lists the cases without any display.
    for (int i = 1; i < argc; ++i) {
        if (std::string(argv[i]) == "--gtest_list_tests") {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    }
    std::string tmpl = (std::filesystem::temp_directory_path() / "lumihome-XXXXXX").string();
    if (!mkdtemp(tmpl.data())) {
        std::fprintf(stderr, "display test main: cannot make a temporary HOME\n");
        return 1;
    }
    const std::filesystem::path home = tmpl;
    std::filesystem::create_directories(home / "tmp");
    setenv("HOME", home.c_str(), 1);
    setenv("TMPDIR", (home / "tmp").c_str(), 1);
    setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.c_str(), 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
#if LUMI_DISPLAY_XVFB
    // The fixture's server; without it the DISPLAY given (under xvfb-run -a).
    std::string display = readDisplay(LUMI_XVFB_DISPLAY_FILE);
    if (display.empty() && std::getenv("DISPLAY"))
        display = std::getenv("DISPLAY");
    if (display.empty()) {
        std::fprintf(stderr, "display test main: the virtual X server fixture wrote no display (%s)\n",
                     LUMI_XVFB_DISPLAY_FILE);
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "xcb_glx", 1);
#else
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
#endif
    int rc = 1;
    {
        QApplication app(argc, argv);
#if LUMI_DISPLAY_XVFB
        QOffscreenSurface surface;
        surface.create();
        QOpenGLContext context;
        if (!context.create() || !context.makeCurrent(&surface)) {
            std::fprintf(stderr, "display test main: no OpenGL context on %s\n", display.c_str());
            return 1;
        }
        const auto* r = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
        const std::string renderer = r ? r : "";
        context.doneCurrent();
        if (!isSoftwareRenderer(renderer)) {
            std::fprintf(stderr, "display test main: renderer \"%s\" is not Mesa's software renderer\n",
                         renderer.c_str());
            return 1;
        }
#endif
        testing::InitGoogleTest(&argc, argv);
        rc = RUN_ALL_TESTS();
    }
    std::error_code ec;
    std::filesystem::remove_all(home, ec);
    return rc;
}
