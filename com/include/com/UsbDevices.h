#pragma once

#include <cstddef>
#include <cstdint>

namespace com {

// One USB printer found by the listing, copied by value (402 bytes). Texts
// the device does not report stay empty.
struct usb_dev {
    uint8_t bus;
    uint8_t address;
    char manufacturer[132];  // zero-terminated, at most 128 characters
    char product[132];
    char serial[132];
    uint16_t vendor_id;
    uint16_t product_id;
};
static_assert(sizeof(usb_dev) == 402, "usb_dev is 402 bytes");
static_assert(offsetof(usb_dev, manufacturer) == 2 && offsetof(usb_dev, product) == 134 &&
                  offsetof(usb_dev, serial) == 266 && offsetof(usb_dev, vendor_id) == 398 &&
                  offsetof(usb_dev, product_id) == 400,
              "usb_dev field offsets");

// One serial device: "/dev/" and its name, zero-terminated.
struct serial_dev {
    char path[132];
};

// A row of the table of known USB printers (400 bytes). Only the two ids
// take part in any decision.
struct qv_device {
    char maker[132];
    char product[264];
    uint16_t vendor_id;
    uint16_t product_id;
};
static_assert(sizeof(qv_device) == 400, "qv_device is 400 bytes");

// The known printers, ended by a row of zeros. The ids come from the build
// setting COM_USB_DEVICE_IDS.
extern const qv_device qv_device_list[];

// The first row with both ids, looking at no more than 20 rows and stopping
// at the end row; null when there is none.
const qv_device* get_dev_info(uint16_t vendorId, uint16_t productId);

// The two vendor ids whose printers take firmware updates (build setting
// COM_FIRMWARE_VENDOR_IDS).
extern const uint16_t firmware_vendor_ids[2];

}  // namespace com
