// No triangle uses more than three vertices: a package whose meshes hold
// vertices their triangles cannot reach, beyond a writer's few spare ones,
// is refused with the bound it passed, as soon as the vertices outrun what
// the part holds further on for their mesh, however the part is spelt
// (prefixes, other namespaces, the word in attributes or text, UTF-16); a
// part with a document type or in another encoding is refused before any
// mesh is read; packages whose triangles do reach their vertices load.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "_3mfPackageFixture.h"
#include "_3mfScanner.h"
#include "graph/_3mfParser.h"
#include "qvmesh/LoadProblem.h"

using graph::MeshModel;
using graph::scan3mf::kSpareVertices;
using qvmesh::LoadProblem;
using namespace graph::test;

namespace {

const char kVertex[] = R"(<vertex x="1" y="2" z="3"/>)";
const char kTriangle[] = R"(<triangle v1="0" v2="1" v3="2"/>)";
const char kCore[] = "http://schemas.microsoft.com/3dmanufacturing/core/2015/02";

// How a model part of one mesh object is spelt: its parts around the
// repeated vertex and triangle, and what is repeated after its build.
struct Spelling {
    std::string head = kModelHead;
    std::string vertex = kVertex;
    std::string triangle = kTriangle;
    std::string afterBuild;  // repeated as often as the vertex
    std::string prefix;      // of every element of the model
    bool utf16 = false;
};

// ASCII text as UTF-16, little-endian.
std::string utf16(const std::string& ascii)
{
    std::string out;
    for (char c : ascii) {
        out += c;
        out += '\0';
    }
    return out;
}

// One mesh object of vertices copies of one vertex, then triangles, as
// spelt; more, when given, are the pieces of a second mesh object placed
// too.
std::vector<lumitest::RepeatEntry> mesh(uint64_t vertices, uint64_t triangles, const Spelling& s = {},
                                        const std::vector<lumitest::RepeatPiece>& more = {})
{
    const std::string p = s.prefix;
    const auto tags = [&](std::initializer_list<const char*> names, bool close) {
        std::string out;
        for (const char* name : names)
            out += (close ? "</" : "<") + p + name + ">";
        return out;
    };
    std::vector<lumitest::RepeatPiece> pieces{
        {s.head + "<" + p + "resources><" + p + "object id=\"1\" type=\"model\">" + tags({"mesh", "vertices"}, false),
         1},
        {s.vertex, vertices},
        {tags({"vertices"}, true) + tags({"triangles"}, false), 1},
        {s.triangle, triangles},
        {tags({"triangles", "mesh", "object"}, true), 1}};
    pieces.insert(pieces.end(), more.begin(), more.end());
    pieces.push_back({tags({"resources"}, true) + "<" + p + "build><" + p + "item objectid=\"1\"/>"
                          + (more.empty() ? "" : "<" + p + "item objectid=\"2\"/>") + tags({"build"}, true),
                      1});
    if (!s.afterBuild.empty())
        pieces.push_back({s.afterBuild, vertices});
    pieces.push_back({tags({"model"}, true), 1});
    if (s.utf16) {
        for (lumitest::RepeatPiece& piece : pieces)
            piece.bytes = utf16(piece.bytes);
        pieces.front().bytes.insert(0, "\xFF\xFE");
    }
    return {{"[Content_Types].xml", {{kContentTypes, 1}}},
            {"_rels/.rels", {{rels(""), 1}}},
            {"3D/3dmodel.model", pieces}};
}

// The model's elements of the core namespace through the prefix c.
Spelling prefixedCore()
{
    Spelling s;
    s.prefix = "c:";
    s.head = std::string(R"(<?xml version="1.0" encoding="UTF-8"?><c:model unit="millimeter" xmlns="urn:other" xmlns:c=")")
        + kCore + R"(">)";
    s.vertex = R"(<c:vertex x="1" y="2" z="3"/>)";
    s.triangle = R"(<c:triangle v1="0" v2="1" v3="2"/>)";
    return s;
}

Spelling inUtf16()
{
    Spelling s;
    s.head = std::string(R"(<?xml version="1.0" encoding="UTF-16"?><model unit="millimeter" xmlns=")") + kCore + R"(">)";
    s.utf16 = true;
    return s;
}

} // namespace

using ThreeMfVertexReachTest = ThreeMfPackageTest;

// Each package is refused at the first vertex past three for each triangle
// its part holds for that mesh and the spare vertices left: the scan reads
// not one vertex more, whatever else the part spells beside them.
TEST_F(ThreeMfVertexReachTest, VerticesNoTriangleCanReachAreRefusedBeforeTheRestIsRead)
{
    const uint64_t many = 3 * kSpareVertices;
    const std::string core = kCore;
    Spelling wordInAttribute;
    wordInAttribute.vertex = R"(<vertex x="1" y="2" z="3" triangle="triangle"/>)";
    Spelling foreignBeside;
    foreignBeside.head = R"(<?xml version="1.0" encoding="UTF-8"?><model unit="millimeter" xmlns=")" + core
        + R"(" xmlns:o="urn:other">)";
    foreignBeside.vertex = std::string(kVertex) + R"(<o:triangle v1="0" v2="1" v3="2"/>)";
    Spelling foreignDefaultBeside;
    foreignDefaultBeside.vertex = std::string(kVertex) + R"(<triangle xmlns="urn:other" v1="0" v2="1" v3="2"/>)";
    Spelling hiddenBeside;
    hiddenBeside.vertex = std::string(kVertex) + "<!-- <triangle/> --><![CDATA[<triangle/>]]><?triangle <triangle/>?>";
    Spelling wordAfterBuild;
    wordAfterBuild.afterBuild = R"(<metadata name="triangle">triangle</metadata>)";

    // Two meshes, each within the spare vertices, past them together.
    const uint64_t half = kSpareVertices / 2 + 10;
    const std::vector<lumitest::RepeatPiece> secondHalf{
        {R"(<object id="2" type="model"><mesh><vertices>)", 1},
        {kVertex, half + 3},
        {std::string("</vertices><triangles>") + kTriangle + "</triangles></mesh></object>", 1}};
    // A later mesh's many triangles reach none of the first mesh's vertices.
    const std::vector<lumitest::RepeatPiece> laterTriangles{
        {R"(<object id="2" type="model"><mesh><vertices>)" + repeated(kVertex, 3) + "</vertices><triangles>", 1},
        {kTriangle, kSpareVertices},
        {"</triangles></mesh></object>", 1}};
    struct Case {
        const char* name;
        std::vector<lumitest::RepeatEntry> package;
        uint64_t bound; // three for the one triangle, and the spare vertices left
    };
    const Case cases[] = {
        {"copies of one vertex before one triangle", mesh(many, 1), 3 + kSpareVertices},
        {"the word triangle in an attribute of each", mesh(many, 1, wordInAttribute), 3 + kSpareVertices},
        {"a triangle of another namespace beside each", mesh(many, 1, foreignBeside), 3 + kSpareVertices},
        {"one of another default namespace beside each", mesh(many, 1, foreignDefaultBeside), 3 + kSpareVertices},
        {"triangles in a comment, CDATA and an instruction beside each", mesh(many, 1, hiddenBeside),
         3 + kSpareVertices},
        {"the word triangle in metadata after the build", mesh(many, 1, wordAfterBuild), 3 + kSpareVertices},
        {"the core namespace through a prefix", mesh(many, 1, prefixedCore()), 3 + kSpareVertices},
        {"UTF-16", mesh(many, 1, inUtf16()), 3 + kSpareVertices},
        {"many triangles of a later mesh", mesh(many, 1, {}, laterTriangles), 3 + kSpareVertices},
        {"spare vertices of two meshes", mesh(half + 3, 1, {}, secondHalf), 3 + kSpareVertices - half},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.file("vertices.3mf");
        std::vector<std::shared_ptr<MeshModel>> models;
        std::string said;
        EXPECT_EQ(loadRepeated(path, c.package, models, said), 3) << said;
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, LoadProblem::TooManyVertices);
        EXPECT_EQ(problem.expected, c.bound);
        EXPECT_EQ(problem.found, c.bound + 1); // not one vertex more was read
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("holds more than " + std::to_string(c.bound)
                            + " vertices, more than its triangles can use; refused"),
                  std::string::npos)
            << said;
    }
}

// Ten thousand objects of one triangle and 200 spare vertices each: the
// spare vertices are used up by the 500th, the 501st may hold three.
TEST_F(ThreeMfVertexReachTest, ManySmallObjectsUseUpTheSpareVertices)
{
    std::vector<lumitest::RepeatPiece> pieces{{std::string(kModelHead) + "<resources>", 1}};
    std::string build = "<build>";
    for (int id = 1; id <= 10000; ++id) {
        pieces.push_back({"<object id=\"" + std::to_string(id) + "\" type=\"model\"><mesh><vertices>", 1});
        pieces.push_back({kVertex, 203});
        pieces.push_back({std::string("</vertices><triangles>") + kTriangle + "</triangles></mesh></object>", 1});
        build += "<item objectid=\"" + std::to_string(id) + "\"/>";
    }
    pieces.push_back({"</resources>" + build + "</build></model>", 1});
    const std::string path = m_dir.file("objects.3mf");
    std::vector<std::shared_ptr<MeshModel>> models;
    std::string said;
    EXPECT_EQ(loadRepeated(path,
                           {{"[Content_Types].xml", {{kContentTypes, 1}}},
                            {"_rels/.rels", {{rels(""), 1}}},
                            {"3D/3dmodel.model", pieces}},
                           models, said),
              3)
        << said;
    const LoadProblem problem = qvmesh::takeLoadProblem();
    EXPECT_EQ(problem.kind, LoadProblem::TooManyVertices);
    EXPECT_EQ(problem.expected, 3u);
    EXPECT_EQ(problem.found, 4u);
    EXPECT_NE(said.find(path + " holds more than 3 vertices, more than its triangles can use; refused"),
              std::string::npos)
        << said;
}

// A document type could spell markup through its entities, and a part in an
// encoding other than UTF-8 or UTF-16 may spell it in other bytes: such a
// part is refused before anything of it is taken, with its own message.
TEST_F(ThreeMfVertexReachTest, PartsWithADocumentTypeOrInAnotherEncodingAreRefused)
{
    const std::string body = R"(<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources>)"
        + meshObject(1, 2) + R"(</resources><build><item objectid="1"/></build></model>)";
    const auto utf32 = [](const std::string& ascii) {
        std::string out("\x00\x00\xFE\xFF", 4);
        for (char c : ascii)
            out += std::string(3, '\0') + c;
        return out;
    };
    struct Case {
        const char* name;
        std::string part;
        LoadProblem::Kind kind;
        std::string said;
    };
    const Case cases[] = {
        {"an empty document type", R"(<?xml version="1.0" encoding="UTF-8"?><!DOCTYPE model>)" + body,
         LoadProblem::DocumentType, "declares a document type, which no part of a 3MF file may; refused"},
        {"a document type whose entity spells triangles",
         R"(<?xml version="1.0"?><!DOCTYPE model [<!ENTITY t "<triangle v1='0' v2='1' v3='2'/>">]>)" + body,
         LoadProblem::DocumentType, "declares a document type"},
        {"Latin-1", R"(<?xml version="1.0" encoding="ISO-8859-1"?>)" + body, LoadProblem::UnknownEncoding,
         "is not written in UTF-8 or UTF-16 (ISO-8859-1); refused"},
        {"UTF-16 declared of UTF-8 bytes", R"(<?xml version="1.0" encoding="UTF-16"?>)" + body,
         LoadProblem::UnknownEncoding, "(declared UTF-16, its bytes UTF-8)"},
        {"UTF-32", utf32(body), LoadProblem::UnknownEncoding, "is not written in UTF-8 or UTF-16 (UTF-32)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        const std::string path = write({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")},
                                        {"3D/3dmodel.model", c.part}});
        qvmesh::takeLoadProblem();
        const int code = graph::_3mfParser().loadModels(models, QString::fromStdString(path));
        const std::string said = out.take();
        EXPECT_EQ(code, 3) << said;
        EXPECT_TRUE(models.empty());
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, c.kind);
        EXPECT_NE(said.find("3MF file " + path + ": part /3D/3dmodel.model "), std::string::npos) << said;
        EXPECT_NE(said.find(c.said), std::string::npos) << said;
    }
}

TEST_F(ThreeMfVertexReachTest, VerticesTheTrianglesCanReachLoad)
{
    Spelling besideTriangles;
    besideTriangles.triangle = std::string(R"(<triangle v1="0" v2="1" v3="2"></triangle>)")
        + "<!-- <vertex/> --><![CDATA[ </triangles> ]]><o:x xmlns:o=\"urn:other\"><vertex/></o:x>";
    Spelling declaredOnEach;
    declaredOnEach.triangle = std::string(R"(<t:triangle xmlns:t=")") + kCore + R"(" v1="0" v2="1" v3="2"/>)";
    Spelling lowerCase;
    lowerCase.head = std::string(R"(<?xml version='1.0' encoding='utf-8'?>)") + "\n<model unit=\"millimeter\" xmlns=\""
        + kCore + "\">";
    struct Case {
        const char* name;
        uint64_t vertices, triangles;
        Spelling spelling;
    };
    const Case cases[] = {
        {"a few spare vertices", 3 + 1000, 1, {}},
        {"every spare vertex allowed", 3 + kSpareVertices, 1, {}},
        // Past the spare ones, so the triangles are counted ahead, over
        // several pieces of the part.
        {"many vertices before enough triangles", 2 * kSpareVertices, kSpareVertices, {}},
        {"three vertices for each triangle", 3 * kSpareVertices, kSpareVertices, {}},
        {"the core namespace through a prefix", 2 * kSpareVertices, kSpareVertices, prefixedCore()},
        {"UTF-16", 2 * kSpareVertices, kSpareVertices, inUtf16()},
        {"triangles beside comments, CDATA and foreign elements", 2 * kSpareVertices, kSpareVertices,
         besideTriangles},
        {"the core namespace declared on each triangle", 2 * kSpareVertices, kSpareVertices, declaredOnEach},
        {"the encoding declared in lower case", 2 * kSpareVertices, kSpareVertices, lowerCase},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        std::string said;
        ASSERT_EQ(loadRepeated(m_dir.file("reach.3mf"), mesh(c.vertices, c.triangles, c.spelling), models, said), 0)
            << said;
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->getModelMesh()->vertices().size(), c.vertices);
        EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 3 * c.triangles);
        EXPECT_NE(qvmesh::takeLoadProblem().kind, LoadProblem::TooManyVertices);
    }
}
