/*
 * Makes flat cap triangles wind in step with the side faces they join, and measures the largest
 * connected patch of a mesh. Both jobs rest on one neighbour table with three slots per face,
 * built by matching shared edges: a slot holds the neighbour's index plus one, negated when the
 * two faces wind in opposite senses. Flood fills with an explicit stack then walk that table,
 * sharing a visited list with their caller so that no face is handled twice.
 */
#include "support/PlaneTriProc.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <unordered_map>
#include <utility>

namespace support {

namespace {

// The first empty slot of a face; a face has three edges, so a fourth
// neighbour (a non-manifold edge of a broken input) finds none and is left out.
void putSlot(std::vector<int>& table, int face, int value)
{
    for (int s = 0; s < 3; ++s) {
        int& slot = table[std::size_t(face) * 3 + s];
        if (slot == PlaneTriProc::kEmpty) {
            slot = value;
            return;
        }
    }
}

// The direction is part of the key: 1 to 2 and 2 to 1 differ. Casting to through uint32_t first
// keeps a negative value from sign-extending over from.
uint64_t edgeKey(int from, int to)
{
    return (uint64_t(uint32_t(from)) << 32) | uint32_t(to);
}

// Uses x and y only, so a tilted face counts with its projected area. Corners (0,0), (4,0), (0,3)
// give |4*3 - 0*0| / 2 = 6, whichever way the face winds.
double faceArea(const std::vector<int>& faces, const std::vector<double>& v, std::size_t f)
{
    const std::size_t a = std::size_t(faces[3 * f]) * 3;
    const std::size_t b = std::size_t(faces[3 * f + 1]) * 3;
    const std::size_t c = std::size_t(faces[3 * f + 2]) * 3;
    if (a + 1 >= v.size() || b + 1 >= v.size() || c + 1 >= v.size())
        return 0.0;
    return std::fabs((v[b] - v[a]) * (v[c + 1] - v[a + 1]) - (v[c] - v[a]) * (v[b + 1] - v[a + 1]))
        / 2.0;
}

} // namespace

// The plus one lets face 0 carry a sign: a = 0, b = 4 with disagree set stores -5 for face 0 and
// -1 for face 4.
void PlaneTriProc::setNeighbor(std::vector<int>& table, int a, int b, bool disagree)
{
    putSlot(table, a, disagree ? -(b + 1) : b + 1);
    putSlot(table, b, disagree ? -(a + 1) : a + 1);
}

std::vector<int> PlaneTriProc::getNeighbors(const std::vector<int>& first,
                                            const std::vector<int>& second)
{
    const std::size_t n1 = first.size() / 3;
    const std::size_t n = n1 + second.size() / 3;
    std::vector<int> table(n * 3, kEmpty);
    // Directed edges not matched yet, with their face.
    std::unordered_map<uint64_t, int> open;
    open.reserve(n * 2);
    for (std::size_t f = 0; f < n; ++f) {
        // Faces of second are numbered on from n1: with n1 = 4, its face 1 is face 5 in the table.
        const int* c = f < n1 ? &first[3 * f] : &second[3 * (f - n1)];
        for (int e = 0; e < 3; ++e) {
            const int from = c[e];
            const int to = c[(e + 1) % 3];
            // Two faces that wind alike run along their shared edge in opposite directions, so the
            // reversed edge is looked up first; a hit on the same direction below means they
            // disagree. A matched edge is erased, so it pairs with one later face at most.
            auto it = open.find(edgeKey(to, from));
            if (it != open.end()) {
                setNeighbor(table, int(f), it->second, false);
                open.erase(it);
                continue;
            }
            it = open.find(edgeKey(from, to));
            if (it != open.end()) {
                setNeighbor(table, int(f), it->second, true);
                open.erase(it);
                continue;
            }
            open.emplace(edgeKey(from, to), int(f));
        }
    }
    return table;
}

void PlaneTriProc::fixNeighborFaces(const std::vector<int>& table, std::vector<int>& faces,
                                    std::vector<bool>& visited, int face, bool flip)
{
    const int n = static_cast<int>(faces.size() / 3);
    visited[face] = true;
    std::vector<std::pair<int, bool>> stack{{face, flip}};
    while (!stack.empty()) {
        const auto [f, turn] = stack.back();
        stack.pop_back();
        // Swapping two corners reverses the winding. The table keeps describing the windings as
        // they came in, and the signs read below rely on that.
        if (turn)
            std::swap(faces[3 * std::size_t(f)], faces[3 * std::size_t(f) + 1]);
        for (int s = 0; s < 3; ++s) {
            const int slot = table[3 * std::size_t(f) + s];
            if (slot == kEmpty)
                continue;
            const int g = std::abs(slot) - 1;
            if (g >= n || visited[g])
                continue;
            visited[g] = true;
            // A neighbour that agreed gets the same turn, one that disagreed the opposite: from a
            // turned face, a negative slot gives true != true, so that neighbour stays as it is.
            stack.emplace_back(g, turn != (slot < 0));
        }
    }
}

void PlaneTriProc::fixPlaneTriWinding(std::vector<int>& caps, const std::vector<int>& sides)
{
    const int n = static_cast<int>(caps.size() / 3);
    if (n == 0)
        return;
    const std::vector<int> table = getNeighbors(caps, sides);
    std::vector<bool> visited(n, false);
    for (int f = 0; f < n; ++f) {
        if (visited[f])
            continue;
        for (int s = 0; s < 3; ++s) {
            const int slot = table[3 * std::size_t(f) + s];
            // Only a disagreement with a side face starts a fill: with n = 4, slot -6 means face
            // 5, past the caps. A patch without one keeps its winding.
            if (slot != kEmpty && slot < 0 && -slot - 1 >= n) {
                fixNeighborFaces(table, caps, visited, f, true);
                break;
            }
        }
    }
}

double PlaneTriProc::getSurfaceArea(const std::vector<int>& table, const std::vector<int>& faces,
                                    const std::vector<double>& vertices,
                                    std::vector<bool>& visited, int face)
{
    double area = 0.0;
    visited[face] = true;
    std::vector<int> stack{face};
    const int n = static_cast<int>(faces.size() / 3);
    while (!stack.empty()) {
        const int f = stack.back();
        stack.pop_back();
        area += faceArea(faces, vertices, std::size_t(f));
        for (int s = 0; s < 3; ++s) {
            const int slot = table[3 * std::size_t(f) + s];
            if (slot == kEmpty)
                continue;
            const int g = std::abs(slot) - 1;
            if (g < n && !visited[g]) {
                // Marked when pushed, not when popped, so a face reached over two edges adds its
                // area once.
                visited[g] = true;
                stack.push_back(g);
            }
        }
    }
    return area;
}

double PlaneTriProc::getMaxSurfaceArea(const std::vector<int>& faces,
                                       const std::vector<double>& vertices)
{
    const int n = static_cast<int>(faces.size() / 3);
    if (n == 0)
        return 0.0;
    const std::vector<int> table = getNeighbors(faces, {});
    std::vector<bool> visited(n, false);
    double best = 0.0;
    for (int f = 0; f < n; ++f) {
        if (!visited[f])
            best = std::max(best, getSurfaceArea(table, faces, vertices, visited, f));
    }
    return best;
}

} // namespace support
