/*
 * Writes ZIP files whose entries repeat short pieces many times, so that a huge entry costs little
 * memory and time. Each piece is deflated once by deflatePiece() and its bytes are written as
 * often as asked, while repeatedCrc() works out the check sum without running over the repeats.
 * Sizes and check sum are therefore known before the local header goes out, and the file is
 * written front to back without seeking. The entries collected on the way then form the central
 * directory.
 */
#include "testsupport/RepeatZip.h"

#include "testsupport/Bytes.h"

#include <zlib.h>

#include <cstdio>
#include <memory>

namespace lumitest {

namespace {

// A piece deflated from a fresh state and flushed to a byte boundary: it
// refers to nothing before it, so its copies follow each other as they are.
bool deflatePiece(const std::string& in, std::string& out)
{
    z_stream z{};
    // Negative window bits give raw deflate data, which is what a ZIP entry holds, without the
    // zlib header and trailer.
    if (deflateInit2(&z, Z_BEST_COMPRESSION, Z_DEFLATED, -15, 9, Z_DEFAULT_STRATEGY) != Z_OK)
        return false;
    // The extra bytes leave room for the marker that the flush adds to the data.
    out.resize(deflateBound(&z, uLong(in.size())) + 16);
    z.next_in = reinterpret_cast<Bytef*>(const_cast<char*>(in.data()));
    z.avail_in = uInt(in.size());
    z.next_out = reinterpret_cast<Bytef*>(&out[0]);
    z.avail_out = uInt(out.size());
    const int result = deflate(&z, Z_FULL_FLUSH);
    const bool ok = result == Z_OK && z.avail_in == 0;
    out.resize(out.size() - z.avail_out);
    deflateEnd(&z);
    return ok;
}

// The check sum of n copies of a piece, by doubling.
uLong repeatedCrc(uLong once, uint64_t length, uint64_t n)
{
    uLong crc = crc32(0, nullptr, 0), power = once;
    // power is the check sum of length bytes and stands for 1, 2, 4... copies. For n = 5 (binary
    // 101) the result takes in 1 copy and then 4. length doubles last because the combine before
    // it needs the old value. With n = 0 the check sum of no data comes back.
    for (; n; n >>= 1, power = crc32_combine(power, power, z_off_t(length)), length *= 2)
        if (n & 1)
            crc = crc32_combine(crc, power, z_off_t(length));
    return crc;
}

struct Written {
    std::string name;
    uint32_t crc = 0;
    uint64_t packed = 0, size = 0, offset = 0;
    bool large() const { return size > UINT32_MAX || packed > UINT32_MAX; }
};

const char kFinalBlock[] = {0x03, 0x00}; // an empty last block with fixed codes

// A local or central header; sizes past 32 bits go to the 64-bit extra field.
Bytes header(uint32_t signature, const Written& w, bool central)
{
    const uint16_t version = w.large() ? 45 : 20;
    Bytes b;
    b.u32(signature);
    // The central header has one more version field ahead of the one both kinds share.
    if (central)
        b.u16(version);
    b.u16(version).u16(0).u16(8).u16(0).u16(0x21); // flags, deflate, time, date
    b.u32(w.crc);
    if (w.large())
        b.u32(UINT32_MAX).u32(UINT32_MAX);
    else
        b.u32(uint32_t(w.packed)).u32(uint32_t(w.size));
    // The extra field takes 20 bytes: id and length with 2 each, then two sizes with 8 each. It
    // has to match what is appended after the name.
    b.u16(uint16_t(w.name.size())).u16(w.large() ? 20 : 0);
    if (central)
        b.u16(0).u16(0).u16(0).u32(0).u32(uint32_t(w.offset));
    b.s += w.name;
    if (w.large())
        b.u16(1).u16(16).u64(w.size).u64(w.packed);
    return b;
}

} // namespace

bool writeRepeatZip(const std::string& path, const std::vector<RepeatEntry>& entries)
{
    std::unique_ptr<FILE, int (*)(FILE*)> file(std::fopen(path.c_str(), "wb"), std::fclose);
    if (!file)
        return false;
    uint64_t at = 0;
    // Keeps at equal to the file position, from which the entry and directory offsets are taken.
    auto put = [&](const std::string& s) {
        at += s.size();
        return std::fwrite(s.data(), 1, s.size(), file.get()) == s.size();
    };
    std::vector<Written> written;
    for (const RepeatEntry& entry : entries) {
        Written w;
        w.name = entry.name;
        w.offset = uint32_t(at);
        std::vector<std::string> packed;
        // Counts the closing block from the start, as it is written after the pieces.
        uint64_t size = 0, packedSize = sizeof kFinalBlock;
        uLong crc = crc32(0, nullptr, 0);
        for (const RepeatPiece& piece : entry.pieces) {
            packed.emplace_back();
            if (!deflatePiece(piece.bytes, packed.back()))
                return false;
            const uLong once = crc32(0, reinterpret_cast<const Bytef*>(piece.bytes.data()), uInt(piece.bytes.size()));
            crc = crc32_combine(crc, repeatedCrc(once, piece.bytes.size(), piece.repeat),
                                z_off_t(piece.bytes.size() * piece.repeat));
            size += piece.bytes.size() * piece.repeat;
            packedSize += packed.back().size() * piece.repeat;
        }
        // Offsets stay within 32 bits: no 64-bit end record is written.
        if (at + packedSize > UINT32_MAX)
            return false;
        w.crc = uint32_t(crc);
        w.size = size;
        w.packed = packedSize;
        if (!put(header(0x04034b50, w, false).s))
            return false;
        for (size_t p = 0; p < packed.size(); ++p)
            for (uint64_t i = 0; i < entry.pieces[p].repeat; ++i)
                if (!put(packed[p]))
                    return false;
        // Flushed pieces carry no end mark, so the deflate stream is closed here.
        if (!put(std::string(kFinalBlock, sizeof kFinalBlock)))
            return false;
        written.push_back(w);
    }
    const uint64_t directory = at;
    for (const Written& w : written)
        if (!put(header(0x02014b50, w, true).s))
            return false;
    Bytes end;
    end.u32(0x06054b50).u16(0).u16(0).u16(uint16_t(written.size())).u16(uint16_t(written.size()));
    end.u32(uint32_t(at - directory)).u32(uint32_t(directory)).u16(0);
    // The flush brings out write errors still hidden in the buffer; the result of the closing
    // fclose is not looked at. On failure a partly written file stays on disk.
    return put(end.s) && std::fflush(file.get()) == 0;
}

} // namespace lumitest
