// The start-up OpenGL notice on the virtual X server with Mesa's software
// renderer (which offers OpenGL 2.1), and with injected driver answers.
#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "ui/start/OglExceptDlg.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QGLFormat>
#include <QSettings>
#include <QTimer>

#include <optional>

namespace {

// Optionally answers for the driver; counts and closes the modal runs.
class TestOglExceptDlg : public OglExceptDlg {
public:
    TestOglExceptDlg() : OglExceptDlg(nullptr) {}
    std::optional<int> flags;
    bool tick = false;
    int shown = 0;

protected:
    int openGLVersionFlags() override { return flags ? *flags : OglExceptDlg::openGLVersionFlags(); }
    void runModal() override
    {
        ++shown;
        QTimer::singleShot(0, this, [this] {
            m_dontShow->setChecked(tick);
            close();  // as the window's close button does
        });
        OglExceptDlg::runModal();
    }
};

bool storedShowOpenGLExcept()
{
    QSettings stored(QDir(PathMgr::inst()->configDir()).filePath("config"), QSettings::IniFormat);
    return stored.value("general_/showOpenGLExcept", true).toBool();
}

} // namespace

TEST(OglExceptDlg, SoftwareRendererOffersOpenGL21AndTheNoticeStaysHidden)
{
    EXPECT_TRUE(OglExceptDlg::probeVersionFlags() & QGLFormat::OpenGL_Version_2_1);
    ConfigMgr::inst()->showOpenGLExcept = true;
    TestOglExceptDlg dlg;
    EXPECT_EQ(dlg.exec(), 1);
    EXPECT_EQ(dlg.shown, 0);
}

TEST(OglExceptDlg, OldOrUnknownVersionShowsNoticeUntilTicked)
{
    ConfigMgr* config = ConfigMgr::inst();
    config->showOpenGLExcept = true;
    // Up to 2.0, and no version information at all.
    for (int flags : {0x3f, 0}) {
        TestOglExceptDlg dlg;
        dlg.flags = flags;
        EXPECT_EQ(dlg.exec(), 1);
        EXPECT_EQ(dlg.shown, 1) << flags;
        EXPECT_TRUE(config->showOpenGLExcept);
    }

    TestOglExceptDlg dlg;
    dlg.flags = 0x1f;
    dlg.tick = true;
    EXPECT_EQ(dlg.exec(), 1);
    EXPECT_EQ(dlg.shown, 1);
    EXPECT_FALSE(config->showOpenGLExcept);
    EXPECT_FALSE(storedShowOpenGLExcept());

    // Asked not to show it again: silent whatever the driver says.
    TestOglExceptDlg again;
    again.flags = 0;
    EXPECT_EQ(again.exec(), 1);
    EXPECT_EQ(again.shown, 0);
    config->showOpenGLExcept = true;
}
