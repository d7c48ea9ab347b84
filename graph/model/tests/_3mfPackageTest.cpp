// 3MF packages written here from a few lines of XML: relationships to parts
// the archive lacks, a missing model part, and files beyond the reader's
// bounds. Mesh models compile display lists: the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "_3mfPackage.h"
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

namespace {

const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/>
<Default Extension="png" ContentType="image/png"/>
</Types>)";

// A relationship part whose model relationship points at target.
std::string rels(const std::string& extra, const std::string& target = "/3D/3dmodel.model")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Target=")" + target + R"(" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>
)" + extra + "</Relationships>";
}

const char kThumbnailRel[] =
    R"(<Relationship Target="/Metadata/thumbnail.png" Id="rel1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail"/>
)";

// A model part; p: is the production extension's prefix.
std::string model(const std::string& resources, const std::string& build)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xml:lang="en-US" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:p="http://schemas.microsoft.com/3dmanufacturing/production/2015/06">
<resources>)" + resources + "</resources><build>" + build + "</build></model>";
}

// A mesh object of n triangles: a fan of the n + 2 vertices of a zigzag.
std::string meshObject(int id, int triangles)
{
    std::string s = "<object id=\"" + std::to_string(id) + "\" type=\"model\"><mesh><vertices>";
    for (int v = 0; v < triangles + 2; ++v)
        s += "<vertex x=\"" + std::to_string(v) + "\" y=\"" + std::to_string(v % 2) + "\" z=\"0\"/>";
    s += "</vertices><triangles>";
    for (int t = 0; t < triangles; ++t)
        s += "<triangle v1=\"" + std::to_string(t) + "\" v2=\"" + std::to_string(t + 1) + "\" v3=\""
            + std::to_string(t + 2) + "\"/>";
    return s + "</triangles></mesh></object>";
}

std::string items(int object, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "<item objectid=\"" + std::to_string(object) + "\"/>";
    return s;
}

// Ten components of ten components, depth levels over a one-triangle mesh
// (id 1): the top object is id depth + 1, and places 10^depth meshes.
std::string tenfold(int depth)
{
    std::string resources = meshObject(1, 1);
    for (int level = 2; level <= depth + 1; ++level) {
        resources += "<object id=\"" + std::to_string(level) + "\" type=\"model\"><components>";
        for (int i = 0; i < 10; ++i)
            resources += "<component objectid=\"" + std::to_string(level - 1) + "\"/>";
        resources += "</components></object>";
    }
    return resources;
}

// Ten components of ten components as tenfold does, the object numbers
// spelt by define in the objects and by refer in the components and the
// build item.
using Spell = std::string (*)(int);
std::string tenfoldSpelt(int depth, Spell define, Spell refer)
{
    std::string resources = meshObject(1, 1);
    resources.replace(resources.find("id=\"1\""), 6, "id=\"" + define(1) + "\"");
    for (int level = 2; level <= depth + 1; ++level) {
        resources += "<object id=\"" + define(level) + "\" type=\"model\"><components>";
        for (int i = 0; i < 10; ++i)
            resources += "<component objectid=\"" + refer(level - 1) + "\"/>";
        resources += "</components></object>";
    }
    return model(resources, "<item objectid=\"" + refer(depth + 1) + "\"/>");
}

// A chain of objects from id first up to id last, each placing the one
// below it once.
std::string chain(int first, int last)
{
    std::string resources;
    for (int id = first + 1; id <= last; ++id)
        resources += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components><component objectid=\""
            + std::to_string(id - 1) + "\"/></components></object>";
    return resources;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// padding empty entries are added after the others.
bool writeZip(const std::string& path, const Entries& entries, int padding = 0)
{
    int error = 0;
    zip_t* zip = zip_open(path.c_str(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    if (!zip)
        return false;
    for (const auto& entry : entries) {
        zip_source_t* source = zip_source_buffer(zip, entry.second.data(), entry.second.size(), 0);
        if (!source || zip_file_add(zip, entry.first.c_str(), source, ZIP_FL_ENC_UTF_8) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    for (int i = 0; i < padding; ++i) {
        zip_source_t* source = zip_source_buffer(zip, nullptr, 0, 0);
        if (!source || zip_file_add(zip, ("pad/" + std::to_string(i)).c_str(), source, 0) < 0) {
            zip_source_free(source);
            zip_discard(zip);
            return false;
        }
    }
    return zip_close(zip) == 0;
}

class ThreeMfPackageTest : public lumitest::GLTest {
protected:
    int load(const Entries& entries, std::vector<std::shared_ptr<MeshModel>>& models, int padding = 0)
    {
        const std::string path = write(entries, padding);
        qvmesh::takeLoadProblem();
        return _3mfParser().loadModels(models, QString::fromStdString(path));
    }

    std::string write(const Entries& entries, int padding = 0)
    {
        const std::string path = m_dir.file("in.3mf");
        EXPECT_TRUE(writeZip(path, entries, padding));
        return path;
    }

    lumitest::TempDir m_dir{"lumi3mfpkg"};
};

} // namespace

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

// A model part of head, then piece repeated, then tail: streamed, so the
// test never holds what the package unpacks to.
std::vector<lumitest::RepeatEntry> repeatedPackage(const std::string& head, const std::string& piece,
                                                   uint64_t repeat, const std::string& tail)
{
    return {{"[Content_Types].xml", {{kContentTypes, 1}}},
            {"_rels/.rels", {{rels(""), 1}}},
            {"3D/3dmodel.model", {{head, 1}, {piece, repeat}, {tail, 1}}}};
}

std::string repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

const char kModelHead[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02">)";

} // namespace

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
        const std::string path = m_dir.file("big.3mf");
        ASSERT_TRUE(lumitest::writeRepeatZip(path, c.package));
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        qvmesh::takeLoadProblem();
        EXPECT_EQ(_3mfParser().loadModels(models, QString::fromStdString(path)), 3);
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, c.kind);
        EXPECT_EQ(problem.expected, c.expected);
        EXPECT_NE(out.take().find(c.message), std::string::npos);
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
