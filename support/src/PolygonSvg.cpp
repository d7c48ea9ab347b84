// Polygon::saveSvg: a debug picture of paths, one line element per edge.
#include <cmath>
#include <cstdarg>
#include <cstdio>
#include <limits>
#include <stdexcept>
#include <string>

#include "binio/TextNumber.h"
#include "support/Polygon.h"

namespace support {

using ClipperLib::IntPoint;

namespace {

// Counts the terminating null, so a name can have up to 1023 characters.
constexpr size_t kNameSize = 1024;

[[noreturn]] void fail()
{
    throw std::runtime_error("save svg failed!");
}

// y is written as it comes, and SVG counts y downwards, so shapes appear upside down compared with
// a y-up view.
void writeLine(std::FILE* f, const IntPoint& a, const IntPoint& b, const IntPoint& shift,
               float scale)
{
    const float sx = float(shift.X) * scale;
    const float sy = float(shift.Y) * scale;
    std::fprintf(f,
                 "<line x1=\"%.2f\" y1=\"%.2f\" x2=\"%.2f\" y2=\"%.2f\" "
                 "style=\"stroke:rgb(0,0,0);stroke-width:1\"/>\n",
                 double(float(a.X) * scale + sx), double(float(a.Y) * scale + sy),
                 double(float(b.X) * scale + sx), double(float(b.Y) * scale + sy));
}

} // namespace

void Polygon::saveSvg(const Paths& paths, bool closed, float sizeMm, float scale,
                      const char* nameFormat, ...)
{
    char name[kNameSize];
    va_list args;
    va_start(args, nameFormat);
    const int len = std::vsnprintf(name, sizeof(name), nameFormat, args);
    va_end(args);
    // An over-long name would be cut to another file's name: refuse it.
    if (len < 0 || size_t(len) >= sizeof(name))
        fail();

    // Ten thousand coordinate units make one millimetre.
    const int64_t side = std::llround(double(sizeMm) * 10000.0);
    const IntPoint centre = IntPoint(side, side) / 2.0;
    bool any = false;
    int64_t minX = 0, minY = 0, maxX = 0;
    for (const Path& path : paths)
        for (const IntPoint& p : path) {
            // The first point sets all bounds, since the starting zeros are no real extremes.
            // Without points they stay zero and the picture has no lines.
            if (!any || p.X < minX) minX = p.X;
            if (!any || p.Y < minY) minY = p.Y;
            if (!any || p.X > maxX) maxX = p.X;
            any = true;
        }
    // Centres the drawing in x and puts its smallest y at the middle of the canvas: with sizeMm
    // 10, x from 2000 to 6000 and minY 1000, the shift is (46000, 49000).
    const IntPoint shift = centre - IntPoint((minX + maxX) / 2, minY);

    // Written beside the target and renamed over it only when complete.
    const std::string target(name);
    const std::string temp = target + ".tmp";
    std::FILE* f = std::fopen(temp.c_str(), "wb");
    if (!f)
        fail();
    {
        // SVG needs a point as decimal mark, so this scope must span all the number printing.
        binio::text::CLocaleScope cNumbers;
        std::fprintf(f, "<?xml version=\"1.0\" standalone=\"no\"?>\n"
                        "<!DOCTYPE svg PUBLIC \"-//W3C//DTD SVG 1.1//EN\" "
                        "\"http://www.w3.org/Graphics/SVG/1.1/DTD/svg11.dtd\">\n");
        const double canvas = double(side) * double(scale);
        std::fprintf(f,
                     "<svg width=\"%.0fpx\" height=\"%.0fpx\" version=\"1.1\" "
                     "xmlns=\"http://www.w3.org/2000/svg\">\n",
                     canvas, canvas);
        for (const Path& path : paths) {
            if (path.empty())
                continue;
            // The edge from last to first point closes the ring. A single point gives a
            // zero-length line here and nothing when open.
            if (closed)
                writeLine(f, path.back(), path.front(), shift, scale);
            for (size_t i = 1; i < path.size(); ++i)
                writeLine(f, path[i - 1], path[i], shift, scale);
        }
        std::fprintf(f, "</svg>\n");
    }
    // The error flag sticks, so one check covers all the prints, but it must be read before fclose
    // ends f. Closing can itself fail while flushing, so the rename waits for it; a failed write
    // leaves an existing target untouched.
    const bool written = !std::ferror(f);
    if (std::fclose(f) != 0 || !written || std::rename(temp.c_str(), target.c_str()) != 0) {
        std::remove(temp.c_str());
        fail();
    }
}

} // namespace support
