// The transport factory, the device table, the serial stub and the real
// libusb path (which passes with and without usbfs).
#include "TempDir.h"

#include "com/ComFact.h"
#include "com/ComSerial.h"
#include "com/ComUsb.h"
#include "com/ComWifi.h"
#include "testsupport/FakeUsb.h"

#include <gtest/gtest.h>

#include <cstring>

using namespace com;

namespace {

// The walk ends at the row whose ids are both zero. A row with just one zero id doesn't stop it
// and fails the checks inside instead.
TEST(FactoryTest, DeviceTableHasItsRowsAndEndRow)
{
    int rows = 0;
    while (qv_device_list[rows].vendor_id != 0 || qv_device_list[rows].product_id != 0) {
        EXPECT_NE(qv_device_list[rows].vendor_id, 0);
        EXPECT_NE(qv_device_list[rows].product_id, 0);
        // Compares addresses, not contents: the lookup must point into the table itself, so two
        // rows with the same id pair couldn't both pass.
        EXPECT_EQ(get_dev_info(qv_device_list[rows].vendor_id, qv_device_list[rows].product_id),
                  &qv_device_list[rows]);
        ++rows;
        // Ends the test at 20 rows, so a table without its end row isn't walked on and on.
        ASSERT_LT(rows, 20);
    }
    EXPECT_EQ(rows, 14);
    // Looking up the end row's own ids must give null, not a pointer to that row.
    EXPECT_EQ(get_dev_info(0, 0), nullptr);
    EXPECT_EQ(get_dev_info(0x1234, 0x5678), nullptr);
    EXPECT_NE(firmware_vendor_ids[0], 0);
    EXPECT_NE(firmware_vendor_ids[1], 0);
}

TEST(FactoryTest, CreatesTheTransportForEachKindOfPrinter)
{
    TempDir dir;
    lumitest::FakeUsb usb;
    // The fake is declared before the transports, so it outlives them: locals are destroyed in
    // reverse order.
    set_usb_backend(&usb);
    usb_dev device;
    std::memset(&device, 0, sizeof device);
    std::memset(device.serial, 'z', sizeof device.serial);  // unterminated from outside
    std::unique_ptr<Com> fromRecord(ComFact::create_com(device, dir.path(), false));
    EXPECT_NE(dynamic_cast<ComUsb*>(fromRecord.get()), nullptr);
    std::unique_ptr<Com> fromIds(ComFact::create_com(uint16_t(0xFFF0), uint16_t(5), dir.path(), false));
    EXPECT_NE(dynamic_cast<ComUsb*>(fromIds.get()), nullptr);
    EXPECT_THROW(ComFact::create_com(uint16_t(0), uint16_t(5), dir.path(), false), std::runtime_error);
    set_usb_backend(nullptr);

    std::unique_ptr<Com> wifi(ComFact::create_com(std::string("127.0.0.1"), uint16_t(8899), dir.path(), false));
    EXPECT_NE(dynamic_cast<ComWifi*>(wifi.get()), nullptr);
    EXPECT_EQ(wifi->get_com_stat(), COM_UNKNOWN_ERROR);
    serial_dev serial;
    std::memset(&serial, 0, sizeof serial);
    std::strcpy(serial.path, "/dev/ttyACM0");
    std::unique_ptr<Com> stub(ComFact::create_com(serial, dir.path(), false));
    auto* port = dynamic_cast<ComSerial*>(stub.get());
    ASSERT_NE(port, nullptr);
    EXPECT_EQ(port->path(), "/dev/ttyACM0");
    // The same record worked above with logging off. With logging on, the missing folder makes
    // creation throw, and the exception passes out through the factory.
    EXPECT_THROW(ComFact::create_com(serial, dir.path() + "/missing", true), std::runtime_error);
}

TEST(FactoryTest, SerialStubOpensAndTransfersNothing)
{
    TempDir dir;
    ComSerial stub("/dev/ttyACM0", dir.path(), false);
    EXPECT_EQ(stub.connect(5000, true), COM_SUCCESS);
    EXPECT_EQ(stub.get_com_stat(), COM_UNKNOWN_ERROR);
    // Starts nonzero, so the 0 after com_write shows that the call set it.
    int n = 7;
    EXPECT_EQ(stub.com_write("abc", 3, n, 100), COM_SUCCESS);
    EXPECT_EQ(n, 0);
    char line[16] = "x";
    EXPECT_EQ(stub.com_readline(line, sizeof line, n, 100), COM_SUCCESS);
    EXPECT_EQ(n, 0);
    EXPECT_STREQ(line, "");
    EXPECT_EQ(stub.disconnect(), COM_SUCCESS);

    // Starts with two blank entries, which would fail the prefix check below if list_dev kept them
    // and added its own.
    std::vector<serial_dev> devices(2);
    EXPECT_EQ(ComFact::list_dev(devices), COM_SUCCESS);
    for (const serial_dev& device : devices)
        EXPECT_EQ(std::strncmp(device.path, "/dev/ttyACM", 11), 0) << device.path;
}

TEST(FactoryTest, RealLibusbFailsCleanlyOrListsNothingKnown)
{
    std::vector<usb_dev> devices;
    com_errno rc = ComFact::list_dev(devices);
    // Success counts only with an empty list, so this expects no supported printer to be plugged
    // in.
    EXPECT_TRUE(rc == COM_INIT_LIB_FAILURE || (rc == COM_SUCCESS && devices.empty())) << rc;
    TempDir dir;
    try {
        // The constructor throws when libusb can't be initialised. The handler below accepts that
        // outcome, but only with this exact text.
        ComUsb com("no-such-printer", dir.path(), false);
        EXPECT_EQ(com.get_com_stat(), COM_UNKNOWN_ERROR);
        com_errno connected = com.connect(1000, true);
        EXPECT_TRUE(connected == COM_DISCONNECTED || connected == COM_LIST_DEVICES_FAILURE) << connected;
    } catch (const std::runtime_error& error) {
        EXPECT_STREQ(error.what(), "init libusb failed");
    }
}

}  // namespace
