// The framed upload against the stand-in printer: framing, resends,
// reconnects, aborts and faults, each within bounded time.
#include "WifiFixture.h"

#include <atomic>
#include <thread>
#include <unistd.h>

using namespace com;
using lumitest::StandInPrinter;

namespace {

// Drives uploads through m_com and checks them from the printer's side. upload() sends a generated
// file, then received() and indexes() read back what m_printer stored and which blocks it saw. A
// test that needs a fault sets it on the printer before the upload begins.
class WifiUploadTest : public WifiFixture {
protected:
    com_errno upload(const std::string& bytes, const std::string& name = "part.dat")
    {
        const std::string local = m_dir.write(name, bytes);
        std::string closing;
        return m_com->com_send_file(local, "0:/user/" + name, nullptr, nullptr, 99, closing, 3000);
    }
    std::string received(const std::string& name = "part.dat") const
    {
        // The map is held in a local so that the iterator from find stays valid until the return.
        auto files = m_printer.files();
        auto found = files.find("0:/user/" + name);
        return found == files.end() ? std::string("<none>") : found->second;
    }
    // Block indexes in order of arrival. A resent block appears once per send, so resends show up
    // as repeats.
    std::vector<uint32_t> indexes() const
    {
        std::vector<uint32_t> out;
        for (const auto& block : m_printer.blocks())
            out.push_back(block.index);
        return out;
    }
};

TEST_F(WifiUploadTest, BlocksAreFramedAndReassembledByteForByte)
{
    connect();
    const std::string bytes = pattern_bytes(5000);
    const std::string local = m_dir.write("five.dat", bytes);
    std::string closing;
    ASSERT_EQ(m_com->start_print(local, nullptr, nullptr, closing, 10000), COM_SUCCESS);
    EXPECT_EQ(received("five.dat"), bytes);
    EXPECT_TRUE(m_printer.frameErrors().empty());
    // Taken before the loop below uploads more files, so it describes the 5000-byte transfer
    // alone: 4096 + 904.
    const auto blocks = m_printer.blocks();
    ASSERT_EQ(blocks.size(), 2u);
    EXPECT_EQ(blocks[0].index, 0u);
    EXPECT_EQ(blocks[0].length, 4096u);
    EXPECT_EQ(blocks[1].index, 1u);
    EXPECT_EQ(blocks[1].length, 904u);  // the rest of the 4096 bytes is zero
    EXPECT_TRUE(sent("~M28 5000 0:/user/five.dat"));
    EXPECT_TRUE(sent("~M23 0:/user/five.dat"));

    // Exact multiples of the block size and an empty file.
    for (size_t size : {size_t(8192), size_t(0), size_t(1)}) {
        // Each size gets its own name, so a result left by an earlier pass can't satisfy the check
        // of a later one.
        ASSERT_EQ(upload(pattern_bytes(size), "n" + std::to_string(size)), COM_SUCCESS) << size;
        EXPECT_EQ(received("n" + std::to_string(size)), pattern_bytes(size)) << size;
    }
    EXPECT_TRUE(m_printer.frameErrors().empty());
}

// The longest name a print may have, 128 bytes of UTF-8, comes back whole in
// "Writing to file: 0:/user/<name>" and in "File opened: ...".
TEST_F(WifiUploadTest, NameOf128Utf8BytesUploadsAndPrints)
{
    connect();
    std::string name = "a";
    // 1 byte for "a", 41 * 3 = 123 for the characters and 4 for the extension make 128.
    for (int i = 0; i < 41; ++i)
        name += "\xE5\xAD\x97"; // three bytes each
    name += ".jxs";
    ASSERT_EQ(name.size(), 128u);
    const std::string bytes = pattern_bytes(3000);
    const std::string local = m_dir.write(name, bytes);
    std::string closing;
    ASSERT_EQ(m_com->start_print(local, nullptr, nullptr, closing, 10000), COM_SUCCESS);
    EXPECT_EQ(received(name), bytes);
    EXPECT_TRUE(sent("~M23 0:/user/" + name));
}

TEST_F(WifiUploadTest, RefusedAndStaleAcknowledgementsAreResent)
{
    connect();
    for (int stale = 0; stale < 2; ++stale) {
        // A fresh Faults each pass leaves only one kind of bad answer active: refusals first,
        // stale answers second.
        StandInPrinter::Faults faults;
        (stale ? faults.staleAcks : faults.refuseAcks) = 2;
        m_printer.setFaults(faults);
        const std::string bytes = pattern_bytes(5000);
        ASSERT_EQ(upload(bytes), COM_SUCCESS) << stale;
        EXPECT_EQ(received(), bytes);
    }
    // The count spans both passes: two bad answers each, and each one causes one resend of block
    // 0.
    EXPECT_EQ(count("com_send_file: send 0 again"), 4);
    EXPECT_TRUE(m_printer.frameErrors().empty());
}

TEST_F(WifiUploadTest, FourthRefusalEndsTheUploadWithoutClosing)
{
    connect();
    StandInPrinter::Faults faults;
    // One more than the three resends allowed, so the last permitted send is refused too.
    faults.refuseAcks = 4;
    m_printer.setFaults(faults);
    EXPECT_EQ(upload(pattern_bytes(5000)), COM_UNKNOWN_ERROR);
    // The first send plus three resends, and block 1 is never tried.
    EXPECT_EQ(indexes(), (std::vector<uint32_t>{0, 0, 0, 0}));
    EXPECT_FALSE(sent("~M29"));
    EXPECT_EQ(count("com_send_file: send 0 again"), 3);
}

// Each case uses its own printer and connection, so the connection count and the log start afresh
// and one case can't affect the next.
TEST_F(WifiUploadTest, DroppedConnectionsAreReconnectedAndTheBlockResent)
{
    struct Case {
        const char* name;
        void (*set)(StandInPrinter::Faults&);
    };
    const Case cases[] = {
        {"closed at block 1", [](StandInPrinter::Faults& f) { f.closeAtBlock = 1; }},
        {"reset at block 1", [](StandInPrinter::Faults& f) { f.resetAtBlock = 1; }},
        {"reset after block 0", [](StandInPrinter::Faults& f) { f.resetAfterAck = 0; }},
    };
    for (const Case& c : cases) {
        StandInPrinter printer;
        ASSERT_TRUE(printer.start());
        ComWifi com("127.0.0.1", printer.port(), m_dir.path(), true);
        ASSERT_EQ(com.connect(5000, true), COM_SUCCESS);
        StandInPrinter::Faults faults;
        c.set(faults);
        // Set only after connect has succeeded, so the fault falls in the transfer.
        printer.setFaults(faults);
        // Four blocks, the last holding 100 bytes, so data still has to follow the block where the
        // connection drops.
        const std::string bytes = pattern_bytes(3 * 4096 + 100);
        const std::string local = m_dir.write("drop.dat", bytes);
        std::string closing;
        ASSERT_EQ(com.com_send_file(local, "0:/user/drop.dat", nullptr, nullptr, 99, closing, 3000), COM_SUCCESS)
            << c.name;
        EXPECT_EQ(printer.files()["0:/user/drop.dat"], bytes) << c.name;
        // The initial connection and exactly one reconnect.
        EXPECT_EQ(printer.connections(), 2) << c.name;
        EXPECT_TRUE(printer.frameErrors().empty()) << c.name;
        const std::string log = lumitest::readFile(com.log_path());
        EXPECT_NE(log.find("reconnect: connect again"), std::string::npos) << c.name;
    }
}

TEST_F(WifiUploadTest, DroppedConnectionWithoutReconnectFailsFast)
{
    connect();
    StandInPrinter::Faults faults;
    faults.closeAtBlock = 1;
    faults.refuseReconnect = true;
    m_printer.setFaults(faults);
    const long long begin = get_steady_time();
    EXPECT_EQ(upload(pattern_bytes(3 * 4096)), COM_UNKNOWN_ERROR);
    // The bound lies below the 3000 that upload() passes, so a failure that came from sitting out
    // a wait of that length would not pass.
    EXPECT_LT(get_steady_time() - begin, 2000);
    EXPECT_FALSE(sent("~M29"));
}

TEST_F(WifiUploadTest, AbortBetweenBlocksClosesTheFileAndGivesCanceled)
{
    connect();
    StandInPrinter::Faults slow;
    slow.ackDelayMs = 5;  // the whole upload would take seconds
    m_printer.setFaults(slow);
    const std::string bytes = pattern_bytes(1024 * 1024);
    const std::string local = m_dir.write("big.dat", bytes);
    // Waits until three blocks have arrived, so the abort lands in the middle of the 256-block
    // transfer and not before it starts.
    std::thread aborter([&] {
        while (m_printer.blocks().size() < 3)
            usleep(1000);
        m_com->abort_start_print();
    });
    std::string closing;
    const com_errno rc = m_com->start_print(local, nullptr, nullptr, closing, 10000);
    // Joined before the checks; a std::thread destroyed while still joinable ends the whole
    // program.
    aborter.join();
    EXPECT_EQ(rc, COM_CANCELED);
    EXPECT_TRUE(sent("~M29"));
    // start_print sends ~M23 after a completed upload, as the first test shows; a canceled one
    // must not start the print.
    EXPECT_FALSE(sent("~M23"));
    EXPECT_LT(received("big.dat").size(), bytes.size());
    // With the size check above, this proves the stored file is a cut-off but undamaged beginning
    // of the original.
    EXPECT_EQ(received("big.dat"), bytes.substr(0, received("big.dat").size()));
    EXPECT_EQ(count("com_send_file: be canceled"), 1);
}

TEST_F(WifiUploadTest, AbortDuringAResendWaitTakesEffectAtOnce)
{
    // A reset peer makes the next send fail: the upload reconnects and waits
    // before the resend. An abort ends that wait within a fraction of a
    // second, however long it is. Whether the reset reaches the transport
    // before its next send or while it waits for the answer depends on the
    // scheduler, so the exchange is repeated until the send fails.
    timing().resendDelayMs = 20000;
    for (int attempt = 0; attempt < 20; ++attempt) {
        StandInPrinter printer;
        ASSERT_TRUE(printer.start());
        ComWifi com("127.0.0.1", printer.port(), m_dir.path(), true);
        ASSERT_EQ(com.connect(5000, true), COM_SUCCESS);
        StandInPrinter::Faults faults;
        faults.resetAfterAck = 0;
        printer.setFaults(faults);
        // The log is the only sign used here that a send failed, as opposed to the reset being
        // noticed while waiting for an answer.
        auto sendFailed = [&] {
            return lumitest::readFile(com.log_path()).find("send size:") != std::string::npos;
        };
        std::atomic<bool> done{false};
        // Stays 0 when the upload ends without a failed send; the check after the join relies on
        // that to tell the two outcomes apart.
        std::atomic<long long> abortedAt{0};
        std::thread aborter([&] {
            while (!done && !sendFailed())
                usleep(2000);
            if (done)
                return;
            // Gives the upload time to reconnect and enter the resend wait, so the abort
            // interrupts that wait.
            usleep(100000);
            // Stamped before the call, so the measured time includes the abort itself.
            abortedAt = get_steady_time();
            com.abort_start_print();
        });
        const std::string local = m_dir.write("reset.dat", pattern_bytes(3 * 4096));
        std::string closing;
        const com_errno rc = com.com_send_file(local, "0:/user/reset.dat", nullptr, nullptr, 99, closing, 3000);
        const long long end = get_steady_time();
        // Must be set before the join: without a failed send, the aborter's loop has no other way
        // to end.
        done = true;
        aborter.join();
        if (abortedAt == 0)
            continue;  // the reset was seen while waiting for the answer
        EXPECT_EQ(rc, COM_CANCELED);
        // Far below the 20000 resend delay, so the wait must have been cut short.
        EXPECT_LT(end - abortedAt, 500);
        // The printer may record the command slightly after com_send_file returns, hence a bounded
        // wait instead of an immediate look.
        EXPECT_TRUE(printer.waitForCommand("~M29", 1000));
        return;
    }
    // Reached only when none of the 20 attempts hit the wanted timing; the test then reports a
    // skip, since nothing was verified.
    GTEST_SKIP() << "the reset never arrived before the next send";
}

TEST_F(WifiUploadTest, OutOfSpaceAndSilence)
{
    connect();
    for (bool withOk : {true, false}) {
        StandInPrinter::Faults faults;
        faults.outOfSpace = true;
        faults.outOfSpaceOk = withOk;
        m_printer.setFaults(faults);
        // The result must be the same whether or not outOfSpaceOk is set.
        EXPECT_EQ(upload("abc"), COM_OUT_OF_SPACE) << withOk;
        EXPECT_FALSE(sent("~M29"));
    }

    // Blocks that are never answered: three resends after the shortened
    // acknowledgement wait, then 9.
    timing().ackWaitMs = 100;
    // Starts from default faults again, which clears the out-of-space setting of the loop above.
    StandInPrinter::Faults faults;
    // More than the four sends that happen, so no block gets an answer.
    faults.silentAcks = 100;
    m_printer.setFaults(faults);
    const long long begin = get_steady_time();
    EXPECT_EQ(upload(pattern_bytes(100)), COM_TIMEOUT);
    const long long took = get_steady_time() - begin;
    // Four waits of 100 ms, one for the first send and one for each of the three resends, give the
    // lower bound.
    EXPECT_GE(took, 400);
    EXPECT_LT(took, 2000);
    EXPECT_EQ(count("com_send_file: wait for ack timeout"), 4);
    EXPECT_FALSE(sent("~M29"));
}

}  // namespace
