#pragma once
#include <vector>

#include "DataProcessBase.h"

namespace VANTORIX {

// One preview image as runs of 16-bit pixels (blue bits 0-4, green 6-10,
// red 11-15; bit 5 is the packed form's run flag and must be clear).
class KMTSDK_API PrevImageData : public DataProcessBase {
public:
  uint32_t width = 0;
  uint32_t height = 0;
  uint32_t fileOffset = 0;  // where the preview's head record starts in the file
  std::vector<PreviewRun> runs;

  PrevImageData() = default;
  PrevImageData(const PrevImageData&) = default;
  PrevImageData(PrevImageData&&) = default;
  PrevImageData& operator=(const PrevImageData&) = default;
  PrevImageData& operator=(PrevImageData&&) = default;
  ~PrevImageData() override;

  void reset();
  int enCode(ByteArray& out) override;
  int deCode(const ByteArray& in) override;

  static constexpr std::size_t kPlainHeadSize = 32;
  static constexpr std::size_t kEncryptedHeadSize = 16;
};

}  // namespace VANTORIX
