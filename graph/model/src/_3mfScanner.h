#pragma once
// The first step of the package scan, its reading of a 3MF package: every
// model part the library would read, in the order it finds them, and of each
// what the program takes from a 3MF (the unit, the objects with their meshes
// or components, the build items), counted as it reads. The meshes are
// written as it goes into the model part the library will read; everything
// else the scan did not understand is left behind.
#include <QString>
#include <QStringList>
#include <QStringRef>
#include <QXmlStreamReader>

#include <zip.h>

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace graph {
namespace package3mf {
class PackageWriter;
}
namespace scan3mf {

class TriangleCount;

// An object as the scan keys it: the part it is defined in (by the index of
// the part's key) and its number. A reference whose number cannot be read
// names no part.
constexpr uint32_t kNoPart = UINT32_MAX;
struct ObjectKey {
    uint32_t part = kNoPart;
    uint32_t number = 0;
    bool operator==(const ObjectKey& o) const { return part == o.part && number == o.number; }
};
struct ObjectKeyHash {
    size_t operator()(const ObjectKey& k) const { return std::hash<uint64_t>()(uint64_t(k.part) << 32 | k.number); }
};

// A build item or component: the object it places and its transform as
// written for the library ("" for none).
struct Placement {
    ObjectKey object;
    std::string transform;
};

struct ScannedObject {
    enum Kind { Empty, Mesh, Components };
    Kind kind = Empty;
    uint32_t id = 0; // in the written package
    std::vector<Placement> children;
    uint64_t triangles = 0;
};

// Why a scan stopped before the end.
enum class Stop {
    None, Broken, Unwritable, Objects, Triangles, PartSize, Token, Uncounted, Vertices, Unsaved,
    DocumentType, // a model part declares a document type
    Encoding,     // a model part is written in neither UTF-8 nor UTF-16
    TooLarge,     // what is written reaches the package's cap: a sound file, too large to be read
};

// No triangle uses more than three vertices: the vertices of all meshes
// beyond three for each of their triangles may number at most this many (the
// spare vertices a writer leaves). A mesh's vertices are weighed as they are
// read against the triangles its part holds for it further on, so copies of
// one vertex are refused before they are all read.
constexpr uint64_t kSpareVertices = 100000;

class Scanner {
public:
    // The meshes are written into package when it is given.
    Scanner(zip_t* zip, uint64_t maxObjects, uint64_t maxTriangles, package3mf::PackageWriter* package = nullptr);
    ~Scanner();

    // Every model part the reader reads: the targets of the package's model
    // relationships (build items count there), then what those parts relate
    // to or name in production paths. Stops at the first part it could not
    // read through and at the first bound passed.
    Stop scan();

    std::unordered_map<ObjectKey, ScannedObject, ObjectKeyHash> objects;
    std::vector<Placement> items; // of the build
    std::string unit = "millimeter";
    std::string meshes;           // the mesh objects as written for the library, not yet in the package
    uint64_t written = 0;         // bytes of mesh objects already in the package
    QString stoppedIn;            // the part of a PartSize, Token, Uncounted, DocumentType or Encoding stop
    QString encoding;             // of an Encoding stop: as the part declares it, or as its first bytes show
    uint64_t allowance = 0;       // the bound an Uncounted or Vertices stop passed
    uint64_t vertices = 0;        // of a Vertices stop: those read against that bound
    // Parts the relationships read name that the archive lacks (a thumbnail
    // another program listed but never wrote), model parts left out.
    QStringList missing;

private:
    // Where in a model part the reader is; Skip marks what is left behind.
    enum class Where { Outside, Model, Resources, Object, Mesh, Vertices, Triangles, Components, Build, Leaf };

    std::vector<zip_uint64_t> entries(const QString& name) const;
    void queue(const QString& part, bool root);
    uint32_t partIndex(const QString& part);
    bool modelRelationships(const QString& rels, const QString& folder, std::vector<QString>& targets);
    void noteMissing(const QString& target, const QString& folder);
    bool flush();
    bool verticesReachable();
    bool encodingRead(const char* first, size_t bytes, const QStringRef& declared);
    void endMesh();
    ObjectKey reference(const QXmlStreamAttributes& a, const QString& part);
    bool counted(uint64_t& count, uint64_t bound, Stop stop);
    void scanPart(const QString& part, bool root);
    void scanEntry(zip_uint64_t index, const QString& part, bool root);
    void finish(zip_file_t* file, Stop stop, const QString& part);
    bool start(QXmlStreamReader& xml, uint32_t partKey, const QString& part, bool root);
    void end();
    bool beginObject(const QXmlStreamAttributes& a, uint32_t partKey);
    bool beginMesh();
    bool vertex(const QXmlStreamAttributes& a);
    bool triangle(const QXmlStreamAttributes& a);
    Placement placement(const QXmlStreamAttributes& a, const QString& part, bool& ok);
    void broken() { m_stop = Stop::Broken; }

    zip_t* m_zip;
    const uint64_t m_maxObjects, m_maxTriangles;
    Stop m_stop = Stop::None;
    uint64_t m_items = 0, m_components = 0, m_definitions = 0, m_triangles = 0;
    uint64_t m_counted = 0;            // what the model parts read contribute
    uint64_t m_read = 0;               // characters of the model parts read before this one
    std::vector<Where> m_where;        // of the open elements taken
    uint64_t m_skipped = 0;            // open elements left behind
    bool m_unitRead = false;           // of the first root part
    ScannedObject* m_current = nullptr; // the object being read
    bool m_meshTriangles = false;      // its triangles begun
    uint32_t m_nextId = 0;
    std::deque<std::pair<QString, bool>> m_queue;      // part, root
    std::unordered_set<QString> m_queued, m_roots;     // part names as spelt
    std::unordered_set<QString> m_scanned;             // part key and entry
    std::unordered_map<QString, uint32_t> m_partIndex; // by part key
    QString m_lastName;                                // of reference
    uint32_t m_lastPart = kNoPart;
    std::unordered_set<zip_uint64_t> m_relsRead;       // entries looked through for missing parts
    package3mf::PackageWriter* m_package;
    uint64_t m_meshVertices = 0;                        // of the mesh being read
    uint64_t m_partMeshes = 0;                          // begun in the part being read
    uint64_t m_unreachable = 0;                         // vertices beyond three per triangle, of meshes read
    zip_uint64_t m_entry = 0;                           // being read
    std::unique_ptr<TriangleCount> m_ahead;             // of the part being read, made when needed
};

// What the model parts of a package may hold beyond what they contribute:
// all of them together at most this many characters, and
// kAllowancePerCounted more for every vertex, triangle, object, component
// and build item read from them so far. Far beyond what indentation and
// metadata take; what the scan does not count costs no more than what it
// does.
constexpr uint64_t kFixedAllowance = uint64_t(8) << 20;
constexpr uint64_t kAllowancePerCounted = 1024;

} // namespace scan3mf
} // namespace graph
