/*
 * Round-trips fields through the writer and the reader, then tries both at the edges of their
 * buffers. The total size is exactly the sum of the field widths, with no tags between, so reads
 * must repeat the order and widths of the writes.
 */
#include "binio/ByteReader.h"
#include "binio/ByteWriter.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>

using binio::ByteReader;
using binio::ByteWriter;

TEST(ByteIO, WriterAndReaderAgreeOnEveryWidth)
{
    ByteWriter w;
    w.u8(0xAB).u16(0x1234).u32(0xDEADBEEF).u64(0x0102030405060708ull).i32(-5).f32(1.5f).f64(-2.25).text("ab", 4);
    EXPECT_EQ(w.size(), 1u + 2 + 4 + 8 + 4 + 4 + 8 + 4);
    EXPECT_EQ(w.buffer()[1], 0x34);  // little-endian
    ByteReader r(w.buffer().data(), w.size());
    EXPECT_EQ(r.u8(), 0xAB);
    EXPECT_EQ(r.u16(), 0x1234);
    EXPECT_EQ(r.u32(), 0xDEADBEEFu);
    EXPECT_EQ(r.u64(), 0x0102030405060708ull);
    EXPECT_EQ(r.i32(), -5);
    EXPECT_EQ(r.f32(), 1.5f);
    EXPECT_EQ(r.f64(), -2.25);
    // The field is four bytes wide, yet only the two characters written come back.
    EXPECT_EQ(r.text(4), "ab");
    EXPECT_TRUE(r.ok());
    EXPECT_EQ(r.remaining(), 0u);
}

TEST(ByteIO, ReadsPastTheEndFailWithoutMoving)
{
    const uint8_t data[3] = {1, 2, 3};
    ByteReader r(data, sizeof data);
    EXPECT_EQ(r.u16(), 0x0201);
    EXPECT_EQ(r.u32(), 0u);  // one byte left
    EXPECT_FALSE(r.ok());
    EXPECT_EQ(r.pos(), 2u);
    uint8_t out[2] = {9, 9};
    // One byte is left of the two asked for; out[0] keeps its 9 instead of taking it.
    EXPECT_FALSE(r.bytes(out, 2));
    EXPECT_EQ(out[0], 9);
    EXPECT_FALSE(r.seek(4));
    EXPECT_TRUE(r.seek(3));
    EXPECT_EQ(r.u32At(0), 0u);       // 4 bytes do not fit at 0
    EXPECT_EQ(r.u16At(1), 0x0302);
    // 2 plus the 64-bit maximum wraps to 1, which a bounds check by plain addition would accept.
    EXPECT_FALSE(r.holds(2, std::numeric_limits<uint64_t>::max()));
    EXPECT_TRUE(r.holds(3, 0));
}

TEST(ByteIO, PatchesOnlyInsideTheBuffer)
{
    ByteWriter w;
    w.zeros(8);
    EXPECT_TRUE(w.patchU32(4, 0x11223344));
    // Needs bytes 5 to 8, but the last index is 7.
    EXPECT_FALSE(w.patchU32(5, 1));
    EXPECT_FALSE(w.patchU64(std::numeric_limits<std::size_t>::max(), 1));
    EXPECT_EQ(ByteReader(w.buffer().data(), w.size()).u32At(4), 0x11223344u);
    ByteWriter t;
    // Text longer than its field is cut, with no terminating zero.
    t.text("abcdef", 3);
    EXPECT_EQ(std::string(t.buffer().begin(), t.buffer().end()), "abc");
}
