// Die-information and die-hole runs of the real engine.
#include <gtest/gtest.h>

#include <filesystem>
#include <sstream>

#include "EngineProcess.h"
#include "MeshFixtures.h"
#include "TempDir.h"

using namespace qvslicer::fixtures;

namespace {

// A binary STL in millimetres from a soup in micrometres.
std::string stlOf(const std::vector<qvslicer::Point3i32>& soup)
{
    // A binary STL is an 80-byte header, a 4-byte triangle count and 50 bytes per triangle. Blanks
    // keep the header from starting with "solid", the mark of a text STL.
    std::string s(80, ' ');
    const uint32_t count = static_cast<uint32_t>(soup.size() / 3);
    s.append(reinterpret_cast<const char*>(&count), 4);
    for (size_t t = 0; t < count; ++t) {
        const float normal[3] = {0, 0, 0};
        s.append(reinterpret_cast<const char*>(normal), 12);
        for (int k = 0; k < 3; ++k) {
            const qvslicer::Point3i32& p = soup[t * 3 + k];
            const float v[3] = {p.x / 1000.0f, p.y / 1000.0f, p.z / 1000.0f};
            s.append(reinterpret_cast<const char*>(v), 12);
        }
        // The attribute bytes complete the record (12 + 36 + 2 = 50); without them each later
        // triangle would be read shifted.
        s.append(2, '\0');
    }
    return s;
}

// Cuts the 7 characters of " start!" off each line that ends with them, so "slice start!" gives
// "slice". A line with nothing before the suffix is skipped.
std::vector<std::string> stageLines(const std::string& out)
{
    std::vector<std::string> stages;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.size() > 7 && line.compare(line.size() - 7, 7, " start!") == 0)
            stages.push_back(line.substr(0, line.size() - 7));
    return stages;
}

// A default configuration and die.stl: a 10 mm die, 2 mm tall, with a
// 4 x 4 mm hole (16 mm²).
void writeDie(qvtest::TempDir& dir)
{
    dir.write("default.cfg", "");
    dir.write("die.stl", stlOf(prismSoup(square(-5000, -5000, 5000, 5000), square(-2000, -2000, 2000, 2000, true), 0, 2000)));
}

} // namespace

TEST(DieRunTest, DieInfoRunWritesOnlyThePicture)
{
    qvtest::TempDir dir;
    writeDie(dir);
    // An SVG slice output is named too, so that its absence below shows the die-information run
    // leaves it out.
    const qvtest::EngineResult r = qvtest::runEngine(
        {"--model", "file:die.stl*type:dental-die", "--die-info", "info.svg", "--svg", "out.svg"}, dir.file(""));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(stageLines(r.out), (std::vector<std::string>{"load", "slice", "sliceSlc", "exportDieInfo"}));
    EXPECT_NE(r.out.find("\nprogress: 1\nexportDieInfo finished! "), std::string::npos) << r.out;
    EXPECT_FALSE(std::filesystem::exists(dir.file("out.svg")));
    const std::string svg = qvtest::TempDir::read(dir.file("info.svg"));
    // One label: the loader's rounding (+0.05 um, then truncation) makes
    // the hole 3999 um wide, 15.99 mm².
    EXPECT_EQ(svg.find("<text "), svg.rfind("<text "));
    // find and rfind also agree when there is no label at all, so this check is needed to prove
    // that one exists.
    EXPECT_NE(svg.find(">15.99</text>"), std::string::npos) << svg;
}

TEST(DieRunTest, UnusableDieHoleTableEndsTheRun)
{
    qvtest::TempDir dir;
    writeDie(dir);
    const qvtest::EngineResult r = qvtest::runEngine({"--model", "file:die.stl*type:dental-die", "--die-hole-params",
                                                      "4,0.05;-9,0.1", "--svg", "out.svg"},
                                                     dir.file(""));
    EXPECT_EQ(r.status, 255);
    // Refused before loading.
    EXPECT_EQ(r.out, "invalid die hole param: -9,0.1\n");
}

TEST(DieRunTest, DieHolesWidenInASlicingRun)
{
    qvtest::TempDir dir;
    writeDie(dir);
    // The hole's 16 mm² lies between the two table areas. The keys are square roots, so 4 is
    // halfway between 3 and 5 and the offset is about 0.15 mm.
    const qvtest::EngineResult r = qvtest::runEngine({"--model", "file:die.stl*type:dental-die", "--die-hole-params",
                                                      "9,0.1;25,0.2", "--svg", "out.svg"},
                                                     dir.file(""));
    ASSERT_EQ(r.status, 0) << r.out;
    EXPECT_EQ(stageLines(r.out),
              (std::vector<std::string>{"load", "slice", "sliceSlc", "dieHole", "space", "infill", "makeHole", "raft",
                                        "export"}));
}
