#pragma once
// The print facts and layer images of a finished print file (jxs or kmt),
// shown by the preview dialogs. None of these models takes part in the scene.
#include <cstdint>
#include <memory>
#include <string>

#include <QImage>

#include "qvmesh/base/AABB.h"

namespace graph {

// The print facts of a jxs or kmt file, in the order the dialogs read them.
struct SliceModelInfo {
    float machineSizeX = 0;       // mm
    float machineSizeY = 0;
    float machineSizeZ = 0;
    float layerHeight = 0;        // mm
    float volume = 0;             // as the file stores it
    float weight = 0;
    float normalExposure = 0;     // s
    float bottomExposure = 0;     // s
    uint32_t layerCount = 0;
    uint32_t bottomLayerCount = 0;
    uint32_t transitionLayerCount = 0;
    uint32_t resolutionX = 0;     // pixels
    uint32_t resolutionY = 0;
    uint32_t printTime = 0;       // whole minutes; 0 when the file gives none
    std::string text;
};

// One layer image. The exposure is the file's own value: hundredths of a
// second for jxs, seconds for kmt.
struct SliceModelLayerData {
    float z = 0;
    float exposure = 0;
    QImage image;
};

class SliceModel {
public:
    SliceModel() = default;
    SliceModel(const SliceModel&) = delete;
    SliceModel& operator=(const SliceModel&) = delete;
    virtual ~SliceModel() = default;

    virtual void setFileName(const std::string& name) { m_fileName = name; }
    virtual const std::string& fileName() const { return m_fileName; }
    // False when the model holds no data.
    virtual bool modelInfo(SliceModelInfo& info) = 0;
    // False when there is no preview picture.
    virtual bool previewImage(QImage& image) = 0;
    // False when there is no such layer image.
    virtual bool layerData(SliceModelLayerData& data, unsigned int layer) = 0;
    // The print volume box; the invalid box when the file gives none.
    virtual qvmesh::AABB modelAABB() const;

private:
    std::string m_fileName;
};

using SliceModelPtr = std::shared_ptr<SliceModel>;

// A 16-bit preview colour word as 0x00RRGGBB; the low bits are filled with
// the constants 5, 1, 5 as the printers' own viewers do (0xFFFF: 0xFDFDFD).
unsigned int getRealRGB(unsigned int color);

} // namespace graph
