/*
 * Turns the bytes of a plain kmt file into header values, preview pixels and fully expanded
 * layers. decodeKmtPlain reads the header at fixed offsets, then the previews, then follows the
 * layer table to each layer's head and run data. It returns at the first failure with error set,
 * so callers must check error before they use the other fields, which may be only partly filled.
 */
#pragma once
// A decoder of the plain kmt form written from the format description alone
// (test code; shares nothing with the format library).
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

namespace enginetest {

struct KmtPlainPreview {
    uint32_t width = 0, height = 0;
    std::vector<uint16_t> pixels; // one word per pixel
};

struct KmtPlainLayer {
    float z = 0, exposure = 0;
    std::vector<uint8_t> grey; // 7-bit values, one per pixel
};

struct KmtPlainFile {
    float sizeX = 0, sizeY = 0, sizeZ = 0, layerHeight = 0, normalExposure = 0, bottomExposure = 0;
    uint32_t bottomLayers = 0, resX = 0, resY = 0, layers = 0;
    std::vector<KmtPlainPreview> previews;
    std::vector<KmtPlainLayer> layerData;
    std::string error;
};

// A read past the end gives 0 instead of failing, so a cut file is noticed only by the later
// checks on ranges and pixel counts.
inline uint32_t kmtU32(const QByteArray& b, uint64_t off)
{
    uint32_t v = 0;
    if (off + 4 <= uint64_t(b.size()))
        std::memcpy(&v, b.constData() + off, 4);
    return v;
}
inline float kmtF32(const QByteArray& b, uint64_t off)
{
    const uint32_t u = kmtU32(b, off);
    float f;
    std::memcpy(&f, &u, 4);
    return f;
}

inline bool decodePreview(const QByteArray& f, uint32_t head, KmtPlainPreview& p)
{
    p.width = kmtU32(f, head);
    p.height = kmtU32(f, head + 4);
    const uint32_t data = kmtU32(f, head + 8), bytes = kmtU32(f, head + 12);
    if (uint64_t(data) + bytes > uint64_t(f.size()))
        return false;
    for (uint32_t i = 0; i + 1 < bytes; i += 2) {
        uint16_t w;
        std::memcpy(&w, f.constData() + data + i, 2);
        // With bit 5 clear the word is one pixel. With it set, the low 12 bits of the next word
        // hold the repeat less one: 0x003F followed by 34 gives 35 pixels of 0x001F.
        if (!(w & 0x20)) {
            p.pixels.push_back(w);
            continue;
        }
        if (i + 3 >= bytes)
            break;
        uint16_t c;
        std::memcpy(&c, f.constData() + data + i + 2, 2);
        p.pixels.insert(p.pixels.end(), size_t(c & 0x0FFF) + 1, uint16_t(w & ~0x20));
        i += 2;
    }
    return p.pixels.size() == size_t(p.width) * p.height;
}

inline KmtPlainFile decodeKmtPlain(const QByteArray& f)
{
    KmtPlainFile k;
    if (f.size() < 712 || kmtU32(f, 0) != 0x12FD0106u) {
        k.error = "not a plain kmt file";
        return k;
    }
    k.sizeX = kmtF32(f, 8);
    k.sizeY = kmtF32(f, 12);
    k.sizeZ = kmtF32(f, 16);
    k.layerHeight = kmtF32(f, 32);
    k.normalExposure = kmtF32(f, 36);
    k.bottomExposure = kmtF32(f, 40);
    k.bottomLayers = kmtU32(f, 48);
    k.resX = kmtU32(f, 52);
    k.resY = kmtU32(f, 56);
    k.layers = kmtU32(f, 68);
    const uint32_t key = kmtU32(f, 100);
    // An offset of 0 means no preview. It is skipped, so previews[0] may come from the second
    // offset.
    for (uint32_t head : {kmtU32(f, 60), kmtU32(f, 72)}) {
        if (head == 0)
            continue;
        KmtPlainPreview p;
        if (!decodePreview(f, head, p)) {
            k.error = "preview";
            return k;
        }
        k.previews.push_back(std::move(p));
    }
    const uint32_t table = kmtU32(f, 64);
    const size_t pixels = size_t(k.resX) * k.resY;
    for (uint32_t i = 0; i < k.layers; ++i) {
        // Offsets are 64 bits wide, stored as separate low and high words; in the layer head the
        // length at 16 lies between the two halves.
        const uint64_t head = uint64_t(kmtU32(f, table + 16ull * i)) |
                              uint64_t(kmtU32(f, table + 16ull * i + 4)) << 32;
        KmtPlainLayer l;
        l.z = kmtF32(f, head);
        l.exposure = kmtF32(f, head + 4);
        const uint64_t data = uint64_t(kmtU32(f, head + 12)) | uint64_t(kmtU32(f, head + 20)) << 32;
        const uint32_t len = kmtU32(f, head + 16);
        if (data + len > uint64_t(f.size())) {
            k.error = "layer outside the file";
            return k;
        }
        std::vector<uint8_t> bytes(f.begin() + qsizetype(data), f.begin() + qsizetype(data + len));
        // A key of 0 means the layer bytes are stored as they are. Otherwise they are XORed, low
        // byte first, with a 32-bit word that depends on the key, the layer index and the word's
        // position. The arithmetic wraps modulo 2^32, and the last word may cover fewer than four
        // bytes.
        if (key != 0) {
            const uint32_t step = key * 0x9E3779B1u + 0x7F4A7C15u;
            const uint32_t start = i * 0x85EBCA77u + 0xC2B2AE3Du;
            for (size_t w = 0; 4 * w < bytes.size(); ++w) {
                const uint32_t ks = step * (start + uint32_t(w));
                for (size_t b = 0; b < 4 && 4 * w + b < bytes.size(); ++b)
                    bytes[4 * w + b] ^= uint8_t(ks >> (8 * b));
            }
        }
        for (size_t p = 0; p < bytes.size();) {
            const uint8_t v = bytes[p++];
            uint32_t count = 1;
            // Without bit 7 the byte is a single pixel and no length follows.
            if (v & 0x80) {
                if (p >= bytes.size())
                    break;
                const uint8_t c0 = bytes[p];
                // The leading bits of the first length byte tell how many bytes the length has,
                // and the rest is big-endian. For 999 the bytes are 0x83 0xE7: 0x83 & 0x3F = 3,
                // and 3 << 8 | 0xE7 = 999. Four bytes leave 28 bits for the length.
                size_t n = 1;
                if ((c0 & 0xC0) == 0x80)
                    n = 2;
                else if ((c0 & 0xE0) == 0xC0)
                    n = 3;
                else if ((c0 & 0xF0) == 0xE0)
                    n = 4;
                if (bytes.size() - p < n)
                    break;
                const uint8_t masks[] = {0xFF, 0x3F, 0x1F, 0x0F};
                count = c0 & (n == 1 ? 0xFF : masks[n - 1]);
                for (size_t q = 1; q < n; ++q)
                    count = count << 8 | bytes[p + q];
                p += n;
            }
            l.grey.insert(l.grey.end(), count, uint8_t(v & 0x7F));
        }
        // Run data that breaks off early ends the loop above without an error of its own; the
        // pixel count decides here.
        if (l.grey.size() != pixels) {
            k.error = "layer " + std::to_string(i) + " has " + std::to_string(l.grey.size()) + " pixels";
            return k;
        }
        k.layerData.push_back(std::move(l));
    }
    return k;
}

} // namespace enginetest
