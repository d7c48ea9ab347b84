#include "KmtSDKFormat/KmtSDKFormatWriter.h"

#include <algorithm>
#include <ctime>

#include "KmtSDKFormat/Sha256.h"
#include "KmtSDKFormat/Utils.h"

namespace VANTORIX {

namespace {
// Every eighth layer (from layer 0) is AES-encrypted in the encrypted form.
constexpr uint32_t kAesLayerStride = 8;
}  // namespace

KmtSDKFormatWriter::KmtSDKFormatWriter() { m_extInfo = new ExtInfo(); }

KmtSDKFormatWriter::~KmtSDKFormatWriter() {
  if (m_stream.is_open()) m_stream.close();
}

bool KmtSDKFormatWriter::fail() {
  m_state = State::Failed;
  return false;
}

bool KmtSDKFormatWriter::writeAt(uint64_t pos, const ByteArray& bytes) {
  m_stream.seekp(static_cast<std::streamoff>(pos), std::ios::beg);
  m_stream.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  return m_stream.good();
}

bool KmtSDKFormatWriter::open(const std::string& path) {
  try {
    if (m_stream.is_open()) m_stream.close();
    m_stream.clear();
    m_extInfo->reset();
    m_extInfo->encryptedLayers.clear();
    m_pos = 0;
    m_layersWritten = 0;
    m_maxLayerLen = 0;
    m_stream.open(path, std::ios::binary | std::ios::trunc);
    if (!m_stream.is_open()) return fail();
    m_state = State::Opened;
    return true;
  } catch (...) {
    return fail();
  }
}

bool KmtSDKFormatWriter::pretreatment(FileHead& head) {
  if (m_state != State::Opened) return false;
  try {
    ExtInfo& e = *m_extInfo;
    // The scrambling key is per file; it is stored in the header in either form.
    const uint32_t key = static_cast<uint32_t>(getRandom(-1)) | 1u;
    FileHead copy = head;
    copy.setExtInfo(&e);
    if (copy.usesPlainForm()) {
      e.dlpHead.encryptionKey = key;
    } else {
      e.encPara.encryptionKey = key;
      e.encPara.slice_time = static_cast<uint64_t>(std::time(nullptr));
      // The list of AES-encrypted layers grows as layers are written, so an
      // announced layer count, however large, allocates nothing here.
      e.encryptedLayers.clear();
    }
    ByteArray bytes;
    if (copy.enCode(bytes) != 0) return fail();
    // The header is written now as a placeholder and again by postProcess.
    if (!writeAt(0, bytes)) return fail();
    m_pos = bytes.size();
    if (e.isEncryptedForm()) e.encPara.sliceCostTime = 0;
    m_state = State::Headed;
    return true;
  } catch (...) {
    return fail();
  }
}

bool KmtSDKFormatWriter::preview(std::vector<PrevImageData>& images) {
  if (m_state != State::Headed) return false;
  try {
    ExtInfo& e = *m_extInfo;
    // Two images at most: the preview and the thumbnail slot of the header.
    const std::size_t count = std::min<std::size_t>(images.size(), 2);
    std::vector<KmtLayerDatHeadOffsetTyp> entries;
    for (std::size_t i = 0; i < count; ++i) {
      if (m_pos > 0x7FFFFFFF) return fail();
      PrevImageData img = images[i];
      img.setExtInfo(&e);
      img.fileOffset = static_cast<uint32_t>(m_pos);
      if (img.enCode(m_buffer) != 0) return fail();
      if (!writeAt(m_pos, m_buffer)) return fail();
      entries.push_back({{}, m_pos, m_buffer.size()});
      m_pos += m_buffer.size();
    }
    e.previewEntries = entries;
    const uint32_t first = entries.size() > 0 ? static_cast<uint32_t>(entries[0].layerHeadOffset) : 0;
    const uint32_t second = entries.size() > 1 ? static_cast<uint32_t>(entries[1].layerHeadOffset) : 0;
    if (e.isEncryptedForm()) {
      e.encPara.previewHeadOffset = first;
      e.encPara.thumbnailHeadOffset = second;
    } else {
      e.dlpHead.previewHeadOffset = static_cast<int32_t>(first);
      e.dlpHead.thumbnailHeadOffset = static_cast<int32_t>(second);
    }
    m_state = State::Layers;
    return true;
  } catch (...) {
    return fail();
  }
}

bool KmtSDKFormatWriter::sliceLayer(LayerData& layer) {
  // A file without previews goes straight from the header to the layers.
  if (m_state == State::Headed) m_state = State::Layers;
  if (m_state != State::Layers) return false;
  // Layers are streamed in index order; the table is indexed by position.
  if (layer.index != m_layersWritten) return false;
  try {
    // Encode the caller's record in place (no copy of its runs) and give it
    // back its own ExtInfo pointer and offset afterwards.
    ExtInfo* const ownInfo = layer.extInfo();
    const uint64_t ownOffset = layer.fileOffset;
    if (m_extInfo->isEncryptedForm() && layer.index % kAesLayerStride == 0)
      m_extInfo->encryptedLayers.push_back(layer.index);  // stays sorted: indices only grow
    layer.setExtInfo(m_extInfo);
    layer.fileOffset = m_pos;
    const int rc = layer.enCode(m_buffer, layer.index);
    layer.setExtInfo(ownInfo);
    layer.fileOffset = ownOffset;
    if (rc != 0) return fail();
    if (!writeAt(m_pos, m_buffer)) return fail();
    m_extInfo->layerEntries.push_back({{}, m_pos, m_buffer.size()});
    m_pos += m_buffer.size();
    m_maxLayerLen = std::max<uint32_t>(m_maxLayerLen, static_cast<uint32_t>(m_buffer.size()));
    ++m_layersWritten;
    return true;
  } catch (...) {
    return fail();
  }
}

bool KmtSDKFormatWriter::postProcess() {
  if (m_state != State::Headed && m_state != State::Layers) return false;
  try {
    ExtInfo& e = *m_extInfo;
    const uint64_t tableOffset = m_pos;
    ByteArray table(e.layerEntries.size() * KmtLayerDatHeadOffsetTyp::kSize);
    for (std::size_t i = 0; i < e.layerEntries.size(); ++i)
      e.layerEntries[i].encodeTo(table.data() + i * KmtLayerDatHeadOffsetTyp::kSize);
    if (!writeAt(tableOffset, table)) return fail();
    m_pos += table.size();

    // The header records the layers actually written, not the count announced.
    if (e.isEncryptedForm()) {
      KmtFileHeaderEncParaTyp& p = e.encPara;
      p.totalLayerNum = m_layersWritten;
      p.layerDataHeadOffset = static_cast<uint32_t>(tableOffset);
      p.layerDataHeadOffsetHigh = static_cast<uint32_t>(tableOffset >> 32);
      p.layerDataMaxLen = m_maxLayerLen;
      const int64_t cost = (static_cast<int64_t>(std::time(nullptr)) - static_cast<int64_t>(p.slice_time)) / 60;
      p.sliceCostTime = cost < 0 ? 0u : static_cast<uint32_t>(cost);
      // Signature: SHA-256 of the plain parameter block followed by the layer table.
      ByteArray signed_(KmtFileHeaderEncParaTyp::kSize);
      p.encodeTo(signed_.data());
      signed_.insert(signed_.end(), table.begin(), table.end());
      const ByteArray digest = Sha256().getHexMessageDigest(signed_);
      if (!writeAt(m_pos, digest)) return fail();
      e.kmtHead.sign_offset = m_pos;
      e.kmtHead.sign_len = static_cast<uint32_t>(digest.size());
      m_pos += digest.size();
    } else {
      if (tableOffset > 0x7FFFFFFF) return fail();  // the plain head holds a 31-bit table offset
      e.dlpHead.totalLayerNr = static_cast<int32_t>(m_layersWritten);
      e.dlpHead.layerDatHeadOffset = static_cast<int32_t>(tableOffset);
      e.dlpInfo3.layerDatMaxLen = m_maxLayerLen;
    }
    ByteArray header;
    if (!encodeHeaderBlock(e, header)) return fail();
    if (!writeAt(0, header)) return fail();
    m_stream.flush();
    m_stream.close();
    if (m_stream.fail()) return fail();
    m_state = State::Finished;
    return true;
  } catch (...) {
    return fail();
  }
}

}  // namespace VANTORIX
