#pragma once
// Slices a scene: every mesh, then every contour model, into one SliceData.
#include <vector>

#include "TriMesh.h"
#include "support/ModelInfo.h"
#include "support/ProgressCallback.h"
#include "support/SliceData.h"

namespace support {

class Slicer {
public:
    Slicer(int tolerance, int minEdge);
    void setProgressCallback(ProgressCallback callback, void* context, int from, int to);
    void doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcs,
                 float layerHeight, SliceData& data);

private:
    int m_tolerance;
    int m_minEdge;
    ProgressCallback m_callback = nullptr;
    void* m_context = nullptr;
    int m_progressFrom = 0;
    int m_progressTo = 0;
};

} // namespace support
