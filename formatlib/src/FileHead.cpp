/*
 * Converts between FileHead's settings and the file's header bytes, in a plain and an encrypted
 * form, with ExtInfo as the stage in between. Encoding copies the settings into ExtInfo's records
 * with fillPlain or fillEncrypted, then encodeHeaderBlock lays those records out as bytes.
 * Decoding picks the form from the first four bytes, fills the records and copies them back with
 * fromPlain or fromEncrypted. Both directions need m_extInfo to be set, and the records stay there
 * afterwards, so a later call can start from them. A setting has to be added to the fill and the
 * from function of both forms to survive a round trip.
 */
#include "KmtSDKFormat/FileHead.h"

#include <ctime>

#include "KmtSDKFormat/AesEncrypt.h"
#include "KmtSDKFormat/Utils.h"

namespace VANTORIX {

namespace {

// Fixed places of the plain records: dlpInfo has the 60 bytes from 112, dlpInfo2 the 76 bytes from
// 172 and dlpInfo3 the 464 bytes from 248 to the end. A record that outgrows its slot would
// collide with the next one, so these constants must change together with the record sizes.
constexpr std::size_t kPlainHeaderSize = 712;  // dlpHead, dlpInfo, dlpInfo2, dlpInfo3
constexpr int32_t kExtraInfoOffset = 112;
constexpr int32_t kExtraInfo2Offset = 172;
constexpr int32_t kExtraInfo3Offset = 248;
const char* const kCompatibleOs = "*";

// Bytes of the compatible-OS text, zero-padded to a multiple of 8.
uint32_t paddedOsTextLength() { return AesEncrypt::getByteAlign(std::string(kCompatibleOs), 8); }

// Assigns field by field without resetting the records first, so a field not named here goes to
// the file with whatever ExtInfo already holds.
void fillPlain(const FileHead& h, ExtInfo& e) {
  DlpHeadTyp& d = e.dlpHead;
  d.magicNum = kPlainMagic;
  d.version = kPlainVersion;
  d.machineSizeX = h.machineSizeX;
  d.machineSizeY = h.machineSizeY;
  d.machineSizeZ = h.machineSizeZ;
  d.layerHeight = h.layerHeight;
  d.normalLayerExposureTime = h.normalExposureTime;
  d.bottomLayerExposureTime = h.bottomExposureTime;
  d.normalLightOffTime = h.normalLightOffTime;
  d.bottomLayerNr = static_cast<int32_t>(h.bottomLayerCount);
  d.resolutionX = static_cast<int32_t>(h.resolutionX);
  d.resolutionY = static_cast<int32_t>(h.resolutionY);
  d.totalLayerNr = static_cast<int32_t>(h.totalLayerCount);
  d.printTimeS = static_cast<int32_t>(h.printTime);
  d.project_type = h.projectType ? 1 : 0;
  // deCode finds dlpInfo and dlpInfo2 through the offsets stored here, so they must equal the
  // places where encodeHeaderBlock writes the two records.
  d.extraInfoOffset = kExtraInfoOffset;
  d.extraLen = static_cast<int32_t>(DlpExtraInfoTyp::kSize);
  d.subLayerNr = 1;
  d.normalPWM = h.normalPWM;
  d.bottomPWM = h.bottomPWM;
  d.extraInfo2Offset = kExtraInfo2Offset;
  d.extra2Len = static_cast<int32_t>(DlpExtraInfo2Typ::kSize);

  DlpExtraInfoTyp& i1 = e.dlpInfo;
  i1.bottomLiftHeight = h.bottomLiftHeight;
  i1.bottomLiftSpeed = h.bottomLiftSpeed;
  i1.normalLiftHeight = h.normalLiftHeight;
  i1.normalLiftSpeed = h.normalLiftSpeed;
  i1.normalDropSpeed = h.normalDropSpeed;
  i1.volume = h.volume;
  i1.weight = h.weight;
  i1.price = h.price;
  i1.bottomLightOffTime = h.bottomLightOffTime;
  // Second copy of the value already put in dlpHead; fromPlain reads it back from the head, so
  // both must be written alike. The same goes for bottomLayerCount below.
  i1.normalLightOffTime = h.normalLightOffTime;
  i1.bottomLayerCount = static_cast<int32_t>(h.bottomLayerCount);

  DlpExtraInfo2Typ& i2 = e.dlpInfo2;
  i2.bottomLiftHeight2 = h.bottomLiftHeight2;
  i2.bottomLiftSpeed2 = h.bottomLiftSpeed2;
  i2.normalLiftHeight2 = h.normalLiftHeight2;
  i2.normalLiftSpeed2 = h.normalLiftSpeed2;
  i2.normalDropHeight2 = h.normalDropHeight2;
  i2.normalDropSpeed2 = h.normalDropSpeed2;
  // FileHead has one set of rest times for all layers: they go out as the normal values here and
  // again as the bottom values in dlpInfo3.
  i2.normalRestTimeBeforeLift = h.restTimeBeforeLift;
  i2.antiAliasLevel = 1;
  i2.slicerVersion = static_cast<int32_t>(versionIdToInt("v1.0.0"));
  i2.normalRestTimeAfterRetract = h.restTimeAfterRetract;
  i2.normalRestTimeAfterLift = h.restTimeAfterLift;
  i2.transitionLayerCnt = h.transitionLayerCount;
  // The offset of dlpInfo3 travels in the first reserved word of dlpInfo2, so a reader has to
  // decode dlpInfo2 before it can find dlpInfo3.
  i2.reserved[0] = kExtraInfo3Offset;

  DlpExtraInfo3Typ& i3 = e.dlpInfo3;
  i3.bottomDropSpeed = h.bottomDropSpeed;
  i3.bottomDropSpeed2 = h.bottomDropSpeed2;
  i3.bottomRestTimeAfterRetract = h.restTimeAfterRetract;
  i3.bottomRestTimeAfterLift = h.restTimeAfterLift;
  i3.bottomRestTimeBeforeLift = h.restTimeBeforeLift;
  i3.unnamedF32 = h.restTimeReserved;
}

// Fills the clear head and the parameter record that encodeHeaderBlock encrypts later. As in
// fillPlain, fields not assigned here keep their contents.
void fillEncrypted(const FileHead& h, ExtInfo& e) {
  KmtFileHeadTyp& k = e.kmtHead;
  k.magicNum = kEncryptedMagic;
  k.enc_version = AesEncrypt::getAesVersion();
  // Length of the text "*" without its padding; the padded length, 8 bytes, only goes into
  // params_offset.
  k.compatible_os_version_len = 1;
  k.format_version = kEncryptedFormatVersion;
  // Rounded up to the 16-byte AES block; the 288-byte record is already a multiple (18 blocks), so
  // the length stays 288.
  k.params_len = AesEncrypt::getByteAlign(static_cast<uint32_t>(KmtFileHeaderEncParaTyp::kSize), 16);
  k.params_offset = KmtFileHeadTyp::kSize + paddedOsTextLength();
  e.text = kCompatibleOs;

  KmtFileHeaderEncParaTyp& p = e.encPara;
  p.machineSizeX = h.machineSizeX;
  p.machineSizeY = h.machineSizeY;
  p.machineSizeZ = h.machineSizeZ;
  p.layerHeight = h.layerHeight;
  p.normalExposureTime = h.normalExposureTime;
  p.bottomExposureTime = h.bottomExposureTime;
  p.normalLightOffTime = h.normalLightOffTime;
  p.bottomLayerNum = h.bottomLayerCount;
  p.resolutionX = h.resolutionX;
  p.resolutionY = h.resolutionY;
  p.totalLayerNum = h.totalLayerCount;
  p.printTime = h.printTime;
  p.projection_type = h.projectType ? 1 : 0;
  p.bottomLiftHeight = h.bottomLiftHeight;
  p.bottomLiftSpeed = h.bottomLiftSpeed;
  p.normalLiftHeight = h.normalLiftHeight;
  p.normalLiftSpeed = h.normalLiftSpeed;
  p.normalDropSpeed = h.normalDropSpeed;
  p.volume = h.volume;
  p.weight = h.weight;
  p.price = h.price;
  p.bottomLightOffTime = h.bottomLightOffTime;
  p.subLayerNum = 1;
  p.normalPWM = h.normalPWM;
  p.bottomPWM = h.bottomPWM;
  p.bottomLiftHeight2 = h.bottomLiftHeight2;
  p.bottomLiftSpeed2 = h.bottomLiftSpeed2;
  p.normalLiftHeight2 = h.normalLiftHeight2;
  p.normalLiftSpeed2 = h.normalLiftSpeed2;
  p.normalDropHeight2 = h.normalDropHeight2;
  p.normalDropSpeed2 = h.normalDropSpeed2;
  p.normalRestTimeBeforeLift = h.restTimeBeforeLift;
  const int64_t now = static_cast<int64_t>(std::time(nullptr));
  // Whole minutes since slice_time, which is read from encPara and must be set before encoding. A
  // difference of 150 s gives 2; a slice_time in the future would give a negative cost, which is
  // stored as 0 instead of wrapping to a huge unsigned number.
  const int64_t cost = (now - static_cast<int64_t>(p.slice_time)) / 60;
  p.sliceCostTime = cost < 0 ? 0u : static_cast<uint32_t>(cost);
  p.antiAliasLevel = 1;
  p.normalRestTimeAfterRetract = h.restTimeAfterRetract;
  p.normalRestTimeAfterLift = h.restTimeAfterLift;
  p.transitionLayerNum = h.transitionLayerCount;
  p.bottomDropSpeed = h.bottomDropSpeed;
  p.bottomDropSpeed2 = h.bottomDropSpeed2;
  p.bottomRestTimeAfterRetract = h.restTimeAfterRetract;
  p.bottomRestTimeAfterLift = h.restTimeAfterLift;
  p.bottomRestTimeBeforeLift = h.restTimeBeforeLift;
  p.unnamedF32 = h.restTimeReserved;
}

void fromPlain(const ExtInfo& e, FileHead& h) {
  const DlpHeadTyp& d = e.dlpHead;
  h.machineSizeX = d.machineSizeX;
  h.machineSizeY = d.machineSizeY;
  h.machineSizeZ = d.machineSizeZ;
  h.layerHeight = d.layerHeight;
  h.normalExposureTime = d.normalLayerExposureTime;
  h.bottomExposureTime = d.bottomLayerExposureTime;
  h.normalLightOffTime = d.normalLightOffTime;
  // Taken from the head; the copy in dlpInfo is not consulted.
  h.bottomLayerCount = static_cast<uint32_t>(d.bottomLayerNr);
  h.resolutionX = static_cast<uint32_t>(d.resolutionX);
  h.resolutionY = static_cast<uint32_t>(d.resolutionY);
  h.totalLayerCount = static_cast<uint32_t>(d.totalLayerNr);
  h.printTime = static_cast<uint32_t>(d.printTimeS);
  h.projectType = d.project_type != 0;
  h.normalPWM = d.normalPWM;
  h.bottomPWM = d.bottomPWM;

  const DlpExtraInfoTyp& i1 = e.dlpInfo;
  h.bottomLiftHeight = i1.bottomLiftHeight;
  h.bottomLiftSpeed = i1.bottomLiftSpeed;
  h.normalLiftHeight = i1.normalLiftHeight;
  h.normalLiftSpeed = i1.normalLiftSpeed;
  h.normalDropSpeed = i1.normalDropSpeed;
  h.volume = i1.volume;
  h.weight = i1.weight;
  h.price = i1.price;
  h.bottomLightOffTime = i1.bottomLightOffTime;

  const DlpExtraInfo2Typ& i2 = e.dlpInfo2;
  h.bottomLiftHeight2 = i2.bottomLiftHeight2;
  h.bottomLiftSpeed2 = i2.bottomLiftSpeed2;
  h.normalLiftHeight2 = i2.normalLiftHeight2;
  h.normalLiftSpeed2 = i2.normalLiftSpeed2;
  h.normalDropHeight2 = i2.normalDropHeight2;
  h.normalDropSpeed2 = i2.normalDropSpeed2;
  h.transitionLayerCount = i2.transitionLayerCnt;

  const DlpExtraInfo3Typ& i3 = e.dlpInfo3;
  h.bottomDropSpeed = i3.bottomDropSpeed;
  h.bottomDropSpeed2 = i3.bottomDropSpeed2;
  // The bottom values of dlpInfo3 supply the shared rest times. Where a file holds different
  // normal values in dlpInfo2, those stay in ExtInfo and do not reach FileHead.
  h.restTimeBeforeLift = i3.bottomRestTimeBeforeLift;
  h.restTimeAfterRetract = i3.bottomRestTimeAfterRetract;
  h.restTimeAfterLift = i3.bottomRestTimeAfterLift;
  h.restTimeReserved = i3.unnamedF32;
}

void fromEncrypted(const ExtInfo& e, FileHead& h) {
  const KmtFileHeaderEncParaTyp& p = e.encPara;
  h.machineSizeX = p.machineSizeX;
  h.machineSizeY = p.machineSizeY;
  h.machineSizeZ = p.machineSizeZ;
  h.layerHeight = p.layerHeight;
  h.normalExposureTime = p.normalExposureTime;
  h.bottomExposureTime = p.bottomExposureTime;
  h.normalLightOffTime = p.normalLightOffTime;
  h.bottomLayerCount = p.bottomLayerNum;
  h.resolutionX = p.resolutionX;
  h.resolutionY = p.resolutionY;
  h.totalLayerCount = p.totalLayerNum;
  h.printTime = p.printTime;
  h.projectType = p.projection_type != 0;
  h.bottomLiftHeight = p.bottomLiftHeight;
  h.bottomLiftSpeed = p.bottomLiftSpeed;
  h.normalLiftHeight = p.normalLiftHeight;
  h.normalLiftSpeed = p.normalLiftSpeed;
  h.normalDropSpeed = p.normalDropSpeed;
  h.volume = p.volume;
  h.weight = p.weight;
  h.price = p.price;
  h.bottomLightOffTime = p.bottomLightOffTime;
  h.normalPWM = p.normalPWM;
  h.bottomPWM = p.bottomPWM;
  h.bottomLiftHeight2 = p.bottomLiftHeight2;
  h.bottomLiftSpeed2 = p.bottomLiftSpeed2;
  h.normalLiftHeight2 = p.normalLiftHeight2;
  h.normalLiftSpeed2 = p.normalLiftSpeed2;
  h.normalDropHeight2 = p.normalDropHeight2;
  h.normalDropSpeed2 = p.normalDropSpeed2;
  h.transitionLayerCount = p.transitionLayerNum;
  h.bottomDropSpeed = p.bottomDropSpeed;
  h.bottomDropSpeed2 = p.bottomDropSpeed2;
  // As in fromPlain, the bottom rest times win over the normal ones.
  h.restTimeBeforeLift = p.bottomRestTimeBeforeLift;
  h.restTimeAfterRetract = p.bottomRestTimeAfterRetract;
  h.restTimeAfterLift = p.bottomRestTimeAfterLift;
  h.restTimeReserved = p.unnamedF32;
}

// True when a record of `size` bytes at `offset` lies wholly inside `total` bytes.
bool fits(uint64_t offset, std::size_t size, std::size_t total) {
  // Subtracts instead of adding, because offset + size could wrap around for a huge 64-bit offset
  // read from a file. With total 712, offset 700 and size 60 only 12 bytes remain, so the answer
  // is false.
  return offset <= total && size <= total - offset;
}

}  // namespace

FileHead::~FileHead() = default;

// Serialises the records as they stand in ExtInfo, without touching them. Returns false, with out
// emptied, when the encryption fails.
bool encodeHeaderBlock(const ExtInfo& e, ByteArray& out) {
  if (!e.isEncryptedForm()) {
    // Zero-filled first, so bytes that no record covers are 0 in the file.
    out.assign(kPlainHeaderSize, 0);
    e.dlpHead.encodeTo(out.data());
    e.dlpInfo.encodeTo(out.data() + kExtraInfoOffset);
    e.dlpInfo2.encodeTo(out.data() + kExtraInfo2Offset);
    e.dlpInfo3.encodeTo(out.data() + kExtraInfo3Offset);
    return true;
  }
  const std::size_t paramsOffset = KmtFileHeadTyp::kSize + paddedOsTextLength();
  out.assign(paramsOffset + KmtFileHeaderEncParaTyp::kSize, 0);
  KmtFileHeadTyp head = e.kmtHead;
  // The offset is set on a copy, so the written head names the place used below even if ExtInfo
  // holds another offset, for example one decoded from a file.
  head.params_offset = paramsOffset;
  head.encodeTo(out.data());
  // One character without a terminator; the seven zero bytes after it come from the assign above
  // and pad the text to 8.
  std::copy(kCompatibleOs, kCompatibleOs + 1, out.begin() + KmtFileHeadTyp::kSize);
  e.encPara.encodeTo(out.data() + paramsOffset);
  uint32_t off = 0, len = 0;
  // Encrypts in place, so the record must already be encoded. AesWhole refuses a size that is not
  // a multiple of 16, which ties the record's size to the AES block.
  if (!AesEncrypt::getInstance().encByteArray(out.data() + paramsOffset, KmtFileHeaderEncParaTyp::kSize,
                                              AesWhole, off, len)) {
    out.clear();
    return false;
  }
  return true;
}

// Returns 0 on success, 1 without an ExtInfo, 2 when the encryption fails and 3 on an exception
// such as a failed allocation; out is empty after 2 and 3, and untouched after 1.
int FileHead::enCode(ByteArray& out) {
  if (!m_extInfo) return 1;
  try {
    if (usesPlainForm()) {
      m_extInfo->kmtHead.magicNum = 0;  // the form follows this record's resolution
      fillPlain(*this, *m_extInfo);
    } else {
      fillEncrypted(*this, *m_extInfo);
    }
    if (!encodeHeaderBlock(*m_extInfo, out)) return 2;
  } catch (const std::exception&) {
    out.clear();
    return 3;
  }
  return 0;
}

// Returns 0 on success, 1 without an ExtInfo, 2 when the magic number is incomplete, 3 or 5 when
// the encrypted or plain head is cut short, and 4 when decryption fails. On these errors neither
// FileHead nor ExtInfo has been changed.
int FileHead::deCode(const ByteArray& in) {
  if (!m_extInfo) return 1;
  ExtInfo& e = *m_extInfo;
  // Empty input means that the records in ExtInfo are already decoded: only the copy into FileHead
  // is done.
  if (in.empty()) {
    if (e.isEncryptedForm()) fromEncrypted(e, *this);
    else fromPlain(e, *this);
    return 0;
  }
  if (in.size() < 4) return 2;
  const uint32_t magic = detail::getLe<uint32_t>(in.data());
  if (magic == kEncryptedMagic) {
    if (in.size() < KmtFileHeadTyp::kSize) return 3;
    KmtFileHeadTyp head;
    head.decodeFrom(in.data());
    if (fits(head.params_offset, KmtFileHeaderEncParaTyp::kSize, in.size())) {
      // Decryption works in place and the input is const, so it runs on a copy of the block.
      ByteArray block(in.begin() + static_cast<std::ptrdiff_t>(head.params_offset),
                      in.begin() + static_cast<std::ptrdiff_t>(head.params_offset + KmtFileHeaderEncParaTyp::kSize));
      uint32_t off = 0, len = static_cast<uint32_t>(block.size());
      if (!AesEncrypt::getInstance().decByteArray(block, AesWhole, off, len)) return 4;
      e.encPara.decodeFrom(block.data());
    }
    // Stored only after the decryption has succeeded, so a failure leaves the previous head in
    // place.
    e.kmtHead = head;
    fromEncrypted(e, *this);
    return 0;
  }
  // Plain form: the head must be whole, the other records are read when they fit.
  if (in.size() < DlpHeadTyp::kSize) return 5;
  // Drops the encrypted form's magic number that an earlier decode may have left, so ExtInfo no
  // longer carries the mark of that form.
  e.kmtHead.magicNum = 0;
  e.dlpHead.decodeFrom(in.data());
  const DlpHeadTyp& d = e.dlpHead;
  // An offset of 0 has to be ruled out separately: it would pass fits() and decode the head's own
  // bytes as dlpInfo. A record that is skipped keeps its earlier contents, which fromPlain then
  // copies.
  if (d.extraInfoOffset > 0 && fits(static_cast<uint64_t>(d.extraInfoOffset), DlpExtraInfoTyp::kSize, in.size()))
    e.dlpInfo.decodeFrom(in.data() + d.extraInfoOffset);
  if (d.extraInfo2Offset > 0 && fits(static_cast<uint64_t>(d.extraInfo2Offset), DlpExtraInfo2Typ::kSize, in.size())) {
    e.dlpInfo2.decodeFrom(in.data() + d.extraInfo2Offset);
    // Known only now that dlpInfo2 is decoded, hence the nesting; without dlpInfo2, dlpInfo3 is
    // not read either.
    const int32_t off3 = e.dlpInfo2.reserved[0];
    if (off3 > 0 && fits(static_cast<uint64_t>(off3), DlpExtraInfo3Typ::kSize, in.size()))
      e.dlpInfo3.decodeFrom(in.data() + off3);
  }
  fromPlain(e, *this);
  return 0;
}

}  // namespace VANTORIX
