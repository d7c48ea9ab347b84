#pragma once
// Cuts every triangle mesh with the horizontal plane through the middle of
// each layer, chains the cut segments into contours through the faces'
// adjacency, repairs open chains and turns each layer's contours into parts.
//
// Layers are independent, so both the face walk and the per-layer chaining
// run on several threads; the result and the progress lines are the same as
// with one thread.
#include <cstdint>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvslicer/FaceSegmentMap.h"
#include "qvslicer/SliceData.h"
#include "qvslicer/SlcData.h"
#include "qvslicer/TriMesh.h"
#include "qvslicer/SliceGenParts.h"

namespace qvslicer {

struct opt_model_t;
struct slicer_config_t;

class Slice {
public:
    struct segment_t {
        int32_t face = 0;
        int32_t startX = 0;
        int32_t startY = 0;
        int32_t endX = 0;
        int32_t endY = 0;
    };
    using segments_t = std::vector<segment_t>;
    using face_map_t = FaceSegmentMap;
    // The open chains of one layer, one after the other (a mesh with
    // inconsistent winding leaves thousands of one-segment chains per layer,
    // so they share one list): chain k holds the segment indexes from
    // ends[k - 1] (0 for the first) up to ends[k].
    struct chains_t {
        std::vector<int32_t> segments;
        std::vector<size_t> ends;
        bool empty() const { return ends.empty(); }
    };

    // Both lists are kept by reference and must outlive the object.
    Slice(const std::vector<int32_t>& thicknesses, const std::vector<int32_t>& heights);

    void doCraft(const std::vector<TriMesh>& meshes, const std::vector<opt_model_t>& models,
                 slice_data_t& data);
    void initVals(const slicer_config_t& config);
    void processVolumes(const std::vector<TriMesh>& meshes, const std::vector<opt_model_t>& models,
                        slice_data_t& data);
    void processVolume(const TriMesh& mesh, const opt_model_t& model, int32_t first, int32_t end,
                       double weight, slice_data_t& data);
    // Appends the segments of face f for the layers first..end-1 to the slots
    // of `slots` (slot 0 = layer first).
    void instrectFace(const std::vector<Point3i32>& vertices, const std::vector<tri_face_t>& faces,
                      int32_t f, int32_t first, int32_t end, std::vector<segments_t>& slots) const;
    static void instrectZ(const Point3i32& a, const Point3i32& b, const Point3i32& c, int32_t t,
                          segment_t& seg);
    ClipperLib::Paths generatePolygons(const std::vector<tri_face_t>& faces, const segments_t& segs,
                                       const face_map_t& map) const;
    bool makePolygon(const std::vector<int32_t>& chain, const segments_t& segs,
                     ClipperLib::Paths& polygons) const;
    void linkOpenPaths(const segments_t& segs, const chains_t& chains, ClipperLib::Paths& polygons) const;

    // 0 (the default) takes the thread pool's rule (taskpool/ThreadCount.h).
    void setThreadCount(unsigned threads) { m_threads = threads; }

private:
    unsigned threadCount() const;

    const std::vector<int32_t>& m_thicknesses;
    const std::vector<int32_t>& m_heights;
    int32_t m_precision = 0;
    bool m_fixOpenPoly = false;
    int32_t m_maxGap = 0;
    float m_maxGapRatio = 0;
    std::vector<segments_t> m_segments; // one per batch slot
    std::vector<face_map_t> m_faceMaps; // one per batch slot
    // Segments found by each face chunk, per slot; merged in chunk order so
    // that a slot's list is in face order as if one thread had cut it.
    std::vector<std::vector<segments_t>> m_chunkSegments;
    size_t m_chunkCount = 0; // chunks of the current batch
    double m_progress = 0;
    std::vector<double> m_meshWeights;
    SliceGenParts m_genParts;
    unsigned m_threads = 0;
};

} // namespace qvslicer
