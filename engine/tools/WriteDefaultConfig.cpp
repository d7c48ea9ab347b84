// Writes the engine's default configuration (default-dlp.cfg) from the
// configuration record's defaults, for the engine folder of the build tree.
#include <cstdio>
#include <exception>
#include <memory>

#include "qvslicer/ConfigParser.h"
#include "qvslicer/DiskFile.h"

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s <output.cfg>\n", argv[0]);
        return 2;
    }
    try {
        qvslicer::ConfigParser parser;
        qvslicer::slicer_config_t cfg;
        parser.set_default(cfg);
        parser.save(std::make_shared<qvslicer::DiskFile>(argv[1]), cfg);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
