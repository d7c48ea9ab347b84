#pragma once
// Whether a mesh holds anything to show or print: an empty mesh, or one whose
// faces all have their corners on one point or one line, holds no surface.

namespace qvmesh {

class Mesh;

// True when at least one face has three corners in the vertex list that
// span an area.
bool holdsSurface(const Mesh& mesh);

} // namespace qvmesh
