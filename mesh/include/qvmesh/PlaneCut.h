#pragma once
#include "qvmesh/CutTypes.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/Progress.h"

namespace graph {

// Cuts one closed mesh by a plane into two closed meshes: split, link the
// cut segments into rings, group them into parts, cap both pieces.
class PlaneCut {
public:
    PlaneCut() = default;

    // Progress of the next cut is reported scaled into [first, last].
    void setCallBack(qvmesh::ProgressCallback cb, void* user, int first, int last);
    void callBack(float fraction);
    // upper: the piece on the normal's side. Both results are expected empty.
    void cutMesh(const qvmesh::Mesh& mesh, const qvmesh::Vector3& point, const qvmesh::Vector3& normal,
                 qvmesh::Mesh& upper, qvmesh::Mesh& lower);
    static void clearInfo(cut_info_t& info);
    static void genNormels(qvmesh::Mesh& mesh);

private:
    qvmesh::ProgressCallback m_cb = nullptr;
    void* m_user = nullptr;
    int m_first = 0;
    int m_last = 0;
};

} // namespace graph
