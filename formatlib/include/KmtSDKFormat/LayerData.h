#pragma once
#include <vector>

#include "DataProcessBase.h"

namespace VANTORIX {

// One layer: z, exposure and motion values and its image as runs.
class KMTSDK_API LayerData : public DataProcessBase {
public:
  float currZ = 0;
  float exposureTime = 6.0f;
  float lightOffTime = 0;
  float liftHeight = 5.0f, liftSpeed = 65.0f;
  float liftHeight2 = 0, liftSpeed2 = 0;
  float dropSpeed = 150.0f;
  float dropHeight2 = 0, dropSpeed2 = 0;
  float restTimeBeforeLift = 0, restTimeAfterLift = 0, restTimeAfterRetract = 0;
  float pwm = 255.0f;
  uint64_t fileOffset = 0;  // where the layer's head record starts in the file
  uint32_t index = 0;
  std::vector<LayerRun> runs;

  explicit LayerData(uint32_t layerIndex = 0) : index(layerIndex) {}
  LayerData(const LayerData&) = default;
  LayerData(LayerData&&) = default;
  LayerData& operator=(const LayerData&) = default;
  LayerData& operator=(LayerData&&) = default;
  ~LayerData() override;

  // Every numeric field to 0 (not to the defaults), runs emptied.
  void reset();

  int enCode(ByteArray& out, uint32_t layerIndex);
  int deCode(const ByteArray& in, uint32_t layerIndex);
  int enCode(ByteArray& out) override;
  int deCode(const ByteArray& in) override;

  // Head record sizes of the two forms.
  static constexpr std::size_t kPlainHeadSize = 84;
  static constexpr std::size_t kEncryptedHeadSize = 88;
};

}  // namespace VANTORIX
