#pragma once
#include <memory>
#include <string>
#include <utility>

#include "qvmesh/base/Matrix4.h"
#include "qvmesh/Mesh.h"

namespace ivkit {
class IIvBoolean;
}

namespace qvmesh {

// Input channel of a boolean operation.
enum BooleanChannel : int {
    BOOLEAN_CHANNEL_0 = 0,
    BOOLEAN_CHANNEL_1 = 1,
};

enum BooleanMode : int {
    BOOLEAN_UNION = 1,
    BOOLEAN_INTERSECTION = 2,
    BOOLEAN_DIFFERENCE = 3, // channel 0 minus channel 1
};

// Union, intersection and difference of two triangle meshes through the mesh
// boolean kit, a shared library loaded at run time (`init`). Without the kit
// every object is inert: each operation returns false and changes nothing.
//
// Use: construct, addMesh for channels 0 and 1, doBoolean, getMesh, destroy.
// Objects must be gone before `uninit` unloads the kit.
class MeshBoolean {
public:
    // Loads the kit from its full path once per process; false when the file
    // or one of its entry points is missing (the program runs without it).
    static bool init(const std::string& libraryPath);
    // Shuts the kit down and unloads it.
    static void uninit();
    static bool isLoaded();

    MeshBoolean();
    ~MeshBoolean();
    MeshBoolean(const MeshBoolean&) = delete;
    MeshBoolean& operator=(const MeshBoolean&) = delete;

    // Hands the mesh, placed by its matrix, to the channel.
    bool addMesh(const std::pair<std::shared_ptr<Mesh>, Matrix4>& placed, BooleanChannel channel);
    // Runs the operation on both channels; blocks until the kit is done.
    bool doBoolean(BooleanMode mode);
    // Appends the last result (scene coordinates) to `mesh` and regenerates
    // its normals and box; on failure the mesh is left as it was.
    bool getMesh(const std::shared_ptr<Mesh>& mesh);
    // Empties both channels and the result for reuse.
    void reset();

private:
    ivkit::IIvBoolean* m_processor = nullptr;

    static void* s_hModule;
    static void* s_iv3dCreate;
    static void* s_iv3dDone;
};

} // namespace qvmesh
