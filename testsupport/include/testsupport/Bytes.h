/*
 * Appends values to one string, low byte first whatever the host's order. Wider integers are split
 * down to single bytes, and floats pass through their bit pattern. Each call returns the builder,
 * so chained calls read in output order.
 */
#pragma once
// A little-endian byte builder for binary file and protocol fixtures.
#include <cstdint>
#include <cstring>
#include <string>

namespace lumitest {

struct Bytes {
    std::string s;
    Bytes& u8(uint8_t v)
    {
        s.push_back(static_cast<char>(v));
        return *this;
    }
    // 0x1234 becomes 0x34, then 0x12; the wider integers build on this order.
    Bytes& u16(uint16_t v) { return u8(static_cast<uint8_t>(v & 0xFF)).u8(static_cast<uint8_t>(v >> 8)); }
    Bytes& u32(uint32_t v) { return u16(static_cast<uint16_t>(v & 0xFFFF)).u16(static_cast<uint16_t>(v >> 16)); }
    Bytes& u64(uint64_t v) { return u32(static_cast<uint32_t>(v)).u32(static_cast<uint32_t>(v >> 32)); }
    Bytes& i32(int32_t v) { return u32(static_cast<uint32_t>(v)); }
    Bytes& f32(float f)
    {
        uint32_t b;
        std::memcpy(&b, &f, 4);
        return u32(b);
    }
    Bytes& f64(double d)
    {
        uint64_t b;
        std::memcpy(&b, &d, 8);
        return u64(b);
    }
    Bytes& raw(const std::string& t)
    {
        s += t;
        return *this;
    }
    // The length is explicit, so zero bytes are kept.
    Bytes& raw(const char* p, size_t n)
    {
        s.append(p, n);
        return *this;
    }
    Bytes& fill(size_t n, char c = 0)
    {
        s.append(n, c);
        return *this;
    }
};

} // namespace lumitest
