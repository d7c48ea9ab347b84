// Help > Help Contents and the user guide: both PDFs lie in the program
// folder's doc/, and the entry opens the one of the current language (the
// English one for a language without its own), or warns when nothing can
// open it. The opener is replaced through Qt's URL handler, so no viewer
// starts.
#include "TaskTestJob.h"
#include "fake/GraphScript.h"

#include "ModalAnswerer.h"

#include "base/ConfigMgr.h"
#include "base/PathMgr.h"
#include "base/TextMgr.h"
#include "ui/mainwnd/MainWindow.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QUrl>

namespace {

// Stands in for the desktop's PDF viewer.
class UrlRecorder : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    void open(const QUrl& url) { urls << url; }
};

QString guidePath(const char* lang)
{
    return QDir(PathMgr::inst()->docDir()).filePath(QString("Lumivexaline-UserGuide-%1.pdf").arg(lang));
}

QAction* helpContents(MainWindow& window)
{
    for (QMenu* menu : window.findChildren<QMenu*>())
        for (QAction* a : menu->actions())
            if (a->objectName() == QLatin1String("helpContents"))
                return a;
    return nullptr;
}

} // namespace

TEST(UserGuide, BothLanguagesArePdfsInTheProgramFolder)
{
    for (const char* lang : {"en_US", "de_DE"}) {
        SCOPED_TRACE(lang);
        QFile pdf(guidePath(lang));
        ASSERT_TRUE(pdf.open(QIODevice::ReadOnly)) << pdf.fileName().toStdString();
        const QByteArray bytes = pdf.readAll();
        EXPECT_TRUE(bytes.startsWith("%PDF-"));
        EXPECT_TRUE(bytes.trimmed().endsWith("%%EOF")) << "written to its end";
        // One page object per page; the guide has a chapter per page or more.
        const int pages = bytes.count("/Type /Page") - bytes.count("/Type /Pages");
        EXPECT_GE(pages, 10);
        EXPECT_GT(bytes.size(), 100 * 1024) << "the pictures are in it";
    }
}

TEST(UserGuide, HelpContentsOpensTheGuideOfTheLanguage)
{
    tasktest::initTaskThread();
    fakegraph::reset();
    ConfigMgr* cfg = ConfigMgr::inst();
    const QString before = cfg->language;
    MainWindow window;
    QAction* help = helpContents(window);
    ASSERT_NE(help, nullptr);

    UrlRecorder viewer;
    QDesktopServices::setUrlHandler("file", &viewer, "open");
    const struct { const char* lang; const char* guide; } cases[] = {
        {"en_US", "en_US"}, {"de_DE", "de_DE"}, {"fr_FR", "en_US"},  // no French guide: the English one
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.lang);
        cfg->language = c.lang;
        apptest::ModalAnswerer boxes;
        help->trigger();
        ASSERT_TRUE(lumitest::waitFor([&] { return !viewer.urls.isEmpty(); }));
        // A warning would be queued beside the opening.
        ASSERT_TRUE(lumitest::waitForPosted());
        EXPECT_EQ(viewer.urls.last(), QUrl::fromLocalFile(guidePath(c.guide)));
        EXPECT_TRUE(boxes.texts.isEmpty()) << "no warning when the guide opens";
        viewer.urls.clear();
    }

    // Nothing that can open a PDF: the warning names the file type.
    QDesktopServices::setUrlHandler("file", &viewer, "noSuchSlot");
    {
        apptest::ModalAnswerer boxes;
        help->trigger();
        ASSERT_EQ(boxes.texts.size(), 1);
        EXPECT_EQ(boxes.texts.first(), TextMgr::text(TxtFileMissingTFind).arg("PDF"));
    }
    QDesktopServices::unsetUrlHandler("file");
    cfg->language = before;
}

#include "MainWindowHelpTest.moc"
