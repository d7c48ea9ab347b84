// No triangle uses more than three vertices: a package whose meshes hold
// vertices their triangles cannot reach, beyond a writer's few spare ones,
// is refused with the bound it passed, whether the scan can weigh them as it
// reads (copies of one vertex before one triangle) or only when the mesh
// ends (a part with a document type, whose entities may expand to
// triangles); packages whose triangles do reach their vertices load.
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
const char kBuild[] = R"(<build><item objectid="1"/></build></model>)";

// One mesh object of vertices copies of one vertex, then triangles.
// A document type, when given, follows the declaration.
std::vector<lumitest::RepeatEntry> mesh(uint64_t vertices, uint64_t triangles, const std::string& doctype = "")
{
    std::string head = kModelHead;
    head.insert(head.find("?>") + 2, doctype);
    return {{"[Content_Types].xml", {{kContentTypes, 1}}},
            {"_rels/.rels", {{rels(""), 1}}},
            {"3D/3dmodel.model",
             {{head + R"(<resources><object id="1" type="model"><mesh><vertices>)", 1},
              {kVertex, vertices},
              {"</vertices><triangles>", 1},
              {kTriangle, triangles},
              {"</triangles></mesh></object></resources>" + std::string(kBuild), 1}}}};
}

} // namespace

using ThreeMfVertexReachTest = ThreeMfPackageTest;

TEST_F(ThreeMfVertexReachTest, VerticesNoTriangleCanReachAreRefused)
{
    const uint64_t many = 3 * kSpareVertices;
    // Two meshes, each within the spare vertices, past them together.
    const uint64_t half = kSpareVertices / 2 + 10;
    std::vector<lumitest::RepeatEntry> two = mesh(half + 3, 1);
    two[2].pieces.back().bytes = R"(</triangles></mesh></object><object id="2" type="model"><mesh><vertices>)";
    two[2].pieces.push_back({kVertex, half + 3});
    two[2].pieces.push_back({std::string("</vertices><triangles>") + kTriangle
                                 + R"(</triangles></mesh></object></resources><build><item objectid="2"/></build></model>)",
                             1});
    struct Case {
        const char* name;
        std::vector<lumitest::RepeatEntry> package;
    };
    const Case cases[] = {
        {"copies of one vertex before one triangle", mesh(many, 1)},
        {"the same behind a document type", mesh(many, 1, "<!DOCTYPE model>")},
        {"spare vertices of two meshes", two},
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
        EXPECT_GT(problem.found, problem.expected);
        EXPECT_GE(problem.expected, 3u);
        EXPECT_LE(problem.expected, kSpareVertices + 30); // three for each "triangle" the part names
        EXPECT_NE(said.find(path), std::string::npos) << said;
        EXPECT_NE(said.find("holds more than " + std::to_string(problem.expected)
                            + " vertices, more than its triangles can use; refused"),
                  std::string::npos)
            << said;
    }
}

TEST_F(ThreeMfVertexReachTest, VerticesTheTrianglesCanReachLoad)
{
    struct Case {
        const char* name;
        uint64_t vertices, triangles;
    };
    const Case cases[] = {
        {"a few spare vertices", 3 + 1000, 1},
        {"every spare vertex allowed", 3 + kSpareVertices, 1},
        // Past the spare ones, so the triangles are counted ahead, over
        // several pieces of the part.
        {"many vertices before enough triangles", 2 * kSpareVertices, kSpareVertices},
        {"three vertices for each triangle", 3 * kSpareVertices, kSpareVertices},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        std::string said;
        ASSERT_EQ(loadRepeated(m_dir.file("reach.3mf"), mesh(c.vertices, c.triangles), models, said), 0) << said;
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->getModelMesh()->vertices().size(), c.vertices);
        EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 3 * c.triangles);
        EXPECT_NE(qvmesh::takeLoadProblem().kind, LoadProblem::TooManyVertices);
    }
}
