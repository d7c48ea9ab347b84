#include "support/SupportTraction.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "taskpool/TaskPool.h"

namespace support {

void SupportTraction::initVals(const SupportParam& param, int, int, int bottom)
{
    minArea = 1000000;
    bottomLayer = bottom;
    const float space = std::min(std::max(param.space, 5.0f), 10.0f);
    window = int32_t(std::roundf(space / param.layerHeight));
    recentLayers = window / 3;
    const int n = std::max(0, window - recentLayers);
    bucketStarts.assign(size_t(n), 0);
    // Runs of growing length, each entry holding its run's first index; the
    // runs grow by one after every block of about a fifth of the table.
    const int block = int(std::ceil(float(n) / 5.0f));
    int start = 0, length = 2, blockStart = 0;
    while (start < n) {
        const int end = std::min(start + length, n);
        for (int i = start; i < end; ++i)
            bucketStarts[size_t(i)] = start;
        if (end - blockStart >= block) {
            blockStart = end;
            ++length;
        }
        start = end;
    }
}

void SupportTraction::setProgressCallback(ProgressCallback callback, void* user, int from, int to)
{
    progressCallback = callback;
    progressUser = user;
    progressStart = from;
    progressSpan = to - from;
}

namespace {

// One pull to pass on through a part: its origin key, its region, and
// whether it is a distant one (re-keyed one window above the part).
struct Pull {
    int origin;
    const Paths* region;
    bool distant;
};

} // namespace

void SupportTraction::analyzeTraction(support_part_garph_t& graph)
{
    const int n = int(graph.layers.size());
    if (bottomLayer >= n)
        return;
    taskpool::TaskPool& pool = taskpool::TaskPool::current();
    std::vector<part_graph_node_t*> parts;
    std::vector<size_t> firstJob; // per part, then the end
    std::vector<std::pair<part_graph_node_t*, Pull>> jobs;
    std::vector<std::vector<std::pair<part_intersection_t*, Paths>>> results;
    for (int L = n - 1; L >= std::max(0, bottomLayer); --L) {
        // The parts of one layer write only their own lower contacts and
        // trim only the contacts resting on them, so every pull of the
        // layer is clipped independently; the pieces are then stored in the
        // serial order, which keeps every union and choice as before.
        parts.clear();
        firstJob.clear();
        jobs.clear();
        for (part_graph_node_t& part : graph.layers[size_t(L)]) {
            parts.push_back(&part);
            firstJob.push_back(jobs.size());
            jobs.push_back({&part, Pull{L, &part.polys, false}});
            for (part_intersection_t* above : part.uppers)
                for (const auto& [origin, region] : above->tractions)
                    jobs.push_back({&part, Pull{origin, &region, origin - L >= window}});
        }
        firstJob.push_back(jobs.size());
        results.resize(jobs.size());
        pool.run(jobs.size(), [&](size_t j) {
            results[j].clear();
            spread(*jobs[j].first, *jobs[j].second.region,
                   [&](part_intersection_t& contact, Paths& piece) {
                       results[j].emplace_back(&contact, std::move(piece));
                   });
        });
        // Then per part, in the serial order of its pulls: its own contacts
        // take the pieces, and the contacts resting on it are bucketed.
        pool.run(parts.size(), [&](size_t p) {
            for (size_t j = firstJob[p]; j < firstJob[p + 1]; ++j) {
                const Pull& pull = jobs[j].second;
                for (auto& [contact, piece] : results[j]) {
                    if (pull.distant)
                        storeDistant(*contact, jobs[j].first->layer + window, piece);
                    else
                        storeLower(*contact, pull.origin, piece);
                }
                results[j].clear();
            }
            for (part_intersection_t* above : parts[p]->uppers)
                mergeTractions(*above, L + 1);
        });
        if (progressCallback)
            progressCallback(progressStart + ((n - L) * progressSpan) / (n - bottomLayer),
                             progressUser);
    }
}

void SupportTraction::storeLower(part_intersection_t& contact, int origin, Paths& piece)
{
    auto found = contact.tractions.find(origin);
    if (found == contact.tractions.end())
        contact.tractions.emplace(origin, std::move(piece));
    else
        Polygon::union_(found->second, piece, found->second);
}

void SupportTraction::storeDistant(part_intersection_t& contact, int key, Paths& piece)
{
    auto found = contact.tractions.find(key);
    if (found == contact.tractions.end())
        contact.tractions.emplace(key, std::move(piece));
    else if (Polygon::area(piece) > Polygon::area(found->second))
        found->second = std::move(piece);
}

template <class Add>
void SupportTraction::spread(part_graph_node_t& part, const Paths& region, Add add) const
{
    if (part.lowers.empty() || region.empty())
        return;
    const Paths* rest = &region;
    Paths less;
    if (!part.supportedPolys.empty()) {
        Polygon::difference(region, part.supportedPolys, less);
        rest = &less;
    }
    if (rest->empty())
        return; // wholly held already: nothing to clip
    const AABB2i box = Polygon::aabb(*rest);
    Paths piece;
    for (part_intersection_t& contact : part.lowers) {
        if (!contact.grownBox.intersects(box))
            continue;
        Polygon::intersect(contact.grownPolys, *rest, piece);
        Polygon::removeTinyPolygon(piece, minArea);
        if (!piece.empty())
            add(contact, piece);
    }
}

void SupportTraction::addLowersTraction(part_graph_node_t& part, int origin, const Paths& region)
{
    spread(part, region, [&](part_intersection_t& contact, Paths& piece) {
        storeLower(contact, origin, piece);
    });
}

void SupportTraction::addDistantTraction(part_graph_node_t& part, const Paths& region)
{
    const int key = part.layer + window;
    spread(part, region, [&](part_intersection_t& contact, Paths& piece) {
        storeDistant(contact, key, piece);
    });
}

void SupportTraction::mergeTractions(part_intersection_t& contact, int c)
{
    // Without a bucket table (a window of 0) the entries stay as they are.
    if (bucketStarts.empty())
        return;
    auto& map = contact.tractions;
    bool haveQ = false;
    int qKey = 0;
    double qArea = 0.0;
    for (auto it = map.begin(); it != map.end();) {
        const int k = it->first;
        if (k - c < recentLayers) {
            ++it;
            continue;
        }
        const size_t i = std::min(size_t(k - c - recentLayers), bucketStarts.size() - 1);
        const int bucket = c + recentLayers + bucketStarts[i];
        if (bucket == k) {
            haveQ = true;
            qKey = k;
            qArea = Polygon::area(it->second);
            ++it;
            continue;
        }
        const double area = Polygon::area(it->second);
        if (!haveQ || qKey != bucket) {
            map[bucket] = std::move(it->second); // erased right below
            haveQ = true;
            qKey = bucket;
            qArea = area;
        } else if (area > qArea) {
            map[bucket] = std::move(it->second); // erased right below
            qArea = area;
        }
        it = map.erase(it);
    }
}

} // namespace support
