#pragma once
#include <cstdint>
#include <vector>

namespace qvmesh {

// A vertex the tessellator created (a crossing of edges or a merge of
// coincident vertices): its position, the four source vertices (0 when
// missing) and their weights.
struct p2t_vex_info_t {
    double x, y, z;
    int32_t idx[4];
    double weight[4];
};

// Polygons with holes to triangles through the GLU tessellator. All contour
// points go in as one array of x, y, z doubles with the positions where
// contours end; the results are vertex indices into that array, extended by
// the created vertices (count, count + 1, ...). Each run keeps its state in a
// context of its own, so instances may run on several threads at once.
class GluPoly2Tri {
public:
    // GLU winding rules.
    enum : unsigned {
        WindingOdd = 100130,
        WindingNonzero = 100131,
        WindingPositive = 100132,
        WindingNegative = 100133,
        WindingAbsGeqTwo = 100134,
    };

    // Throws std::runtime_error("gluNewTess") when no tessellator can be made.
    explicit GluPoly2Tri(unsigned windingRule);
    ~GluPoly2Tri();
    GluPoly2Tri(const GluPoly2Tri&) = delete;
    GluPoly2Tri& operator=(const GluPoly2Tri&) = delete;

    // The results are appended. The return value is the error flag: true when
    // the tessellator reported an error (or an unexpected primitive).
    bool getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<double>& newVertices, std::vector<int>& triangles,
                  std::vector<int>& fans, std::vector<int>& strips);
    bool getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<double>& newVertices, std::vector<int>& triangles);
    bool getIndex(double* coords, unsigned long count, const std::vector<int>& contourEnds,
                  std::vector<p2t_vex_info_t>& newVertices, std::vector<int>& triangles);

    // Appends the triangles of fan and strip records {n, i0 .. in-1}.
    static void convertIndex(std::vector<int>& triangles, const std::vector<int>& fans,
                             const std::vector<int>& strips);

    struct RunContext; // per-run state handed to GLU's callbacks

private:
    bool run(RunContext& ctx, double* coords, unsigned long count, const std::vector<int>& contourEnds);
    // Runs with fans and strips collected apart, then folds them into triangles.
    bool runToTriangles(RunContext& ctx, double* coords, unsigned long count,
                        const std::vector<int>& contourEnds, std::vector<int>& triangles);

    void* m_tess; // GLUtesselator*
};

} // namespace qvmesh
