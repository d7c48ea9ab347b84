// The printer connection dialog, the connection manager and the print start
// against the stand-in printer, and the address editor's typing rules, on
// Qt's offscreen platform.
#include "fake/GraphScript.h"
#include "support/ModalAnswerer.h"

#include "back/printerstate/ComDatMgr.h"
#include "base/ConfigMgr.h"
#include "base/DataMgr.h"
#include "back/facade/TaskMgr.h"
#include "base/TextMgr.h"
#include "back/facade/UiStateMgr.h"
#include "com/ComMgr.h"
#include "com/ComTiming.h"
#include "testsupport/StandInPrinter.h"
#include "ui/print/ConnectDlg.h"
#include "ui/print/ConnectMgr.h"
#include "ui/widgets/IntValidator.h"
#include "ui/widgets/Ip4Edit.h"
#include "ui/print/PrintDlgMgr.h"
#include "ui/status/TaskAbortMgr.h"
#include "testsupport/WaitFor.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

namespace {

// Text without a number becomes the lower bound, which is 1 and not 0 in the range 1..58. A number
// in range is rewritten without leading zeros, so 007 becomes 7.
TEST(IntValidatorTest, FixupTakesTheNearerBound)
{
    struct Case {
        int bottom, top;
        QString in, out;
    };
    const Case cases[] = {{0, 255, "", "0"},   {0, 255, "abc", "0"}, {0, 255, "300", "255"},
                          {0, 255, "-5", "0"}, {0, 255, "007", "7"}, {1, 58, "", "1"},
                          {1, 58, "99", "58"}};
    for (const Case& c : cases) {
        IntValidator v(c.bottom, c.top);
        QString s = c.in;
        v.fixup(s);
        EXPECT_EQ(s, c.out) << c.in.toStdString() << " in " << c.bottom << ".." << c.top;
    }
}

// Types into whichever field has the focus, as a user does.
void type(const QString& keys)
{
    // The focus is looked up again for each key, because a key may move it: in "7.8899" the digits
    // after the dot must reach the next field.
    for (QChar c : keys)
        QTest::keyClick(QApplication::focusWidget(), c.toLatin1());
}

TEST(Ip4EditTest, TypingMovesBetweenTheFields)
{
    Ip4Edit edit("", "");
    edit.show();
    // Key focus needs an active window. Without this wait focusWidget() could still be null when
    // the first key is sent.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&edit, lumitest::kWaitMs));
    _Ip4PartEdit* f[5];
    for (int i = 0; i < 5; ++i)
        f[i] = edit.field(i);
    // Puts the focus into the first octet, where type() sends its first key.
    f[0]->curInHead();

    type("192"); // three digits: on to the next field, its text selected
    EXPECT_EQ(QApplication::focusWidget(), f[1]);
    type(".");   // right after the advance: no second advance
    EXPECT_EQ(QApplication::focusWidget(), f[1]);
    // A field moves on as soon as no further digit could fit: 30 would become at least 300, while
    // 25 can still become 250 to 255.
    type("30");  // 30 > 25: on at once
    EXPECT_EQ(QApplication::focusWidget(), f[2]);
    type("25");  // 25 waits for a third digit
    EXPECT_EQ(QApplication::focusWidget(), f[2]);
    type("6");   // 256 is refused
    EXPECT_EQ(f[2]->text(), "25");
    type("5");
    EXPECT_EQ(QApplication::focusWidget(), f[3]);
    type("7.");  // "." after a digit moves on
    EXPECT_EQ(QApplication::focusWidget(), f[4]);
    // The fifth field is the port. It takes four digits without moving on, as there is no field
    // after it.
    type("8899");
    EXPECT_EQ(edit.text(), "192.30.255.7:8899");

    // Left at the start of a field goes to the end of the one before, here position 1 behind the
    // single digit 7. Home and End work over the whole address, not one field: first field at 0,
    // last field at 4 behind 8899.
    f[4]->setCursorPosition(0);
    QTest::keyClick(f[4], Qt::Key_Left);
    EXPECT_EQ(QApplication::focusWidget(), f[3]);
    EXPECT_EQ(f[3]->cursorPosition(), 1);
    QTest::keyClick(f[3], Qt::Key_Home);
    EXPECT_EQ(QApplication::focusWidget(), f[0]);
    EXPECT_EQ(f[0]->cursorPosition(), 0);
    QTest::keyClick(f[0], Qt::Key_End);
    EXPECT_EQ(QApplication::focusWidget(), f[4]);
    EXPECT_EQ(f[4]->cursorPosition(), 4);
}

TEST(Ip4EditTest, SetTextTakesOnlyWholeAddresses)
{
    Ip4Edit edit("1.2.3.4", "80");
    EXPECT_EQ(edit.text(), "1.2.3.4:80");
    edit.setText("5.6.7.8"); // no port
    edit.setText("5.6.7:9"); // three parts
    EXPECT_EQ(edit.text(), "1.2.3.4:80");
    // The form is right, so the parts are taken one by one: 5, 6, 7 and the port replace the old
    // ones, and the fourth octet keeps its old 4 because 300 doesn't fit.
    edit.setText("5.6.7.300:81"); // the fourth octet is out of range
    EXPECT_EQ(edit.text(), "5.6.7.4:81");
    EXPECT_EQ(edit.ip(), "5.6.7.4");
    EXPECT_EQ(edit.port(), "81");
}

// The dialog, printer, folder and recorded questions are new for each case, but the managers are
// singletons that live on. TearDown() therefore has to end tasks and connections before the
// fixture's members go.
class ConnectTest : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        com::ComTiming& t = com::timing();
        t.closingDelayMs = 1;
        t.reconnectDelayMs = 50;
        t.resendDelayMs = 50;
        ComMgr::s_pauseStepMs = 10;
        DataMgr::inst();
        // The cache must exist before the first connection, since connectThroughDialog() waits for
        // a status to arrive in it.
        ComDatMgr::inst();
        TaskMgr::inst()->init(nullptr);
    }
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        UiStateMgr::inst()->setMachineId(DMachinePlax60, nullptr);
        ConnectMgr::inst()->setConnectDlg(&dlg);
        // Replaces the question box for running tasks: the text is recorded and askAnswer
        // returned, which is no unless a case sets it.
        TaskAbortMgr::inst()->setAsk([this](const QString&, const QString& text) {
            asked << text;
            return askAnswer;
        });
    }
    void TearDown() override
    {
        // Waits for a running upload before the connection is closed, so that the disconnect
        // doesn't cut it off.
        EXPECT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }));
        // Goes straight to ComMgr, not through ConnectMgr::doDisconnect(), which may ask about a
        // running task first.
        ComMgr* mgr = ComMgr::inst();
        if (mgr->isConnect() && mgr->disconnect())
            EXPECT_TRUE(lumitest::waitFor([mgr] { return !mgr->isConnect(); }));
        lumitest::StandInPrinter::Faults none;
        printer.setFaults(none);
        // The manager holds a pointer to the fixture's dialog, which is destroyed after this, so
        // the pointer is cleared first.
        ConnectMgr::inst()->setConnectDlg(nullptr);
    }
    void usePrinter()
    {
        // The port is read only after start(), and the type name matches the machine chosen in
        // SetUp(). Mode and address go into the settings, where the dialog finds them.
        ASSERT_TRUE(printer.start());
        printer.setMachineType(DataMgr::machine(DMachinePlax60).typeName);
        ConfigMgr::inst()->connectMode = 1;
        ConfigMgr::inst()->connectIpPort = QString("127.0.0.1:%1").arg(printer.port());
    }
    // Connects through the dialog, the Connect button clicked by the "user".
    void connectThroughDialog()
    {
        usePrinter();
        // Must be installed before doConnect(), which runs the dialog and returns only once it is
        // closed. The cast leaves other dialogs alone.
        modal.onDialog([](QDialog* d) {
            if (auto* c = qobject_cast<ConnectDlg*>(d))
                c->connectButton()->click();
        });
        ASSERT_TRUE(ConnectMgr::inst()->doConnect());
        modal.onDialog(nullptr);
        // Being connected is not enough: the print checks read the cached status, and 0 is the
        // ready state.
        ASSERT_TRUE(lumitest::waitFor([] { return ComDatMgr::inst()->status.state == 0; }));
    }
    // EXPECT is used because the function returns a value, which ASSERT doesn't allow; a failed
    // write is recorded and the path still returned.
    QString writeFile(const QString& name, const QByteArray& bytes)
    {
        const QString path = dir.filePath(name);
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size());
        return path;
    }

    ConnectDlg dlg{nullptr};
    apptest::ModalAnswerer modal;
    lumitest::StandInPrinter printer;
    QTemporaryDir dir;
    QStringList asked;
    bool askAnswer = false;
};

TEST_F(ConnectTest, ModesFollowTheMachineType)
{
    // Changing the machine is all it takes; the dialog refills its mode list by itself.
    UiStateMgr::inst()->setMachineId(DMachineTarsel, nullptr);
    ASSERT_EQ(dlg.modeList()->count(), 2);
    EXPECT_EQ(dlg.modeList()->itemText(0), "USB");
    EXPECT_EQ(dlg.modeList()->itemText(1), "Wi-Fi");
    dlg.modeList()->setCurrentIndex(0);
    // The dialog is never shown here, so isVisible() would be false for all its parts.
    // isVisibleTo() tells whether they would show along with it.
    EXPECT_TRUE(dlg.deviceList()->isVisibleTo(&dlg));
    EXPECT_FALSE(dlg.addressEdit()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.deviceLabel()->text(), TextMgr::get_append_colon(TxtSelectMachine));

    // No USB on this type: its first mode is taken and the address shows.
    UiStateMgr::inst()->setMachineId(DMachinePlax60, nullptr);
    ASSERT_EQ(dlg.modeList()->count(), 2);
    EXPECT_EQ(dlg.modeList()->itemText(1), TextMgr::text(TxtEthernet));
    // The mode number is kept as item data and need not equal the row. It is the same 1 that
    // usePrinter() puts into connectMode.
    EXPECT_EQ(dlg.modeList()->currentData().toInt(), 1);
    EXPECT_FALSE(dlg.deviceList()->isVisibleTo(&dlg));
    EXPECT_TRUE(dlg.addressEdit()->isVisibleTo(&dlg));
    EXPECT_EQ(dlg.deviceLabel()->text(), TextMgr::get_append_colon(TxtIPAddressPort));
}

TEST_F(ConnectTest, ConnectsDisconnectsAndConnectsOnlyOnce)
{
    connectThroughDialog();
    EXPECT_TRUE(ComMgr::inst()->isConnect());
    EXPECT_EQ(ConfigMgr::inst()->connectIpPort, QString("127.0.0.1:%1").arg(printer.port()));
    EXPECT_TRUE(modal.texts.isEmpty());

    int shown = 0;
    // Were a dialog opened by mistake, it would be counted and closed at once, so the case fails
    // instead of hanging.
    modal.onDialog([&shown](QDialog* d) { ++shown; d->reject(); });
    EXPECT_TRUE(ConnectMgr::inst()->doConnect());
    EXPECT_EQ(shown, 0);

    EXPECT_TRUE(ConnectMgr::inst()->doDisconnect());
    EXPECT_FALSE(ComMgr::inst()->isConnect());
    EXPECT_TRUE(printer.waitForCommand("~M602", lumitest::kWaitMs));
    // No task is running, so the disconnect goes ahead without a question.
    EXPECT_TRUE(asked.isEmpty());
}

TEST_F(ConnectTest, FailedAttemptWarnsAndKeepsTheDialogOpen)
{
    ConfigMgr::inst()->connectMode = 1;
    ConfigMgr::inst()->connectIpPort = "127.0.0.1:1"; // nothing listens there
    int opened = 0;
    // The handler meets the same dialog twice: the first time it clicks Connect, and after the
    // warning it finds the dialog still open and closes it. Hence opened ends at 2.
    modal.onDialog([&opened](QDialog* d) {
        auto* c = qobject_cast<ConnectDlg*>(d);
        if (++opened == 1)
            c->connectButton()->click();
        else
            c->reject(); // the user gives up after the warning
    });
    EXPECT_EQ(dlg.exec(), int(QDialog::Rejected));
    EXPECT_EQ(opened, 2);
    ASSERT_EQ(modal.texts.size(), 1);
    EXPECT_EQ(modal.texts[0], TextMgr::text(TxtConnectFailed));
    EXPECT_EQ(modal.titles[0], TextMgr::text(TxtError10));
    EXPECT_FALSE(ComMgr::inst()->isConnect());
}

TEST_F(ConnectTest, PrintStartChecksInOrderAndUploads)
{
    // Not connected, and the user closes the dialog: no message.
    modal.onDialog([](QDialog* d) { d->reject(); });
    // Without a connection startPrint() opens the connection dialog, and closing that ends the
    // attempt quietly.
    EXPECT_FALSE(PrintDlgMgr::inst()->startPrint(writeFile("a.jxs", "x")));
    EXPECT_TRUE(modal.texts.isEmpty());
    modal.onDialog(nullptr);

    connectThroughDialog();
    const QString nameText = TextMgr::text(TxtNameLength1Reaches);
    // 125 letters and the four bytes of .jxs make 129, one more than the limit the last upload
    // below reaches.
    const QString tooLong = QString(125, 'n') + ".jxs"; // 129 bytes
    EXPECT_FALSE(PrintDlgMgr::inst()->startPrint(writeFile(tooLong, "x")));
    const QString withLf = "two\nlines.jxs";
    // Only the path is built and no file is written: the name is refused for its line feed.
    EXPECT_FALSE(PrintDlgMgr::inst()->startPrint(dir.filePath(withLf)));
    ASSERT_EQ(modal.texts.size(), 2);
    EXPECT_EQ(modal.texts[0], nameText.arg(tooLong));
    EXPECT_EQ(modal.texts[1], nameText.arg(withLf));

    // Set directly in the cache, which is what startPrint() looks at; the printer itself isn't
    // paused. It is set back to 0 below, or the upload would be refused too.
    ComDatMgr::inst()->status.state = 4; // paused
    EXPECT_FALSE(PrintDlgMgr::inst()->startPrint(writeFile("b.jxs", "x")));
    ASSERT_EQ(modal.texts.size(), 3);
    EXPECT_EQ(modal.texts[2], TextMgr::text(TxtMachineBusyPending));
    ComDatMgr::inst()->status.state = 0;

    // An upload arrives whole.
    QByteArray bytes(5000, '\0');
    // The values run 11, 48, 85 and on through all 256 before repeating, so lost, swapped or
    // altered bytes show in the comparison, zero bytes included.
    for (int i = 0; i < bytes.size(); ++i)
        bytes[i] = char(i * 37 + 11);
    const QString name = "cube print.jxs";
    lumitest::StandInPrinter::Faults slow;
    slow.ackDelayMs = 1500; // the upload lasts a few seconds
    // The delay must be in place before the start, so that the upload is still running during the
    // checks that follow.
    printer.setFaults(slow);
    ASSERT_TRUE(PrintDlgMgr::inst()->startPrint(writeFile(name, bytes)));

    // While it is sent: a second start is refused, a disconnect asks first.
    EXPECT_FALSE(PrintDlgMgr::inst()->startPrint(writeFile("c.jxs", "x")));
    ASSERT_EQ(modal.texts.size(), 4);
    EXPECT_EQ(modal.texts[3], TextMgr::text(TxtLastTaskProgressPending));
    // startPrint() returns before the task is known to be running, and the disconnect asks only
    // about a running task, so wait for it.
    ASSERT_TRUE(lumitest::waitFor([] { return TaskAbortMgr::inst()->runningTask() != nullptr; }));
    askAnswer = false;
    EXPECT_FALSE(ConnectMgr::inst()->doDisconnect());
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], TextMgr::text(TxtPrintTaskProgressDo));
    EXPECT_TRUE(ComMgr::inst()->isConnect());

    // Replies come without the delay again, so the rest of the upload ends within the waiting
    // time.
    printer.setFaults(lumitest::StandInPrinter::Faults{});
    ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }));
    const std::string remote = "0:/user/" + name.toStdString();
    // M23 selects the file on the printer; the name keeps its space and follows the printer's own
    // folder.
    EXPECT_TRUE(printer.waitForCommand("~M23 " + remote, lumitest::kWaitMs));
    const auto files = printer.files();
    ASSERT_EQ(files.count(remote), 1u);
    EXPECT_EQ(files.at(remote), bytes.toStdString());

    // 128 bytes of name are accepted and handed over. (The printer layer's
    // reply lines of 128 bytes cannot carry such a name back, so that upload
    // fails there; it is tried last.)
    const QString longest = QString(124, 'k') + ".jxs";
    ComDatMgr::inst()->status.state = 0; // the printer now prints the upload
    // 124 letters and .jxs make exactly 128 bytes. Only the acceptance is checked, then the task's
    // end, whatever its result.
    ASSERT_TRUE(PrintDlgMgr::inst()->startPrint(writeFile(longest, "x")));
    ASSERT_TRUE(lumitest::waitFor([] { return !TaskMgr::inst()->isBusy(); }));
}

} // namespace
