#include "com/ComUsb.h"

#include "com/UsbDevices.h"

#include <cstdio>
#include <cstring>
#include <stdexcept>

namespace com {

namespace {

constexpr int kReleaseTimeout = 1000;

// Copies at most 128 characters and always terminates.
void copy_text(char (&field)[132], const char* text, size_t length)
{
    if (length > 128)
        length = 128;
    std::memcpy(field, text, length);
    field[length] = '\0';
}

}  // namespace

ComUsb::ComUsb(const char* serial, const std::string& logFolder, bool logging, UsbBackend* backend)
    : Com(logFolder, logging), m_usb(backend ? backend : &usb_backend())
{
    if (serial == nullptr)
        throw std::runtime_error("not specify serial");
    if (m_usb->init() != 0)
        throw std::runtime_error("init libusb failed");
    copy_text(m_serial, serial, strnlen(serial, 129));
}

ComUsb::ComUsb(uint16_t vendorId, uint16_t productId, const std::string& logFolder, bool logging,
               UsbBackend* backend)
    : Com(logFolder, logging), m_usb(backend ? backend : &usb_backend()), m_vendorId(vendorId),
      m_productId(productId)
{
    if (vendorId == 0 || productId == 0)
        throw std::runtime_error("not specify vid or pid");
    if (m_usb->init() != 0)
        throw std::runtime_error("init libusb failed");
}

ComUsb::~ComUsb()
{
    disconnect();
    m_usb->exit();
}

com_errno ComUsb::find_by_serial(int& productId)
{
    std::vector<UsbBackend::Device> devices;
    if (m_usb->get_device_list(devices) < 0)
        return COM_LIST_DEVICES_FAILURE;
    com_errno result = COM_DISCONNECTED;
    for (UsbBackend::Device device : devices) {
        UsbBackend::Descriptor descriptor;
        if (m_usb->get_device_descriptor(device, descriptor) != 0) {
            result = COM_ACCESS_FAILURE;
            break;
        }
        if (!get_dev_info(descriptor.vendorId, descriptor.productId))
            continue;
        UsbBackend::Handle handle = nullptr;
        int rc = m_usb->open(device, handle);
        if (rc != 0) {
            std::fprintf(stderr, "libusb_open failed: %s\n", m_usb->error_text(rc));
            result = COM_CONNECT_FAILURE;
            break;
        }
        unsigned char text[129] = {};
        int got = m_usb->get_string_descriptor_ascii(handle, descriptor.serialIndex, text, 128);
        if (got < 0 || got > 128 || std::strlen(m_serial) != static_cast<size_t>(got) ||
            std::memcmp(text, m_serial, static_cast<size_t>(got)) != 0) {
            m_usb->close(handle);
            continue;
        }
        m_handle = handle;
        productId = descriptor.productId;
        result = COM_SUCCESS;
        break;
    }
    m_usb->free_device_list(devices);
    return result;
}

com_errno ComUsb::find_by_ids()
{
    if (m_vendorId == 0 || m_productId == 0 || !get_dev_info(m_vendorId, m_productId))
        return COM_DISCONNECTED;
    std::vector<UsbBackend::Device> devices;
    if (m_usb->get_device_list(devices) < 0)
        return COM_LIST_DEVICES_FAILURE;
    com_errno result = COM_DISCONNECTED;
    for (UsbBackend::Device device : devices) {
        UsbBackend::Descriptor descriptor;
        if (m_usb->get_device_descriptor(device, descriptor) != 0)
            continue;
        if (descriptor.vendorId != m_vendorId || descriptor.productId != m_productId)
            continue;
        UsbBackend::Handle handle = nullptr;
        result = m_usb->open(device, handle) == 0 ? COM_SUCCESS : COM_CONNECT_FAILURE;
        if (result == COM_SUCCESS)
            m_handle = handle;
        break;
    }
    m_usb->free_device_list(devices);
    return result;
}

com_errno ComUsb::connect(int timeout, bool takeControl)
{
    disconnect();
    int productId = m_productId;
    com_errno rc = m_serial[0] != '\0' || m_vendorId == 0 ? find_by_serial(productId) : find_by_ids();
    if (rc != COM_SUCCESS || m_handle == nullptr)
        return rc != COM_SUCCESS ? rc : COM_DISCONNECTED;
    m_openProductId = static_cast<uint16_t>(productId);
    m_epIn = 0x81;
    const bool secondPair = productId == 4 || productId == 6 || productId == 7 || productId == 9;
    m_epOut = secondPair ? 0x02 : 0x01;
    m_epData = secondPair ? 0x04 : 0x03;
    // Detaching may be unsupported; only the claim decides.
    m_usb->set_auto_detach_kernel_driver(m_handle, true);
    if (m_usb->claim_interface(m_handle, 0) != 0) {
        m_usb->close(m_handle);
        m_handle = nullptr;
        m_epIn = m_epOut = m_epData = 0;
        return COM_CONNECT_FAILURE;
    }
    reset_input();
    if (takeControl) {
        rc = send_line("~M601 S0\r\n", timeout);
        if (rc != COM_SUCCESS)
            return rc;
        rc = expect_echo("M601", timeout);
        if (rc != COM_SUCCESS)
            return rc;  // the device stays open; disconnect closes it
        for (const char* wanted : {"Control Success.", "ok"}) {
            rc = expect_line(wanted, timeout);
            if (rc != COM_SUCCESS)
                return rc;  // the device stays open; disconnect closes it
        }
    }
    return COM_SUCCESS;
}

com_errno ComUsb::disconnect()
{
    if (m_handle == nullptr)
        return COM_SUCCESS;
    if (send_line("~M602\r\n", kReleaseTimeout) == COM_SUCCESS &&
        expect_echo("M602", kReleaseTimeout) == COM_SUCCESS) {
        for (const char* wanted : {"Control Release.", "ok"})
            if (expect_line(wanted, kReleaseTimeout) != COM_SUCCESS)
                break;
    }
    m_usb->release_interface(m_handle, 0);
    m_usb->close(m_handle);
    m_handle = nullptr;
    m_epIn = m_epOut = m_epData = 0;
    reset_input();
    return COM_SUCCESS;
}

com_errno ComUsb::get_com_stat()
{
    return m_handle ? COM_SUCCESS : COM_UNKNOWN_ERROR;
}

com_errno ComUsb::transfer_result(int result, const char* op, uint8_t endpoint, bool overflowIsOther, bool log)
{
    auto note = [&](const std::string& message) {
        if (log)
            log_message(op, message.c_str());
    };
    switch (result) {
    case USB_SUCCESS:
        return COM_SUCCESS;
    case USB_ERROR_PIPE:
        note("device has halted");
        m_usb->clear_halt(m_handle, endpoint);
        return COM_ENDPOINT_HALTED;
    case USB_ERROR_TIMEOUT:
        note("timeout");
        return COM_TIMEOUT;
    case USB_ERROR_NO_DEVICE:
        note("no device");
        return COM_DISCONNECTED;
    case USB_ERROR_OVERFLOW:
        if (!overflowIsOther) {
            note("device buffer overflow");
            return COM_OVERFLOW;
        }
        break;
    default:
        break;
    }
    note("other error, error code: " + std::to_string(result));
    return COM_UNKNOWN_ERROR;
}

com_errno ComUsb::com_write(const char* data, int length, int& written, int timeout)
{
    written = 0;
    if (m_handle == nullptr)
        return COM_DISCONNECTED;
    int transferred = 0;
    int rc = m_usb->bulk_transfer(m_handle, m_epOut, reinterpret_cast<unsigned char*>(const_cast<char*>(data)),
                                  length, transferred, static_cast<unsigned int>(timeout > 0 ? timeout : 0));
    if (rc != USB_SUCCESS)
        return transfer_result(rc, "com_write", m_epOut, false, true);
    if (transferred < 0 || transferred > length)
        transferred = 0;
    written = transferred;
    log_data("com_write", data, transferred);
    return COM_SUCCESS;
}

com_errno ComUsb::com_readline(char* line, int lineSize, int& lineLength, int timeout)
{
    if (m_handle == nullptr)
        return COM_DISCONNECTED;
    return buffered_readline(line, lineSize, lineLength, timeout,
                             [this](char* dest, int capacity, int& received, int wait) {
                                 received = 0;
                                 int rc = m_usb->bulk_transfer(m_handle, m_epIn, reinterpret_cast<unsigned char*>(dest),
                                                               capacity, received,
                                                               static_cast<unsigned int>(wait > 0 ? wait : 0));
                                 if (received < 0 || received > capacity)
                                     received = 0;
                                 return transfer_result(rc, "com_readline", m_epIn, true, true);
                             });
}

com_errno ComUsb::com_read(char* data, int size, int& received, int timeout)
{
    received = 0;
    if (m_handle == nullptr)
        return COM_DISCONNECTED;
    int got = 0;
    int rc = m_usb->bulk_transfer(m_handle, m_epIn, reinterpret_cast<unsigned char*>(data), size, got,
                                  static_cast<unsigned int>(timeout > 0 ? timeout : 0));
    if (rc != USB_SUCCESS)
        return transfer_result(rc, "com_read", m_epIn, false, false);
    received = got >= 0 && got <= size ? got : 0;
    return COM_SUCCESS;
}

com_errno ComUsb::com_clear_buffer(int timeout)
{
    clear_line_buffer();
    if (m_handle == nullptr)
        return COM_DISCONNECTED;
    unsigned char scratch[4096];
    int got = 0;
    int rc = m_usb->bulk_transfer(m_handle, m_epIn, scratch, sizeof scratch, got,
                                  static_cast<unsigned int>(timeout > 0 ? timeout : 0));
    if (rc != USB_SUCCESS)
        return transfer_result(rc, "com_clear_buffer", m_epIn, true, true);
    if (got < 0 || got > static_cast<int>(sizeof scratch))
        got = 0;
    log_data("com_clear_buffer", reinterpret_cast<char*>(scratch), got);
    return COM_SUCCESS;
}

com_errno ComUsb::com_send_file(const std::string& localPath, const std::string& remotePath,
                                UploadProgressFn progress, void* context, int percentSpan,
                                std::string& closingText, int timeout)
{
    FileHandle file(localPath, true, false);
    long long size = 0;
    com_errno rc = upload_open(remotePath, file, size, timeout, false);
    if (rc != COM_SUCCESS)
        return rc;
    UploadProgress tracker(progress, context, percentSpan, size);
    tracker.start();
    com_errno data = COM_SUCCESS;
    if (aborted())
        data = COM_CANCELED;
    while (data == COM_SUCCESS) {
        char block[4096];
        int length = 0;
        if (!file.read_data(block, sizeof block, length)) {
            data = COM_FILE_FAILURE;
            break;
        }
        if (length == 0)
            break;
        int transferred = 0;
        int result = m_handle == nullptr
                         ? USB_ERROR_NO_DEVICE
                         : m_usb->bulk_transfer(m_handle, m_epData, reinterpret_cast<unsigned char*>(block),
                                                length, transferred,
                                                static_cast<unsigned int>(timeout > 0 ? timeout : 0));
        if (result != USB_SUCCESS) {
            data = transfer_result(result, "com_send_file", m_epData, false, true);
            break;
        }
        if (transferred != length) {
            data = COM_OVERFLOW;  // a short write loses bytes
            break;
        }
        tracker.advance(length);
        if (aborted())
            data = COM_CANCELED;
    }
    // The closing is sent whatever the data phase gave, so that the printer
    // closes its file.
    ClosingResult closing = upload_close(closingText, timeout, timeout + 10000, timeout);
    if (closing.failedAt == CLOSE_OK)
        return data;
    if (closing.failedAt == CLOSE_SAVED && closing.code != COM_EXECUTE_FAILURE)
        return closing.code;
    return data != COM_SUCCESS ? data : closing.code;
}

}  // namespace com
