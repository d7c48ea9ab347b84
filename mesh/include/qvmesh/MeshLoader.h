#pragma once
// The one entry through which the program reads and writes model files and
// reads print files: the reader or writer is chosen by the file extension.
#include <memory>
#include <string>

#include "qvmesh/JxgParser.h"
#include "qvmesh/JxsParser.h"
#include "qvmesh/base/Matrix4.h"
#include "qvmesh/Mesh.h"
#include "qvmesh/MeshList.h"
#include "qvmesh/Progress.h"
#include "qvmesh/SlcData.h"

namespace qvmesh {

class MeshLoader {
public:
    // stl, obj or qvm; null for any other extension and on any failure.
    static std::shared_ptr<Mesh> loadMesh(const std::string& path, ProgressCallback cb, void* user);
    // stl (binary or ASCII), obj or qvm: 0 success, -1 failure. An empty
    // path or list writes nothing and gives 0.
    static int saveMesh(const std::string& path, const MeshMatrixList& meshes, bool binary,
                        ProgressCallback cb, void* user);
    static std::shared_ptr<slc_data_t> loadSlcModel(const std::string& path, ProgressCallback cb, void* user);
    static int saveSlcModel(std::shared_ptr<slc_data_t> slcData, const std::string& path, const Matrix4& m,
                            ProgressCallback cb, void* user);
    // Print files; the callback and context are not used.
    static std::shared_ptr<JxgData> loadJxgModel(const std::string& path, ProgressCallback cb, void* user);
    static std::shared_ptr<JxsData> loadJxsModel(const std::string& path, ProgressCallback cb, void* user);
    // Writing jxg files is not provided by this library: always -1, nothing written.
    static int saveJxgModel(const std::string& path, std::shared_ptr<JxgData> data, ProgressCallback cb,
                            void* user);
};

} // namespace qvmesh
