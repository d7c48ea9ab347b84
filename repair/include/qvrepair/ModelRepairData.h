#pragma once

#include "qvrepair/Edge.h"
#include "qvrepair/Face.h"
#include "qvrepair/ModelData.h"
#include "qvrepair/Vector2.h"
#include "qvrepair/Vertex.h"

#include <boost/pool/object_pool.hpp>

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace qvrepair {

struct _s_mesh_data;
struct EdgeGraph;

// Working data of every repair operation: the mesh of ModelData turned into
// face, edge and vertex records that know their neighbours.
bool compareSortIntersectFaceCount(Face* a, Face* b);
bool compareSortFaceLoop(std::vector<uint32_t> a, std::vector<uint32_t> b);

class ModelRepairData : public ModelData {
public:
    ModelRepairData();
    explicit ModelRepairData(const _s_mesh_data& data);
    explicit ModelRepairData(const ModelData* other);
    ~ModelRepairData() override;

    bool formNormalDisplayLists() override { return true; }

    // --- construction and records
    void init();
    void createTopology();
    void clear();
    Face* newFace(const std::vector<Vector3>* positions, int32_t a, int32_t b, int32_t c);
    Vertex* newVertex(const std::vector<Vector3>* positions, uint32_t positionIndex);
    Vertex* newVertex(const std::vector<Vector3>* positions, uint32_t positionIndex, int32_t id);
    Edge* newEdge(const std::vector<Vector3>* positions, int32_t a, int32_t b);
    Edge* newEdge(const Edge& model, int32_t a, int32_t b);
    void deleteFace(Face* face);
    void deleteEdge(Edge* edge);
    void deleteVertex(Vertex* vertex);
    void clearFaceVisitFlag();
    void clearEdgeVisitFlag();
    void clearVertexVisitFlag();
    uint32_t getFacesCount() const;
    void checkFaceNormal();

    // Bounds-checked record access: a bad id throws std::out_of_range.
    // Inline: every step of the road runs through them.
    Face* face(int64_t id) const
    {
        if (id < 0 || uint64_t(id) >= m_faces.size())
            throw std::out_of_range("face id");
        return m_faces[size_t(id)];
    }
    Edge* edge(int64_t id) const
    {
        if (id < 0 || uint64_t(id) >= m_edges.size())
            throw std::out_of_range("edge id");
        return m_edges[size_t(id)];
    }
    Vertex* vertex(int64_t id) const
    {
        if (id < 0 || uint64_t(id) >= m_vertices.size())
            throw std::out_of_range("vertex id");
        return m_vertices[size_t(id)];
    }
    const Vector3& position(int64_t index) const
    {
        if (index < 0 || uint64_t(index) >= m_positions.size())
            throw std::out_of_range("position index");
        return m_positions[size_t(index)];
    }

    // --- removal of bad faces
    uint32_t removeIsolateFace(int limit);
    void subModel();
    uint32_t removeEdgeErr4Face();
    uint32_t removeEdgeErr3Face();
    uint32_t removeEdgeErr2Face();
    // The same after a fill: a pair of two of the fill's new faces that run
    // their shared edge in opposite ways is kept.
    uint32_t removeEdgeErr2Face(const std::vector<Face*>& newFaces);
    uint32_t removeHangUpFace();
    // Every edge in use has two faces that run along it in opposite ways.
    bool isClosedAndConsistent() const;
    uint32_t detectErrEdge();
    uint32_t detectErrEdge(std::vector<float>& segments);
    void detectErrEdge2();
    void detectErrEdge3();
    void detectErrEdge4();
    void detectBoundaryEdge();
    void removeHangUpFaceForErrEdge(std::vector<uint32_t>& edges, std::vector<uint32_t>& removed);
    void removeNarrowFaceErrEdge(std::vector<uint32_t>& edges, float threshold,
                                 std::vector<uint32_t>& removed);
    bool isHangUpFace(const Face* face, int edgeId) const;
    bool is2FaceOnSamePlaneAndEdgeIntersect(const Edge* edge, Face* f1, Face* f2, Face*& out) const;
    void updateAdjFaceForDelFace(std::vector<uint32_t>& faceIds);
    void updateTopologyForAddFace(std::vector<Face*> faces);

    // --- holes
    uint32_t findHole();
    bool checkHole(std::vector<float>& segments);
    EdgeGraph* createGraph();
    uint32_t getExistEdge(const std::vector<int32_t>& edgeIds, int a, int b) const;
    uint32_t getExistFace(const std::vector<uint32_t>& faceIds, int a, int b, int c) const;
    void fillTriAnleHole(std::vector<std::vector<uint32_t>> holes);
    uint32_t fillHole();
    Vector3 calVertexNormalAngleAverage(int vertexId);
    // Builds a face exactly as hole filling does: corners, normal, perimeter,
    // id and place in m_faces.
    Face* appendNewFace(int32_t a, int32_t b, int32_t c);
    // Turns a new face over when it disagrees with the existing faces along
    // its sides.
    void orientNewFace(Face* face);
    // True when most boundary faces along the closed loop run the same way as
    // the loop, so faces built in loop order would disagree with them.
    bool loopAgreesWithFaces(const std::vector<uint32_t>& loop) const;

    // --- self-intersections, non-manifold vertices and face editing
    uint32_t removeSelfInterSectFace();
    int removeNonManiflofVertex();
    int separateVertexFaceLoop(int vertexId, std::vector<std::vector<uint32_t>> loops);
    void antiFaceNormal();
    void delSelFace();
    void addFace();
    void hideFace();
    void showAll();

    // --- picking (needs a current OpenGL context for pickFacePnt)
    bool pickFace(const Ray& ray, float& distance, Vector3& hitPoint, Vector3& hitNormal);
    bool pickFacePnt(const Vector2& pos, Vector3& point, float aspect, float nearDist, float farDist,
                     const Matrix4& view);
    std::string getPickedFaceInfo() const;

    Face* m_pickedFace = nullptr;
    std::vector<Vertex*> m_vertices;
    std::vector<Face*> m_faces;
    std::vector<Edge*> m_edges;
    // Pools are held by pointer so that clear() can release them whole: freeing
    // records one by one is quadratic with boost::object_pool.
    std::unique_ptr<boost::object_pool<Vertex>> m_vertexPool;
    std::unique_ptr<boost::object_pool<Edge>> m_edgePool;
    std::unique_ptr<boost::object_pool<Face>> m_facePool;
    std::vector<uint32_t> m_boundaryEdges;
    std::vector<uint32_t> m_errEdges2;
    std::vector<uint32_t> m_errEdges3;
    std::vector<uint32_t> m_errEdges4;
    std::vector<std::vector<uint32_t>> m_holes;
    std::vector<uint32_t> m_pickedVertices;

private:
    void resetPools();
    void createFaceVertexTopology();
    void createFaceEdgeTopology();
    void createFace2FaceTopology();
    // The neighbours of one face over its three edges, without repeats.
    void appendAdjacentFaces(Face* face) const;
    void createVertexToEdge();
    // Takes a deleted face out of its edges' and vertices' lists at once.
    void detachFaceFromEdgesAndVertices(const Face* face);
    // The same for many faces, as if one after the other in list order,
    // each list touched once.
    void detachFacesFromEdgesAndVertices(const std::vector<uint32_t>& faceIds);
    void collectBoundaryEdges(bool withThreeFaceEdges);
    // createGraph; edgeVisitsClear skips clearing edge visit marks that the
    // caller has just cleared.
    EdgeGraph* buildGraph(bool edgeVisitsClear);
    // Two-face edge whose faces lie folded flat onto each other.
    bool isFoldedPair(const Edge* e) const;
};

} // namespace qvrepair
