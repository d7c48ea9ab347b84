// 3MF packages written here from a few lines of XML: relationships to parts
// the archive lacks, a missing model part, and files beyond the reader's
// bounds. Mesh models compile display lists: the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "_3mfPackageScan.h"
#include "_3mfPackageFixture.h"
#include "graph/_3mfParser.h"
#include "qvmesh/LoadProblem.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/RepeatZip.h"
#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <QString>

#include <zip.h>

#include <string>
#include <utility>
#include <vector>

using graph::_3mfParser;
using graph::MeshModel;
using qvmesh::LoadProblem;

using namespace graph::test;

// As another slicer writes it: the package lists a thumbnail it never wrote.
TEST_F(ThreeMfPackageTest, MissingThumbnailIsLeftOutAndTheModelLoads)
{
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    ASSERT_EQ(load({{"[Content_Types].xml", kContentTypes},
                    {"_rels/.rels", rels(kThumbnailRel)},
                    {"3D/3dmodel.model", model(meshObject(1, 4), items(1, 2))}},
                   models),
              0);
    EXPECT_NE(out.take().find("names the missing part /Metadata/thumbnail.png"), std::string::npos);
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 12u);
    EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
}

// The scan tells of the parts the relationships it reads name and the
// archive lacks, from its own reading of them: those of the package and of
// each model part, relative ones from the part's folder and unescaped; a part
// present under another case, an external target and the model itself are
// no missing parts.
TEST_F(ThreeMfPackageTest, TheScanNamesThePartsItsRelationshipsNameButTheArchiveLacks)
{
    const std::string present =
        R"(<Relationship Target="/metadata/THUMB.png" Id="rel2" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail"/>)"
        R"(<Relationship Target="http://example.com/x.png" TargetMode="External" Id="rel3" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail"/>)";
    const std::string modelRels =
        R"(<?xml version="1.0" encoding="UTF-8"?><Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">)"
        R"(<Relationship Target="Textures/a%20b.png" Id="t0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dtexture"/>)"
        R"(<Relationship Target="Textures/here.png" Id="t1" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dtexture"/>)"
        R"(</Relationships>)";
    const std::string path = write({{"[Content_Types].xml", kContentTypes},
                                    {"_rels/.rels", rels(std::string(kThumbnailRel) + present)},
                                    {"Metadata/thumb.png", std::string("\x89PNG\r\n\x1a\n", 8)},
                                    {"3D/Textures/here.png", std::string("\x89PNG\r\n\x1a\n", 8)},
                                    {"3D/_rels/3dmodel.model.rels", modelRels},
                                    {"3D/3dmodel.model", model(meshObject(1, 4), items(1, 1))}});
    graph::PackageSize size;
    ASSERT_EQ(graph::measurePackage(QString::fromStdString(path), _3mfParser::kMaxObjects, _3mfParser::kMaxTriangles,
                                    size),
              graph::PackageScan::Measured);
    EXPECT_EQ(size.missing, QStringList({"/Metadata/thumbnail.png", "3D/Textures/a b.png"}));
}

TEST_F(ThreeMfPackageTest, MissingModelPartIsStillRefused)
{
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels(kThumbnailRel)}}, models),
              2);
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::Damaged);
}

// Ten components of ten components, six and eight deep: a million and a
// hundred million models from about a kilobyte. Refused at the bound, with
// nothing kept.
TEST_F(ThreeMfPackageTest, ComponentBombsAreRefusedAtTheObjectBound)
{
    for (int depth : {6, 8}) {
        SCOPED_TRACE(depth);
        const std::string resources = tenfold(depth);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes},
                        {"_rels/.rels", rels("")},
                        {"3D/3dmodel.model", model(resources, items(depth + 1, 1))}},
                       models),
                  3);
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, LoadProblem::TooManyObjects);
        EXPECT_EQ(problem.expected, _3mfParser::kMaxObjects);
    }
}

// Items of one shared mesh add up its triangles each time they place it.
TEST_F(ThreeMfPackageTest, TrianglesOfAllModelsAreBounded)
{
    constexpr int kTriangles = 100000;
    const int placed = int(_3mfParser::kMaxTriangles / kTriangles) + 1;
    ASSERT_LT(unsigned(placed), _3mfParser::kMaxObjects);
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes},
                    {"_rels/.rels", rels("")},
                    {"3D/3dmodel.model", model(meshObject(1, kTriangles), items(1, placed))}},
                   models),
              3);
    EXPECT_TRUE(models.empty());
    EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::TooManyTriangles);
    EXPECT_NE(out.take().find("triangles; refused"), std::string::npos);
}

// The root model part is whatever the package's relationship names, and
// production paths reach into the parts the model parts relate to: a bomb is
// measured there before the library resolves it, whatever the names.
TEST_F(ThreeMfPackageTest, ComponentBombsAreMeasuredWhereverTheReaderFindsThem)
{
    const std::string placeOther =
        R"(<object id="1" type="model"><components><component p:path="/3D/other.model" objectid="7"/></components></object>)";
    const struct {
        const char* name;
        Entries entries;
    } cases[] = {
        {"root part 3D/3dmodel.xml",
         {{"_rels/.rels", rels("", "/3D/3dmodel.xml")}, {"3D/3dmodel.xml", model(tenfold(6), items(7, 1))}}},
        {"relative target without a suffix",
         {{"_rels/.rels", rels("", "x/part.bin")}, {"x/part.bin", model(tenfold(6), items(7, 1))}}},
        // The library takes names as written, neither cleaned nor unescaped.
        {"root part named with .. in it",
         {{"_rels/.rels", rels("", "/3D/sub/../b.model")}, {"3D/sub/../b.model", model(tenfold(6), items(7, 1))}}},
        {"root part named with an escape in it",
         {{"_rels/.rels", rels("", "/3D/a%20b.model")}, {"3D/a%20b.model", model(tenfold(6), items(7, 1))}}},
        {"bomb in a related part, placed by a component",
         {{"_rels/.rels", rels("")},
          {"3D/_rels/3dmodel.model.rels", rels("", "/3D/other.model")},
          {"3D/other.model", model(tenfold(6), "")},
          {"3D/3dmodel.model", model(placeOther, items(1, 1))}}},
        {"bomb in a related part, placed by a build item",
         {{"_rels/.rels", rels("")},
          {"3D/_rels/3dmodel.model.rels", rels("", "other.model")},
          {"3D/other.model", model(tenfold(6), "")},
          {"3D/3dmodel.model", model("", R"(<item p:path="/3D/other.model" objectid="7"/>)")}}},
        // Names that differ in case only are two parts to the library.
        {"bomb in a related part named as the root in other case",
         {{"_rels/.rels", rels("")},
          {"3D/_rels/3dmodel.model.rels", rels("", "/3D/3DModel.model")},
          {"3D/3DModel.model", model(tenfold(6), "")},
          {"3D/3dmodel.model", model("", R"(<item p:path="/3D/3DModel.model" objectid="7"/>)")}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        entries.insert(entries.begin(), {"[Content_Types].xml", kContentTypes});
        graph::PackageSize size;
        ASSERT_EQ(graph::measurePackage(QString::fromStdString(write(entries)), _3mfParser::kMaxObjects,
                                        _3mfParser::kMaxTriangles, size),
                  graph::PackageScan::Measured);
        EXPECT_GT(size.objects, _3mfParser::kMaxObjects);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        EXPECT_EQ(load(entries, models), 3);
        EXPECT_TRUE(models.empty());
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::TooManyObjects);
    }
}

TEST_F(ThreeMfPackageTest, SoundPackagesOfOtherNamesStillLoad)
{
    const struct {
        const char* name;
        Entries entries;
    } cases[] = {
        {"root part 3D/3dmodel.xml",
         {{"_rels/.rels", rels("", "/3D/3dmodel.xml")}, {"3D/3dmodel.xml", model(meshObject(1, 4), items(1, 1))}}},
        {"mesh in a related part",
         {{"_rels/.rels", rels("")},
          {"3D/_rels/3dmodel.model.rels", rels("", "/3D/other.model")},
          {"3D/other.model", model(meshObject(1, 4), "")},
          {"3D/3dmodel.model", model("", R"(<item p:path="/3D/other.model" objectid="1"/>)")}}},
        {"unit the core does not know, read as millimetres",
         {{"_rels/.rels", rels("")},
          {"3D/3dmodel.model", R"(<?xml version="1.0"?><model unit="mm" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources>)"
                                   + meshObject(1, 4) + R"(</resources><build><item objectid="1"/></build></model>)"}}},
        {"model part of no namespace",
         {{"_rels/.rels", rels("")},
          {"3D/3dmodel.model", R"(<?xml version="1.0"?><model unit="millimeter"><resources>)" + meshObject(1, 4)
                                   + R"(</resources><build><item objectid="1"/></build></model>)"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Entries entries = c.entries;
        entries.insert(entries.begin(), {"[Content_Types].xml", kContentTypes});
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        ASSERT_EQ(load(entries, models), 0);
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 12u);
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
    }
}

// Padding past the entry bound does not skip the measurement: the package is
// refused as a whole with the bound's reason. At the bound it is measured.
TEST_F(ThreeMfPackageTest, PackagesPastTheEntryBoundAreRefused)
{
    const Entries bomb = {{"[Content_Types].xml", kContentTypes},
                          {"_rels/.rels", rels("")},
                          {"3D/3dmodel.model", model(tenfold(6), items(7, 1))}};
    const int atBound = int(graph::kMaxPackageEntries) - int(bomb.size());
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    EXPECT_EQ(load(bomb, models, atBound + 1), 3);
    EXPECT_TRUE(models.empty());
    const LoadProblem problem = qvmesh::takeLoadProblem();
    EXPECT_EQ(problem.kind, LoadProblem::TooManyEntries);
    EXPECT_EQ(problem.found, graph::kMaxPackageEntries + 1);
    EXPECT_EQ(problem.expected, graph::kMaxPackageEntries);
    EXPECT_NE(out.take().find("entries; refused"), std::string::npos);

    graph::PackageSize size;
    EXPECT_EQ(graph::measurePackage(QString::fromStdString(write(bomb, atBound)), _3mfParser::kMaxObjects,
                                    _3mfParser::kMaxTriangles, size),
              graph::PackageScan::Measured);
    EXPECT_EQ(size.entries, graph::kMaxPackageEntries);
    EXPECT_GT(size.objects, _3mfParser::kMaxObjects);
}

// A part the measurement cannot read through is not handed to the library.
TEST_F(ThreeMfPackageTest, BrokenModelOrRelationshipPartIsRefused)
{
    const std::string sound = model(meshObject(1, 4), items(1, 1));
    const struct {
        const char* name;
        std::string rels, model;
    } cases[] = {
        {"model part cut short", rels(""), sound.substr(0, sound.size() - 20)},
        {"relationships cut short", rels("").substr(0, 200), sound},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", c.rels}, {"3D/3dmodel.model", c.model}},
                       models),
                  2);
        EXPECT_TRUE(models.empty());
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::Damaged);
    }
}

// The library reads object numbers as numbers: "02", " 2", "+2", "2 " and
// 2 + 2^32 are all object 2 to it. A package spelt so loads as one object,
// and a bomb spelt so, in its definitions or in its references, is refused
// at the object bound before the library builds it.
TEST_F(ThreeMfPackageTest, ComponentBombsAreRefusedWhateverTheSpellingOfTheirNumbers)
{
    const struct {
        const char* name;
        Spell spell;
    } spellings[] = {
        {"leading zero", [](int n) { return "0" + std::to_string(n); }},
        {"leading space", [](int n) { return " " + std::to_string(n); }},
        {"plus sign", [](int n) { return "+" + std::to_string(n); }},
        {"trailing space", [](int n) { return std::to_string(n) + " "; }},
        {"past 2^32", [](int n) { return std::to_string(n + 4294967296ull); }},
    };
    const Spell plain = [](int n) { return std::to_string(n); };
    for (const auto& s : spellings) {
        for (bool inDefinitions : {true, false}) {
            SCOPED_TRACE(std::string(s.name) + (inDefinitions ? " in definitions" : " in references"));
            const Spell define = inDefinitions ? s.spell : plain;
            const Spell refer = inDefinitions ? plain : s.spell;
            // The measurement is asked itself: the library's own count would
            // refuse the bomb too, only after building it.
            const auto measured = [&](const QString& path) {
                graph::PackageSize size;
                EXPECT_EQ(graph::measurePackage(path, _3mfParser::kMaxObjects, _3mfParser::kMaxTriangles, size),
                          graph::PackageScan::Measured);
                return size.objects;
            };
            const auto package = [&](int depth) {
                return QString::fromStdString(write({{"[Content_Types].xml", kContentTypes},
                                                     {"_rels/.rels", rels("")},
                                                     {"3D/3dmodel.model", tenfoldSpelt(depth, define, refer)}}));
            };
            std::vector<std::shared_ptr<MeshModel>> models;
            lumitest::StdoutCapture out;
            const QString sound = package(1);
            EXPECT_EQ(measured(sound), 11u); // the top object and its ten
            ASSERT_EQ(_3mfParser().loadModels(models, sound), 0) << out.take();
            EXPECT_EQ(models.size(), 10u);
            models.clear();
            const QString bomb = package(9);
            EXPECT_GT(measured(bomb), _3mfParser::kMaxObjects);
            qvmesh::takeLoadProblem();
            EXPECT_EQ(_3mfParser().loadModels(models, bomb), 3);
            EXPECT_TRUE(models.empty());
            EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::TooManyObjects);
            EXPECT_NE(out.take().find("objects; refused"), std::string::npos);
        }
    }
}

namespace {

// The object numbers strtoul overflows on: all object 4294967295 to the
// library, and so to the scan.
const char* const kOverflowing[] = {"-1", "18446744073709551615", "99999999999999999999"};

// tenfold(depth) with its top object numbered define and the build item
// naming refer.
std::string tenfoldTopSpelt(int depth, const std::string& define, const std::string& refer)
{
    std::string resources = tenfold(depth);
    const std::string top = "<object id=\"" + std::to_string(depth + 1) + "\"";
    resources.replace(resources.find(top), top.size(), "<object id=\"" + define + "\"");
    return model(resources, "<item objectid=\"" + refer + "\"/>");
}

// tenfold(depth) with an element of another namespace named object as the
// first child of every components element.
std::string tenfoldWithForeignObjects(int depth)
{
    std::string resources = tenfold(depth);
    const std::string open = "<components>";
    for (size_t at = resources.find(open); at != std::string::npos; at = resources.find(open, at + 1))
        resources.insert(at + open.size(), R"(<x:object id="99"/>)");
    std::string part = model(resources, items(depth + 1, 1));
    part.insert(part.find("<model ") + 7, R"(xmlns:x="urn:other" )");
    return part;
}

} // namespace

// Bombs of about a kilobyte that the scan once measured as small while the
// library built them whole: overflowing object numbers, an element of
// another namespace named object among the components, a bomb below a chain
// deeper than the nesting bound, and a nesting without end. Each is refused
// with its bound's message before the library sees a byte of it.
TEST_F(ThreeMfPackageTest, ComponentBombsTheScanOnceMissedAreRefused)
{
    struct Case {
        std::string name, model;
        LoadProblem::Kind kind;
        uint64_t expected;
        const char* message;
    };
    std::vector<Case> cases;
    for (const char* define : kOverflowing)
        for (const char* refer : kOverflowing)
            cases.push_back({std::string("defined as ") + define + ", placed as " + refer,
                             tenfoldTopSpelt(8, define, refer), LoadProblem::TooManyObjects, _3mfParser::kMaxObjects,
                             "objects; refused"});
    cases.push_back({"foreign object element first in every components element", tenfoldWithForeignObjects(8),
                     LoadProblem::TooManyObjects, _3mfParser::kMaxObjects, "objects; refused"});
    cases.push_back({"bomb below a chain of 70", model(tenfold(8) + chain(9, 79), items(79, 1)),
                     LoadProblem::NestedTooDeep, uint64_t(graph::kMaxNestingDepth), "levels deep; refused"});
    cases.push_back({"bomb first reached past the nesting bound, then placed at the top",
                     model(tenfold(6) + chain(7, 70), items(70, 1) + items(7, 1)), LoadProblem::NestedTooDeep,
                     uint64_t(graph::kMaxNestingDepth), "levels deep; refused"});
    cases.push_back({"two objects placing each other",
                     model(meshObject(1, 1)
                               + R"(<object id="2"><components><component objectid="3"/></components></object>)"
                               + R"(<object id="3"><components><component objectid="2"/></components></object>)",
                           items(2, 1)),
                     LoadProblem::NestedTooDeep, uint64_t(graph::kMaxNestingDepth), "levels deep; refused"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")}, {"3D/3dmodel.model", c.model}},
                       models),
                  3);
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.expected, c.expected);
        EXPECT_NE(out.take().find(c.message), std::string::npos);
    }
}

// What the bombs above are made of loads when it is small: the overflowing
// numbers name one object, the foreign element is left behind, and a chain
// of exactly the nesting bound places its mesh.
TEST_F(ThreeMfPackageTest, SmallPackagesOfTheSameMakeLoad)
{
    const int bound = graph::kMaxNestingDepth;
    const struct {
        std::string name, model;
        size_t models;
    } cases[] = {
        {"defined as -1, placed as 99999999999999999999", tenfoldTopSpelt(1, "-1", "99999999999999999999"), 10},
        {"foreign object element in components", tenfoldWithForeignObjects(2), 100},
        {"chain as deep as the bound", model(meshObject(1, 1) + chain(1, bound + 1), items(bound + 1, 1)), 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        ASSERT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")}, {"3D/3dmodel.model", c.model}},
                       models),
                  0)
            << out.take();
        EXPECT_EQ(models.size(), c.models);
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
    }
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes},
                    {"_rels/.rels", rels("")},
                    {"3D/3dmodel.model", model(meshObject(1, 1) + chain(1, bound + 2), items(bound + 2, 1))}},
                   models),
              3);
    EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::NestedTooDeep);
}

// Packages of a few hundred kilobytes that unpack to what costs seconds and
// gigabytes to read whole: each is refused at the first count past its
// bound, the first token past the token bound, or the declared size of its
// model part, with that bound's message and problem.
TEST_F(ThreeMfPackageTest, PackagesAreRefusedAtTheirFirstBoundPassed)
{
    const std::string mesh = meshObject(1, 1);
    const std::string space(1 << 20, ' ');
    const struct {
        const char* name;
        std::vector<lumitest::RepeatEntry> package;
        LoadProblem::Kind kind;
        uint64_t expected;
        const char* message;
    } cases[] = {
        {"10 million build items",
         repeatedPackage(std::string(kModelHead) + "<resources>" + mesh + "</resources><build>",
                         repeated(R"(<item objectid="1"/>)", 1000), 10000, "</build></model>"),
         LoadProblem::TooManyObjects, _3mfParser::kMaxObjects, "objects; refused"},
        {"2 million components in one object",
         repeatedPackage(std::string(kModelHead) + "<resources>" + mesh
                             + R"(<object id="2" type="model"><components>)",
                         repeated(R"(<component objectid="1"/>)", 1000), 2000,
                         R"(</components></object></resources><build><item objectid="2"/></build></model>)"),
         LoadProblem::TooManyObjects, _3mfParser::kMaxObjects, "objects; refused"},
        {"500 MB name attribute",
         repeatedPackage(std::string(kModelHead) + R"(<resources><object id="2" type="model" name=")",
                         std::string(1 << 20, 'n'), 500,
                         R"("><components><component objectid="1"/></components></object>)" + mesh
                             + R"(</resources><build><item objectid="1"/></build></model>)"),
         LoadProblem::TokenTooLong, graph::kMaxTokenChars, "characters; refused"},
        {"500 MB of white space among the resources",
         repeatedPackage(std::string(kModelHead) + "<resources>", space, 500,
                         mesh + R"(</resources><build><item objectid="1"/></build></model>)"),
         LoadProblem::TokenTooLong, graph::kMaxTokenChars, "characters; refused"},
        {"1.1 GB of white space before the model",
         repeatedPackage(R"(<?xml version="1.0" encoding="UTF-8"?>)", space, 1100,
                         std::string(kModelHead).substr(38) + "<resources>" + mesh
                             + R"(</resources><build><item objectid="1"/></build></model>)"),
         LoadProblem::TokenTooLong, graph::kMaxTokenChars, "characters; refused"},
        {"model part declared past the part bound",
         repeatedPackage(std::string(kModelHead) + "<resources>" + mesh + "</resources>", space,
                         graph::kMaxModelPartBytes / space.size() + 1,
                         R"(<build><item objectid="1"/></build></model>)"),
         LoadProblem::PartTooLarge, graph::kMaxModelPartBytes, "bytes; refused"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        std::string said;
        EXPECT_EQ(loadRepeated(m_dir.file("big.3mf"), c.package, models, said), 3) << said;
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.expected, c.expected);
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
    }
}

// As another slicer writes it: indented, with its own metadata and
// namespace, a thumbnail and its settings beside the model, every object a
// components object over its mesh. It loads, and so does a package of
// exactly as many entries as the bound allows.
TEST_F(ThreeMfPackageTest, RealPackagesStillLoad)
{
    std::string box = "  <object id=\"1\" type=\"model\">\n   <mesh>\n    <vertices>\n";
    for (int v = 0; v < 8; ++v)
        box += "     <vertex x=\"" + std::to_string(v & 1) + "\" y=\"" + std::to_string((v >> 1) & 1) + "\" z=\""
            + std::to_string(v >> 2) + "\"/>\n";
    box += "    </vertices>\n    <triangles>\n";
    const int faces[12][3] = {{0, 2, 1}, {1, 2, 3}, {4, 5, 6}, {5, 7, 6}, {0, 1, 4}, {1, 5, 4},
                              {2, 6, 3}, {3, 6, 7}, {0, 4, 2}, {2, 4, 6}, {1, 3, 5}, {3, 7, 5}};
    for (const auto& f : faces)
        box += "     <triangle v1=\"" + std::to_string(f[0]) + "\" v2=\"" + std::to_string(f[1]) + "\" v3=\""
            + std::to_string(f[2]) + "\"/>\n";
    box += "    </triangles>\n   </mesh>\n  </object>\n";
    const std::string part =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xml:lang="en-US" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:slic3rpe="http://schemas.slic3r.org/3mf/2017/06">
 <metadata name="slic3rpe:Version3mf">1</metadata>
 <metadata name="Title">box</metadata>
 <metadata name="CreationDate">2024-01-01</metadata>
 <resources>
)" + box + R"(  <object id="2" type="model">
   <components>
    <component objectid="1" transform="1 0 0 0 1 0 0 0 1 0 0 0"/>
   </components>
  </object>
 </resources>
 <build>
  <item objectid="2" transform="1 0 0 0 1 0 0 0 1 100 100 0" printable="1"/>
 </build>
</model>
)";
    const Entries package = {{"[Content_Types].xml", kContentTypes},
                             {"_rels/.rels", rels(kThumbnailRel)},
                             {"Metadata/thumbnail.png", std::string("\x89PNG\r\n\x1a\n", 8)},
                             {"3D/3dmodel.model", part},
                             {"Metadata/Slic3r_PE.config", "; generated by another slicer\n; layer_height = 0.05\n"},
                             {"Metadata/Slic3r_PE_model.config",
                              "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n<config>\n <object id=\"2\" "
                              "instances_count=\"1\">\n  <metadata type=\"object\" key=\"name\" value=\"box\"/>\n "
                              "</object>\n</config>\n"}};
    for (int padding : {0, int(graph::kMaxPackageEntries) - int(package.size())}) {
        SCOPED_TRACE(padding);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        ASSERT_EQ(load(package, models, padding), 0) << out.take();
        ASSERT_EQ(models.size(), 1u);
        EXPECT_EQ(models[0]->getModelMesh()->indices().size(), 36u);
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
    }
}
