#pragma once

#include "com/Com.h"
#include "com/UsbBackend.h"

#include <cstdint>

namespace com {

// The command protocol over USB bulk transfers: commands and replies on one
// pair of endpoints, uploaded file data on a separate output endpoint.
class ComUsb : public Com {
public:
    // Looks for the printer with this serial number; throws "not specify
    // serial" for a null pointer and "init libusb failed". A serial number
    // longer than 128 characters is cut there.
    ComUsb(const char* serial, const std::string& logFolder, bool logging, UsbBackend* backend = nullptr);
    // Looks for the first printer with these ids; throws "not specify vid or
    // pid" when either is 0, and "init libusb failed".
    ComUsb(uint16_t vendorId, uint16_t productId, const std::string& logFolder, bool logging,
           UsbBackend* backend = nullptr);
    ~ComUsb() override;

    com_errno connect(int timeout, bool takeControl) override;
    com_errno disconnect() override;
    com_errno get_com_stat() override;
    com_errno com_write(const char* data, int length, int& written, int timeout) override;
    com_errno com_readline(char* line, int lineSize, int& lineLength, int timeout) override;
    com_errno com_send_file(const std::string& localPath, const std::string& remotePath,
                            UploadProgressFn progress, void* context, int percentSpan,
                            std::string& closingText, int timeout) override;
    com_errno com_read(char* data, int size, int& received, int timeout) override;
    com_errno com_clear_buffer(int timeout) override;

    // The endpoints chosen at connect (0 while closed).
    uint8_t command_in_endpoint() const { return m_epIn; }
    uint8_t command_out_endpoint() const { return m_epOut; }
    uint8_t data_out_endpoint() const { return m_epData; }

private:
    com_errno find_by_serial(int& productId);
    com_errno find_by_ids();
    // Maps a transfer result to its code and log message; a halt is cleared.
    com_errno transfer_result(int result, const char* op, uint8_t endpoint, bool overflowIsOther, bool log);

    UsbBackend* m_usb;
    UsbBackend::Handle m_handle = nullptr;
    char m_serial[132] = {};
    uint8_t m_epIn = 0;
    uint8_t m_epOut = 0;
    uint8_t m_epData = 0;
    uint16_t m_vendorId = 0;
    uint16_t m_productId = 0;
    uint16_t m_openProductId = 0;
};

}  // namespace com
