/*
 * Plays a USB backend in memory, so that code written for com::UsbBackend runs against scripted
 * devices. Device pointers and handles both point at elements of m_devices, and the calls turn
 * them back with as_device(). A write to a command endpoint passes through answer(), which may
 * queue a reply in the device for a later IN transfer to fetch. Flags and scripted results make
 * chosen calls fail, while counters and the write log record what the caller did.
 */
#include "testsupport/FakeUsb.h"

#include <cstring>

namespace lumitest {

namespace {

// Serves device pointers and handles alike, because open() hands out the address of the same
// Device. The pointer must not be null.
FakeUsb::Device& as_device(void* pointer)
{
    return *static_cast<FakeUsb::Device*>(pointer);
}

} // namespace

// The returned index is the one commandLines() takes; the first device gets 0.
int FakeUsb::addDevice(const Device& device)
{
    m_devices.push_back(device);
    return static_cast<int>(m_devices.size()) - 1;
}

// Keeps the order of the writes and leaves out the file data sent to other endpoints. An index out
// of range throws from at().
std::vector<std::string> FakeUsb::commandLines(int index) const
{
    std::vector<std::string> lines;
    const Device& d = m_devices.at(static_cast<size_t>(index));
    for (const Write& write : d.writes)
        if (write.endpoint == 0x01 || write.endpoint == 0x02)
            lines.push_back(write.bytes);
    return lines;
}

int FakeUsb::init()
{
    if (initFails)
        return com::USB_ERROR_ACCESS;
    ++initCount;
    return 0;
}

void FakeUsb::exit()
{
    ++exitCount;
}

FakeUsb::Version FakeUsb::version()
{
    Version v;
    v.major = 1;
    v.micro = 26;
    return v;
}

// The list is emptied before the failure check, so a failed call leaves no old pointers in it.
int FakeUsb::get_device_list(std::vector<com::UsbBackend::Device>& devices)
{
    devices.clear();
    if (listFails)
        return com::USB_ERROR_NO_MEM;
    for (Device& device : m_devices)
        devices.push_back(&device);
    return static_cast<int>(devices.size());
}

void FakeUsb::free_device_list(std::vector<com::UsbBackend::Device>& devices)
{
    devices.clear();
}

uint8_t FakeUsb::bus_number(com::UsbBackend::Device device)
{
    return as_device(device).bus;
}

uint8_t FakeUsb::device_address(com::UsbBackend::Device device)
{
    return as_device(device).address;
}

int FakeUsb::get_device_descriptor(com::UsbBackend::Device device, Descriptor& descriptor)
{
    Device& d = as_device(device);
    if (d.descriptorFails)
        return com::USB_ERROR_IO;
    descriptor.vendorId = d.vendorId;
    descriptor.productId = d.productId;
    // Index 0 tells the caller that there is no such string. The serial index is 3 even for an
    // empty serial, so in that case the later string read fails instead.
    descriptor.manufacturerIndex = d.manufacturer.empty() ? 0 : 1;
    descriptor.productIndex = d.product.empty() ? 0 : 2;
    descriptor.serialIndex = 3;
    return 0;
}

int FakeUsb::open(com::UsbBackend::Device device, Handle& handle)
{
    Device& d = as_device(device);
    handle = nullptr;
    if (d.openFails)
        return com::USB_ERROR_ACCESS;
    ++d.opens;
    ++openHandles;
    handle = &d;
    return 0;
}

// Closing also gives up the claim, and openHandles is back at 0 once each successful open has its
// close.
void FakeUsb::close(Handle handle)
{
    Device& d = as_device(handle);
    ++d.closes;
    --openHandles;
    d.claimed = false;
}

int FakeUsb::get_string_descriptor_ascii(Handle handle, uint8_t index, unsigned char* data, int length)
{
    Device& d = as_device(handle);
    const std::string* text = index == 1 ? &d.manufacturer : index == 2 ? &d.product : index == 3 ? &d.serial : nullptr;
    if (!text)
        return com::USB_ERROR_INVALID_PARAM;
    if (text->empty())
        return com::USB_ERROR_IO;
    // Like libusb: at most length bytes, not terminated when it is full.
    int n = static_cast<int>(text->size()) < length ? static_cast<int>(text->size()) : length;
    std::memcpy(data, text->data(), static_cast<size_t>(n));
    // A text of 5 bytes read with length 8 returns 5 and sets data[5] to zero; with length 5 there
    // is no room for the zero.
    if (n < length)
        data[n] = 0;
    return n;
}

int FakeUsb::set_auto_detach_kernel_driver(Handle handle, bool enable)
{
    as_device(handle).autoDetach = enable;
    return 0;
}

int FakeUsb::claim_interface(Handle handle, int)
{
    Device& d = as_device(handle);
    if (d.claimFails)
        return com::USB_ERROR_BUSY;
    d.claimed = true;
    return 0;
}

int FakeUsb::release_interface(Handle handle, int)
{
    as_device(handle).claimed = false;
    return 0;
}

// Queues the printer's reply to one command line. Text that does not start with '~' after its line
// end is cut off gets no reply, so a following read times out.
void FakeUsb::answer(Device& d, const std::string& line)
{
    std::string text = line;
    while (!text.empty() && (text.back() == '\n' || text.back() == '\r'))
        text.pop_back();
    if (text.empty() || text[0] != '~')
        return;
    size_t space = text.find(' ');
    // For "~M28 500 a.gx" the space is at 5, so word is "M28" minus nothing but the '~' and args
    // is "500 a.gx"; the M28 branch then drops the size and names "a.gx".
    const std::string word = text.substr(1, space == std::string::npos ? std::string::npos : space - 1);
    const std::string args = space == std::string::npos ? std::string() : text.substr(space + 1);
    std::vector<std::string> lines = {"CMD " + word + " Received."};
    if (word == "M601")
        lines.push_back(d.controlReply);
    else if (word == "M602")
        lines.push_back("Control Release.");
    else if (word == "M28")
        lines.push_back("Writing to file: " + args.substr(args.find(' ') == std::string::npos ? 0 : args.find(' ') + 1));
    else if (word == "M29")
        lines.push_back("Done saving file.");
    else if (word == "M23")
        lines.insert(lines.end(), {"File opened: " + args, "File selected"});
    else if (word == "M115")
        lines.insert(lines.end(), {"Machine Type: Fake USB", "SN: " + d.serial});
    lines.push_back("ok");
    // The lines are joined into one entry, so a single IN transfer returns the whole reply.
    std::string reply;
    for (const std::string& l : lines)
        reply += l + "\r\n";
    d.pending.push_back(reply);
}

int FakeUsb::bulk_transfer(Handle handle, uint8_t endpoint, unsigned char* data, int length, int& transferred,
                           unsigned int)
{
    Device& d = as_device(handle);
    transferred = 0;
    // Each transfer on a scripted endpoint uses up one result. A zero lets that transfer run
    // normally, which allows a script such as 0, 0, error to hit the third one.
    auto scripted = d.transferResults.find(endpoint);
    if (scripted != d.transferResults.end() && !scripted->second.empty()) {
        int result = scripted->second.front();
        scripted->second.pop_front();
        if (result != 0)
            return result;
    }
    if (endpoint & 0x80) {
        if (d.pending.empty())
            return com::USB_ERROR_TIMEOUT;
        std::string& chunk = d.pending.front();
        // A chunk that does not fit stays queued, so a retry with a larger buffer still gets it
        // whole.
        if (static_cast<int>(chunk.size()) > length)
            return com::USB_ERROR_OVERFLOW;
        std::memcpy(data, chunk.data(), chunk.size());
        transferred = static_cast<int>(chunk.size());
        d.pending.pop_front();
        return 0;
    }
    std::string bytes(reinterpret_cast<const char*>(data), static_cast<size_t>(length > 0 ? length : 0));
    const bool dataEndpoint = endpoint == 0x03 || endpoint == 0x04;
    if (dataEndpoint) {
        // Counts transfers from 0 and cuts the last byte off the chosen one: 100 bytes are
        // reported as 99 with a result of 0, so only transferred shows the loss.
        if (d.dataTransfers++ == d.shortDataWrite && !bytes.empty())
            bytes.pop_back();
        d.fileBytes += bytes;
    } else {
        answer(d, bytes);
    }
    d.writes.push_back({endpoint, bytes});
    transferred = static_cast<int>(bytes.size());
    return 0;
}

int FakeUsb::clear_halt(Handle handle, uint8_t endpoint)
{
    as_device(handle).clearedHalts.push_back(endpoint);
    return 0;
}

const char* FakeUsb::error_text(int)
{
    return "fake usb error";
}

} // namespace lumitest
