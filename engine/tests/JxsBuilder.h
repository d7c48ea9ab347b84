/*
 * Assembles a jxs file in memory from a JxsSpec. The parts follow one another: a 112-byte header,
 * a 32-byte thumbnail directory, a 436-byte general block, the thumbnails, a table of 80 bytes per
 * layer and the compressed layer blocks. Offsets known only once a part is in place are written
 * back with putLe into bytes reserved earlier.
 */
#pragma once
// Builds small jxs files in the engine's layout (test code).
#include <QByteArray>
#include <cstdint>
#include <cstring>
#include <vector>
#include <zlib.h>

namespace enginetest {

struct JxsSpec {
    uint32_t width = 8, height = 4;
    float sizeX = 192, sizeY = 120, sizeZ = 200, layerHeight = 0.05f;
    // Held in hundredths: 3000 reaches the converter's header as 30.
    uint16_t bottomExposure100 = 3000, normalExposure100 = 600;
    uint32_t bottomLayers = 2, transitionLayers = 3;
    QByteArray smallThumb, normalThumb;
    std::vector<std::vector<uint8_t>> layers; // stride x height pixels each; empty: no block
};

inline void putLe(QByteArray& b, int off, uint64_t v, int n)
{
    for (int i = 0; i < n; ++i)
        b[off + i] = char((v >> (8 * i)) & 0xFF);
}

// u32 run-length size, then zlib of the pairs (value, repeat - 1).
inline QByteArray jxsBlock(const std::vector<uint8_t>& px)
{
    std::vector<uint8_t> pairs;
    for (size_t i = 0; i < px.size();) {
        // The repeat must fit one byte, so a run stops at 256 pixels: 300 equal ones become (v,
        // 255) and (v, 43).
        size_t j = i + 1;
        while (j < px.size() && px[j] == px[i] && j - i < 256)
            ++j;
        pairs.push_back(px[i]);
        pairs.push_back(uint8_t(j - i - 1));
        i = j;
    }
    uLongf len = compressBound(uLong(pairs.size()));
    std::vector<uint8_t> z(len);
    compress(z.data(), &len, pairs.data(), uLong(pairs.size()));
    QByteArray b(4, '\0');
    putLe(b, 0, pairs.size(), 4);
    b.append(reinterpret_cast<const char*>(z.data()), int(len));
    return b;
}

inline QByteArray buildJxs(const JxsSpec& s)
{
    QByteArray f(112, '\0');
    const int thumbDir = 112, general = 144;
    putLe(f, 20, thumbDir, 4);
    putLe(f, 24, general, 4);
    f.append(QByteArray(32, '\0'));
    // Fields the spec does not set stay 0xFF, so reading one of them does not give a plausible
    // zero.
    QByteArray g(436, char(0xFF));
    putLe(g, 0, s.width, 4);
    putLe(g, 4, s.height, 4);
    auto putF = [&](int off, float v) { uint32_t u; std::memcpy(&u, &v, 4); putLe(g, off, u, 4); };
    putF(32, s.sizeX);
    putF(36, s.sizeY);
    putF(40, s.sizeZ);
    putF(336, s.layerHeight);
    putLe(g, 344, s.bottomExposure100, 2);
    putLe(g, 348, s.bottomLayers, 4);
    putLe(g, 352, s.transitionLayers, 4);
    putLe(g, 356, s.layers.size(), 4);
    putLe(g, 404, s.normalExposure100, 2);
    f.append(g);
    const int smallOff = f.size();
    f.append(s.smallThumb);
    const int normalOff = f.size();
    f.append(s.normalThumb);
    putLe(f, thumbDir, uint64_t(s.smallThumb.size()), 4);
    // A missing thumbnail gets offset 0 along with size 0.
    putLe(f, thumbDir + 4, uint64_t(s.smallThumb.isEmpty() ? 0 : smallOff), 4);
    putLe(f, thumbDir + 8, uint64_t(s.normalThumb.size()), 4);
    putLe(f, thumbDir + 12, uint64_t(s.normalThumb.isEmpty() ? 0 : normalOff), 4);
    const int table = f.size();
    putLe(f, 28, uint64_t(table), 4);
    f.append(QByteArray(int(80 * s.layers.size()), '\0'));
    for (size_t i = 0; i < s.layers.size(); ++i) {
        // The table entry of an empty layer stays zero, both size and offset.
        if (s.layers[i].empty())
            continue;
        const QByteArray b = jxsBlock(s.layers[i]);
        putLe(f, table + int(80 * i) + 16, uint64_t(b.size()), 8);
        // Taken before the append, the file size is the offset at which this block will start.
        putLe(f, table + int(80 * i) + 24, uint64_t(f.size()), 8);
        f.append(b);
    }
    return f;
}

} // namespace enginetest
