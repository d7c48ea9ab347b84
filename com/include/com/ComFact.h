#pragma once

#include "com/Com.h"
#include "com/UsbBackend.h"
#include "com/UsbDevices.h"

#include <cstdint>
#include <string>
#include <vector>

namespace com {

// Finds printers and makes transports. Stateless.
class ComFact {
public:
    // The attached USB printers known to the device table. Records found
    // before a failure stay in the vector.
    static com_errno list_dev(std::vector<usb_dev>& devices, UsbBackend* backend = nullptr);
    // The USB modem serial devices ("/dev/ttyACM*"); 1 when /dev cannot be read.
    static com_errno list_dev(std::vector<serial_dev>& devices);

    // New transports that the caller owns and deletes; constructor
    // exceptions pass through.
    static Com* create_com(const usb_dev& device, const std::string& logFolder, bool logging);
    static Com* create_com(uint16_t vendorId, uint16_t productId, const std::string& logFolder, bool logging);
    static Com* create_com(const std::string& address, uint16_t port, const std::string& logFolder, bool logging);
    static Com* create_com(const serial_dev& device, const std::string& logFolder, bool logging);
};

}  // namespace com
