#pragma once
// What the 3MF package readers share of an archive: names of parts, bounded
// reads of small parts, and the entry count its end record declares.
#include <QByteArray>
#include <QString>

#include <zip.h>

#include <cstdint>
#include <memory>

namespace graph {
namespace zip3mf {

struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};
using ZipPtr = std::unique_ptr<zip_t, ZipCloser>;

// Relationship parts larger than this are not read into memory.
constexpr zip_uint64_t kMaxRelsBytes = 4u << 20;

// Part names compare without case and without the leading slash.
QString partKey(const QString& name);

// The whole entry at index, when it is at most kMaxRelsBytes long.
bool readEntry(zip_t* zip, zip_uint64_t index, QByteArray& out);

// The entry count the archive's end record declares (the larger of its
// counts, the 64-bit record's included), read from the file's tail without
// opening the archive: opening reads the whole directory into memory. 0 when
// no end record is found; the count of the opened archive is checked too.
uint64_t declaredEntries(const QString& path);

} // namespace zip3mf
} // namespace graph
