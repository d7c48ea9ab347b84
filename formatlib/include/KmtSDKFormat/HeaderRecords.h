/*
 * Describes the byte layout of both print file forms as structs, each with one visit() list that
 * hands its fields to a visitor in file order. The lists decide the layout, so struct padding and
 * the order of the member declarations have no part in it. The Dlp header records serve the plain
 * form, while KmtFileHeadTyp and KmtFileHeaderEncParaTyp serve the encrypted one; ExtInfo holds
 * them for the format objects and FileHead. Size assertions at the end measure each list at
 * compile time and stop the build when it disagrees with the declared byte count.
 */
#pragma once
// The fixed-size little-endian records of the kmt and wqrdlp files. Field
// order in visit() is the order in the file; sizes are checked at compile time.
#include <cstdint>

#include "RecordIO.h"

namespace VANTORIX {

// Both magic numbers differ only in the lowest byte, which comes first in a little-endian file: 06
// 01 FD 12 here, 07 01 FD 12 for the other form.
constexpr uint32_t kPlainMagic = 0x12FD0106;      // plain header form (wqrdlp layout)
// ExtInfo::isEncryptedForm() compares kmtHead.magicNum with this value, so a zeroed ExtInfo does
// not count as the encrypted form.
constexpr uint32_t kEncryptedMagic = 0x12FD0107;  // form with the encrypted parameter block
// Signed to match DlpHeadTyp::version; the constant for the encrypted form is unsigned like
// KmtFileHeadTyp::format_version. The two are separate values that happen to be equal, so one can
// change without the other.
constexpr int32_t kPlainVersion = 4;
constexpr uint32_t kEncryptedFormatVersion = 4;

// First record of the plain header. Together with the three extra records it gives 112 + 60 + 76 +
// 464 = 712 bytes, the plain header size stated for FileHead::enCode. The third extra record has
// no offset field here; it is reached through DlpExtraInfo2Typ::reserved[0].
struct DlpHeadTyp : RecordBase<DlpHeadTyp, 112> {
  static constexpr const char* kName = "DlpHeadTyp";
  uint32_t magicNum = 0;
  int32_t version = 0;
  float machineSizeX = 0, machineSizeY = 0, machineSizeZ = 0;
  float modelSizeX = 0, modelSizeY = 0, modelSizeZ = 0;
  float layerHeight = 0;
  float normalLayerExposureTime = 0, bottomLayerExposureTime = 0;
  float normalLightOffTime = 0;
  int32_t bottomLayerNr = 0, resolutionX = 0, resolutionY = 0;
  // Offsets in this record are signed 32-bit, so the largest position they can hold is 2147483647.
  // The encrypted form widens its layer table offset with a second word instead.
  int32_t previewHeadOffset = 0, layerDatHeadOffset = 0, totalLayerNr = 0;
  int32_t thumbnailHeadOffset = 0, printTimeS = 0, project_type = 0;
  int32_t extraInfoOffset = 0, extraLen = 0, subLayerNr = 0;
  // The two 16-bit values share one 4-byte slot. The record is thus 27 four-byte fields plus this
  // pair, 28 x 4 = 112 bytes.
  int16_t normalPWM = 0, bottomPWM = 0;
  uint32_t encryptionKey = 0;
  int32_t extraInfo2Offset = 0, extra2Len = 0;

  // Fields are passed as non-const lvalues, so the same list can serve visitors that read a field
  // and visitors that fill it. It is constexpr because the size assertions evaluate it at compile
  // time.
  template <class V>
  constexpr void visit(V& v) {
    v("magicNum", magicNum); v("version", version);
    v("machineSizeX", machineSizeX); v("machineSizeY", machineSizeY);
    // The branch is chosen per visitor type at compile time. The else part has to stay: without it
    // the other visitors would see only 108 bytes, and each field after machineSizeY would move 4
    // bytes towards the start.
    if constexpr (std::is_same_v<V, detail::ShowVisitor>) {
      // The machine's Z size is kept in the file but not listed by show().
    } else {
      v("machineSizeZ", machineSizeZ);
    }
    v("modelSizeX", modelSizeX); v("modelSizeY", modelSizeY); v("modelSizeZ", modelSizeZ);
    v("layerHeight", layerHeight);
    v("normalLayerExposureTime", normalLayerExposureTime);
    v("bottomLayerExposureTime", bottomLayerExposureTime);
    v("normalLightOffTime", normalLightOffTime);
    v("bottomLayerNr", bottomLayerNr); v("resolutionX", resolutionX); v("resolutionY", resolutionY);
    v("previewHeadOffset", previewHeadOffset); v("layerDatHeadOffset", layerDatHeadOffset);
    v("totalLayerNr", totalLayerNr); v("thumbnailHeadOffset", thumbnailHeadOffset);
    v("printTimeS", printTimeS); v("project_type", project_type);
    v("extraInfoOffset", extraInfoOffset); v("extraLen", extraLen); v("subLayerNr", subLayerNr);
    v("normalPWM", normalPWM); v("bottomPWM", bottomPWM);
    v("encryptionKey", encryptionKey);
    v("extraInfo2Offset", extraInfo2Offset); v("extra2Len", extra2Len);
  }
};

// Fifteen 4-byte values, 60 bytes. normalLightOffTime also exists in DlpHeadTyp; the two are
// separate slots in the file, and setting one does not change the other.
struct DlpExtraInfoTyp : RecordBase<DlpExtraInfoTyp, 60> {
  static constexpr const char* kName = "DlpExtraInfoTyp";
  float bottomLiftHeight = 0, bottomLiftSpeed = 0, normalLiftHeight = 0, normalLiftSpeed = 0;
  float normalDropSpeed = 0, volume = 0, weight = 0, price = 0;
  float bottomLightOffTime = 0, normalLightOffTime = 0;
  int32_t bottomLayerCount = 0;
  float zSlowUpDistance = 0;
  int32_t reserved[3] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("bottomLiftHeight", bottomLiftHeight); v("bottomLiftSpeed", bottomLiftSpeed);
    v("normalLiftHeight", normalLiftHeight); v("normalLiftSpeed", normalLiftSpeed);
    v("normalDropSpeed", normalDropSpeed); v("volume", volume); v("weight", weight); v("price", price);
    v("bottomLightOffTime", bottomLightOffTime); v("normalLightOffTime", normalLightOffTime);
    v("bottomLayerCount", bottomLayerCount); v("zSlowUpDistance", zSlowUpDistance);
    // The array goes to the visitor as one item but counts 12 bytes. It has no ShowVisitor
    // exception, unlike the large reserved block of DlpExtraInfo3Typ.
    v("reserved", reserved);
  }
};

// Besides its own values this record carries the link to DlpExtraInfo3Typ, so clearing reserved[0]
// loses the way to that record. Eighteen 4-byte slots would be 72 bytes; the two 16-bit transition
// fields share one, and the total is 19 slots or 76 bytes.
struct DlpExtraInfo2Typ : RecordBase<DlpExtraInfo2Typ, 76> {
  static constexpr const char* kName = "DlpExtraInfo2Typ";
  float bottomLiftHeight2 = 0, bottomLiftSpeed2 = 0, normalLiftHeight2 = 0, normalLiftSpeed2 = 0;
  float normalDropHeight2 = 0, normalDropSpeed2 = 0, normalRestTimeBeforeLift = 0;
  int32_t machineTypeOffset = 0, machineTypeLen = 0, extraFlag = 0;
  uint32_t currentDataMin = 0;
  int32_t antiAliasLevel = 0, slicerVersion = 0;
  float normalRestTimeAfterRetract = 0, normalRestTimeAfterLift = 0;
  int16_t transitionLayerCnt = 0, transitionType = 0;
  int32_t reserved[3] = {};  // reserved[0]: file offset of DlpExtraInfo3Typ

  template <class V>
  constexpr void visit(V& v) {
    v("bottomLiftHeight2", bottomLiftHeight2); v("bottomLiftSpeed2", bottomLiftSpeed2);
    v("normalLiftHeight2", normalLiftHeight2); v("normalLiftSpeed2", normalLiftSpeed2);
    v("normalDropHeight2", normalDropHeight2); v("normalDropSpeed2", normalDropSpeed2);
    v("normalRestTimeBeforeLift", normalRestTimeBeforeLift);
    v("machineTypeOffset", machineTypeOffset); v("machineTypeLen", machineTypeLen);
    v("extraFlag", extraFlag); v("currentDataMin", currentDataMin);
    v("antiAliasLevel", antiAliasLevel); v("slicerVersion", slicerVersion);
    // After-retract comes before after-lift here, while the per-layer records store after-lift
    // first. Both are floats, so a swapped pair would still pass the size check.
    v("normalRestTimeAfterRetract", normalRestTimeAfterRetract);
    v("normalRestTimeAfterLift", normalRestTimeAfterLift);
    v("transitionLayerCnt", transitionLayerCnt); v("transitionType", transitionType);
    v("reserved", reserved);
  }
};

// Eighteen 4-byte values take 72 bytes and the reserved tail 392, which gives 464. A new 4-byte
// field placed before the tail needs the tail cut to 388 to keep the record's size.
struct DlpExtraInfo3Typ : RecordBase<DlpExtraInfo3Typ, 464> {
  static constexpr const char* kName = "DlpExtraInfo3Typ";
  float bottomDropSpeed = 0, bottomDropSpeed2 = 0;
  float normalEdgeExposureMM = 0, normalEdgeExposureTimeS = 0;
  float bottomEdgeExposureMM = 0, bottomEdgeExposureTimeS = 0;
  float bottomRestTimeAfterRetract = 0, bottomRestTimeAfterLift = 0, bottomRestTimeBeforeLift = 0;
  float unnamedF32 = 0;  // carries FileHead::restTimeReserved
  float timeTotal = 0;
  uint32_t layerDatMaxLen = 0, realBottomLayerNum = 0, raiseLayerTotal = 0;
  uint32_t buildAreaOffsetLeft = 0, buildAreaOffsetRight = 0, buildAreaOffsetTop = 0,
           buildAreaOffsetBottom = 0;
  uint8_t reserved[392] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("bottomDropSpeed", bottomDropSpeed); v("bottomDropSpeed2", bottomDropSpeed2);
    v("normalEdgeExposureMM", normalEdgeExposureMM); v("normalEdgeExposureTimeS", normalEdgeExposureTimeS);
    v("bottomEdgeExposureMM", bottomEdgeExposureMM); v("bottomEdgeExposureTimeS", bottomEdgeExposureTimeS);
    v("bottomRestTimeAfterRetract", bottomRestTimeAfterRetract);
    v("bottomRestTimeAfterLift", bottomRestTimeAfterLift);
    v("bottomRestTimeBeforeLift", bottomRestTimeBeforeLift);
    v("unnamedF32", unnamedF32); v("timeTotal", timeTotal);
    v("layerDatMaxLen", layerDatMaxLen); v("realBottomLayerNum", realBottomLayerNum);
    v("raiseLayerTotal", raiseLayerTotal);
    v("buildAreaOffsetLeft", buildAreaOffsetLeft); v("buildAreaOffsetRight", buildAreaOffsetRight);
    v("buildAreaOffsetTop", buildAreaOffsetTop); v("buildAreaOffsetBottom", buildAreaOffsetBottom);
    // Only the listing leaves the tail out. Visitors that measure or transfer the record must
    // still receive it, or the size would come out as 72.
    if constexpr (!std::is_same_v<V, detail::ShowVisitor>) v("reserved", reserved);
  }
};

// Plain-form preview head: four signed values followed by 16 reserved bytes. KmtPreviewHeadTyp has
// the same four in the same order, but unsigned and without the tail, so the two are 32 and 16
// bytes long.
struct DlpPreviewHeadTyp : RecordBase<DlpPreviewHeadTyp, 32> {
  static constexpr const char* kName = "DlpPreviewHeadTyp";
  int32_t width = 0, height = 0, datOffset = 0, byteNum = 0;
  int32_t reserved[4] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("width", width); v("height", height); v("datOffset", datOffset); v("byteNum", byteNum);
    v("reserved", reserved);
  }
};

// Also embedded at the start of MultiProfileParaHeadTyp, so a change of size here moves the fields
// of that record too and breaks both size assertions.
struct DlpDatHeadTyp : RecordBase<DlpDatHeadTyp, 36> {
  static constexpr const char* kName = "DlpDatHeadTyp";
  float currZ = 0, exposureTime = 0, lightOffTime = 0;
  // The 32l word sits at byte 12 and the 32h word at byte 20, with datLength between them. A
  // single 64-bit field therefore cannot replace the pair without changing the layout.
  uint32_t datOffset_32l = 0;
  int32_t datLength = 0;
  uint32_t datOffset_32h = 0;
  int32_t multiProfileParaOffset = 0, flag = 0;
  int32_t reserved[1] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("currZ", currZ); v("exposureTime", exposureTime); v("lightOffTime", lightOffTime);
    v("datOffset_32l", datOffset_32l); v("datLength", datLength); v("datOffset_32h", datOffset_32h);
    v("multiProfileParaOffset", multiProfileParaOffset); v("flag", flag); v("reserved", reserved);
  }
};

// The nested head takes 36 bytes and the twelve 4-byte values after it 48, together 84.
struct MultiProfileParaHeadTyp : RecordBase<MultiProfileParaHeadTyp, 84> {
  static constexpr const char* kName = "MultiProfileParaHeadTyp";
  DlpDatHeadTyp datHead;
  uint32_t nextProfileParaOffset = 0;
  float liftHeight = 0, liftSpeed = 0, liftHeight2 = 0, liftSpeed2 = 0;
  float dropSpeed = 0, dropHeight2 = 0, dropSpeed2 = 0;
  // pwm is a float here, whereas the file-wide PWM values are int16_t, so moving a value between
  // them needs a conversion.
  float restTimeBeforeLift = 0, restTimeAfterLift = 0, restTimeAfterRetract = 0, pwm = 0;

  template <class V>
  constexpr void visit(V& v) {
    // The nested record is handed over as one item, and its own visit() list supplies the order of
    // its 36 bytes.
    v("datHead", datHead); v("nextProfileParaOffset", nextProfileParaOffset);
    v("liftHeight", liftHeight); v("liftSpeed", liftSpeed); v("liftHeight2", liftHeight2);
    v("liftSpeed2", liftSpeed2); v("dropSpeed", dropSpeed); v("dropHeight2", dropHeight2);
    v("dropSpeed2", dropSpeed2); v("restTimeBeforeLift", restTimeBeforeLift);
    v("restTimeAfterLift", restTimeAfterLift); v("restTimeAfterRetract", restTimeAfterRetract);
    v("pwm", pwm);
  }
};

// Start of the encrypted form's header. The field order puts the 64-bit offsets at bytes 8 and 24,
// and the length and offset of the parameter block are stored here rather than assumed.
struct KmtFileHeadTyp : RecordBase<KmtFileHeadTyp, 40> {
  static constexpr const char* kName = "KmtFileHeadTyp";
  uint32_t magicNum = 0;
  uint32_t params_len = 0;
  uint64_t params_offset = 0;
  uint32_t format_version = 0;
  uint32_t sign_len = 0;
  uint64_t sign_offset = 0;
  uint16_t enc_version = 0;
  // Being 16 bits wide, this field can describe a length of at most 65535 bytes.
  uint16_t compatible_os_version_len = 0;
  // The named fields end at byte 36, and these four bytes bring the record to 40. They are an
  // explicit field because padding added by the compiler would not pass through visit().
  uint8_t pad[4] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("magicNum", magicNum); v("params_len", params_len); v("params_offset", params_offset);
    v("format_version", format_version); v("sign_len", sign_len); v("sign_offset", sign_offset);
    v("enc_version", enc_version); v("compatible_os_version_len", compatible_os_version_len);
    if constexpr (!std::is_same_v<V, detail::ShowVisitor>) v("pad", pad);
  }
};

// Gathers in one block values that the plain form spreads over DlpHeadTyp and its extra records,
// but the order and some names differ, so the records cannot be copied onto each other as bytes.
// Its 288 bytes are 18 x 16, which meets the multiple-of-16 rule of AesWhole; a changed size has
// to remain such a multiple.
struct KmtFileHeaderEncParaTyp : RecordBase<KmtFileHeaderEncParaTyp, 288> {
  static constexpr const char* kName = "KmtFileHeaderEncParaTyp";
  uint64_t slice_time = 0;
  uint32_t layerDataHeadOffset = 0;  // low word; the high word is layerDataHeadOffsetHigh
  float machineSizeX = 0, machineSizeY = 0, machineSizeZ = 0;
  float modelSizeX = 0, modelSizeY = 0, modelSizeZ = 0;
  float layerHeight = 0, normalExposureTime = 0, bottomExposureTime = 0, normalLightOffTime = 0;
  uint32_t bottomLayerNum = 0, resolutionX = 0, resolutionY = 0, totalLayerNum = 0;
  uint32_t previewHeadOffset = 0, thumbnailHeadOffset = 0, printTime = 0, projection_type = 0;
  float bottomLiftHeight = 0, bottomLiftSpeed = 0, normalLiftHeight = 0, normalLiftSpeed = 0;
  float normalDropSpeed = 0, volume = 0, weight = 0, price = 0, bottomLightOffTime = 0;
  uint32_t subLayerNum = 0;
  // Two int16_t fields fill one 4-byte slot, as transitionLayerNum and transitionType do further
  // on, so the fields after them stay at multiples of 4.
  int16_t normalPWM = 0, bottomPWM = 0;
  uint32_t encryptionKey = 0;
  float bottomLiftHeight2 = 0, bottomLiftSpeed2 = 0, normalLiftHeight2 = 0, normalLiftSpeed2 = 0;
  float normalDropHeight2 = 0, normalDropSpeed2 = 0, normalRestTimeBeforeLift = 0;
  uint32_t machineTypeOffset = 0, machineTypeLen = 0, extraFlag = 0, sliceCostTime = 0,
           antiAliasLevel = 0;
  float normalRestTimeAfterRetract = 0, normalRestTimeAfterLift = 0;
  int16_t transitionLayerNum = 0, transitionType = 0;
  float bottomDropSpeed = 0, bottomDropSpeed2 = 0;
  float normalEdgeExposureMM = 0, normalEdgeExposureTimeS = 0;
  float bottomEdgeExposureMM = 0, bottomEdgeExposureTimeS = 0;
  float bottomRestTimeAfterRetract = 0, bottomRestTimeAfterLift = 0, bottomRestTimeBeforeLift = 0;
  float unnamedF32 = 0;  // carries FileHead::restTimeReserved
  float timeTotal = 0;
  uint32_t layerDataMaxLen = 0, realBottomLayerNum = 0, raiseLayerTotal = 0;
  uint32_t buildAreaOffsetLeft = 0, buildAreaOffsetRight = 0, buildAreaOffsetTop = 0,
           buildAreaOffsetBottom = 0;
  // The first unnamed word holds the high 32 bits of the layer table offset,
  // so that files above 4 GiB keep a valid table position.
  uint32_t layerDataHeadOffsetHigh = 0;
  uint32_t unnamedU32 = 0;
  uint32_t reserved[4] = {};

  // Joins the two words into the 64-bit position: high 1 and low 0x10 give 0x100000010. The cast
  // must come before the shift, because shifting a 32-bit value by 32 is undefined. Code that
  // reads layerDataHeadOffset alone gets the position modulo 4 GiB.
  uint64_t layerTableOffset() const {
    return (static_cast<uint64_t>(layerDataHeadOffsetHigh) << 32) | layerDataHeadOffset;
  }

  template <class V>
  constexpr void visit(V& v) {
    v("slice_time", slice_time); v("layerDataHeadOffset", layerDataHeadOffset);
    v("machineSizeX", machineSizeX); v("machineSizeY", machineSizeY); v("machineSizeZ", machineSizeZ);
    v("modelSizeX", modelSizeX); v("modelSizeY", modelSizeY); v("modelSizeZ", modelSizeZ);
    v("layerHeight", layerHeight); v("normalExposureTime", normalExposureTime);
    v("bottomExposureTime", bottomExposureTime); v("normalLightOffTime", normalLightOffTime);
    v("bottomLayerNum", bottomLayerNum); v("resolutionX", resolutionX); v("resolutionY", resolutionY);
    v("totalLayerNum", totalLayerNum); v("previewHeadOffset", previewHeadOffset);
    v("thumbnailHeadOffset", thumbnailHeadOffset); v("printTime", printTime);
    v("projection_type", projection_type);
    v("bottomLiftHeight", bottomLiftHeight); v("bottomLiftSpeed", bottomLiftSpeed);
    v("normalLiftHeight", normalLiftHeight); v("normalLiftSpeed", normalLiftSpeed);
    v("normalDropSpeed", normalDropSpeed); v("volume", volume); v("weight", weight); v("price", price);
    v("bottomLightOffTime", bottomLightOffTime); v("subLayerNum", subLayerNum);
    v("normalPWM", normalPWM); v("bottomPWM", bottomPWM); v("encryptionKey", encryptionKey);
    v("bottomLiftHeight2", bottomLiftHeight2); v("bottomLiftSpeed2", bottomLiftSpeed2);
    v("normalLiftHeight2", normalLiftHeight2); v("normalLiftSpeed2", normalLiftSpeed2);
    v("normalDropHeight2", normalDropHeight2); v("normalDropSpeed2", normalDropSpeed2);
    v("normalRestTimeBeforeLift", normalRestTimeBeforeLift);
    v("machineTypeOffset", machineTypeOffset); v("machineTypeLen", machineTypeLen);
    v("extraFlag", extraFlag); v("sliceCostTime", sliceCostTime); v("antiAliasLevel", antiAliasLevel);
    v("normalRestTimeAfterRetract", normalRestTimeAfterRetract);
    v("normalRestTimeAfterLift", normalRestTimeAfterLift);
    v("transitionLayerNum", transitionLayerNum); v("transitionType", transitionType);
    v("bottomDropSpeed", bottomDropSpeed); v("bottomDropSpeed2", bottomDropSpeed2);
    v("normalEdgeExposureMM", normalEdgeExposureMM); v("normalEdgeExposureTimeS", normalEdgeExposureTimeS);
    v("bottomEdgeExposureMM", bottomEdgeExposureMM); v("bottomEdgeExposureTimeS", bottomEdgeExposureTimeS);
    v("bottomRestTimeAfterRetract", bottomRestTimeAfterRetract);
    v("bottomRestTimeAfterLift", bottomRestTimeAfterLift);
    v("bottomRestTimeBeforeLift", bottomRestTimeBeforeLift);
    v("unnamedF32", unnamedF32); v("timeTotal", timeTotal);
    v("layerDataMaxLen", layerDataMaxLen); v("realBottomLayerNum", realBottomLayerNum);
    v("raiseLayerTotal", raiseLayerTotal);
    v("buildAreaOffsetLeft", buildAreaOffsetLeft); v("buildAreaOffsetRight", buildAreaOffsetRight);
    v("buildAreaOffsetTop", buildAreaOffsetTop); v("buildAreaOffsetBottom", buildAreaOffsetBottom);
    // The high word is visited at byte 264, far from the low word at byte 8. Both places are part
    // of the layout, so the two lines cannot be brought together.
    v("layerDataHeadOffsetHigh", layerDataHeadOffsetHigh); v("unnamedU32", unnamedU32);
    v("reserved", reserved);
  }
};

struct KmtPreviewHeadTyp : RecordBase<KmtPreviewHeadTyp, 16> {
  static constexpr const char* kName = "KmtPreviewHeadTyp";
  uint32_t width = 0, height = 0, dataOffset = 0, byteNum = 0;

  template <class V>
  constexpr void visit(V& v) {
    v("width", width); v("height", height); v("dataOffset", dataOffset); v("byteNum", byteNum);
  }
};

// One table entry. ExtInfo uses this type for previewEntries as well as layerEntries, despite the
// layer names of its fields. Entries are 16 bytes, so those for three layers take 48.
struct KmtLayerDatHeadOffsetTyp : RecordBase<KmtLayerDatHeadOffsetTyp, 16> {
  static constexpr const char* kName = "KmtLayerDatHeadOffsetTyp";
  uint64_t layerHeadOffset = 0;
  uint64_t layerHeadLen = 0;

  template <class V>
  constexpr void visit(V& v) {
    v("layerHeadOffset", layerHeadOffset); v("layerHeadLen", layerHeadLen);
  }
};

// Holds the same kind of values as DlpDatHeadTyp in another order: multiProfileParaOffset comes
// first instead of at byte 24, and the data offset is one 64-bit field at byte 16 instead of two
// separate words.
struct KmtLayerDataHeaderSubTyp : RecordBase<KmtLayerDataHeaderSubTyp, 32> {
  static constexpr const char* kName = "KmtLayerDataHeaderSubTyp";
  int32_t multiProfileParaOffset = 0;
  float currZ = 0, exposureTime = 0, lightOffTime = 0;
  uint64_t dataOffset = 0;
  uint32_t dataLength = 0;
  uint32_t flag = 0;

  template <class V>
  constexpr void visit(V& v) {
    v("multiProfileParaOffset", multiProfileParaOffset); v("currZ", currZ);
    v("exposureTime", exposureTime); v("lightOffTime", lightOffTime);
    v("dataOffset", dataOffset); v("dataLength", dataLength); v("flag", flag);
  }
};

// Per-layer head of 88 bytes: the nested 32, two words for the encrypted stretch, eleven floats
// and the padding. The floats follow the same order as in MultiProfileParaHeadTyp, but start at
// byte 40 in both only because 36 + 4 equals 32 + 8.
struct KmtLayerDataHeadTyp : RecordBase<KmtLayerDataHeadTyp, 88> {
  static constexpr const char* kName = "KmtLayerDataHeadTyp";
  KmtLayerDataHeaderSubTyp sub;
  uint32_t enctyption_offset = 0;  // sic: the field's name in the format
  // Both words are uint32_t, the same type AesEncrypt uses for the offset and length of a stretch.
  uint32_t enctyption_len = 0;
  float liftHeight = 0, liftSpeed = 0, liftHeight2 = 0, liftSpeed2 = 0;
  float dropSpeed = 0, dropHeight2 = 0, dropSpeed2 = 0;
  float restTimeBeforeLift = 0, restTimeAfterLift = 0, restTimeAfterRetract = 0, pwm = 0;
  // Rounds the 84 bytes of named fields up to 88, a multiple of 8.
  uint8_t pad[4] = {};

  template <class V>
  constexpr void visit(V& v) {
    v("sub", sub); v("enctyption_offset", enctyption_offset); v("enctyption_len", enctyption_len);
    v("liftHeight", liftHeight); v("liftSpeed", liftSpeed); v("liftHeight2", liftHeight2);
    v("liftSpeed2", liftSpeed2); v("dropSpeed", dropSpeed); v("dropHeight2", dropHeight2);
    v("dropSpeed2", dropSpeed2); v("restTimeBeforeLift", restTimeBeforeLift);
    v("restTimeAfterLift", restTimeAfterLift); v("restTimeAfterRetract", restTimeAfterRetract);
    v("pwm", pwm);
    // Hidden from the listing only; dropping the field for other visitors would shorten the record
    // to 84 bytes and fail its assertion.
    if constexpr (!std::is_same_v<V, detail::ShowVisitor>) v("pad", pad);
  }
};

// Each assertion compares the bytes counted through visit() with the size given to RecordBase. A
// 4-byte field added to this list gives 116 instead of 112 and stops the build. Two swapped fields
// of equal size, or a member left out of the list, go unnoticed while the sum stays the same. A
// new record needs its own line here.
static_assert(detail::recordSize<DlpHeadTyp>() == DlpHeadTyp::kSize);
static_assert(detail::recordSize<DlpExtraInfoTyp>() == DlpExtraInfoTyp::kSize);
static_assert(detail::recordSize<DlpExtraInfo2Typ>() == DlpExtraInfo2Typ::kSize);
static_assert(detail::recordSize<DlpExtraInfo3Typ>() == DlpExtraInfo3Typ::kSize);
static_assert(detail::recordSize<DlpPreviewHeadTyp>() == DlpPreviewHeadTyp::kSize);
static_assert(detail::recordSize<DlpDatHeadTyp>() == DlpDatHeadTyp::kSize);
static_assert(detail::recordSize<MultiProfileParaHeadTyp>() == MultiProfileParaHeadTyp::kSize);
static_assert(detail::recordSize<KmtFileHeadTyp>() == KmtFileHeadTyp::kSize);
static_assert(detail::recordSize<KmtFileHeaderEncParaTyp>() == KmtFileHeaderEncParaTyp::kSize);
static_assert(detail::recordSize<KmtPreviewHeadTyp>() == KmtPreviewHeadTyp::kSize);
static_assert(detail::recordSize<KmtLayerDatHeadOffsetTyp>() == KmtLayerDatHeadOffsetTyp::kSize);
static_assert(detail::recordSize<KmtLayerDataHeaderSubTyp>() == KmtLayerDataHeaderSubTyp::kSize);
static_assert(detail::recordSize<KmtLayerDataHeadTyp>() == KmtLayerDataHeadTyp::kSize);

}  // namespace VANTORIX
