// The application object's file-open requests, with the program's own
// Application as the process's application object on the virtual X server.
#include "back/facade/GraphMgr.h"
#include "ui/start/Application.h"
#include "ui/view/GraphicsView.h"
#include "ui/frontend/LoadDlgMgr.h"
#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileOpenEvent>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <fstream>
#include <string>

TEST(Application, AFileOpenRequestLoadsThatFile)
{
    GraphicsView view;  // the GL context and the task thread the load needs
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = QDir(dir.path()).filePath("cube.stl");
    QFile::copy(QStringLiteral(LUMI_EXAMPLE_MODEL), path);
    QSignalSpy recorded(LoadDlgMgr::inst(), &LoadDlgMgr::fileLoaded);
    QSignalSpy loaded(GraphMgr::inst(), &GraphMgr::modelLoaded);

    QFileOpenEvent request(path);
    EXPECT_TRUE(static_cast<Application*>(qApp)->event(&request));
    ASSERT_TRUE(lumitest::waitFor([&] { return loaded.count() == 1; }));
    ASSERT_EQ(recorded.count(), 1);
    EXPECT_EQ(recorded.at(0).at(0).toString(), path);
    graph::ModelPtrs models;
    GraphMgr::inst()->getModelList(models);
    EXPECT_EQ(models.size(), 1u);
}

// Like the display test main, but with the program's application object.
int main(int argc, char** argv)
{
    for (int i = 1; i < argc; ++i)
        if (std::string(argv[i]) == "--gtest_list_tests") {
            testing::InitGoogleTest(&argc, argv);
            return RUN_ALL_TESTS();
        }
    std::ifstream in(LUMI_XVFB_DISPLAY_FILE);
    std::string display;
    in >> display;
    if (display.empty()) {
        std::fprintf(stderr, "application test: the virtual X server fixture wrote no display\n");
        return 1;
    }
    setenv("DISPLAY", display.c_str(), 1);
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    setenv("QT_XCB_GL_INTEGRATION", "xcb_glx", 1);
    setenv("LIBGL_ALWAYS_SOFTWARE", "1", 1);
    setenv("GALLIUM_DRIVER", "llvmpipe", 1);
    Application app(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
