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

// What the build of the package at path resolves to, read from its model
// parts before the library sees them (the library itself resolves nested
// components without limit): objects (every build item and component, each
// with all below it) and triangles of all models. Counts stop just past
// maxObjects and maxTriangles. False when the file is no readable archive.
struct PackageSize {
    uint64_t objects = 0;
    uint64_t triangles = 0;
};
bool measurePackage(const QString& path, uint64_t maxObjects, uint64_t maxTriangles, PackageSize& size);

} // namespace graph
