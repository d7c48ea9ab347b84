#pragma once
// A scripted USB bus behind the printer layer's USB seam: devices with bus
// numbers, addresses, ids and string descriptors; a printer on each that
// answers command lines on the command endpoints ("CMD M601 Received.",
// "Control Success.", "ok" ...) and takes raw file bytes on its data
// endpoint; and injected failures (library, listing, descriptors, opening,
// claiming, transfer errors by endpoint, short writes). Built by the
// printer layer's tests (target lumi_testsupport_usb).
#include "com/UsbBackend.h"

#include <deque>
#include <map>
#include <string>
#include <vector>

namespace lumitest {

class FakeUsb : public com::UsbBackend {
public:
    struct Write {
        uint8_t endpoint;
        std::string bytes;
    };

    struct Device {
        uint8_t bus = 1;
        uint8_t address = 1;
        uint16_t vendorId = 0;
        uint16_t productId = 0;
        std::string manufacturer;
        std::string product;
        std::string serial;
        // The second line of the control reply.
        std::string controlReply = "Control Success.";
        bool descriptorFails = false;
        bool openFails = false;
        bool claimFails = false;
        // Results for the next transfers on an endpoint, used once each
        // (a libusb-style result; 0 lets the transfer run).
        std::map<uint8_t, std::deque<int>> transferResults;
        // The n-th data transfer (0-based) moves one byte less than asked.
        int shortDataWrite = -1;

        // What happened.
        std::vector<Write> writes;  // command and data transfers out, in order
        std::string fileBytes;      // everything received on a data endpoint
        std::vector<uint8_t> clearedHalts;
        int opens = 0;
        int closes = 0;
        bool claimed = false;
        bool autoDetach = false;
        int dataTransfers = 0;

        // Replies waiting on the input endpoint, one transfer each.
        std::deque<std::string> pending;
    };

    int addDevice(const Device& device);
    Device& device(int index) { return m_devices.at(static_cast<size_t>(index)); }
    std::vector<std::string> commandLines(int index) const;

    bool initFails = false;
    bool listFails = false;
    int initCount = 0;
    int exitCount = 0;
    int openHandles = 0;

    int init() override;
    void exit() override;
    Version version() override;
    int get_device_list(std::vector<com::UsbBackend::Device>& devices) override;
    void free_device_list(std::vector<com::UsbBackend::Device>& devices) override;
    uint8_t bus_number(com::UsbBackend::Device device) override;
    uint8_t device_address(com::UsbBackend::Device device) override;
    int get_device_descriptor(com::UsbBackend::Device device, Descriptor& descriptor) override;
    int open(com::UsbBackend::Device device, Handle& handle) override;
    void close(Handle handle) override;
    int get_string_descriptor_ascii(Handle handle, uint8_t index, unsigned char* data, int length) override;
    int set_auto_detach_kernel_driver(Handle handle, bool enable) override;
    int claim_interface(Handle handle, int interfaceNumber) override;
    int release_interface(Handle handle, int interfaceNumber) override;
    int bulk_transfer(Handle handle, uint8_t endpoint, unsigned char* data, int length, int& transferred,
                      unsigned int timeout) override;
    int clear_halt(Handle handle, uint8_t endpoint) override;
    const char* error_text(int result) override;

private:
    void answer(Device& device, const std::string& line);

    std::deque<Device> m_devices;  // stable addresses: handles point at them
};

} // namespace lumitest
