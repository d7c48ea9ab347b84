// An installation without an update server or feedback account (the
// default): no check runs and nothing is logged as failed, and Check for
// Updates and Feedback say that nothing is configured. A process of its own,
// since the server choice is made once per run.
#include "base/ConfigMgr.h"
#include "base/TextMgr.h"
#include "back/online/UrlMgr.h"
#include "ui/mainwnd/CheckUpdateDlg.h"
#include "ui/mainwnd/FeedbackDlg.h"
#include "testsupport/StdoutCapture.h"

#include "testsupport/WaitFor.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include <cstdlib>

namespace {

// Records and closes every message box that opens.
struct BoxAnswerer {
    QStringList seen;
    QTimer timer;
    BoxAnswerer()
    {
        QObject::connect(&timer, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                seen << box->windowTitle() + ": " + box->text();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer.start(20);
    }
};

class RecordingFeedbackDlg : public FeedbackDlg {
public:
    RecordingFeedbackDlg() : FeedbackDlg(nullptr) {}
    QStringList messages;

protected:
    void message(QMessageBox::Icon, QWidget*, const QString& title, const QString& text) override
    {
        messages << title + ": " + text;
    }
};

} // namespace

TEST(NothingConfigured, NoCheckRunsAndBothServicesSaySo)
{
    ::setenv("LUMIVEXALINE_CONF", "/nonexistent/lumivexaline.conf", 1);
    lumitest::StdoutCapture out;
    ASSERT_FALSE(UrlMgr::inst()->hasServers());

    ConfigMgr::inst()->autoCheckUpdate = true;
    BoxAnswerer answers;
    CheckUpdateDlg dlg(nullptr);
    // An automatic check, asked for in the constructor, would answer from the
    // checking thread within this bound; the wait ends early if it does.
    EXPECT_FALSE(lumitest::waitFor([&] { return !answers.seen.isEmpty(); }, 300));
    ASSERT_TRUE(lumitest::waitForPosted());
    EXPECT_TRUE(answers.seen.isEmpty());
    EXPECT_EQ(dlg.exec(), int(QDialog::Rejected));
    EXPECT_EQ(answers.seen, QStringList{TextMgr::text(TxtInformation) + ": "
                                        + TextMgr::text(TxtNoUpdateServerConfigured)});
    dlg.exitThread(1000);

    RecordingFeedbackDlg feedback;
    EXPECT_EQ(feedback.exec(), 0);
    EXPECT_EQ(feedback.messages, QStringList{TextMgr::text(TxtInformation) + ": "
                                             + TextMgr::text(TxtNoFeedbackAccountConfigured)});

    const std::string log = out.take();
    EXPECT_EQ(log.find("update check"), std::string::npos) << log;
    EXPECT_EQ(log.find("error"), std::string::npos) << log;
}
