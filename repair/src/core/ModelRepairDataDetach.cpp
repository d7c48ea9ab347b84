// Taking many deleted faces out of their edges' and vertices' lists at once.
// Face by face, a vertex that thousands of faces meet at had its list
// searched and shifted once for each of them.
#include "qvrepair/ModelRepairData.h"

#include <algorithm>
#include <exception>
#include <utility>
#include <vector>

namespace qvrepair {

namespace {

// One corner of one face in the order the face-by-face walk meets them.
struct Step {
    Edge* edge;     // the edge from this corner to the next
    Vertex* vertex; // the corner; null when reading it failed
    uint32_t face;
};

template <typename T>
void eraseSorted(std::vector<T>& list, const std::vector<T>& gone)
{
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](T id) { return std::binary_search(gone.begin(), gone.end(), id); }),
               list.end());
}

template <typename T>
void sortUnique(std::vector<T>& v)
{
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
}

} // namespace

void ModelRepairData::detachFacesFromEdgesAndVertices(const std::vector<uint32_t>& faceIds)
{
    if (faceIds.size() <= 16) {
        for (uint32_t fid : faceIds)
            detachFaceFromEdgesAndVertices(face(fid));
        return;
    }
    // Gathered in the walk's order; an id that throws ends the gathering,
    // and what came before it is still made, as the walk would have.
    std::vector<Step> steps;
    steps.reserve(3 * faceIds.size());
    std::exception_ptr failure;
    try {
        for (uint32_t fid : faceIds) {
            const Face* f = face(fid);
            for (int k = 0; k < 3; ++k) {
                Edge* e = edge(f->edgeIds[k]);
                steps.push_back(Step{e, nullptr, uint32_t(f->id)});
                steps.back().vertex = vertex(f->vertexIds[k]);
            }
        }
    } catch (...) {
        failure = std::current_exception();
    }

    // Per edge, its steps sorted by face and then step: the faces leaving
    // it, the first step that takes each, and so the step after which the
    // edge has no face left (none when a face stays on it; the first step
    // when it had none).
    const size_t never = steps.size();
    std::vector<size_t> emptiedAt(steps.size(), never);
    std::vector<size_t> order(steps.size());
    for (size_t s = 0; s < order.size(); ++s)
        order[s] = s;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        const Step& x = steps[a];
        const Step& y = steps[b];
        if (x.edge->id != y.edge->id)
            return x.edge->id < y.edge->id;
        return x.face != y.face ? x.face < y.face : a < b;
    });
    std::vector<uint32_t> gone;
    std::vector<size_t> firstStep;
    for (size_t i = 0; i < order.size();) {
        Edge* e = steps[order[i]].edge;
        size_t j = i;
        gone.clear();
        firstStep.clear();
        for (; j < order.size() && steps[order[j]].edge == e; ++j) {
            if (gone.empty() || gone.back() != steps[order[j]].face) {
                gone.push_back(steps[order[j]].face);
                firstStep.push_back(order[j]);
            }
        }
        size_t at = 0;
        for (uint32_t id : e->faceIds) {
            const auto it = std::lower_bound(gone.begin(), gone.end(), id);
            if (it == gone.end() || *it != id) {
                at = never;
                break;
            }
            at = std::max(at, firstStep[size_t(it - gone.begin())]);
        }
        for (size_t k = i; k < j; ++k)
            emptiedAt[order[k]] = at;
        eraseSorted(e->faceIds, gone);
        if (e->faceIds.empty())
            e->flags |= EDGE_DELETED;
        i = j;
    }

    // Per vertex: its faces that leave, and the edges it drops: a corner
    // drops its edge when the edge has no face left at that corner's step.
    std::vector<size_t> corners;
    corners.reserve(steps.size());
    for (size_t s = 0; s < steps.size(); ++s)
        if (steps[s].vertex)
            corners.push_back(s);
    std::sort(corners.begin(), corners.end(),
              [&](size_t a, size_t b) { return steps[a].vertex->id < steps[b].vertex->id; });
    std::vector<int32_t> dropped;
    for (size_t i = 0; i < corners.size();) {
        Vertex* v = steps[corners[i]].vertex;
        size_t j = i;
        gone.clear();
        dropped.clear();
        for (; j < corners.size() && steps[corners[j]].vertex == v; ++j) {
            const size_t s = corners[j];
            gone.push_back(steps[s].face);
            if (emptiedAt[s] != never && s >= emptiedAt[s])
                dropped.push_back(steps[s].edge->id);
        }
        sortUnique(gone);
        eraseSorted(v->faceIds, gone);
        if (!dropped.empty()) {
            sortUnique(dropped);
            eraseSorted(v->edgeIds, dropped);
        }
        i = j;
    }
    if (failure)
        std::rethrow_exception(failure);
}

} // namespace qvrepair
