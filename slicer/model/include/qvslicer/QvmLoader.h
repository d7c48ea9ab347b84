#pragma once
#include "qvslicer/IVirtualFile.h"
#include "qvslicer/TriMesh.h"

namespace qvslicer {

// qvm meshes: a 24-byte header, float vertices, 32-bit face indices.
// Refuses with "invalid qvm file header!", "invalid qvm file size!" (counts
// beyond the file), "invalid qvm face index!", "invalid qvm coordinate!";
// a file that ends early raises the stream error.
class QvmLoader {
public:
    static TriMesh load(const VirtualFilePtr& file);
};

} // namespace qvslicer
