#include "KmtSDKFormat/PrevImageData.h"

#include "KmtSDKFormat/Codec.h"

namespace VANTORIX {

PrevImageData::~PrevImageData() = default;

void PrevImageData::reset() {
  width = height = fileOffset = 0;
  std::vector<PreviewRun>().swap(runs);
}

int PrevImageData::enCode(ByteArray& out) {
  if (!m_extInfo) return 1;
  ByteArray packed;
  prevImageCompression(runs, packed);
  if (packed.size() > 0x7FFFFFFF) return 2;
  const uint32_t n = static_cast<uint32_t>(packed.size());
  if (m_extInfo->isEncryptedForm()) {
    KmtPreviewHeadTyp h;
    h.width = width;
    h.height = height;
    h.dataOffset = fileOffset + static_cast<uint32_t>(kEncryptedHeadSize);
    h.byteNum = n;
    out.resize(kEncryptedHeadSize + n);
    h.encodeTo(out.data());
    std::copy(packed.begin(), packed.end(), out.begin() + kEncryptedHeadSize);
  } else {
    DlpPreviewHeadTyp h;
    h.width = static_cast<int32_t>(width);
    h.height = static_cast<int32_t>(height);
    h.datOffset = static_cast<int32_t>(fileOffset + kPlainHeadSize);
    h.byteNum = static_cast<int32_t>(n);
    out.resize(kPlainHeadSize + n);
    h.encodeTo(out.data());
    std::copy(packed.begin(), packed.end(), out.begin() + kPlainHeadSize);
  }
  return 0;
}

int PrevImageData::deCode(const ByteArray& in) {
  if (!m_extInfo) return 1;
  width = height = fileOffset = 0;
  runs.clear();
  if (m_extInfo->isEncryptedForm()) {
    if (in.size() < kEncryptedHeadSize) return 20001;
    KmtPreviewHeadTyp h;
    h.decodeFrom(in.data());
    if (in.size() - kEncryptedHeadSize < h.byteNum) return 20002;
    width = h.width;
    height = h.height;
    fileOffset = h.dataOffset - static_cast<uint32_t>(kEncryptedHeadSize);
    prevImageUnPack(ByteArray(in.begin() + kEncryptedHeadSize, in.begin() + kEncryptedHeadSize + h.byteNum), runs);
    return 0;
  }
  if (in.size() < kPlainHeadSize) return 20003;
  DlpPreviewHeadTyp h;
  h.decodeFrom(in.data());
  if (h.byteNum < 0 || in.size() - kPlainHeadSize < static_cast<uint64_t>(h.byteNum)) return 20004;
  width = static_cast<uint32_t>(h.width);
  height = static_cast<uint32_t>(h.height);
  fileOffset = static_cast<uint32_t>(h.datOffset) - static_cast<uint32_t>(kPlainHeadSize);
  prevImageUnPack(ByteArray(in.begin() + kPlainHeadSize, in.begin() + kPlainHeadSize + h.byteNum), runs);
  return 0;
}

}  // namespace VANTORIX
