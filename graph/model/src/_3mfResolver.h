#pragma once
// The second step of the package scan: what each build item of the scanned
// package places, once per object, resolved through its components.
#include "_3mfPackageScan.h"
#include "_3mfScanner.h"

#include <unordered_map>
#include <unordered_set>
#include <vector>

namespace graph {
namespace scan3mf {

// Why a resolution failed.
enum class Unresolved { None, Missing, TooDeep };

// Objects (itself and all below it) and triangles, the sums stopping just
// past the bounds, and how deep its components nest. Components objects are
// listed after all they place, so the package written from them defines each
// object before it is placed.
class Resolver {
public:
    Resolver(const std::unordered_map<ObjectKey, ScannedObject, ObjectKeyHash>& objects, uint64_t maxObjects,
             uint64_t maxTriangles);

    // Adds what the build items place to size, stopping past the bounds or at
    // the first item that cannot be resolved (failed() tells why).
    void resolveBuild(const std::vector<Placement>& items, PackageSize& size);

    bool beyond(const PackageSize& s) const { return s.objects > m_maxObjects || s.triangles > m_maxTriangles; }
    Unresolved failed() const { return m_failed; }
    // The components objects the build reaches, inner ones first.
    const std::vector<const ScannedObject*>& order() const { return m_order; }

private:
    struct Resolved {
        PackageSize size;
        int height = 0; // levels of components below
    };

    void add(PackageSize& to, const PackageSize& o) const;
    Resolved resolve(const ObjectKey& key, int depth);

    const std::unordered_map<ObjectKey, ScannedObject, ObjectKeyHash>& m_objects;
    const uint64_t m_maxObjects, m_maxTriangles;
    std::unordered_map<ObjectKey, Resolved, ObjectKeyHash> m_done;
    std::unordered_set<ObjectKey, ObjectKeyHash> m_open; // being resolved: a cycle nests without end
    std::vector<const ScannedObject*> m_order;
    Unresolved m_failed = Unresolved::None;
};

} // namespace scan3mf
} // namespace graph
