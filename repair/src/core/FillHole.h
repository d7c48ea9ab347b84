#pragma once

#include "core/DList.h"
#include "qvrepair/Face.h"
#include "qvrepair/Vector3.h"

#include <cstdint>
#include <vector>

namespace qvrepair {

class ModelRepairData;
struct Vertex;

// One hole vertex and the boundary edge from it to the next vertex of the loop.
struct HoleEdge {
    int32_t vertexId;
    int32_t edgeId;
    int32_t faceId; // the edge's face; after a clip, the face just added
    float angle;
    bool angleValid;
    uint32_t queueSlot = 0; // its place in the ear queue of its hole
};

// Greedy ear clipping of the holes of one filling pass.
class FillHole {
public:
    FillHole(ModelRepairData* model, std::vector<std::vector<uint32_t>> holes);
    ~FillHole();
    FillHole(const FillHole&) = delete;
    FillHole& operator=(const FillHole&) = delete;

    void createHoleEdgeDoubleList(std::vector<std::vector<uint32_t>> holes);
    int fillAllHole(bool flag);
    int triangulateHole(bool flag);
    float getAngleForTriangulation(DList* list, Node* corner, Node* previous, Node* next);
    int addNewFace(Node* corner, Node* previous, Node* next);
    Vector3 getLapacianCoord(Vertex* vertex);
    void refineNewAddFace() {}

    std::vector<DList*> m_holeLists;
    ModelRepairData* m_model;
    std::vector<Face*> m_newFaces;

private:
    // Builds the list of one loop; null when a side has no one-face edge.
    DList* buildList(const std::vector<uint32_t>& loop);
};

} // namespace qvrepair
