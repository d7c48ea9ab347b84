#pragma once
// svgx files for the tests: the 28-byte header ("DLP-" text, the SVG offset
// at byte 24) in front of an SVG text.
#include <unistd.h>

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>

namespace svgtest {

inline std::string header(int32_t offset = 28)
{
    std::string h(28, '\0');
    std::memcpy(&h[0], "DLP-test", 8);
    const auto u = static_cast<uint32_t>(offset);
    for (int i = 0; i < 4; ++i)
        h[size_t(24 + i)] = static_cast<char>((u >> (8 * i)) & 0xFF);
    return h;
}

inline std::string path(const std::string& name)
{
    return (std::filesystem::temp_directory_path() / ("graph-svgx-" + std::to_string(::getpid()) + "-" + name))
        .string();
}

inline std::string write(const std::string& name, const std::string& bytes)
{
    const std::string p = path(name);
    std::ofstream(p, std::ios::binary) << bytes;
    return p;
}

// The engine's text for layers of the given path outlines.
inline std::string svgText(int layerCount, const std::string& layers, const std::string& times =
                               "<projectiontime attachlayer=\"3\" attachtime=\"40\" basetime=\"6.5\"/>\n")
{
    return "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\"?>\n"
           "<svg xmlns:svg=\"http://www.w3.org/2000/svg\" version=\"1.1\">\n"
           "<printparams materialname=\"a&lt;b\" layerheight=\"0.05\" volume=\"1\" layercount=\"" +
           std::to_string(layerCount) + "\" lightintensity=\"1\">\n" + times +
           "</printparams>\n<g id=\"background\">\n</g>\n" + layers + "</svg>\n";
}

} // namespace svgtest
