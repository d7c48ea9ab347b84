#pragma once
#include <string>

#include "DataProcessBase.h"

namespace VANTORIX {

// Print-wide parameters of a print file.
class KMTSDK_API FileHead : public DataProcessBase {
public:
  float machineSizeX = 68.04f, machineSizeY = 120.96f, machineSizeZ = 150.0f;
  float layerHeight = 0.05f;
  float normalExposureTime = 6.0f, bottomExposureTime = 50.0f;
  float bottomLiftHeight = 5.0f, bottomLiftSpeed = 65.0f;
  float normalLiftHeight = 5.0f, normalLiftSpeed = 65.0f;
  float normalDropSpeed = 150.0f;
  float volume = 0, weight = 0, price = 0;
  float normalLightOffTime = 0, bottomLightOffTime = 0;
  int16_t normalPWM = 255, bottomPWM = 255;
  float bottomLiftHeight2 = 0, bottomLiftSpeed2 = 0, normalLiftHeight2 = 0, normalLiftSpeed2 = 0;
  float normalDropHeight2 = 0, normalDropSpeed2 = 0;
  float bottomDropSpeed = 150.0f;
  float bottomDropSpeed2 = 0;
  float restTimeReserved = 0;
  float restTimeBeforeLift = 0, restTimeAfterRetract = 0, restTimeAfterLift = 0;
  int16_t transitionLayerCount = 0;
  uint32_t bottomLayerCount = 8;
  uint32_t resolutionX = 1440, resolutionY = 2560;
  uint32_t totalLayerCount = 0;
  uint32_t printTime = 0;
  bool projectType = false;
  std::string text;  // not stored by the codec

  FileHead() = default;
  FileHead(const FileHead&) = default;
  FileHead(FileHead&&) = default;
  FileHead& operator=(const FileHead&) = default;
  FileHead& operator=(FileHead&&) = default;
  ~FileHead() override;

  // Fills the ExtInfo header records from this record and writes the header
  // bytes (712 bytes plain, 336 bytes encrypted form). No ExtInfo: no change.
  int enCode(ByteArray& out) override;
  // Fills this record from header bytes, or from the ExtInfo records when
  // `in` is empty. Records that do not fit the input are skipped.
  int deCode(const ByteArray& in) override;

  // True when this head is written in the plain form (both resolutions <= 4095).
  bool usesPlainForm() const { return resolutionX <= 4095 && resolutionY <= 4095; }
};

// Serialises the header block that `info` describes (used again by the
// writer once offsets and counts are final). Returns false on a cipher error.
KMTSDK_API bool encodeHeaderBlock(const ExtInfo& info, ByteArray& out);

}  // namespace VANTORIX
