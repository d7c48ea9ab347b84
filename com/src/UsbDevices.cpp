/*
 * Looks up the known USB printers by vendor and product id and holds the vendor ids that the
 * firmware update tries.
 */
#include "com/UsbDevices.h"

#include "ComUsbIds.h"

namespace com {

const qv_device qv_device_list[] = {
    COM_USB_DEVICE_ROWS
    {{0}, {0}, 0, 0},
};

const uint16_t firmware_vendor_ids[2] = {COM_FIRMWARE_VENDOR_ID_0, COM_FIRMWARE_VENDOR_ID_1};

const qv_device* get_dev_info(uint16_t vendorId, uint16_t productId)
{
    const size_t rows = sizeof qv_device_list / sizeof qv_device_list[0];
    for (size_t i = 0; i < rows && i < 20; ++i) {
        const qv_device& row = qv_device_list[i];
        // Both ids zero mark the closing row, so a row placed after it would never be found.
        if (row.vendor_id == 0 && row.product_id == 0)
            break;
        if (row.vendor_id == vendorId && row.product_id == productId)
            return &row;
    }
    return nullptr;
}

}  // namespace com
