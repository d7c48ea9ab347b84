// The one-line text forms of the slicing and support preferences, as the
// settings file hands them back: any bytes must be read or refused, never
// crash, and whatever is accepted must write back to a text that reads the
// same record again.
#include "base/SlicePrefDLP.h"
#include "base/SupportPref.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<int>(size));

    SlicePrefDLP slice;
    if (slice.fromString(text)) {
        SlicePrefDLP again;
        if (!again.fromString(slice.toString()) || again.toString() != slice.toString())
            std::abort();
    }
    SupportPref support;
    if (support.fromString(text)) {
        SupportPref again;
        if (!again.fromString(support.toString()) || again.toString() != support.toString())
            std::abort();
    }
    return 0;
}
