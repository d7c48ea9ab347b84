#pragma once
// The number an object's `id` or a reference's `objectid` stands for, read
// as the 3MF library reads it, so a file that loaded before keeps its objects:
// "02", " 2", "+2", "2 " and 4294967298 are all object 2, and "-1" and every
// number past the range of unsigned long are object 4294967295.
#include <QByteArray>
#include <QStringRef>

#include <cstdint>
#include <cstdlib>

namespace graph {

// strtoul (base 10), ending at the end of the text or one space after the
// digits, its value (the overflow value included) kept in its low 32 bits.
// False where there is no number.
inline bool objectNumber(const QStringRef& text, uint32_t& number)
{
    const QByteArray utf8 = text.toUtf8();
    const char* begin = utf8.constData();
    char* end = nullptr;
    const unsigned long value = std::strtoul(begin, &end, 10);
    if (end == begin || !end || (*end != '\0' && *end != ' '))
        return false;
    number = uint32_t(value);
    return true;
}

} // namespace graph
