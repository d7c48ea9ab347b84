// The package the 3MF library reads is the one the package scan writes: it
// holds what the scan read and counted and nothing else, its meshes and
// placements are those the library reads from the file itself, and a model
// part that holds much more than it contributes is refused. Mesh models
// compile display lists: the shared virtual X server.
#include "graph/GraphGL.h"

#include <gtest/gtest.h>

#include "Lib3mfFixture.h"
#include "NMRAutoPtr.h"
#include "_3mfPackageScan.h"
#include "_3mfPackageWriter.h"
#include "_3mfPackageFixture.h"
#include "_3mfScanner.h"
#include "graph/_3mfParser.h"
#include "qvmesh/LoadProblem.h"
#include "qvmesh/Simple3DObject.h"
#include "testsupport/StdoutCapture.h"

#include <QFile>
#include <QString>

#include <zip.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

using graph::_3mfParser;
using graph::MeshModel;
using graph::NMRAutoPtr;
using graph::test::Lib3mfFixture;
using graph::test::quarterTurnZ;
using graph::test::translation;
using qvmesh::LoadProblem;
using namespace graph::test;

namespace {

// The entries of an archive in memory, by name.
std::vector<std::pair<std::string, std::string>> unzip(std::vector<unsigned char>& bytes)
{
    std::vector<std::pair<std::string, std::string>> entries;
    zip_error_t error;
    zip_error_init(&error);
    // The 0 leaves the buffer with the caller, so bytes must stay alive and unchanged until the
    // archive is closed; each entry is copied out before that.
    zip_source_t* source = zip_source_buffer_create(bytes.data(), bytes.size(), 0, &error);
    zip_t* zip = source ? zip_open_from_source(source, ZIP_RDONLY, &error) : nullptr;
    if (!zip) {
        // The archive takes over the source only when the open succeeds, so on this path it is
        // still ours to free. libzip accepts a null source here, which covers a failed buffer
        // creation.
        zip_source_free(source);
        return entries;
    }
    // Entries are listed in archive order, not sorted, and the scan test below compares them by
    // position.
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t st;
        zip_stat_index(zip, zip_uint64_t(i), 0, &st);
        std::string data(st.size, '\0');
        zip_file_t* file = zip_fopen_index(zip, zip_uint64_t(i), 0);
        // An entry that cannot be opened stays in the list as zero bytes of its stated size, so a
        // caller comparing contents sees a difference rather than a shorter list.
        if (file) {
            zip_fread(file, data.data(), st.size);
            zip_fclose(file);
        }
        entries.emplace_back(st.name, data);
    }
    // Closes the archive without writing anything back and releases the source along with it.
    zip_discard(zip);
    return entries;
}

// One build item's mesh as the library reads the file itself: vertices,
// triangles and the placement in millimetres.
struct LibraryMesh {
    // Kept as the library's own records, three floats a vertex and three 32-bit indices a
    // triangle, so that they can be compared byte for byte with the loaded arrays.
    std::vector<NMR::MODELMESHVERTEX> vertices;
    std::vector<NMR::MODELMESHTRIANGLE> triangles;
    // Only the placement carries the unit scale; the vertices above keep the numbers of the file's
    // unit.
    qvmesh::Matrix4 matrix;
};

// Walks an object depth first and appends one entry for each mesh it reaches. A mesh referred to
// twice is appended twice, each time with its own matrix. The order of the entries matters,
// because the caller compares them with the loaded models by index.
void collect(NMR::PLib3MFBase* object, const qvmesh::Matrix4& matrix, std::vector<LibraryMesh>& meshes)
{
    BOOL components = false;
    NMR::lib3mf_object_iscomponentsobject(object, &components);
    if (components) {
        DWORD count = 0;
        NMR::lib3mf_componentsobject_getcomponentcount(object, &count);
        for (DWORD i = 0; i < count; ++i) {
            NMRAutoPtr component, child;
            NMR::lib3mf_componentsobject_getcomponent(object, i, component.out());
            NMR::lib3mf_component_getobjectresource(component.get(), child.out());
            // Cleared first, so that a getter that fails leaves zeros rather than whatever was on
            // the stack.
            NMR::MODELTRANSFORM t{};
            NMR::lib3mf_component_gettransform(component.get(), &t);
            // The parent's matrix stands on the left, so a point goes through the innermost
            // transform first. The unit passed is 1, millimetres, because the build item's matrix
            // already holds the scale: in an inch file a component moved by 1 lands 25.4 mm away,
            // and scaling again here would multiply by 25.4 twice.
            collect(child.get(), matrix * _3mfParser::convertMatrix(t.m_fFields, 1), meshes);
        }
        // An object made of components has no vertices of its own, so the mesh calls below are for
        // leaf objects only.
        return;
    }
    LibraryMesh mesh;
    mesh.matrix = matrix;
    DWORD vertices = 0, triangles = 0, got = 0;
    NMR::lib3mf_meshobject_getvertexcount(object, &vertices);
    NMR::lib3mf_meshobject_gettrianglecount(object, &triangles);
    // The library fills buffers supplied by the caller and is told their capacity, so both arrays
    // need their full size before the calls.
    mesh.vertices.resize(vertices);
    mesh.triangles.resize(triangles);
    NMR::lib3mf_meshobject_getvertices(object, mesh.vertices.data(), vertices, &got);
    NMR::lib3mf_meshobject_gettriangleindices(object, mesh.triangles.data(), triangles, &got);
    meshes.push_back(std::move(mesh));
}

// The build of a file, read by the library from the file itself, each mesh
// where its items and components place it; empty when it refuses the file.
std::vector<LibraryMesh> readByTheLibrary(const std::string& path)
{
    std::vector<LibraryMesh> meshes;
    NMRAutoPtr model, reader, items;
    // The order is fixed: the reader is made from the model and reads into it, and the items exist
    // only after the read. Each call returns 0 on success, and the chain stops at the first that
    // does not, leaving the list empty.
    if (NMR::lib3mf_createmodel(model.out()) != 0 || NMR::lib3mf_model_queryreader(model.get(), "3mf", reader.out()) != 0
        || NMR::lib3mf_reader_readfromfileutf8(reader.get(), path.c_str()) != 0
        || NMR::lib3mf_model_getbuilditems(model.get(), items.out()) != 0)
        return meshes;
    DWORD unit = 1;
    NMR::lib3mf_model_getunit(model.get(), &unit);
    // The iterator starts before the first item, so it has to be moved once before the first item
    // can be fetched. The end is reported through this flag, not through the return code.
    BOOL next = true;
    while (NMR::lib3mf_builditemiterator_movenext(items.get(), &next) == 0 && next) {
        NMRAutoPtr item, object;
        NMR::lib3mf_builditemiterator_getcurrent(items.get(), item.out());
        NMR::lib3mf_builditem_getobjectresource(item.get(), object.out());
        NMR::MODELTRANSFORM t{};
        NMR::lib3mf_builditem_getobjecttransform(item.get(), &t);
        // The unit is applied once, at the outermost level, and reaches nested components through
        // the matrix product.
        collect(object.get(), _3mfParser::convertMatrix(t.m_fFields, unit), meshes);
    }
    return meshes;
}

// The models loaded hold, bit for bit, what the library reads from the
// file itself.
void expectAsTheLibraryReadsIt(const std::string& path)
{
    const std::vector<LibraryMesh> expected = readByTheLibrary(path);
    // A file the library refuses would leave nothing to compare with, so it fails here. A fatal
    // assertion in this helper ends only the helper; the calling test goes on with its next block.
    ASSERT_FALSE(expected.empty());
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    ASSERT_EQ(_3mfParser().loadModels(models, QString::fromStdString(path)), 0) << out.take();
    ASSERT_EQ(models.size(), expected.size());
    for (size_t m = 0; m < models.size(); ++m) {
        const qvmesh::Mesh& mesh = *models[m]->getModelMesh();
        // The sizes are settled before the byte comparisons, which would otherwise run past the
        // shorter array.
        ASSERT_EQ(mesh.vertices().size(), expected[m].vertices.size());
        ASSERT_EQ(mesh.indices().size(), 3 * expected[m].triangles.size());
        // Bytes are compared rather than floats because -0 equals 0 as a float but differs in its
        // sign bit, and one of the spellings tested below is -0.
        EXPECT_EQ(std::memcmp(mesh.vertices().data(), expected[m].vertices.data(),
                              mesh.vertices().size() * sizeof(NMR::MODELMESHVERTEX)),
                  0);
        EXPECT_EQ(std::memcmp(mesh.indices().data(), expected[m].triangles.data(),
                              mesh.indices().size() * sizeof(uint32_t)),
                  0);
        for (unsigned r = 0; r < 4; ++r)
            for (unsigned c = 0; c < 4; ++c) {
                // Copied into locals of the same type so that the bits of each element can be
                // compared, under the same strict rule as the vertices.
                const float a = models[m]->initMatrix()[r][c], b = expected[m].matrix[r][c];
                EXPECT_EQ(std::memcmp(&a, &b, sizeof a), 0) << r << c;
            }
    }
}

} // namespace

// Metadata, materials, foreign elements and attributes, a thumbnail, the
// settings of another slicer, an object no item reaches and the build of a
// related part: none of it is in the package the library reads. The mesh of
// the related part is placed through its production path.
TEST_F(ThreeMfPackageTest, TheLibraryReadsOnlyWhatTheScanWrote)
{
    // x:vertex, x:object and x:item share their local names with core elements but live in another
    // namespace, so matching on the local name alone would pick them up. Object 3 is referred to
    // only by such foreign elements and therefore counts as unreached. The coordinates are spelled
    // in unusual ways (-2e-3, +3, .25, 4., 1E2) because the spelling itself has to survive.
    const std::string root =
        R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="inch" xml:lang="en-US" requiredextensions="p" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:p="http://schemas.microsoft.com/3dmanufacturing/production/2015/06" xmlns:x="urn:other">
 <metadata name="Title">parts</metadata>
 <x:settings><x:object id="1"/></x:settings>
 <resources>
  <basematerials id="9"><base name="red" displaycolor="#FF0000"/></basematerials>
  <object id="1" type="model" name="wedge" pid="9" pindex="0" p:UUID="u1">
   <metadatagroup><metadata name="m">v</metadata></metadatagroup>
   <mesh>
    <vertices>
     <vertex x="0" y="0" z="0" x:w="1"/><x:vertex x="7" y="7" z="7"/>
     <vertex x="1.5" y="-2e-3" z="+3"/>
     <vertex x=".25" y="4." z="1E2"/>
    </vertices>
    <triangles><triangle v1="0" v2="1" v3="2" pid="9" p1="0"/></triangles>
    <x:beams><x:beam v1="0" v2="1"/></x:beams>
   </mesh>
  </object>
  <object id="2" type="model">
   <components>
    <x:object id="3"/>
    <component objectid="1" transform="1 0 0 0 1 0 0 0 1 10 20 30"/>
    <component p:path="/3D/other.model" objectid="5" p:UUID="u2"/>
   </components>
  </object>
  <object id="3" type="model"><components><component objectid="1"/></components></object>
 </resources>
 <build p:UUID="u3">
  <item objectid="2" transform="0 1 0 -1 0 0 0 0 1 0.5 0.25 0" printable="1" x:flag="y"/>
  <x:item objectid="3"/>
 </build>
</model>
)";
    // This part differs from the root in its unit and has a build of its own; neither shows in the
    // expected text below. Its object 5 is reached only through the component's path and comes out
    // as number 4, which no object of the root uses.
    const std::string other = R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="meter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02">
 <resources>
  <object id="5" type="support"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="0" y="1" z="0"/><vertex x="1" y="0" z="0"/></vertices><triangles><triangle v1="0" v2="2" v3="1"/></triangles></mesh></object>
 </resources>
 <build><item objectid="5"/></build>
</model>
)";
    const std::string path =
        write({{"[Content_Types].xml", kContentTypes},
               {"_rels/.rels", rels(kThumbnailRel)},
               {"Metadata/thumbnail.png", std::string("\x89PNG\r\n\x1a\n", 8)},
               {"Metadata/Slic3r_PE.config", "; layer_height = 0.05\n"},
               {"3D/_rels/3dmodel.model.rels", rels("", "/3D/other.model")},
               {"3D/other.model", other},
               {"3D/3dmodel.model", root}});
    graph::PackageSize size;
    graph::package3mf::PackageWriter written;
    // One pass both counts and writes: size receives the totals, and the writer passed last
    // receives the reduced package.
    ASSERT_EQ(graph::measurePackage(QString::fromStdString(path), _3mfParser::kMaxObjects, _3mfParser::kMaxTriangles,
                                    size, &written),
              graph::PackageScan::Measured);
    QFile file(written.path());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray read = file.readAll();
    // The size the writer reports has to equal the bytes on disk, which also shows that nothing is
    // still held in a buffer while the file is read here.
    ASSERT_EQ(uint64_t(read.size()), written.size());
    // A copy that can be modified, since unzip takes its buffer by non-const reference.
    std::vector<unsigned char> package(read.begin(), read.end());
    EXPECT_EQ(size.objects, 3u); // object 2 and its two meshes
    // One triangle from object 1 and one from the mesh in the related part.
    EXPECT_EQ(size.triangles, 2u);
    const auto entries = unzip(package);
    // The model part, the content types and the root relationships. The related part has been
    // merged into the model part, so neither it nor its relationships file remains.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[1].first, "[Content_Types].xml");
    EXPECT_EQ(entries[2].first, "_rels/.rels");
    // The relationship has to go together with the picture, or it would point at an entry the
    // package no longer has.
    EXPECT_EQ(entries[2].second.find("thumbnail"), std::string::npos);
    EXPECT_EQ(entries[0].first, "3D/3dmodel.model");
    // An exact comparison, so order and spelling count too. Both meshes stand before object 2,
    // whose components refer to them. Names, types, material references and UUIDs are gone,
    // numbers are copied as text, and the component without a transform still has none.
    EXPECT_EQ(entries[0].second,
              R"(<?xml version="1.0" encoding="UTF-8"?><model unit="inch" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02"><resources>)"
              R"(<object id="1"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="1.5" y="-2e-3" z="+3"/><vertex x=".25" y="4." z="1E2"/></vertices>)"
              R"(<triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object>)"
              R"(<object id="4"><mesh><vertices><vertex x="0" y="0" z="0"/><vertex x="0" y="1" z="0"/><vertex x="1" y="0" z="0"/></vertices>)"
              R"(<triangles><triangle v1="0" v2="2" v3="1"/></triangles></mesh></object>)"
              R"(<object id="2"><components><component objectid="1" transform="1 0 0 0 1 0 0 0 1 10 20 30"/><component objectid="4"/></components></object>)"
              R"(</resources><build><item objectid="2" transform="0 1 0 -1 0 0 0 0 1 0.5 0.25 0"/></build></model>)");

    // And it loads as the scan wrote it: the meshes of object 2.
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    ASSERT_EQ(_3mfParser().loadModels(models, QString::fromStdString(path)), 0) << out.take();
    ASSERT_EQ(models.size(), 2u);
    EXPECT_EQ(models[0]->getModelMesh()->vertices().size(), 3u);
    // The third vertex has z="1E2" in an inch file. It loads as 100, not 2540, because the scale
    // belongs to the placement.
    EXPECT_FLOAT_EQ(models[0]->getModelMesh()->vertices()[2].z, 100.0f);
}

// Vertices of every float the writer may spell, written by the program's own
// writer, and numbers as other writers spell them (long, signed, with
// exponents, at the ends of the float range, halfway between two floats
// and just past it): the meshes and matrices loaded are those the library
// reads from the file itself, bit for bit.
TEST_F(ThreeMfPackageTest, MeshesComeOutAsTheLibraryReadsTheFile)
{
    {
        SCOPED_TRACE("own writer, random floats");
        // A fixed seed, so every run draws the same floats and a failure can be repeated.
        std::mt19937 random(7);
        std::uniform_int_distribution<uint32_t> bits;
        auto mesh = std::make_shared<qvmesh::Mesh>();
        for (int v = 0; v < 3000; ++v) {
            float c[3];
            for (float& f : c) {
                // Drawing bit patterns instead of values spreads the numbers over all exponents,
                // tiny ones included. NaN, infinities and magnitudes above 1e9 are drawn again,
                // because the writer would zero those vertices and drop their triangles.
                do {
                    const uint32_t b = bits(random);
                    std::memcpy(&f, &b, sizeof f);
                } while (!std::isfinite(f) || std::fabs(f) > 1e9f);
            }
            mesh->vertices().push_back(qvmesh::Vector3(c[0], c[1], c[2]));
        }
        // Separate triangles that use each vertex once: t runs 0, 3, 6 up to 2997, giving 1000
        // triangles over 3000 vertices.
        for (uint32_t t = 0; t + 2 < 3000; t += 3)
            mesh->indices().insert(mesh->indices().end(), {t, t + 1, t + 2});
        // Not a rotation, but a general affine matrix whose entries mostly have no exact binary
        // form. The last value of each of the first three rows is the translation, here very
        // small, large and a repeating fraction, so that lost digits show.
        const qvmesh::Matrix4 placed(0.1f, 0.2f, 0.3f, 1e-7f, 0.4f, 0.5f, 0.6f, 123456.789f, 0.7f, 0.8f, 0.9f,
                                     -3.3333333f, 0, 0, 0, 1);
        const std::string path = m_dir.file("own.3mf");
        ASSERT_EQ(_3mfParser().saveModels({{mesh, qvmesh::Matrix4::identity}, {mesh, placed}},
                                          QString::fromStdString(path)),
                  0);
        expectAsTheLibraryReadsIt(path);
    }
    {
        SCOPED_TRACE("nested components in inches, as the library writes them");
        Lib3mfFixture file;
        const auto box = qvmesh::Simple3DObject::makeCube(1.5f);
        NMR::PLib3MFBase* mesh = file.addMesh(*box);
        // The same mesh is used twice here, again in outer and once more as a direct item, so the
        // file yields four models: two through inner, one through outer's second component, and
        // one from the second item.
        NMR::PLib3MFBase* inner = file.addComponents({{mesh, translation(0.1f, 0.2f, 0.3f)}, {mesh, quarterTurnZ()}});
        // A turn followed or preceded by a shift gives different results, so a product taken in
        // the wrong order shows up in the matrices.
        NMR::PLib3MFBase* outer = file.addComponents({{inner, quarterTurnZ() * translation(7, 8, 9)}, {mesh, translation(-1, 0, 0)}});
        file.addItem(outer, translation(12.5f, -3, 0.25f));
        file.addItem(mesh, quarterTurnZ());
        file.setUnit(NMR::MODELUNIT_INCH);
        const std::string path = m_dir.file("nested.3mf");
        ASSERT_TRUE(file.write(path));
        expectAsTheLibraryReadsIt(path);
    }
    {
        SCOPED_TRACE("the fuzzer's triangle seed");
        // The variable names the folder of the seed files. If it is unset the test fails instead
        // of skipping, and the block after this one does not run.
        const char* seeds = std::getenv("LUMI_3MF_SEEDS");
        ASSERT_NE(seeds, nullptr);
        expectAsTheLibraryReadsIt(std::string(seeds) + "/triangle.3mf");
    }
    {
        SCOPED_TRACE("numbers as other writers spell them");
        // The second number is 1 + 2^-24, exactly halfway between 1 and the next float, and rounds
        // to even, giving 1. The first is a trace larger and rounds up to about 1.0000001 when
        // read straight into a float, but a detour through double loses the trace and gives 1. So
        // the way of parsing matters, not only its precision.
        const char* const numbers[] = {"1.00000005960464477539062500000000000087",
                                       "1.000000059604644775390625",
                                       "0.1000000000000000055511151231257827",
                                       "-0",
                                       "1e-45",
                                       "99999.99",
                                       "1.17549435E-38",
                                       ".5",
                                       "5.",
                                       "+2.5",
                                       " 1.5",
                                       "-2.5 ",
                                       "-123456789.012345678901234567890",
                                       "0.000000000000000000000000000000000000000000001401298464324817"};
        std::string vertices;
        const int n = int(sizeof numbers / sizeof numbers[0]);
        // The modulo shifts the list by one for y and by two for z, so each spelling is tried on
        // all three axes; the last vertex wraps round to the first two numbers.
        for (int i = 0; i < n; ++i)
            vertices += std::string("<vertex x=\"") + numbers[i] + "\" y=\"" + numbers[(i + 1) % n] + "\" z=\""
                + numbers[(i + 2) % n] + "\"/>\n";
        std::string triangles;
        // The third index gets a leading zero and must still be read as decimal: the last triangle
        // has "013", which means vertex 13, while an octal reading would give 11.
        for (int i = 0; i + 2 < n; ++i)
            triangles += "<triangle v1=\"" + std::to_string(i) + "\" v2=\"" + std::to_string(i + 1) + "\" v3=\"0"
                + std::to_string(i + 2) + "\"/>\n";
        // The same kinds of spelling go into the transforms, including a translation close to the
        // largest float, because matrices are compared bit for bit as well.
        const std::string part = model(
            "<object id=\"1\" type=\"model\"><mesh><vertices>" + vertices + "</vertices><triangles>" + triangles
                + "</triangles></mesh></object>",
            R"(<item objectid="1" transform="1.00000005960464477539062500000000000087 0 0 0 1E0 0 0 0 +1 -0.1 3.4028234e38 .5"/>)"
            R"(<item objectid="1" transform="0.5 0 0 0 0.5 0 0 0 0.5 0.1000000000000000055511151231257827 2e-3 -7."/>)");
        const std::string path =
            write({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")}, {"3D/3dmodel.model", part}});
        expectAsTheLibraryReadsIt(path);
    }
}

// What the scan cannot write as it stands is refused, naming the file:
// numbers the library would read as nobody meant them, an object number
// defined twice, an object of a mesh and components, a reference to no
// object.
TEST_F(ThreeMfPackageTest, PackagesTheScanCannotWriteAreRefused)
{
    // Swaps the first x="0" of a one-triangle mesh for the given text and leaves the rest valid,
    // so only that coordinate can cause the refusal. The 5 is the length of x="0"; if meshObject
    // stopped writing it that way, replace would throw.
    const auto withVertex = [](const std::string& x) {
        std::string object = meshObject(1, 1);
        object.replace(object.find("x=\"0\""), 5, "x=\"" + x + "\"");
        return model(object, items(1, 1));
    };
    // The value is still a whole number, but an index written with a decimal point is refused.
    std::string index = meshObject(1, 1);
    index.replace(index.find("v1=\"0\""), 6, "v1=\"0.0\"");
    // In the case of a mesh with components, 9 is the length of the closing object tag, so the
    // components are inserted just inside the object, after its mesh. This relies on meshObject
    // ending with exactly that tag.
    const struct {
        const char* name;
        std::string model;
    } cases[] = {
        {"hexadecimal coordinate", withVertex("0x10")},
        {"decimal comma", withVertex("1,5")},
        {"empty coordinate", withVertex("")},
        {"index with a point", model(index, items(1, 1))},
        {"object number defined twice", model(meshObject(1, 1) + meshObject(1, 2), items(1, 1))},
        {"mesh and components in one object",
         model(meshObject(1, 1) + meshObject(2, 1).insert(meshObject(2, 1).size() - 9,
                                                          R"(<components><component objectid="1"/></components>)"),
               items(2, 1))},
        {"build item of no object", model(meshObject(1, 1), items(2, 1))},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::shared_ptr<MeshModel>> models;
        lumitest::StdoutCapture out;
        EXPECT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")}, {"3D/3dmodel.model", c.model}},
                       models),
                  2);
        // One list is made for each case, and a refused package must not leave a partial result in
        // it.
        EXPECT_TRUE(models.empty());
        EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::Damaged);
        const std::string said = out.take();
        EXPECT_NE(said.find(m_dir.file("in.3mf") + " holds a model that cannot be read as it is written"),
                  std::string::npos)
            << said;
    }
}

namespace {

// Ends right after the opening model tag, so whoever uses it has to add the content and close the
// element. It declares the prefix x that the filler elements need.
const char kModelOpen[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:x="urn:other">)";

} // namespace

// Content that is not counted costs no more than content that is: empty
// elements of another namespace, or white space broken by an empty comment
// every MiB, deflate about 700:1, and a model part of them is refused once
// it holds more than its allowance beyond what it contributes.
TEST_F(ThreeMfPackageTest, ContentBeyondTheAllowanceIsRefused)
{
    const std::string mesh = meshObject(1, 1);
    // Closes the model element as well, so it has to be the last piece of a part.
    const std::string build = R"(<build><item objectid="1"/></build></model>)";
    struct Case {
        const char* name;
        std::vector<lumitest::RepeatEntry> package;
    };
    // Each package is given as text with repeat counts. In the second case every real vertex of 27
    // characters is followed by 4096 empty elements of 6 characters, about 24 KiB, and this
    // repeats 16384 times: genuine content grows along with the filler but stays far behind it.
    std::vector<Case> cases = {
        {"512 MiB of empty foreign elements",
         repeatedPackage(std::string(kModelOpen) + "<resources>" + mesh, repeated("<x:a/>", 1 << 16), 1400,
                         "</resources>" + build)},
        {"empty foreign elements among the vertices",
         repeatedPackage(std::string(kModelOpen) + R"(<resources><object id="1"><mesh><vertices>)",
                         R"(<vertex x="0" y="0" z="0"/>)" + repeated("<x:a/>", 1 << 12), 1 << 14,
                         R"(</vertices><triangles><triangle v1="0" v2="1" v3="2"/></triangles></mesh></object></resources>)"
                             + build)},
        {"1 GiB of white space broken by an empty comment every MiB",
         repeatedPackage(std::string(kModelOpen) + "<resources>", std::string(1 << 20, ' ') + "<!---->", 1024,
                         mesh + "</resources>" + build)},
    };
    // Below the allowance in each part, past it in all: the parts share one.
    std::vector<lumitest::RepeatEntry> spread = repeatedPackage(std::string(kModelOpen) + "<resources>" + mesh,
                                                                "", 0, "</resources>" + build);
    // These parts hold only filler: no mesh and no build, and no component points at them. The
    // relationships alone tie them to the package.
    std::string related;
    for (int i = 0; i < 4; ++i) {
        const std::string name = "3D/pad" + std::to_string(i) + ".model";
        related += R"(<Relationship Target="/)" + name + R"(" Id="p)" + std::to_string(i)
            + R"(" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>)";
        // 4096 elements of 6 characters, repeated 128 times, make 3 MiB in each part and 12 MiB in
        // the four together.
        spread.push_back({name,
                          {{std::string(kModelOpen) + "<resources>", 1},
                           {repeated("<x:a/>", 1 << 12), 128},
                           {"</resources></model>", 1}}});
    }
    // The second argument is itself a relationship target, so pad0 is named twice, here and in the
    // list built by the loop.
    spread.push_back({"3D/_rels/3dmodel.model.rels", {{rels(related, "/3D/pad0.model"), 1}}});
    cases.push_back({"3 MiB of empty foreign elements in each of four related parts", spread});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = m_dir.file("padded.3mf");
        std::vector<std::shared_ptr<MeshModel>> models;
        std::string said;
        // Refusal for size has code 3, unlike the 2 given for a package that cannot be read.
        EXPECT_EQ(loadRepeated(path, c.package, models, said), 3) << said;
        EXPECT_TRUE(models.empty());
        const LoadProblem problem = qvmesh::takeLoadProblem();
        EXPECT_EQ(problem.kind, LoadProblem::UncountedContent);
        EXPECT_GE(problem.expected, graph::scan3mf::kFixedAllowance);
        // The reported limit is the fixed allowance plus something for what the package
        // contributes. These packages contribute little, so it stays below twice the fixed part.
        EXPECT_LT(problem.expected, 2 * graph::scan3mf::kFixedAllowance);
        EXPECT_NE(said.find("characters besides its models; refused"), std::string::npos) << said;
        EXPECT_NE(said.find(path), std::string::npos) << said;
    }
}

// As writers lay packages out: indented with tabs and CR LF, comments, a few
// MiB of metadata, and triangles with long attributes of their own (painted
// facets): far from the allowance, they load.
TEST_F(ThreeMfPackageTest, IndentedPackagesWithMetadataLoad)
{
    // Two metadata texts of 3 MiB each, 6 MiB of content that ends up in no model.
    std::string part = std::string(kModelOpen) + "\r\n\t<!-- written by hand -->\r\n\t<metadata name=\"Description\">"
        + std::string(3 << 20, 'd') + "</metadata>\r\n\t<metadata name=\"Notes\">" + std::string(3 << 20, 'n')
        + "</metadata>\r\n\t<resources>\r\n\t\t<object id=\"1\" type=\"model\">\r\n\t\t\t<mesh>\r\n\t\t\t\t<vertices>\r\n";
    constexpr int kTriangles = 20000;
    // The triangles form a strip in which triangle t uses vertices t, t + 1 and t + 2, so 20000
    // triangles need 20002 vertices. y alternates between 0 and 1 to keep three neighbours off one
    // line: the first triangle is (0,0), (1,1), (2,0) apart from the .125 in x.
    for (int v = 0; v < kTriangles + 2; ++v)
        part += "\t\t\t\t\t<vertex x=\"" + std::to_string(v) + ".125\" y=\"" + std::to_string(v % 2)
            + "\" z=\"0.0\" />\r\n";
    part += "\t\t\t\t</vertices>\r\n\t\t\t\t<triangles>\r\n";
    // The 400-character attribute adds 8 million characters over all triangles, more than the
    // metadata, but it comes with triangles that do count.
    for (int t = 0; t < kTriangles; ++t)
        part += "\t\t\t\t\t<triangle v1=\"" + std::to_string(t) + "\" v2=\"" + std::to_string(t + 1) + "\" v3=\""
            + std::to_string(t + 2) + "\" x:paint=\"" + std::string(400, '4') + "\" />\r\n";
    part += "\t\t\t\t</triangles>\r\n\t\t\t</mesh>\r\n\t\t</object>\r\n\t</resources>\r\n\t<build>\r\n\t\t<item "
            "objectid=\"1\" />\r\n\t</build>\r\n</model>\r\n";
    std::vector<std::shared_ptr<MeshModel>> models;
    lumitest::StdoutCapture out;
    ASSERT_EQ(load({{"[Content_Types].xml", kContentTypes}, {"_rels/.rels", rels("")}, {"3D/3dmodel.model", part}},
                   models),
              0)
        << out.take();
    ASSERT_EQ(models.size(), 1u);
    EXPECT_EQ(models[0]->getModelMesh()->indices().size(), size_t(3 * kTriangles));
    // 7.125 has an exact float value, so plain equality is the right test here.
    EXPECT_EQ(models[0]->getModelMesh()->vertices()[7].x, 7.125f);
    // A load that succeeds must report no problem, even with this much uncounted text in the part.
    EXPECT_EQ(qvmesh::takeLoadProblem().kind, LoadProblem::None);
}
