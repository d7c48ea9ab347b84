#include "core/FillHole.h"

#include "core/Math.h"
#include "qvrepair/ModelRepairData.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <queue>
#include <unordered_set>
#include <vector>

namespace qvrepair {

namespace {

HoleEdge* rec(const Node* n) { return static_cast<HoleEdge*>(n->data); }

// Circular neighbours in a hole list.
Node* prevOf(const DList* list, Node* n) { return n->prev ? n->prev : list->tail; }
Node* nextOf(const DList* list, Node* n) { return n->next ? n->next : list->head; }

constexpr float kFourPi = 4.0f * Math::PI;
constexpr float kTwoPi = 2.0f * Math::PI;

// The corners of one hole by weighted angle, smallest first and, among equal
// angles, the latest in list order: the corner a scan of the whole list
// would choose. Corners are only ever taken out of the list, so their first
// order stays their list order. A corner whose angle changes is queued
// again; its older entries are dropped when they come up.
class EarQueue {
public:
    explicit EarQueue(const DList* list)
    {
        for (Node* n = list->head; n; n = n->next) {
            rec(n)->queueSlot = uint32_t(m_slots.size());
            m_slots.push_back(Slot{n, 0});
        }
    }

    // Queues the corner with its current angle. An angle that no scan would
    // take (not a number) leaves the corner out until it changes again.
    void update(Node* n, float angle)
    {
        const uint32_t order = rec(n)->queueSlot;
        Slot& s = m_slots[order];
        ++s.version;
        if (angle <= FLT_MAX)
            m_heap.push(Entry{angle, order, s.version});
    }

    void remove(Node* n) { m_slots[rec(n)->queueSlot].node = nullptr; }

    // The corner to clip with its angle, or null when none can be.
    Node* top(float& angle)
    {
        while (!m_heap.empty()) {
            const Entry& e = m_heap.top();
            const Slot& s = m_slots[e.order];
            if (s.node && s.version == e.version) {
                angle = e.angle;
                return s.node;
            }
            m_heap.pop();
        }
        return nullptr;
    }

private:
    struct Slot {
        Node* node; // null once clipped
        uint32_t version;
    };
    struct Entry {
        float angle;
        uint32_t order;
        uint32_t version;
    };
    // The heap's top is its greatest entry: the smallest angle, then the
    // latest corner.
    struct After {
        bool operator()(const Entry& a, const Entry& b) const
        {
            if (a.angle < b.angle || b.angle < a.angle)
                return a.angle > b.angle;
            return a.order < b.order;
        }
    };
    std::vector<Slot> m_slots; // by order
    std::priority_queue<Entry, std::vector<Entry>, After> m_heap;
};

} // namespace

FillHole::FillHole(ModelRepairData* model, std::vector<std::vector<uint32_t>> holes) : m_model(model)
{
    createHoleEdgeDoubleList(std::move(holes));
}

FillHole::~FillHole()
{
    for (DList* list : m_holeLists)
        delete list;
}

DList* FillHole::buildList(const std::vector<uint32_t>& loop)
{
    auto* list = new DList(&DList::deleteElement<HoleEdge>);
    const size_t n = loop.size();
    for (size_t k = 0; k < n; ++k) {
        const int32_t v = int32_t(loop[k]);
        const int32_t w = int32_t(loop[(k + 1) % n]);
        const uint32_t e = m_model->getExistEdge(m_model->vertex(v)->edgeIds, v, w);
        if (e == uint32_t(-1) || m_model->edge(e)->faceIds.size() != 1) {
            delete list;
            return nullptr;
        }
        list->appendTail(new HoleEdge{v, int32_t(e), int32_t(m_model->edge(e)->faceIds[0]), 0.0f, false});
    }
    return list;
}

void FillHole::createHoleEdgeDoubleList(std::vector<std::vector<uint32_t>> holes)
{
    for (std::vector<uint32_t>& loop : holes) {
        DList* list = buildList(loop);
        if (!list)
            continue;
        // Walk the loop against the surrounding faces, so that every ear built
        // in loop order agrees with them even where no per-face test decides
        // (a sharp rim). Loops already running that way are kept as they are.
        if (loop.size() >= 3 && m_model->loopAgreesWithFaces(loop)) {
            std::reverse(loop.begin() + 1, loop.end());
            delete list;
            list = buildList(loop);
            if (!list)
                continue;
        }
        m_holeLists.push_back(list);
        std::printf("find hole edge num = %d\n", list->count);
    }
}

int FillHole::fillAllHole(bool) { return triangulateHole(false); }

int FillHole::triangulateHole(bool)
{
    std::printf("hole num = %d\n", int(m_holeLists.size()));
    int closed = 0;
    // The new faces join their vertices only at the end, so a vertex's
    // normal and Laplacian stay what they were for all holes of this call:
    // each is computed once, not once per hole around a vertex of
    // thousands of faces.
    std::unordered_set<int32_t> current;
    for (DList* list : m_holeLists) {
        for (Node* n = list->head; n; n = n->next) {
            HoleEdge* h = rec(n);
            h->angleValid = false;
            if (!current.insert(h->vertexId).second)
                continue;
            m_model->calVertexNormalAngleAverage(h->vertexId);
            getLapacianCoord(m_model->vertex(h->vertexId));
        }
        // Angles are cached per corner and change only for the two
        // neighbours of a clipped corner; the queue keeps the choice of the
        // smallest without a scan of the whole hole per clip.
        EarQueue queue(list);
        auto refresh = [&](Node* n) {
            HoleEdge* h = rec(n);
            h->angle = getAngleForTriangulation(list, n, prevOf(list, n), nextOf(list, n));
            h->angleValid = true;
            queue.update(n, h->angle);
        };
        for (Node* n = list->head; n; n = n->next)
            refresh(n);
        while (list->count > 2) {
            float best = FLT_MAX;
            Node* chosen = queue.top(best);
            if (!chosen || best == FLT_MAX)
                break;
            Node* prev = prevOf(list, chosen);
            Node* next = nextOf(list, chosen);
            const int f = addNewFace(chosen, prev, next);
            if (list->count == 3) {
                list->removeNodes();
            } else {
                queue.remove(chosen);
                list->removeCell(chosen);
                rec(prev)->angleValid = false;
                rec(prev)->faceId = f;
                rec(next)->angleValid = false;
                refresh(prev);
                refresh(next);
            }
        }
        if (list->count < 3)
            ++closed;
        std::printf("ModelRepairData::fillHole ---%d\n", closed);
    }
    m_model->updateTopologyForAddFace(m_newFaces);
    return closed;
}

float FillHole::getAngleForTriangulation(DList* list, Node* corner, Node* previous, Node* next)
{
    const HoleEdge* h = rec(corner);
    const HoleEdge* hp = rec(previous);
    const HoleEdge* hn = rec(next);
    const Vertex* vc = m_model->vertex(h->vertexId);
    const Vector3& v = m_model->position(vc->positionIndex);
    const Vector3& pp = m_model->position(m_model->vertex(hp->vertexId)->positionIndex);
    const Vector3& pn = m_model->position(m_model->vertex(hn->vertexId)->positionIndex);
    if (pp == pn)
        return FLT_MAX;
    Vector3 u = pp - v;
    Vector3 w = pn - v;
    u.normalise();
    w.normalise();
    const float alpha = Math::ACos(u.dotProduct(w));
    if (double(alpha) >= double(Math::PI) - 0.01)
        return alpha + kFourPi;
    if (alpha < 0.01f)
        return alpha;
    Vector3 n = u.crossProduct(w);
    n.normalise();

    if (hp->faceId == h->faceId) {
        const HoleEdge* hpp = rec(prevOf(list, previous));
        const HoleEdge* hnn = rec(nextOf(list, next));
        const Vector3& ppp = m_model->position(m_model->vertex(hpp->vertexId)->positionIndex);
        const Vector3& pnn = m_model->position(m_model->vertex(hnn->vertexId)->positionIndex);
        Vector3 m1 = (ppp - pp).crossProduct(v - pp);
        Vector3 m2 = (v - pn).crossProduct(pnn - pn);
        m1.normalise();
        m2.normalise();
        if (n.dotProduct(m1) > 0.0f && n.dotProduct(m2) > 0.0f)
            return alpha;
        return alpha + kFourPi;
    }

    const Face* f1 = m_model->face(h->faceId);
    const Face* f0 = m_model->face(hp->faceId);
    if (std::fabs(double(n.dotProduct(f1->normal))) >= 0.999999) {
        for (int k = 0; k < 3; ++k) {
            const int32_t x = f1->vertexIds[k];
            if (x == h->vertexId || x == hn->vertexId)
                continue;
            const Vector3& xp = m_model->position(m_model->vertex(x)->positionIndex);
            if (xp != pp) {
                const float s = (pp - v).crossProduct(pn - v).dotProduct((xp - v).crossProduct(pn - v));
                if (s > 0.0f)
                    return alpha + kTwoPi;
            }
            break;
        }
    } else if (std::fabs(double(n.dotProduct(f0->normal))) >= 0.999999) {
        for (int k = 0; k < 3; ++k) {
            const int32_t x = f0->vertexIds[k];
            if (x == hp->vertexId || x == h->vertexId)
                continue;
            const Vector3& xp = m_model->position(m_model->vertex(x)->positionIndex);
            if (xp != pn) {
                const float s = (v - pp).crossProduct(pn - pp).dotProduct((v - pp).crossProduct(xp - pp));
                if (s > 0.0f)
                    return alpha + kTwoPi;
            }
            break;
        }
    }
    if (vc->normal.dotProduct(vc->laplacianCoord) > 0.0f)
        return alpha + Math::PI;
    return alpha;
}

int FillHole::addNewFace(Node* corner, Node* previous, Node* next)
{
    Face* f = m_model->appendNewFace(rec(previous)->vertexId, rec(corner)->vertexId, rec(next)->vertexId);
    m_newFaces.push_back(f);
    m_model->orientNewFace(f);
    return f->id;
}

Vector3 FillHole::getLapacianCoord(Vertex* vtx)
{
    Vector3 sum;
    int count = 0;
    for (int32_t eid : vtx->edgeIds) {
        const Edge* e = m_model->edge(eid);
        int32_t other;
        if (e->vertexIds[0] == vtx->id)
            other = e->vertexIds[1];
        else if (e->vertexIds[1] == vtx->id)
            other = e->vertexIds[0];
        else
            continue;
        sum += m_model->position(m_model->vertex(other)->positionIndex);
        ++count;
    }
    const Vector3 result =
        count > 0 ? Vector3(sum.x / float(count), sum.y / float(count), sum.z / float(count)) -
                        m_model->position(vtx->positionIndex)
                  : Vector3::ZERO;
    vtx->laplacianCoord = result;
    return result;
}

} // namespace qvrepair
