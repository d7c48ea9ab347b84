#include "qvmesh/MeshSurface.h"

#include "qvmesh/Mesh.h"

namespace qvmesh {

bool holdsSurface(const Mesh& mesh)
{
    const std::vector<Vector3>& v = mesh.vertices();
    const std::vector<uint32_t>& ix = mesh.indices();
    for (size_t t = 0; t + 2 < ix.size(); t += 3) {
        if (ix[t] >= v.size() || ix[t + 1] >= v.size() || ix[t + 2] >= v.size())
            continue;
        const Vector3& a = v[ix[t]];
        const Vector3& b = v[ix[t + 1]];
        const Vector3& c = v[ix[t + 2]];
        // In double: float products of tiny or huge edges round to zero or
        // overflow where the face still spans an area.
        const double ux = double(b.x) - a.x, uy = double(b.y) - a.y, uz = double(b.z) - a.z;
        const double wx = double(c.x) - a.x, wy = double(c.y) - a.y, wz = double(c.z) - a.z;
        const double nx = uy * wz - uz * wy, ny = uz * wx - ux * wz, nz = ux * wy - uy * wx;
        if (nx != 0.0 || ny != 0.0 || nz != 0.0)
            return true;
    }
    return false;
}

} // namespace qvmesh
