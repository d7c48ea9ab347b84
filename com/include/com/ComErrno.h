#pragma once

namespace com {

// Result of every transport and command operation; 0 is success. The values
// are part of the interface (the printer thread and the tasks compare them).
enum com_errno {
    COM_SUCCESS = 0,
    COM_UNKNOWN_ERROR = 1,
    COM_INVALID_ARGS = 2,
    COM_INIT_LIB_FAILURE = 3,
    COM_LIST_DEVICES_FAILURE = 4,
    COM_CONNECT_FAILURE = 5,
    COM_INVALID_INFO = 6,
    COM_UNKNOWN_USB_DEVICE = 7,
    COM_ACCESS_FAILURE = 8,
    COM_TIMEOUT = 9,
    COM_DISCONNECTED = 10,
    COM_ENDPOINT_HALTED = 11,
    COM_OVERFLOW = 12,
    COM_EXECUTE_FAILURE = 13,
    COM_FILE_FAILURE = 14,
    COM_CANCELED = 15,
    COM_OUT_OF_SPACE = 16
};

// Texts of the codes 0 to 16, followed by a null entry.
extern const char* const com_error_str[18];

// Upload progress: percent done, transfer speed in KiB/s, caller's context.
// Called on the thread that runs the upload.
using UploadProgressFn = void (*)(int percent, float kbPerSecond, void* context);

}  // namespace com
