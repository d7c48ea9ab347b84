#pragma once

#include <cstdint>
#include <vector>

namespace com {

// Result values of the USB calls, the same numbers as libusb's.
enum usb_result {
    USB_SUCCESS = 0,
    USB_ERROR_IO = -1,
    USB_ERROR_INVALID_PARAM = -2,
    USB_ERROR_ACCESS = -3,
    USB_ERROR_NO_DEVICE = -4,
    USB_ERROR_NOT_FOUND = -5,
    USB_ERROR_BUSY = -6,
    USB_ERROR_TIMEOUT = -7,
    USB_ERROR_OVERFLOW = -8,
    USB_ERROR_PIPE = -9,
    USB_ERROR_INTERRUPTED = -10,
    USB_ERROR_NO_MEM = -11,
    USB_ERROR_NOT_SUPPORTED = -12,
    USB_ERROR_OTHER = -99
};

// What the USB transport and the device listing need of a USB library: a
// narrow seam, so that a scripted device can stand in for hardware. One
// implementation runs over libusb's default context.
class UsbBackend {
public:
    using Device = void*;
    using Handle = void*;

    struct Descriptor {
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        uint8_t manufacturerIndex = 0;
        uint8_t productIndex = 0;
        uint8_t serialIndex = 0;
    };
    struct Version {
        int major = 0, minor = 0, micro = 0, nano = 0;
    };

    virtual ~UsbBackend() = default;

    // Reference-counted, as libusb's default context is.
    virtual int init() = 0;
    virtual void exit() = 0;
    virtual Version version() = 0;

    // Fills the list; a negative result on failure. Every listed device is
    // released with free_device_list.
    virtual int get_device_list(std::vector<Device>& devices) = 0;
    virtual void free_device_list(std::vector<Device>& devices) = 0;
    virtual uint8_t bus_number(Device device) = 0;
    virtual uint8_t device_address(Device device) = 0;
    virtual int get_device_descriptor(Device device, Descriptor& descriptor) = 0;

    virtual int open(Device device, Handle& handle) = 0;
    virtual void close(Handle handle) = 0;
    // Bytes read into data (at most length), or a negative result.
    virtual int get_string_descriptor_ascii(Handle handle, uint8_t index, unsigned char* data, int length) = 0;
    virtual int set_auto_detach_kernel_driver(Handle handle, bool enable) = 0;
    virtual int claim_interface(Handle handle, int interfaceNumber) = 0;
    virtual int release_interface(Handle handle, int interfaceNumber) = 0;
    virtual int bulk_transfer(Handle handle, uint8_t endpoint, unsigned char* data, int length,
                              int& transferred, unsigned int timeout) = 0;
    virtual int clear_halt(Handle handle, uint8_t endpoint) = 0;
    virtual const char* error_text(int result) = 0;
};

// The backend the USB code uses when none is given: libusb unless a test
// installed another (nullptr restores libusb).
UsbBackend& usb_backend();
void set_usb_backend(UsbBackend* backend);

}  // namespace com
