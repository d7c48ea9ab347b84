// Feeds arbitrary bytes as jxs, jxg and kmt files through the mesh library's
// print-file readers and decodes what they return.
#include <unistd.h>

#include <cstdio>
#include <string>

#include "qvmesh/JxgParser.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/KmtParser.h"
#include "qvmesh/base/Maths.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    // Named once per process, so parallel fuzzers do not overwrite each other's input; all three
    // readers below open this same file.
    static const std::string path = "/tmp/fuzz_print_file_readers-" + std::to_string(getpid());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    } else {
        return 0;
    }
    // A fixed 4096-byte target, whatever picture size the file declares: the decoders must stop at
    // the length they are given.
    std::vector<unsigned char> image(64 * 64);
    auto jxs = std::make_shared<qvmesh::JxsData>();
    if (qvmesh::JxsParser().loadFile(jxs, path) == 0) {
        // At most 16 layers are decoded, which keeps the time for one input bounded.
        for (size_t i = 0; i < jxs->layers.size() && i < 16; ++i) {
            const auto& rec = jxs->layers[i].image;
            qvmesh::JxsParser::uncompressData(image.data(), image.size(), rec.data(), rec.size());
        }
    }
    qvmesh::JxgData jxg;
    if (qvmesh::JxgParser().loadJxg(path, jxg) == 0) {
        for (size_t i = 0; i < jxg.layers.size() && i < 16; ++i)
            qvmesh::Math::decompressJxgData(image.data(), jxg.layers[i].data.data(),
                                            static_cast<int>(jxg.layers[i].data.size()), static_cast<int>(image.size()));
        // The size passed below counts 16-bit pixels, not bytes. The preview input is capped at 1
        // << 20 before its size is narrowed to int.
        std::vector<unsigned short> px(4096);
        qvmesh::Math::convertJxgToRGB565(px.data(), jxg.previewPixels.data(),
                                         static_cast<int>(std::min<size_t>(jxg.previewPixels.size(), 1 << 20)),
                                         static_cast<int>(px.size()));
    }
    qvmesh::KmtData kmt;
    // The result is ignored: loading or refusing are both fine here.
    qvmesh::KmtParser().loadFile(kmt, path);
    return 0;
}
