// The USB transport and the USB listing over the scripted bus of the shared
// test support: no hardware is needed.
#include "TempDir.h"

#include "com/ComFact.h"
#include "com/ComTiming.h"
#include "com/ComUsb.h"
#include "testsupport/FakeUsb.h"

#include <gtest/gtest.h>

using namespace com;
using lumitest::FakeUsb;

namespace {

constexpr uint16_t kMaker = 0xFFF0;  // placeholder ids of the default device table

// Describes one printer for the scripted bus. The vendor id is the known one, so a test that needs
// a foreign device changes it afterwards.
FakeUsb::Device printer(uint16_t productId, const std::string& serial, uint8_t address = 1)
{
    FakeUsb::Device d;
    d.bus = 2;
    d.address = address;
    d.vendorId = kMaker;
    d.productId = productId;
    d.manufacturer = "Maker";
    d.product = "Model " + std::to_string(productId);
    d.serial = serial;
    return d;
}

class UsbFixture : public ::testing::Test {
protected:
    void SetUp() override { timing().closingDelayMs = 1; }
    void TearDown() override { timing().reset(); }

    // The transport works on m_usb through a pointer, so it must be gone before the fixture is. A
    // local variable of the test body ensures that.
    std::unique_ptr<ComUsb> make(const std::string& serial)
    {
        return std::make_unique<ComUsb>(serial.c_str(), m_dir.path(), true, &m_usb);
    }
    // Reads the log file back from disk, so it is of use only for transports built with logging
    // on, the third constructor argument.
    std::string log(const ComUsb& com) const { return lumitest::readFile(com.log_path()); }

    TempDir m_dir;
    FakeUsb m_usb;
};

using UsbTest = UsbFixture;

TEST_F(UsbTest, UsbListingKeepsKnownPrintersWithTheirSerials)
{
    m_usb.addDevice(printer(6, "A1", 3));
    FakeUsb::Device other = printer(6, "X9", 4);
    // The product id stays 6, so the vendor id alone keeps this device out of the list.
    other.vendorId = 0x1234;
    m_usb.addDevice(other);
    m_usb.addDevice(printer(6, "B2", 5));
    // Starts with three blank entries to show that the listing replaces the contents instead of
    // adding to them.
    std::vector<usb_dev> devices(3);
    ASSERT_EQ(ComFact::list_dev(devices, &m_usb), COM_SUCCESS);
    ASSERT_EQ(devices.size(), 2u);
    EXPECT_STREQ(devices[0].serial, "A1");
    EXPECT_STREQ(devices[1].serial, "B2");
    EXPECT_EQ(devices[1].bus, 2);
    EXPECT_EQ(devices[1].address, 5);
    EXPECT_STREQ(devices[1].manufacturer, "Maker");
    EXPECT_STREQ(devices[1].product, "Model 6");
    EXPECT_EQ(devices[1].vendor_id, kMaker);
    EXPECT_EQ(devices[1].product_id, 6);
    // The listing opens devices to read their texts. Each library start must be matched by an exit
    // and no handle may stay open.
    EXPECT_EQ(m_usb.initCount, m_usb.exitCount);
    EXPECT_EQ(m_usb.openHandles, 0);

    // The unknown printer cannot be reached by its serial; the second known
    // one opens by its own.
    EXPECT_EQ(make("X9")->connect(5000, true), COM_DISCONNECTED);
    // The listing and the failed connect have already opened this device, so only the difference
    // counts.
    const int opensBefore = m_usb.device(2).opens;
    auto com = make("B2");
    ASSERT_EQ(com->connect(5000, true), COM_SUCCESS);
    EXPECT_EQ(m_usb.device(2).opens, opensBefore + 1);
    EXPECT_EQ(m_usb.openHandles, 1);
    EXPECT_TRUE(m_usb.device(2).claimed);
    EXPECT_TRUE(m_usb.device(2).autoDetach);
    EXPECT_EQ(m_usb.device(0).opens, m_usb.device(0).closes);  // looked at, not kept
    // A foreign vendor id rules the device out from its descriptor, before any open.
    EXPECT_EQ(m_usb.device(1).opens, 0);
    // Taking control is the only command of a USB connect. The TCP transport sends "S1" instead
    // and asks for ~M115 as well.
    EXPECT_EQ(m_usb.commandLines(2), std::vector<std::string>{"~M601 S0\r\n"});
}

TEST_F(UsbTest, UsbListingFailures)
{
    std::vector<usb_dev> devices;
    m_usb.initFails = true;
    EXPECT_EQ(ComFact::list_dev(devices, &m_usb), COM_INIT_LIB_FAILURE);
    m_usb.initFails = false;
    m_usb.listFails = true;
    EXPECT_EQ(ComFact::list_dev(devices, &m_usb), COM_LIST_DEVICES_FAILURE);
    m_usb.listFails = false;
    m_usb.addDevice(printer(1, "A"));
    FakeUsb::Device broken = printer(2, "B");
    // Fails the middle one of three devices, so the listing has one entry before it and never gets
    // to the one after.
    broken.descriptorFails = true;
    int second = m_usb.addDevice(broken);
    m_usb.addDevice(printer(3, "C"));
    EXPECT_EQ(ComFact::list_dev(devices, &m_usb), COM_ACCESS_FAILURE);
    ASSERT_EQ(devices.size(), 1u);  // what was found before the failure stays
    m_usb.device(second).descriptorFails = false;
    // The same device now fails one step later, at the open, which has a code of its own.
    m_usb.device(second).openFails = true;
    EXPECT_EQ(ComFact::list_dev(devices, &m_usb), COM_CONNECT_FAILURE);
    // Still one entry: the second listing began afresh, or "A" would be there twice.
    EXPECT_EQ(devices.size(), 1u);
    EXPECT_EQ(m_usb.initCount, m_usb.exitCount);
}

TEST_F(UsbTest, UsbTextsAreBoundedAndTerminated)
{
    // Longer than the 128 characters kept, so both the cut and the terminating zero behind it are
    // put to the test.
    const std::string longSerial(200, 's');
    FakeUsb::Device d = printer(1, longSerial);
    d.manufacturer = std::string(300, 'm');
    d.product = "";  // not reported: stays empty
    m_usb.addDevice(d);
    std::vector<usb_dev> devices;
    ASSERT_EQ(ComFact::list_dev(devices, &m_usb), COM_SUCCESS);
    ASSERT_EQ(devices.size(), 1u);
    EXPECT_EQ(std::string(devices[0].serial), longSerial.substr(0, 128));
    EXPECT_EQ(std::string(devices[0].manufacturer), std::string(128, 'm'));
    EXPECT_STREQ(devices[0].product, "");
    // A serial number from outside is cut at 128 characters too.
    auto com = make(longSerial);
    // The device still reports all 200 characters. The comparison has to allow for the cut, or a
    // printer with a long serial could be listed but never opened.
    EXPECT_EQ(com->connect(5000, true), COM_SUCCESS);
}

TEST_F(UsbTest, UsbEndpointsFollowTheProductId)
{
    // The product id picks one of two layouts: 4, 6, 7 and 9 write commands to 0x02 and data to
    // 0x04, while 1 and 5 use 0x01 and 0x03.
    struct Case {
        uint16_t productId;
        uint8_t out, data;
    };
    for (Case c : {Case{6, 0x02, 0x04}, Case{4, 0x02, 0x04}, Case{7, 0x02, 0x04}, Case{9, 0x02, 0x04},
                   Case{5, 0x01, 0x03}, Case{1, 0x01, 0x03}}) {
        // A bus of its own for each case keeps device(0) and its recorded writes apart from the
        // earlier ones. It is declared before the transport, so it outlives it.
        FakeUsb usb;
        usb.addDevice(printer(c.productId, "S"));
        ComUsb com("S", m_dir.path(), false, &usb);
        ASSERT_EQ(com.connect(5000, true), COM_SUCCESS) << c.productId;
        // The high bit of a USB endpoint address marks the direction to the host, so replies come
        // in on endpoint 1 in both layouts.
        EXPECT_EQ(com.command_in_endpoint(), 0x81);
        EXPECT_EQ(com.command_out_endpoint(), c.out) << c.productId;
        EXPECT_EQ(com.data_out_endpoint(), c.data) << c.productId;
        const std::string local = m_dir.write("p.dat", "abc");
        std::string closing;
        ASSERT_EQ(com.start_print(local, nullptr, nullptr, closing, 10000), COM_SUCCESS);
        for (const FakeUsb::Write& write : usb.device(0).writes)
            EXPECT_TRUE(write.endpoint == c.out || write.endpoint == c.data) << int(write.endpoint);
        // The file's bytes must arrive without any command text mixed in, which would show if the
        // two endpoints were swapped.
        EXPECT_EQ(usb.device(0).fileBytes, "abc");
    }
}

TEST_F(UsbTest, UsbOpenedByIds)
{
    m_usb.addDevice(printer(2, "first"));
    m_usb.addDevice(printer(5, "second"));
    m_usb.addDevice(printer(5, "third"));
    // Without a serial the first device with both ids is taken: "second" is opened and "third",
    // with the same ids, is left alone.
    ComUsb com(kMaker, 5, m_dir.path(), false, &m_usb);
    ASSERT_EQ(com.connect(5000, true), COM_SUCCESS);
    EXPECT_EQ(m_usb.device(1).opens, 1);
    EXPECT_EQ(m_usb.device(2).opens, 0);
    // Both ids have to match. Here the product is on the bus under another vendor, and below the
    // vendor is there without the product.
    ComUsb unknown(0x1234, 5, m_dir.path(), false, &m_usb);
    EXPECT_EQ(unknown.connect(5000, true), COM_DISCONNECTED);
    ComUsb absent(kMaker, 8, m_dir.path(), false, &m_usb);
    EXPECT_EQ(absent.connect(5000, true), COM_DISCONNECTED);
}

TEST_F(UsbTest, UsbConnectFailures)
{
    FakeUsb::Device refusing = printer(1, "S");
    // Opening and claiming succeed and only the printer's answer is a refusal, hence
    // COM_EXECUTE_FAILURE and not a connect error.
    refusing.controlReply = "Control Failed.";
    m_usb.addDevice(refusing);
    auto com = make("S");
    EXPECT_EQ(com->connect(5000, true), COM_EXECUTE_FAILURE);
    // The device stays open until the disconnect.
    EXPECT_EQ(com->get_com_stat(), COM_SUCCESS);
    EXPECT_EQ(com->disconnect(), COM_SUCCESS);
    // The disconnect is what closes the device after a refusal. The TCP transport differs: it
    // closes its socket by itself when the handshake fails.
    EXPECT_EQ(m_usb.device(0).closes, 1);
    EXPECT_EQ(com->get_com_stat(), COM_UNKNOWN_ERROR);

    FakeUsb busy;
    FakeUsb::Device claimed = printer(1, "S");
    claimed.claimFails = true;
    busy.addDevice(claimed);
    ComUsb other("S", m_dir.path(), false, &busy);
    EXPECT_EQ(other.connect(5000, true), COM_CONNECT_FAILURE);
    // The claim comes after the open, so a failed claim has to give the handle back.
    EXPECT_EQ(busy.openHandles, 0);

    FakeUsb locked;
    FakeUsb::Device closed = printer(1, "S");
    // Fails before there is a handle, with the same code as the failed claim.
    closed.openFails = true;
    locked.addDevice(closed);
    ComUsb third("S", m_dir.path(), false, &locked);
    EXPECT_EQ(third.connect(5000, true), COM_CONNECT_FAILURE);
}

TEST_F(UsbTest, UsbDisconnectAndReconnect)
{
    m_usb.addDevice(printer(1, "S"));
    auto com = make("S");
    EXPECT_EQ(com->disconnect(), COM_SUCCESS);  // closed: nothing sent
    EXPECT_TRUE(m_usb.device(0).writes.empty());
    ASSERT_EQ(com->connect(5000, true), COM_SUCCESS);
    ASSERT_EQ(com->connect(5000, true), COM_SUCCESS);  // releases the printer first
    // The ~M602 in the middle comes from the second connect, which lets go of the printer and
    // closes the device before it opens it again.
    const std::vector<std::string> lines = {"~M601 S0\r\n", "~M602\r\n", "~M601 S0\r\n"};
    EXPECT_EQ(m_usb.commandLines(0), lines);
    EXPECT_EQ(m_usb.device(0).closes, 1);
    com.reset();  // the destruction releases and closes
    EXPECT_EQ(m_usb.device(0).closes, 2);
    EXPECT_EQ(m_usb.commandLines(0).back(), "~M602\r\n");
    // The transport holds the library from its constructor on, so the counts agree only once it is
    // destroyed.
    EXPECT_EQ(m_usb.initCount, m_usb.exitCount);
}

TEST_F(UsbTest, UsbBrokenReplyNeverSpillsIntoTheNextCommands)
{
    // A broken first line waits before the printer's own reply; the failing
    // command keeps its code and the two after it read their own replies.
    struct Case {
        const char* name;
        // Text queued ahead of the printer's own reply. The command reads it first and fails on
        // it, with its real reply still to come.
        std::string before;
        com_errno rc;
    };
    const Case cases[] = {
        {"long line before the echo", std::string(600, 'L') + "\r\n", COM_OVERFLOW},
        {"echo without period", "CMD M25 Received\r\nok\r\n", COM_EXECUTE_FAILURE},
    };
    m_usb.addDevice(printer(1, "S"));
    auto com = make("S");
    ASSERT_EQ(com->connect(5000, true), COM_SUCCESS);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        m_usb.device(0).pending.push_back(c.before);
        EXPECT_EQ(com->pause_print(3000), c.rc);
        // Repeats the same command on purpose: a leftover echo of ~M25 would look like its own.
        // The different command after it would stumble over anything still left.
        EXPECT_EQ(com->pause_print(3000), COM_SUCCESS);
        EXPECT_EQ(com->continue_print(3000), COM_SUCCESS);
        // Checked in each round, so one case cannot pass its leftovers on to the next.
        EXPECT_TRUE(m_usb.device(0).pending.empty());
    }
}

TEST_F(UsbTest, UsbTransferResults)
{
    struct Case {
        int result;
        com_errno code;
        // Text expected in the log, which is where the cause of COM_UNKNOWN_ERROR can still be
        // told, by its libusb number.
        const char* message;
    };
    const Case writes[] = {
        {USB_ERROR_PIPE, COM_ENDPOINT_HALTED, "com_write: device has halted"},
        {USB_ERROR_OVERFLOW, COM_OVERFLOW, "com_write: device buffer overflow"},
        {USB_ERROR_TIMEOUT, COM_TIMEOUT, "com_write: timeout"},
        {USB_ERROR_NO_DEVICE, COM_DISCONNECTED, "com_write: no device"},
        {USB_ERROR_IO, COM_UNKNOWN_ERROR, "com_write: other error, error code: -1"},
    };
    for (const Case& c : writes) {
        FakeUsb usb;
        usb.addDevice(printer(1, "S"));
        ComUsb com("S", m_dir.path(), true, &usb);
        ASSERT_EQ(com.connect(5000, true), COM_SUCCESS);
        // Results are queued by endpoint, and the next transfer there takes the first. Queued
        // after the connect, this one hits the ~M25 line and not the handshake.
        usb.device(0).transferResults[0x01].push_back(c.result);
        EXPECT_EQ(com.pause_print(3000), c.code) << c.message;
        EXPECT_NE(log(com).find(c.message), std::string::npos) << c.message;
        // Only a halted endpoint is cleared. The other errors must leave the endpoints alone.
        EXPECT_EQ(usb.device(0).clearedHalts.size(), c.result == USB_ERROR_PIPE ? 1u : 0u);
    }
    // The line reader counts an overflow as any other error.
    FakeUsb usb;
    usb.addDevice(printer(1, "S"));
    ComUsb com("S", m_dir.path(), true, &usb);
    ASSERT_EQ(com.connect(5000, true), COM_SUCCESS);
    usb.device(0).transferResults[0x81].push_back(USB_ERROR_OVERFLOW);
    EXPECT_EQ(com.pause_print(3000), COM_UNKNOWN_ERROR);
    // -8 is libusb's number for an overflow. On a write the same result gives COM_OVERFLOW.
    EXPECT_NE(log(com).find("com_readline: other error, error code: -8"), std::string::npos);
    usb.device(0).transferResults[0x81].push_back(USB_ERROR_PIPE);
    EXPECT_EQ(com.pause_print(3000), COM_ENDPOINT_HALTED);
    // The halt is cleared on the endpoint that reported it, here the one for replies.
    EXPECT_EQ(usb.device(0).clearedHalts, std::vector<uint8_t>{0x81});
}

TEST_F(UsbTest, UsbUploadDataPhase)
{
    // Product id 6 puts the data on endpoint 0x04, which the filters and queued results below rely
    // on.
    FakeUsb::Device d = printer(6, "S");
    m_usb.addDevice(d);
    auto com = make("S");
    ASSERT_EQ(com->connect(5000, true), COM_SUCCESS);
    const std::string bytes = lumitest::readFile(m_dir.write("five.dat", pattern_bytes(5000)));
    std::string closing;
    ASSERT_EQ(com->start_print(m_dir.path() + "/five.dat", nullptr, nullptr, closing, 10000), COM_SUCCESS);
    EXPECT_EQ(m_usb.device(0).fileBytes, bytes);
    std::vector<size_t> sizes;
    for (const FakeUsb::Write& write : m_usb.device(0).writes)
        if (write.endpoint == 0x04)
            sizes.push_back(write.bytes.size());
    EXPECT_EQ(sizes, (std::vector<size_t>{4096, 904}));  // the last block is exactly the rest

    // A halted data endpoint: cleared, the closing still sent, 11.
    m_usb.device(0).transferResults[0x04].push_back(0);
    // The 0 queued before it lets the first block of 4096 bytes pass, so the halt hits the second
    // one, of 904 bytes.
    m_usb.device(0).transferResults[0x04].push_back(USB_ERROR_PIPE);
    const size_t before = m_usb.commandLines(0).size();
    EXPECT_EQ(com->com_send_file(m_dir.path() + "/five.dat", "0:/user/five.dat", nullptr, nullptr, 99, closing,
                                 3000),
              COM_ENDPOINT_HALTED);
    EXPECT_EQ(m_usb.device(0).clearedHalts, std::vector<uint8_t>{0x04});
    // Two more lines, ~M28 and ~M29: the closing goes out although the data phase failed, so the
    // printer is not left waiting for the rest.
    EXPECT_EQ(m_usb.commandLines(0).size(), before + 2);
    EXPECT_EQ(m_usb.commandLines(0).back(), "~M29\r\n");
    EXPECT_NE(log(*com).find("com_send_file: device has halted"), std::string::npos);

    // A short write loses bytes: 12, after the closing.
    m_usb.device(0).shortDataWrite = m_usb.device(0).dataTransfers;
    // Setting shortDataWrite to the number of transfers so far picks the next one, the first block
    // of this upload.
    EXPECT_EQ(com->com_send_file(m_dir.path() + "/five.dat", "0:/user/five.dat", nullptr, nullptr, 99, closing,
                                 3000),
              COM_OVERFLOW);
    EXPECT_EQ(m_usb.commandLines(0).back(), "~M29\r\n");

    // Aborted before the first block: no data, the closing, 15.
    com->abort_start_print();
    // fileBytes grows over all uploads of this test, so only the increase can be checked.
    const size_t dataBefore = m_usb.device(0).fileBytes.size();
    EXPECT_EQ(com->com_send_file(m_dir.path() + "/five.dat", "0:/user/five.dat", nullptr, nullptr, 99, closing,
                                 3000),
              COM_SUCCESS);  // the flag is cleared when an upload starts
    // All 5000 bytes arrive: an abort requested before com_send_file starts does not carry over
    // into it.
    EXPECT_EQ(m_usb.device(0).fileBytes.size(), dataBefore + 5000);
}

TEST_F(UsbTest, UsbConstructorErrors)
{
    // Runs a constructor and returns the text of its std::runtime_error. An exception of another
    // type is not caught and fails the test.
    auto message = [](auto make) {
        try {
            make();
        } catch (const std::runtime_error& error) {
            return std::string(error.what());
        }
        // Returned as a text, so a constructor that does not throw shows up in the comparison.
        return std::string("no exception");
    };
    EXPECT_EQ(message([&] { ComUsb com(nullptr, m_dir.path(), false, &m_usb); }), "not specify serial");
    // An id of 0 counts as not given, for the vendor and the product alike.
    EXPECT_EQ(message([&] { ComUsb com(0, 5, m_dir.path(), false, &m_usb); }), "not specify vid or pid");
    EXPECT_EQ(message([&] { ComUsb com(kMaker, 0, m_dir.path(), false, &m_usb); }), "not specify vid or pid");
    // Set only now, so that the argument errors above are seen with a library that starts
    // normally.
    m_usb.initFails = true;
    EXPECT_EQ(message([&] { ComUsb com("S", m_dir.path(), false, &m_usb); }), "init libusb failed");
    EXPECT_EQ(message([&] { ComUsb com(kMaker, 5, m_dir.path(), false, &m_usb); }), "init libusb failed");
}

}  // namespace
