#pragma once
// 3MF packages written from a few lines of XML: relationships, model parts,
// mesh objects, component bombs and chains, and parts of repeated pieces.
#include "graph/MeshModel.h"
#include "graph/_3mfParser.h"
#include "qvmesh/LoadProblem.h"
#include "testsupport/QGLTestFixture.h"
#include "testsupport/RepeatZip.h"
#include "testsupport/StdoutCapture.h"
#include "testsupport/TempDir.h"

#include <gtest/gtest.h>

#include <QString>

#include <memory>

#include <zip.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace graph::test {

inline const char kContentTypes[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types">
<Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/>
<Default Extension="model" ContentType="application/vnd.ms-package.3dmanufacturing-3dmodel+xml"/>
<Default Extension="png" ContentType="image/png"/>
</Types>)";

// A relationship part whose model relationship points at target.
inline std::string rels(const std::string& extra, const std::string& target = "/3D/3dmodel.model")
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships">
<Relationship Target=")" + target + R"(" Id="rel0" Type="http://schemas.microsoft.com/3dmanufacturing/2013/01/3dmodel"/>
)" + extra + "</Relationships>";
}

inline const char kThumbnailRel[] =
    R"(<Relationship Target="/Metadata/thumbnail.png" Id="rel1" Type="http://schemas.openxmlformats.org/package/2006/relationships/metadata/thumbnail"/>
)";

// A model part; p: is the production extension's prefix.
inline std::string model(const std::string& resources, const std::string& build)
{
    return R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xml:lang="en-US" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02" xmlns:p="http://schemas.microsoft.com/3dmanufacturing/production/2015/06">
<resources>)" + resources + "</resources><build>" + build + "</build></model>";
}

// A mesh object of n triangles: a fan of the n + 2 vertices of a zigzag.
inline std::string meshObject(int id, int triangles)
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

inline std::string items(int object, int count)
{
    std::string s;
    for (int i = 0; i < count; ++i)
        s += "<item objectid=\"" + std::to_string(object) + "\"/>";
    return s;
}

// Ten components of ten components, depth levels over a one-triangle mesh
// (id 1): the top object is id depth + 1, and places 10^depth meshes.
inline std::string tenfold(int depth)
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
inline std::string tenfoldSpelt(int depth, Spell define, Spell refer)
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
inline std::string chain(int first, int last)
{
    std::string resources;
    for (int id = first + 1; id <= last; ++id)
        resources += "<object id=\"" + std::to_string(id) + "\" type=\"model\"><components><component objectid=\""
            + std::to_string(id - 1) + "\"/></components></object>";
    return resources;
}

using Entries = std::vector<std::pair<std::string, std::string>>;

// padding empty entries are added after the others.
inline bool writeZip(const std::string& path, const Entries& entries, int padding = 0)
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

// A model part of head, then piece repeated, then tail: streamed, so the
// test never holds what the package unpacks to.
inline std::vector<lumitest::RepeatEntry> repeatedPackage(const std::string& head, const std::string& piece,
                                                   uint64_t repeat, const std::string& tail)
{
    return {{"[Content_Types].xml", {{kContentTypes, 1}}},
            {"_rels/.rels", {{rels(""), 1}}},
            {"3D/3dmodel.model", {{head, 1}, {piece, repeat}, {tail, 1}}}};
}

inline std::string repeated(const std::string& s, int n)
{
    std::string out;
    for (int i = 0; i < n; ++i)
        out += s;
    return out;
}

inline const char kModelHead[] =
    R"(<?xml version="1.0" encoding="UTF-8"?>
<model unit="millimeter" xmlns="http://schemas.microsoft.com/3dmanufacturing/core/2015/02">)";

// Loads and measures packages written into a folder of its own.
class ThreeMfPackageTest : public lumitest::GLTest {
protected:
    int load(const Entries& entries, std::vector<std::shared_ptr<graph::MeshModel>>& models, int padding = 0)
    {
        const std::string path = write(entries, padding);
        qvmesh::takeLoadProblem();
        return graph::_3mfParser().loadModels(models, QString::fromStdString(path));
    }

    // Loads a package of repeated pieces written at path; said receives what
    // the reader printed, taken before any check so a failure shows.
    int loadRepeated(const std::string& path, const std::vector<lumitest::RepeatEntry>& package,
                     std::vector<std::shared_ptr<graph::MeshModel>>& models, std::string& said)
    {
        EXPECT_TRUE(lumitest::writeRepeatZip(path, package));
        lumitest::StdoutCapture out;
        qvmesh::takeLoadProblem();
        const int code = graph::_3mfParser().loadModels(models, QString::fromStdString(path));
        said = out.take();
        return code;
    }

    std::string write(const Entries& entries, int padding = 0)
    {
        const std::string path = m_dir.file("in.3mf");
        EXPECT_TRUE(writeZip(path, entries, padding));
        return path;
    }

    lumitest::TempDir m_dir{"lumi3mfpkg"};
};

} // namespace graph::test
