// The display test mains: the environment they set before the QApplication
// and, on the virtual X server, a working software OpenGL context.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QOpenGLFunctions>

#include <cstdlib>
#include <string>

TEST(DisplayMain, GivesAThrowAwayHomeAndTemporaryFolder)
{
    const std::string home = std::getenv("HOME");
    const std::string tmp = std::getenv("TMPDIR");
    EXPECT_NE(home.find("lumihome-"), std::string::npos) << home;
    // rfind from position 0 can match only at the start, so TMPDIR has to begin with the HOME
    // path.
    EXPECT_EQ(tmp.rfind(home, 0), 0u) << tmp;
    EXPECT_NE(qGuiApp, nullptr);
}

#if LUMI_TEST_XVFB
TEST(DisplayMain, RunsOnMesaSoftwareOpenGL)
{
    EXPECT_EQ(QGuiApplication::platformName(), "xcb");
    QOffscreenSurface surface;
    surface.create();
    QOpenGLContext context;
    ASSERT_TRUE(context.create());
    // glGetString needs a current context, so the test stops here if there is none.
    ASSERT_TRUE(context.makeCurrent(&surface));
    const std::string renderer = reinterpret_cast<const char*>(context.functions()->glGetString(GL_RENDERER));
    // llvmpipe is Mesa's software renderer; a hardware driver would report another name.
    EXPECT_NE(renderer.find("llvmpipe"), std::string::npos) << renderer;
}
#else
TEST(DisplayMain, RunsOnTheOffscreenPlatform) { EXPECT_EQ(QGuiApplication::platformName(), "offscreen"); }
#endif

TEST(DisplayMain, PassesEveryEnvironmentEntry)
{
    // A missing variable ends the test before its value is compared.
    ASSERT_NE(std::getenv("LUMI_TEST_A"), nullptr);
    ASSERT_NE(std::getenv("LUMI_TEST_B"), nullptr);
    EXPECT_STREQ(std::getenv("LUMI_TEST_A"), "1");
    // The space shows that an entry's value arrives whole and is not split into words.
    EXPECT_STREQ(std::getenv("LUMI_TEST_B"), "two words");
}
