/*
 * Saves rings as SVG through Polygon::saveSvg, reads the file back as text and checks it. The file
 * name is built from a printf-style format and its arguments, and includes the process id so that
 * parallel runs do not overwrite one another. Files are removed before the checks, so a failed
 * comparison leaves nothing behind.
 */
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstdio>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

#include "support/Polygon.h"

using namespace support;

namespace {

// Binary mode keeps line ends as written. A file that cannot be opened gives an empty string,
// which then fails the caller's comparison.
std::string readFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

std::string tempDir()
{
    const char* t = std::getenv("TMPDIR");
    return t ? t : "/tmp";
}

} // namespace

TEST(PolygonSvg, OneClosedTriangle)
{
    const std::string name = tempDir() + "/qvsupport_svg_" + std::to_string(::getpid());
    const Paths tri{{{0, 0}, {10000, 0}, {0, 5000}}};
    Polygon::saveSvg(tri, true, 2.0f, 0.5f, "%s_%d.svg", name.c_str(), 1);
    const std::string file = name + "_1.svg";
    const std::string text = readFile(file);
    std::remove(file.c_str());

    // Canvas 20000 units, centre (10000, 10000); shift (5000, 10000).
    const std::string expected =
        "<?xml version=\"1.0\" standalone=\"no\"?>\n"
        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n"
        "<svg width=\"10000px\" height=\"10000px\" version=\"1.1\" "
        "xmlns=\"http://www.w3.org/2000/svg\">\n"
        "<line x1=\"2500.00\" y1=\"7500.00\" x2=\"2500.00\" y2=\"5000.00\" "
        "style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n"
        "<line x1=\"2500.00\" y1=\"5000.00\" x2=\"7500.00\" y2=\"5000.00\" "
        "style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n"
        "<line x1=\"7500.00\" y1=\"5000.00\" x2=\"2500.00\" y2=\"7500.00\" "
        "style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n"
        "</svg>\n";
    // Points are shifted, then scaled by 0.5: (0, 5000) becomes ((0 + 5000) * 0.5, (5000 + 10000)
    // * 0.5) = (2500, 7500). The closing edge, from the last point to the first, is written ahead
    // of the others.
    EXPECT_EQ(text, expected);
}

TEST(PolygonSvg, NumbersStayInTheCLocale)
{
    // A failed setlocale returns null and changes nothing, so skipping here needs no restore.
    if (!std::setlocale(LC_NUMERIC, "de_DE.UTF-8"))
        GTEST_SKIP() << "no German locale installed";
    const std::string name = tempDir() + "/qvsupport_svg_de_" + std::to_string(::getpid()) + ".svg";
    Polygon::saveSvg({{{1, 1}, {3, 1}}}, false, 1.0f, 1.0f, "%s", name.c_str());
    // The locale belongs to the whole process, so it is put back before any check.
    std::setlocale(LC_NUMERIC, "C");
    const std::string text = readFile(name);
    std::remove(name.c_str());
    // German formatting would give 4999,00 with a comma, which SVG does not read as one number.
    EXPECT_NE(text.find("x1=\"4999.00\""), std::string::npos) << text;
}

TEST(PolygonSvg, Failures)
{
    const Paths one{{{0, 0}}};
    try {
        Polygon::saveSvg(one, true, 1.0f, 1.0f, "%s", "/nonexistent-dir/x.svg");
        FAIL() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "save svg failed!");
    }
    // A name of 1024 characters or more is refused, not cut short.
    const std::string longName = tempDir() + "/" + std::string(1100, 'a');
    EXPECT_THROW(Polygon::saveSvg(one, true, 1.0f, 1.0f, "%s", longName.c_str()),
                 std::runtime_error);
}
