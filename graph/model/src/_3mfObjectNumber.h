#pragma once
// The number an object's `id` or a reference's `objectid` stands for, read
// exactly as the 3MF library reads it: its package measurement keys objects
// by this, so no spelling ("02", " 2", "+2", "2 ", 4294967298) the library
// takes for one object is counted as two.
#include <QByteArray>
#include <QStringRef>

#include <climits>
#include <cstdint>
#include <cstdlib>

namespace graph {

// The library calls strtoul (base 10, the process's own locale, as here),
// takes the end of the text or one space after the digits, refuses the
// overflow value and keeps the low 32 bits. False where it refuses the text;
// such an object is defined for nothing and such a reference finds nothing.
inline bool objectNumber(const QStringRef& text, uint32_t& number)
{
    const QByteArray utf8 = text.toUtf8();
    const char* begin = utf8.constData();
    char* end = nullptr;
    const unsigned long value = std::strtoul(begin, &end, 10);
    if (end == begin || !end || (*end != '\0' && *end != ' ') || value == ULONG_MAX)
        return false;
    number = uint32_t(value);
    return true;
}

} // namespace graph
