#pragma once
// The package scan of a 3MF file, the one road by which a 3MF reaches the
// 3MF library: the scan reads and counts the raw parts (_3mfScanner), the
// build is resolved through its components and measured (_3mfResolver), and
// what was read and counted is written as a new package (_3mfPackageWriter),
// which is all the library reads (_3mfParser).
#include <QString>
#include <QStringList>

#include <cstdint>

namespace graph {

namespace package3mf {
class PackageWriter;
}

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
// parts before the library sees them. The model parts are found as the
// library finds them, through the relationships (the root part, whatever its
// name, and the parts the model parts relate to or name in a production
// path): objects (every build item and component, each with all below it)
// and triangles of all models. The scan stops at the first count past its
// bound (build items, components or object definitions past maxObjects,
// triangles read past maxTriangles), then reports just past that bound;
// entries stops just past kMaxPackageEntries. Vertices beyond what the
// triangles can reach, past a writer's spare ones, are refused.
struct PackageSize {
    uint64_t entries = 0;
    uint64_t objects = 0;
    uint64_t triangles = 0;
    QString part;           // of PartTooLarge, TokenTooLong, Unwritable, Uncounted, Unsaved, TooLarge,
                            // DocumentType and Encoding
    uint64_t allowance = 0; // the bound an Uncounted or TooManyVertices package passed
    uint64_t vertices = 0;  // of TooManyVertices: the vertices read against that bound
    QString folder;         // of Unsaved: where the package was to be written
    QString cause;          // of Unsaved: why it could not be (the system's word)
    QString log;            // of Unsaved: what failed and why, for the log
    QString encoding;       // of Encoding: as the part declares it, or as its first bytes show
    // Parts the relationships name that the archive lacks (a thumbnail
    // another program listed but never wrote), model parts left out: the
    // library is never shown them, the user is told.
    QStringList missing;
};
enum class PackageScan {
    Measured,       // size holds what the build resolves to
    NoArchive,      // no readable archive
    TooManyEntries, // more than kMaxPackageEntries entries; nothing else read
    Damaged,        // a relationship or model part the scan could not read through
    PartTooLarge,   // size.part unpacks to more than kMaxModelPartBytes
    TokenTooLong,   // size.part holds a token of more than kMaxTokenChars
    Unwritable,     // size.part holds what the scan cannot write as it stands
    Uncounted,      // size.part holds more than size.allowance beyond what it contributes
    NestedTooDeep,  // components nest more than kMaxNestingDepth levels
    TooManyVertices, // more vertices than the triangles can reach, beyond the spare ones
    Unsaved,        // the package for the library could not be written in size.folder (size.cause)
    TooLarge,       // the package would take a model part of more than package3mf::kMaxWrittenModelBytes
    DocumentType,   // size.part declares a document type, which no part of a package may
    Encoding,       // size.part is written in size.encoding, neither UTF-8 nor UTF-16
};

// Components below a build item nest at most this many levels deep.
constexpr int kMaxNestingDepth = 64;

// When package is given (not yet open) and the build is measured within the
// bounds, it holds the package the 3MF library is to read: the unit, the mesh
// objects, the components objects the build reaches and the build items,
// every transform and production path resolved into one model part, written
// by the scan from what it read and counted, and nothing else. Its temporary
// file is made in the folder for large temporaries (binio/LargeTempFolder.h).
PackageScan measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles,
                           PackageSize& size, package3mf::PackageWriter* package = nullptr);

} // namespace graph
