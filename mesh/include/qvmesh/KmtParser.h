#pragma once
// Reader of kmt and wqrdlp print files through libKmtSDKFormat.
#include <string>
#include <vector>

#include <KmtSDKFormat/FileHead.h>
#include <KmtSDKFormat/LayerData.h>
#include <KmtSDKFormat/PrevImageData.h>

namespace qvmesh {

// Everything of a kmt file. The members are constructed (never zero-filled),
// so the FileHead starts at the library's defaults.
struct KmtData {
    VANTORIX::FileHead head;
    std::vector<VANTORIX::PrevImageData> previews;
    std::vector<VANTORIX::LayerData> layers;
};

class KmtParser {
public:
    // 0 when the whole file was read; non-zero when it cannot be opened or a
    // layer cannot be read (an unreadable kmt must not look like an empty one).
    int loadFile(KmtData& data, const std::string& path);
};

} // namespace qvmesh
