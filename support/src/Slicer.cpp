/*
 * Slices the meshes first, then adds the contour models one by one to the same SliceData, and
 * divides the progress range between the two stages.
 */
#include "Slicer.h"

#include <cmath>

#include "SlcSlicer.h"
#include "StlSlicer.h"

namespace support {

Slicer::Slicer(int tolerance, int minEdge) : m_tolerance(tolerance), m_minEdge(minEdge) {}

void Slicer::setProgressCallback(ProgressCallback callback, void* context, int from, int to)
{
    m_callback = callback;
    m_context = context;
    m_progressFrom = from;
    m_progressTo = to;
}

void Slicer::doSlice(const std::vector<TriMesh>& meshes, const std::vector<SlcInfo>& slcs,
                     float layerHeight, SliceData& data)
{
    const float m = float(meshes.size());
    const float s = float(slcs.size());
    // This also keeps the share below from becoming 0 / 0. For a range of 0 to 100, one mesh and
    // one contour model put mid at 90.
    if (meshes.empty() && slcs.empty())
        return;
    // Meshes cost about nine times a contour model: they get that share.
    const int mid = int(std::roundf(float(m_progressTo - m_progressFrom) * 9.0f * m / (s + 9.0f * m))
                        + float(m_progressFrom));
    if (!meshes.empty()) {
        StlSlicer stl(m_tolerance, m_minEdge);
        stl.setProgressCallback(m_callback, m_context, m_progressFrom, mid);
        stl.doSlice(meshes, layerHeight, data);
    }
    SlcSlicer slc(m_tolerance, m_minEdge);
    for (size_t k = 0; k < slcs.size(); ++k) {
        slc.doSlice(slcs[k], layerHeight, data);
        // The callback is optional here. With mid 80, an end of 100 and two contour models, it
        // reports 80 and 90.
        if (m_callback)
            m_callback(int(float(mid) + float(k) * float(m_progressTo - mid) / s), m_context);
    }
}

} // namespace support
