#include "KmtSDKFormat/LayerData.h"

#include "KmtSDKFormat/AesEncrypt.h"
#include "KmtSDKFormat/Codec.h"

#include <cstdio>
#include <new>

#include "CodecInternal.h"

namespace VANTORIX {

namespace {

template <class Head>
void copyMotion(const LayerData& l, Head& h) {
  h.liftHeight = l.liftHeight;
  h.liftSpeed = l.liftSpeed;
  h.liftHeight2 = l.liftHeight2;
  h.liftSpeed2 = l.liftSpeed2;
  h.dropSpeed = l.dropSpeed;
  h.dropHeight2 = l.dropHeight2;
  h.dropSpeed2 = l.dropSpeed2;
  h.restTimeBeforeLift = l.restTimeBeforeLift;
  h.restTimeAfterLift = l.restTimeAfterLift;
  h.restTimeAfterRetract = l.restTimeAfterRetract;
  h.pwm = l.pwm;
}

template <class Head>
void takeMotion(const Head& h, LayerData& l) {
  l.liftHeight = h.liftHeight;
  l.liftSpeed = h.liftSpeed;
  l.liftHeight2 = h.liftHeight2;
  l.liftSpeed2 = h.liftSpeed2;
  l.dropSpeed = h.dropSpeed;
  l.dropHeight2 = h.dropHeight2;
  l.dropSpeed2 = h.dropSpeed2;
  l.restTimeBeforeLift = h.restTimeBeforeLift;
  l.restTimeAfterLift = h.restTimeAfterLift;
  l.restTimeAfterRetract = h.restTimeAfterRetract;
  l.pwm = h.pwm;
}

}  // namespace

LayerData::~LayerData() = default;

void LayerData::reset() {
  currZ = exposureTime = lightOffTime = 0;
  liftHeight = liftSpeed = liftHeight2 = liftSpeed2 = 0;
  dropSpeed = dropHeight2 = dropSpeed2 = 0;
  restTimeBeforeLift = restTimeAfterLift = restTimeAfterRetract = 0;
  pwm = 0;
  fileOffset = 0;
  index = 0;
  std::vector<LayerRun>().swap(runs);
}

int LayerData::enCode(ByteArray& out, uint32_t layerIndex) {
  index = layerIndex;
  return enCode(out);
}

int LayerData::deCode(const ByteArray& in, uint32_t layerIndex) {
  reset();
  index = layerIndex;
  const int rc = deCode(in);
  if (rc != 0) reset();  // a failed decode leaves every field at 0
  return rc;
}

int LayerData::enCode(ByteArray& out) {
  if (!m_extInfo) return 1;
  const ExtInfo& e = *m_extInfo;
  const bool encrypted = e.isEncryptedForm();
  const std::size_t headSize = encrypted ? kEncryptedHeadSize : kPlainHeadSize;
  // Pack straight behind the head's place, so the bytes are not copied again.
  std::size_t n = 0;
  try {
    n = detail::layerPackedSize(runs.data(), runs.size());
    if (n > 0x7FFFFFFF) {
      out.clear();
      return 3;  // longer than a layer head can describe
    }
    out.resize(headSize + n);
  } catch (const std::bad_alloc&) {
    out.clear();
    std::puts("layerData Compression error");
    return 2;
  }
  unsigned char* data = out.data() + headSize;
  detail::layerPackInto(runs.data(), runs.size(), data);
  if (encrypted) {
    layerDataXorOperation(data, n, e.encPara.encryptionKey, index);
    uint32_t encOffset = 0, encLen = 0;
    if (e.isLayerEncrypted(index) &&
        !AesEncrypt::getInstance().encByteArray(data, n, AesLayer, encOffset, encLen)) {
      out.clear();
      return 4;
    }
    KmtLayerDataHeadTyp h;
    h.sub.multiProfileParaOffset = static_cast<int32_t>(kEncryptedHeadSize);
    h.sub.currZ = currZ;
    h.sub.exposureTime = exposureTime;
    h.sub.lightOffTime = lightOffTime;
    h.sub.dataOffset = fileOffset + kEncryptedHeadSize;
    h.sub.dataLength = static_cast<uint32_t>(n);
    h.sub.flag = 0;
    h.enctyption_offset = encOffset;
    h.enctyption_len = encLen;
    copyMotion(*this, h);
    h.encodeTo(out.data());
  } else {
    layerDataXorOperation(data, n, e.dlpHead.encryptionKey, index);
    MultiProfileParaHeadTyp h;
    const uint64_t dataOffset = fileOffset + kPlainHeadSize;
    h.datHead.currZ = currZ;
    h.datHead.exposureTime = exposureTime;
    h.datHead.lightOffTime = lightOffTime;
    h.datHead.datOffset_32l = static_cast<uint32_t>(dataOffset);
    h.datHead.datOffset_32h = static_cast<uint32_t>(dataOffset >> 32);
    h.datHead.datLength = static_cast<int32_t>(n);
    h.datHead.multiProfileParaOffset = static_cast<int32_t>(kPlainHeadSize);
    h.nextProfileParaOffset = static_cast<uint32_t>(n + kPlainHeadSize);
    copyMotion(*this, h);
    h.encodeTo(out.data());
  }
  return 0;
}

int LayerData::deCode(const ByteArray& in) {
  if (!m_extInfo) return 1;
  const ExtInfo& e = *m_extInfo;
  if (e.isEncryptedForm()) {
    if (in.size() < kEncryptedHeadSize) return 3001;
    KmtLayerDataHeadTyp h;
    h.decodeFrom(in.data());
    if (in.size() - kEncryptedHeadSize < h.sub.dataLength) return 3002;
    currZ = h.sub.currZ;
    exposureTime = h.sub.exposureTime;
    lightOffTime = h.sub.lightOffTime;
    takeMotion(h, *this);
    fileOffset = h.sub.dataOffset - kEncryptedHeadSize;
    ByteArray bytes(in.begin() + kEncryptedHeadSize, in.begin() + kEncryptedHeadSize + h.sub.dataLength);
    if (h.enctyption_len != 0 && h.enctyption_offset < bytes.size()) {
      uint32_t off = h.enctyption_offset, len = h.enctyption_len;
      if (!AesEncrypt::getInstance().decByteArray(bytes, AesLayer, off, len)) return 3005;
    }
    layerDataXorOperation(bytes, e.encPara.encryptionKey, index);
    layerDataUnPack(bytes, runs);
    return 0;
  }
  if (in.size() < kPlainHeadSize) return 3003;
  MultiProfileParaHeadTyp h;
  h.decodeFrom(in.data());
  if (h.datHead.datLength < 0 || in.size() - kPlainHeadSize < static_cast<uint64_t>(h.datHead.datLength))
    return 3004;
  currZ = h.datHead.currZ;
  exposureTime = h.datHead.exposureTime;
  lightOffTime = h.datHead.lightOffTime;
  takeMotion(h, *this);
  fileOffset = ((uint64_t(h.datHead.datOffset_32h) << 32) | h.datHead.datOffset_32l) - kPlainHeadSize;
  ByteArray bytes(in.begin() + kPlainHeadSize, in.begin() + kPlainHeadSize + h.datHead.datLength);
  layerDataXorOperation(bytes, e.dlpHead.encryptionKey, index);
  layerDataUnPack(bytes, runs);
  return 0;
}

}  // namespace VANTORIX
