#pragma once
// What the 3MF package readers share of an archive: names of parts, bounded
// reads of small parts, and the folder relative targets start from.
#include <QByteArray>
#include <QString>

#include <zip.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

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

// The folder that relative targets of a relationship part start from:
// "3D/_rels/3dmodel.model.rels" describes "3D/3dmodel.model", so "3D/".
QString sourceFolder(const QString& relsName);

// The entry count the archive's end record declares (the larger of its
// counts, the 64-bit record's included), read from the file's tail without
// opening the archive: opening reads the whole directory into memory. 0 when
// no end record is found; the count of the opened archive is checked too.
uint64_t declaredEntries(const QString& path);

// A whole archive in memory of the named entries, stored uncompressed (it
// is read once, at once). The entries are emptied as the archive is made,
// so no more than two copies of them are held at once. False when it could
// not be made.
using NamedBytes = std::pair<const char*, std::string>;
bool storedArchive(std::vector<NamedBytes>& entries, std::vector<unsigned char>& bytes);

} // namespace zip3mf
} // namespace graph
