// The firmware update over a USB transport of its own.
#include "com/ComMgr.h"

#include "base/PathMgr.h"

#include <QCryptographicHash>
#include <QFile>
#include <QMutexLocker>

#include <memory>

namespace {

// The type also serves as the USB product id in updateFirmware.
const char* firmwareName(int type)
{
    switch (type) {
    case 1: return "solveyn.bin";
    case 2: return "pellin.bin";
    case 3: return "rostel.bin";
    case 4: return "rostel2.bin";
    case 5: return "makrelon.bin";
    case 6: return "makrelon2.bin";
    case 7: return "pellinPlus.bin";
    case 9: return "rostel2s.bin";
    case 10: return "solveynx.bin";
    default: return nullptr;  // 8 and unlisted types have no firmware
    }
}

// A connected USB transport for the ids, or null.
std::unique_ptr<com::Com> openUsb(uint16_t vendorId, int productId, const std::string& folder)
{
    // Checked before the cast to 16 bits, where 65537 would wrap to 1 and open another product.
    if (productId < 1 || productId > 0xFFFF)
        return nullptr;
    // Owned from the start, so a transport that fails to connect or throws is deleted on the way
    // out.
    std::unique_ptr<com::Com> transport;
    try {
        transport.reset(com::ComFact::create_com(vendorId, static_cast<uint16_t>(productId), folder, true));
        if (transport && transport->connect(3000, true) == com::COM_SUCCESS)
            return transport;
    } catch (const std::exception&) {
    }
    return nullptr;
}

} // namespace

// Runs on the caller's thread and blocks it until the transfer ends. Returns the code of
// update_firmware, or 1 for each failure found here, including a manager that is already
// connected.
int ComMgr::updateFirmware(const QString& path, int type, com::UploadProgressFn progress, void* context)
{
    {
        QMutexLocker lock(&m_mutex);
        if (m_transport)
            return 1;
    }
    ComCmd::defTimeout = 3000;
    const std::string folder = PathMgr::inst()->tempDir().toUtf8().toStdString();
    // Vendor ids of the build setting: [0] the maker's current printers,
    // [1] its older ones.
    std::unique_ptr<com::Com> transport;
    // Type 1 is looked for under the older vendor id first and falls back to the current one. The
    // other types are tried only under the current id.
    if (type == 1)
        transport = openUsb(com::firmware_vendor_ids[1], 1, folder);
    if (!transport)
        transport = openUsb(com::firmware_vendor_ids[0], type, folder);
    if (!transport)
        return 1;
    // Stays 1 if the file cannot be opened or read, or if the type has no firmware name, in which
    // case the printer is opened and closed without a transfer.
    int result = 1;
    try {
        QFile file(path);
        const char* name = firmwareName(type);
        if (file.open(QIODevice::ReadOnly) && name) {
            QCryptographicHash md5(QCryptographicHash::Md5);
            if (md5.addData(&file)) {
                // The hex digest of the whole file, 32 lower-case characters, is passed along with
                // the path. The file is closed first, since update_firmware is given the path and
                // not this handle.
                std::string digest = md5.result().toHex().toStdString();
                file.close();
                result = transport->update_firmware(path.toUtf8().toStdString(), name, progress, context,
                                                    digest, 10000);
            }
        }
        transport->disconnect();
    } catch (const std::exception&) {
        result = 1;
    }
    return result;
}
