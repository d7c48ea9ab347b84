#pragma once

#include "qvrepair/MeshRecord.h"

#include <memory>
#include <vector>

namespace qvrepair {

class ModelRepairData;

using RepairProgress = void (*)(int percent, void* user);

// The entry point of mesh repair: build from a mesh record, run repairAuto
// once, read the repaired mesh back.
class RepairModel {
public:
    // Never throws; on failure the object holds no repair data.
    explicit RepairModel(const _s_mesh_data& data);
    ~RepairModel();
    RepairModel(const RepairModel&) = delete;
    RepairModel& operator=(const RepairModel&) = delete;

    bool checkModel(std::vector<float>& segments);
    // 0 when done; -1 (record untouched, no progress) without repair data.
    // When so many faces share one edge that the topology cannot be held,
    // the record given to the constructor comes back as it was (progress
    // 100, result 0): the repair ends, and the mesh check finds the edge.
    int repairAuto(_s_mesh_data& out, RepairProgress cb, void* user);

    ModelRepairData* data() const { return m_repairData.get(); }

private:
    std::unique_ptr<ModelRepairData> m_repairData;
    std::unique_ptr<_s_mesh_data> m_unmended; // set only for such a mesh
};

} // namespace qvrepair
