#pragma once
#include <vector>

namespace support {

// Operations on triangle lists (three vertex indices per face) around the
// caps of hollowing: the edge neighbour table, the largest connected patch
// and the winding fix that turns cap patches to agree with the side walls.
class PlaneTriProc {
public:
    // An empty neighbour slot.
    static constexpr int kEmpty = 2147483647;

    // Turns every cap patch that meets a side face against it.
    static void fixPlaneTriWinding(std::vector<int>& caps, const std::vector<int>& sides);
    // Three slots per face over first then second: g + 1 for a neighbour g
    // whose winding agrees, -(g + 1) for one that disagrees.
    static std::vector<int> getNeighbors(const std::vector<int>& first,
                                         const std::vector<int>& second);
    static void fixNeighborFaces(const std::vector<int>& table, std::vector<int>& faces,
                                 std::vector<bool>& visited, int face, bool flip);
    // Area of the largest edge-connected patch (x, y of three doubles per vertex).
    static double getMaxSurfaceArea(const std::vector<int>& faces,
                                    const std::vector<double>& vertices);
    static double getSurfaceArea(const std::vector<int>& table, const std::vector<int>& faces,
                                 const std::vector<double>& vertices, std::vector<bool>& visited,
                                 int face);
    static void setNeighbor(std::vector<int>& table, int a, int b, bool disagree);
};

} // namespace support
