#pragma once
#include <fstream>

#include "KmtSDKFormatBase.h"

namespace VANTORIX {

// Reads a print file written in either form.
class KMTSDK_API KmtSDKFormatReader : public KmtSDKFormatBase {
public:
  KmtSDKFormatReader();
  ~KmtSDKFormatReader() override;

  // Fails on a missing or short file, an unknown magic number, a layer
  // table that does not fit in the file, or layers that share bytes.
  bool open(const std::string& path) override;
  bool pretreatment(FileHead& head) override;
  bool preview(std::vector<PrevImageData>& images) override;
  // Fills the record for the index it carries; fails when the layer lies
  // outside the file or does not decode.
  bool sliceLayer(LayerData& layer) override;
  // Nothing to finish when reading: always false.
  bool postProcess() override;

private:
  bool readAt(uint64_t pos, uint64_t len, ByteArray& out);

  std::ifstream m_stream;
  bool m_open = false;
  uint64_t m_fileSize = 0;
  ByteArray m_buffer;
};

}  // namespace VANTORIX
