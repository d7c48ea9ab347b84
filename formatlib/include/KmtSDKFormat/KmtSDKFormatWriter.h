#pragma once
#include <fstream>

#include "KmtSDKFormatBase.h"

namespace VANTORIX {

// Writes a print file. Layers are streamed in index order; postProcess
// writes the layer table after them and the final header at the start.
class KMTSDK_API KmtSDKFormatWriter : public KmtSDKFormatBase {
public:
  KmtSDKFormatWriter();
  ~KmtSDKFormatWriter() override;

  bool open(const std::string& path) override;
  bool pretreatment(FileHead& head) override;
  bool preview(std::vector<PrevImageData>& images) override;
  bool sliceLayer(LayerData& layer) override;
  bool postProcess() override;

  // Layers written so far.
  uint32_t layersWritten() const { return m_layersWritten; }

private:
  enum class State { Closed, Opened, Headed, Layers, Finished, Failed };
  bool writeAt(uint64_t pos, const ByteArray& bytes);
  bool fail();

  std::ofstream m_stream;
  State m_state = State::Closed;
  uint64_t m_pos = 0;  // next free byte of the file
  uint32_t m_layersWritten = 0;
  uint32_t m_maxLayerLen = 0;
  ByteArray m_buffer;  // reused encoding buffer
};

}  // namespace VANTORIX
