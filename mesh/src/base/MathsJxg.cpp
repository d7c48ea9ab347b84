// The jxg print-file codecs of Math: layer run-length coder and decoder, layer
// scrambler, preview pixel coder and decoder.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "qvmesh/base/JxgConstants.h"
#include "qvmesh/base/Maths.h"
#include "qvmesh/base/QVAssert.h"

namespace qvmesh {

// outLen carries the output capacity in and the number of bytes written out;
// a capacity too small for the coded layer gives false (nothing is written
// past it). The coded layer takes at most len + 1 bytes.
bool Math::compressJxgData(unsigned char* output, int& outLen, const unsigned char* data, int len,
                           int w, bool grey)
{
    QV_ASSERT(output && data, "output && data", "src/base/Maths");
    const int capacity = outLen;
    if (len < 1 || w < 1) {
        outLen = 0;
        return false;
    }
    int pos = 0;
    bool full = false;
    auto put = [&](unsigned char b) {
        if (pos >= capacity) {
            full = true;
            return;
        }
        output[pos++] = b;
    };
    put(data[0] < 128 ? 0x80 : 0x00);
    int current = data[0];
    int pending = 0;
    const int half = w / 2;
    for (int j = 1; j < len && !full; ++j) {
        const int f = grey ? data[j] : (data[j] >= 128 ? 255 : 0);
        const int col = j % w;
        if (col == half || col == 0 || std::abs(current - f) > 2) {
            if (pending > 0)
                put(static_cast<unsigned char>(pending));
            put(static_cast<unsigned char>(0x80 | (f * 124 / 255)));
            current = f;
            pending = 0;
        } else if (++pending == 125) {
            put(125);
            pending = 0;
        }
    }
    put(static_cast<unsigned char>(pending));  // the final run byte, also when 0
    outLen = full ? 0 : pos;
    return !full;
}

bool Math::decompressJxgData(unsigned char* output, const unsigned char* data, int dataLen, int len)
{
    if (!output || len <= 0)
        return true;
    std::memset(output, 0, static_cast<size_t>(len));
    if (!data)
        return true;
    int written = 0;
    unsigned char fill = 0;
    for (int i = 0; i < dataLen && written < len; ++i) {
        const unsigned char b = data[i];
        if ((b & 0x80) || b == 0) {
            const int level = b == 0 ? 127 : (b & 0x7F);
            // Clamped: level 127 (a zero byte, a white first pixel) would
            // otherwise wrap to a near-black 5.
            fill = static_cast<unsigned char>(std::min(level * 255 / 124, 255));
            output[written++] = fill;
        } else {
            const int n = std::min<int>(b, len - written);
            std::memset(output + written, fill, static_cast<size_t>(n));
            written += n;
        }
    }
    return true;
}

void Math::encrypteDecrypteData(unsigned char* data, int len, unsigned int key, int layer, int /*unused*/)
{
    if (key == 0 || !data || len <= 0)
        return;
    const uint32_t k = (key - jxg::kKeySub) ^ jxg::kKeyXor;
    uint32_t value = (static_cast<uint32_t>(layer) ^ jxg::kLayerXor) * jxg::kLayerMul;  // S
    const size_t n = static_cast<size_t>(len);
    for (size_t i = 0; i < n; i += 4, ++value) {
        const uint32_t ks = value * k;
        // Little-endian words; a last partial word only touches its own bytes.
        for (size_t b = 0; b < 4 && i + b < n; ++b)
            data[i + b] ^= static_cast<unsigned char>(ks >> (8 * b));
    }
}

void Math::convertRGB888ToJxg(unsigned short* output, int& outCount, const unsigned int* imgData, int count)
{
    QV_ASSERT(output && imgData, "jxgData && imgData", "src/base/Maths");
    outCount = 0;
    if (count < 1)
        return;
    for (int i = 0; i < count; ++i) {
        const unsigned int p = imgData[i];
        output[i] = static_cast<unsigned short>((((p >> 16) & 0xFF) >> 3) << 11 | (((p >> 8) & 0xFF) >> 3) << 6 |
                                                ((p & 0xFF) >> 3));
    }
    // Runs are coded in place: the write position never passes the read position.
    int o = 0;
    for (int k = 0; k < count;) {
        const unsigned short v = output[k];
        if (k + 2 < count && output[k + 1] == v && output[k + 2] == v) {
            int c = 3;
            while (k + c < count && c < 4095 && output[k + c] == v)
                ++c;
            output[o++] = static_cast<unsigned short>(v | 0x20);
            output[o++] = static_cast<unsigned short>(0x3000 | (c - 1));
            k += c;
        } else {
            output[o++] = v;
            ++k;
        }
    }
    outCount = o;
}

bool Math::convertJxgToRGB565(unsigned short* output, const unsigned short* data, int count, int capacity)
{
    if (count < 1)
        return true;
    if (!output || !data)
        return false;
    int written = 0;
    for (int i = 0; i < count; ++i) {
        const unsigned short w = data[i];
        if (!(w & 0x20)) {
            if (written >= capacity)
                return false;
            output[written++] = w;
            continue;
        }
        const unsigned short colour = static_cast<unsigned short>(w & ~0x20);
        int n = 1;
        if (i + 1 < count) {
            const unsigned short run = data[++i];
            n = (run >> 12) == 3 ? (run & 0x0FFF) + 1 : 1;
        }
        if (n > capacity - written)
            return false;
        std::fill(output + written, output + written + n, colour);
        written += n;
    }
    return true;
}

} // namespace qvmesh
