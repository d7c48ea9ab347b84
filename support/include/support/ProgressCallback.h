#pragma once

namespace support {

// Progress in percent and the caller's context; null silences the reports.
using ProgressCallback = void (*)(int percent, void* context);

} // namespace support
