#pragma once
// A 3MF package whose relationships name parts the archive does not hold (a
// thumbnail another program listed but never wrote): the 3MF library refuses
// such a package as a whole. This copies it into memory without those
// relationships, so the library can read the model from the buffer.
#include <QString>
#include <QStringList>

#include <cstdint>
#include <vector>

namespace graph {

// True when the package at path names missing parts other than a model part
// and a cleaned copy was made: bytes holds the whole package without those
// relationships, dropped the names of the missing parts. False when nothing
// needs to change or the file is no readable archive (the library then reads
// the file itself and reports what it finds). A relationship to a missing
// model part is kept, so such a package is still refused.
bool withoutDanglingRelationships(const QString& path, std::vector<unsigned char>& bytes,
                                  QStringList& dropped);

// Archives of more entries than this are refused as a whole, unread.
constexpr uint64_t kMaxPackageEntries = 100000;

// A model part that unpacks to more than this is refused before it is read.
// About what a mesh of the triangle bound takes as the writers spell it.
constexpr uint64_t kMaxModelPartBytes = uint64_t(4) << 30;
// Any one token of a model part (a text or white space run, a comment, a tag
// with its attributes) longer than this many characters is refused: the
// reader holds a token whole.
constexpr uint64_t kMaxTokenChars = uint64_t(4) << 20;

// What the build of the package at path resolves to, read from its model
// parts before the library sees them (the library itself resolves nested
// components without limit). The model parts are found as the library finds
// them, through the relationships (the root part, whatever its name, and the
// parts the model parts relate to or name in a production path): objects
// (every build item and component, each with all below it) and triangles of
// all models. Objects are keyed by number as the library reads them. The
// scan stops at the first count past its bound (build items, components or
// object definitions past maxObjects, triangles read past maxTriangles),
// then reports just past that bound; entries stops just past
// kMaxPackageEntries.
struct PackageSize {
    uint64_t entries = 0;
    uint64_t objects = 0;
    uint64_t triangles = 0;
    QString part; // of PartTooLarge and TokenTooLong
};
enum class PackageScan {
    Measured,       // size holds what the build resolves to
    NoArchive,      // no readable archive: the library says what it finds
    TooManyEntries, // more than kMaxPackageEntries entries; nothing else read
    Damaged,        // a relationship or model part the scan could not read through
    PartTooLarge,   // size.part unpacks to more than kMaxModelPartBytes
    TokenTooLong,   // size.part holds a token of more than kMaxTokenChars
};
PackageScan measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles,
                           PackageSize& size);

} // namespace graph
