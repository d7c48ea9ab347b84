#include "KmtSDKFormat/KmtSDKFormatReader.h"

#include <algorithm>

#include "KmtSDKFormat/AesEncrypt.h"
#include "KmtSDKFormat/Sha256.h"

namespace VANTORIX {

namespace {
// The header region read by open; header records lie in the first bytes of a file.
constexpr uint64_t kHeaderRegionMax = 1u << 20;
constexpr uint32_t kSignatureSize = 32;

bool fitsIn(uint64_t offset, uint64_t len, uint64_t size) { return offset <= size && len <= size - offset; }

// The writer stores every layer in bytes of its own. A table whose layers
// share bytes is damaged (or made to let a small file decode to many copies
// of one large layer) and is refused. Entries outside the file are left to
// sliceLayer, which fails for them alone.
bool layersAreDisjoint(const std::vector<KmtLayerDatHeadOffsetTyp>& entries, uint64_t fileSize) {
  std::vector<std::pair<uint64_t, uint64_t>> spans;
  spans.reserve(entries.size());
  for (const auto& e : entries)
    if (e.layerHeadLen > 0 && fitsIn(e.layerHeadOffset, e.layerHeadLen, fileSize))
      spans.emplace_back(e.layerHeadOffset, e.layerHeadOffset + e.layerHeadLen);
  std::sort(spans.begin(), spans.end());
  for (std::size_t i = 1; i < spans.size(); ++i)
    if (spans[i].first < spans[i - 1].second) return false;
  return true;
}
}  // namespace

KmtSDKFormatReader::KmtSDKFormatReader() { m_extInfo = new ExtInfo(); }

KmtSDKFormatReader::~KmtSDKFormatReader() {
  if (m_stream.is_open()) m_stream.close();
}

bool KmtSDKFormatReader::readAt(uint64_t pos, uint64_t len, ByteArray& out) {
  if (!fitsIn(pos, len, m_fileSize)) return false;
  out.resize(static_cast<std::size_t>(len));
  m_stream.clear();
  m_stream.seekg(static_cast<std::streamoff>(pos), std::ios::beg);
  m_stream.read(reinterpret_cast<char*>(out.data()), static_cast<std::streamsize>(len));
  return static_cast<uint64_t>(m_stream.gcount()) == len;
}

bool KmtSDKFormatReader::open(const std::string& path) {
  m_open = false;
  try {
    if (m_stream.is_open()) m_stream.close();
    m_stream.clear();
    ExtInfo fresh;
    m_stream.open(path, std::ios::binary);
    if (!m_stream.is_open()) return false;
    m_stream.seekg(0, std::ios::end);
    const std::streamoff end = m_stream.tellg();
    if (end < 4) return false;
    m_fileSize = static_cast<uint64_t>(end);

    ByteArray header;
    if (!readAt(0, std::min(m_fileSize, kHeaderRegionMax), header)) return false;
    const uint32_t magic = detail::getLe<uint32_t>(header.data());
    FileHead probe;
    probe.setExtInfo(&fresh);
    uint64_t tableOffset = 0;
    uint64_t layerCount = 0;
    if (magic == kEncryptedMagic) {
      if (header.size() < KmtFileHeadTyp::kSize) return false;
      KmtFileHeadTyp head;
      head.decodeFrom(header.data());
      if (head.params_offset < KmtFileHeadTyp::kSize ||
          !fitsIn(head.params_offset, KmtFileHeaderEncParaTyp::kSize, header.size()))
        return false;
      if (probe.deCode(header) != 0) return false;
      tableOffset = fresh.encPara.layerTableOffset();
      layerCount = fresh.encPara.totalLayerNum;
    } else if (magic == kPlainMagic) {
      if (header.size() < DlpHeadTyp::kSize) return false;
      if (probe.deCode(header) != 0) return false;
      if (fresh.dlpHead.layerDatHeadOffset < 0 || fresh.dlpHead.totalLayerNr < 0) return false;
      tableOffset = static_cast<uint64_t>(fresh.dlpHead.layerDatHeadOffset);
      layerCount = static_cast<uint64_t>(fresh.dlpHead.totalLayerNr);
    } else {
      return false;
    }

    // The layer table must lie inside the file (and after the header).
    ByteArray table;
    if (layerCount > 0) {
      if (tableOffset < 4 || layerCount > (m_fileSize - std::min(tableOffset, m_fileSize)) / KmtLayerDatHeadOffsetTyp::kSize)
        return false;
      if (!readAt(tableOffset, layerCount * KmtLayerDatHeadOffsetTyp::kSize, table)) return false;
    }
    if (magic == kEncryptedMagic && fresh.kmtHead.sign_len != 0) {
      // The signature covers the parameter block and the layer table.
      ByteArray sign;
      if (fresh.kmtHead.sign_len != kSignatureSize || !readAt(fresh.kmtHead.sign_offset, kSignatureSize, sign))
        return false;
      ByteArray signed_(KmtFileHeaderEncParaTyp::kSize);
      fresh.encPara.encodeTo(signed_.data());
      signed_.insert(signed_.end(), table.begin(), table.end());
      if (Sha256().getHexMessageDigest(signed_) != sign) return false;
    }
    fresh.layerEntries.resize(static_cast<std::size_t>(layerCount));
    for (std::size_t i = 0; i < fresh.layerEntries.size(); ++i)
      fresh.layerEntries[i].decodeFrom(table.data() + i * KmtLayerDatHeadOffsetTyp::kSize);
    if (!layersAreDisjoint(fresh.layerEntries, m_fileSize)) return false;

    *m_extInfo = std::move(fresh);
    m_open = true;
    return true;
  } catch (...) {
    m_open = false;
    return false;
  }
}

bool KmtSDKFormatReader::pretreatment(FileHead& head) {
  if (!m_open) return false;
  try {
    FileHead copy = head;
    copy.setExtInfo(m_extInfo);
    if (copy.deCode(ByteArray()) != 0) return false;
    copy.setExtInfo(head.extInfo());
    head = copy;
    return true;
  } catch (...) {
    return false;
  }
}

bool KmtSDKFormatReader::preview(std::vector<PrevImageData>& images) {
  if (!m_open) return false;
  try {
    const ExtInfo& e = *m_extInfo;
    const bool encrypted = e.isEncryptedForm();
    const uint64_t offsets[2] = {
        encrypted ? e.encPara.previewHeadOffset : static_cast<uint32_t>(e.dlpHead.previewHeadOffset),
        encrypted ? e.encPara.thumbnailHeadOffset : static_cast<uint32_t>(e.dlpHead.thumbnailHeadOffset)};
    const uint64_t headSize = encrypted ? PrevImageData::kEncryptedHeadSize : PrevImageData::kPlainHeadSize;
    std::vector<PrevImageData> result;
    for (uint64_t off : offsets) {
      if (off == 0) continue;
      ByteArray head;
      if (!readAt(off, headSize, head)) return false;
      const uint64_t byteNum = encrypted ? detail::getLe<uint32_t>(head.data() + 12)
                                         : static_cast<uint32_t>(detail::getLe<int32_t>(head.data() + 12));
      if (!readAt(off, headSize + byteNum, m_buffer)) return false;
      PrevImageData img;
      img.setExtInfo(m_extInfo);
      if (img.deCode(m_buffer) != 0) return false;
      img.setExtInfo(nullptr);
      result.push_back(std::move(img));
    }
    images = std::move(result);
    return true;
  } catch (...) {
    return false;
  }
}

bool KmtSDKFormatReader::sliceLayer(LayerData& layer) {
  if (!m_open) return false;
  try {
    const ExtInfo& e = *m_extInfo;
    if (layer.index >= e.layerEntries.size()) return false;
    const KmtLayerDatHeadOffsetTyp& entry = e.layerEntries[layer.index];
    if (!readAt(entry.layerHeadOffset, entry.layerHeadLen, m_buffer)) return false;
    LayerData decoded(layer.index);
    decoded.setExtInfo(m_extInfo);
    if (decoded.deCode(m_buffer, layer.index) != 0) return false;
    decoded.setExtInfo(layer.extInfo());
    layer = std::move(decoded);
    return true;
  } catch (...) {
    return false;
  }
}

bool KmtSDKFormatReader::postProcess() { return false; }

}  // namespace VANTORIX
