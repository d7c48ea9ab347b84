// A jxs file converted for kmt into a writer that keeps nothing: every
// offset and length of the file is outside input.
#include "FuzzInput.h"
#include "engine/KmtConverter.h"

#include <KmtSDKFormat/KmtSDKFormatBase.h>

namespace {
class NullWriter : public VANTORIX::KmtSDKFormatBase {
public:
    bool open(const std::string&) override { return true; }
    bool pretreatment(VANTORIX::FileHead&) override { return true; }
    bool preview(std::vector<VANTORIX::PrevImageData>&) override { return true; }
    bool sliceLayer(VANTORIX::LayerData&) override { return true; }
    bool postProcess() override { return true; }
};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzzQuiet();
    const std::string path = fuzzInputFile(".jxs", data, size);
    NullWriter writer;
    engine::KmtConverter conv(nullptr, nullptr, nullptr, 0, 100);
    conv.convertToKmt(writer, "/dev/null", engine::SliceProfile(), QString::fromStdString(path));
    return 0;
}
