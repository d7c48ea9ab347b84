// The USB seam over libusb's default context.
#include "com/UsbBackend.h"

#include <libusb.h>

#include <atomic>

namespace com {

namespace {

// Passes each call to libusb and hands its result codes back unchanged. Device and Handle values
// are libusb pointers that are cast back here, so only values obtained from this backend may be
// given to it.
class LibUsbBackend : public UsbBackend {
public:
    int init() override { return libusb_init(nullptr); }
    void exit() override { libusb_exit(nullptr); }
    Version version() override
    {
        const libusb_version* v = libusb_get_version();
        Version out;
        out.major = v->major;
        out.minor = v->minor;
        out.micro = v->micro;
        out.nano = v->nano;
        return out;
    }
    int get_device_list(std::vector<Device>& devices) override
    {
        devices.clear();
        libusb_device** list = nullptr;
        ssize_t count = libusb_get_device_list(nullptr, &list);
        // A negative count is a libusb error code; no list was allocated then, and devices stays
        // empty.
        if (count < 0)
            return static_cast<int>(count);
        for (ssize_t i = 0; i < count; ++i) {
            // Takes one reference per device for the caller, because freeing the list below with 1
            // drops the list's own. Without it the stored pointers could dangle.
            libusb_ref_device(list[i]);
            devices.push_back(list[i]);
        }
        libusb_free_device_list(list, 1);
        return static_cast<int>(count);
    }
    // Gives back the references taken by get_device_list. Clearing the vector keeps a second call
    // from releasing them twice.
    void free_device_list(std::vector<Device>& devices) override
    {
        for (Device device : devices)
            libusb_unref_device(static_cast<libusb_device*>(device));
        devices.clear();
    }
    uint8_t bus_number(Device device) override
    {
        return libusb_get_bus_number(static_cast<libusb_device*>(device));
    }
    uint8_t device_address(Device device) override
    {
        return libusb_get_device_address(static_cast<libusb_device*>(device));
    }
    int get_device_descriptor(Device device, Descriptor& descriptor) override
    {
        libusb_device_descriptor d;
        int rc = libusb_get_device_descriptor(static_cast<libusb_device*>(device), &d);
        // On failure the caller's descriptor is left untouched.
        if (rc != 0)
            return rc;
        descriptor.vendorId = d.idVendor;
        descriptor.productId = d.idProduct;
        // These are indexes of string descriptors, not text; the text is read through an open
        // handle, and index 0 means the device has no such string.
        descriptor.manufacturerIndex = d.iManufacturer;
        descriptor.productIndex = d.iProduct;
        descriptor.serialIndex = d.iSerialNumber;
        return 0;
    }
    int open(Device device, Handle& handle) override
    {
        libusb_device_handle* h = nullptr;
        int rc = libusb_open(static_cast<libusb_device*>(device), &h);
        // A failed open always leaves a null handle, never an old value.
        handle = rc == 0 ? h : nullptr;
        return rc;
    }
    void close(Handle handle) override { libusb_close(static_cast<libusb_device_handle*>(handle)); }
    // Returns the number of bytes read, or a negative error code, so success is not just zero.
    int get_string_descriptor_ascii(Handle handle, uint8_t index, unsigned char* data, int length) override
    {
        return libusb_get_string_descriptor_ascii(static_cast<libusb_device_handle*>(handle), index, data, length);
    }
    int set_auto_detach_kernel_driver(Handle handle, bool enable) override
    {
        return libusb_set_auto_detach_kernel_driver(static_cast<libusb_device_handle*>(handle), enable ? 1 : 0);
    }
    int claim_interface(Handle handle, int interfaceNumber) override
    {
        return libusb_claim_interface(static_cast<libusb_device_handle*>(handle), interfaceNumber);
    }
    int release_interface(Handle handle, int interfaceNumber) override
    {
        return libusb_release_interface(static_cast<libusb_device_handle*>(handle), interfaceNumber);
    }
    // The endpoint's top bit gives the direction: 0x81 reads from the device and 0x01 writes to
    // it. A timed-out transfer may still have moved some bytes, so transferred matters on failure
    // too. A timeout of 0 waits without limit.
    int bulk_transfer(Handle handle, uint8_t endpoint, unsigned char* data, int length, int& transferred,
                      unsigned int timeout) override
    {
        transferred = 0;
        return libusb_bulk_transfer(static_cast<libusb_device_handle*>(handle), endpoint, data, length,
                                    &transferred, timeout);
    }
    int clear_halt(Handle handle, uint8_t endpoint) override
    {
        return libusb_clear_halt(static_cast<libusb_device_handle*>(handle), endpoint);
    }
    const char* error_text(int result) override { return libusb_strerror(result); }
};

// Null means that no replacement is installed and libusb is used.
std::atomic<UsbBackend*> g_backend{nullptr};

}  // namespace

UsbBackend& usb_backend()
{
    // Built on the first call, which C++ makes thread-safe, and kept until the program ends.
    static LibUsbBackend s_libusb;
    UsbBackend* installed = g_backend.load(std::memory_order_acquire);
    return installed ? *installed : s_libusb;
}

// The pointer is stored without taking ownership, so the backend must outlive its use; null brings
// libusb back. The release store pairs with the acquire load, so a thread that sees the pointer
// also sees the object's setup. References fetched earlier still lead to the former backend.
void set_usb_backend(UsbBackend* backend)
{
    g_backend.store(backend, std::memory_order_release);
}

}  // namespace com
