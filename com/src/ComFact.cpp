#include "com/ComFact.h"

#include "com/ComSerial.h"
#include "com/ComUsb.h"
#include "com/ComWifi.h"

#include <cstdio>
#include <cstring>
#include <dirent.h>
#include <sys/stat.h>

namespace com {

namespace {

// Reads a string descriptor into a 128-byte buffer and copies it, bounded
// and terminated, into a 132-byte field; a failed or empty read leaves the
// field empty.
void read_text(UsbBackend& usb, UsbBackend::Handle handle, uint8_t index, char (&field)[132])
{
    std::memset(field, 0, sizeof field);
    if (index == 0)
        return;
    unsigned char text[128];
    int got = usb.get_string_descriptor_ascii(handle, index, text, sizeof text);
    if (got <= 0)
        return;
    size_t length = got > 128 ? 128 : static_cast<size_t>(got);
    std::memcpy(field, text, length);
    field[length] = '\0';
}

}  // namespace

com_errno ComFact::list_dev(std::vector<usb_dev>& devices, UsbBackend* backend)
{
    UsbBackend& usb = backend ? *backend : usb_backend();
    if (usb.init() != 0)
        return COM_INIT_LIB_FAILURE;
    const UsbBackend::Version v = usb.version();
    std::printf("Using libusb v%d.%d.%d.%d\n\n", v.major, v.minor, v.micro, v.nano);
    std::vector<UsbBackend::Device> list;
    if (usb.get_device_list(list) < 0) {
        usb.exit();
        return COM_LIST_DEVICES_FAILURE;
    }
    devices.clear();
    com_errno result = COM_SUCCESS;
    for (UsbBackend::Device device : list) {
        usb_dev record;
        std::memset(&record, 0, sizeof record);
        record.bus = usb.bus_number(device);
        record.address = usb.device_address(device);
        UsbBackend::Descriptor descriptor;
        if (usb.get_device_descriptor(device, descriptor) != 0) {
            result = COM_ACCESS_FAILURE;
            break;
        }
        if (!get_dev_info(descriptor.vendorId, descriptor.productId))
            continue;
        UsbBackend::Handle handle = nullptr;
        if (usb.open(device, handle) != 0) {
            result = COM_CONNECT_FAILURE;
            break;
        }
        read_text(usb, handle, descriptor.manufacturerIndex, record.manufacturer);
        read_text(usb, handle, descriptor.productIndex, record.product);
        read_text(usb, handle, descriptor.serialIndex, record.serial);
        usb.close(handle);
        record.vendor_id = descriptor.vendorId;
        record.product_id = descriptor.productId;
        devices.push_back(record);
    }
    usb.free_device_list(list);
    usb.exit();
    return result;
}

com_errno ComFact::list_dev(std::vector<serial_dev>& devices)
{
    devices.clear();
    DIR* dir = opendir("/dev");
    if (!dir)
        return COM_UNKNOWN_ERROR;
    while (struct dirent* entry = readdir(dir)) {
        if (std::strncmp(entry->d_name, "ttyACM", 6) != 0)
            continue;
        std::string path = std::string("/dev/") + entry->d_name;
        struct stat st;
        if (path.size() >= sizeof(serial_dev::path) || stat(path.c_str(), &st) != 0 || !S_ISCHR(st.st_mode))
            continue;  // names the record cannot hold are left out
        serial_dev record;
        std::memset(&record, 0, sizeof record);
        std::memcpy(record.path, path.data(), path.size());
        devices.push_back(record);
    }
    closedir(dir);
    return COM_SUCCESS;
}

Com* ComFact::create_com(const usb_dev& device, const std::string& logFolder, bool logging)
{
    // The record's serial may come from outside: bound it before use.
    char serial[132];
    size_t length = strnlen(device.serial, 128);
    std::memcpy(serial, device.serial, length);
    serial[length] = '\0';
    return new ComUsb(serial, logFolder, logging);
}

Com* ComFact::create_com(uint16_t vendorId, uint16_t productId, const std::string& logFolder, bool logging)
{
    return new ComUsb(vendorId, productId, logFolder, logging);
}

Com* ComFact::create_com(const std::string& address, uint16_t port, const std::string& logFolder, bool logging)
{
    return new ComWifi(address, port, logFolder, logging);
}

Com* ComFact::create_com(const serial_dev& device, const std::string& logFolder, bool logging)
{
    return new ComSerial(std::string(device.path, strnlen(device.path, sizeof device.path)), logFolder, logging);
}

}  // namespace com
