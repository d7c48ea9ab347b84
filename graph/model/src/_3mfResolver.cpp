/*
 * Totals the objects and triangles that build items place, walking components depth first.
 * resolveBuild starts each item at depth 0 and resolve recurses through the children, with m_done
 * keeping finished objects so that a shared one is walked once yet counted at every placement. A
 * failure or a total past its bound ends the walk.
 */
#include "_3mfResolver.h"

#include <algorithm>

namespace graph {
namespace scan3mf {

Resolver::Resolver(const std::unordered_map<ObjectKey, ScannedObject, ObjectKeyHash>& objects,
                   uint64_t maxObjects, uint64_t maxTriangles)
    : m_objects(objects), m_maxObjects(maxObjects), m_maxTriangles(maxTriangles)
{
}

void Resolver::add(PackageSize& to, const PackageSize& o) const
{
    // With a bound of 10, 8 + 7 is kept as 11: still beyond(), but no larger however often
    // components are reused.
    to.objects = std::min(to.objects + o.objects, m_maxObjects + 1);
    to.triangles = std::min(to.triangles + o.triangles, m_maxTriangles + 1);
}

void Resolver::resolveBuild(const std::vector<Placement>& items, PackageSize& size)
{
    for (const Placement& item : items) {
        if (beyond(size) || m_failed != Unresolved::None)
            return;
        add(size, resolve(item.object, 0).size);
    }
}

// The object at key, depth levels of components below a build item.
Resolver::Resolved Resolver::resolve(const ObjectKey& key, int depth)
{
    Resolved r;
    const auto found = m_done.find(key);
    if (found != m_done.end()) {
        // A reused object may sit deeper than where it was first resolved: at depth 3, a height of
        // 2 reaches level 5.
        if (depth + found->second.height > kMaxNestingDepth)
            m_failed = Unresolved::TooDeep;
        return found->second;
    }
    if (depth > kMaxNestingDepth || m_open.count(key)) {
        m_failed = Unresolved::TooDeep;
        return r;
    }
    const auto object = m_objects.find(key);
    if (object == m_objects.end() || object->second.kind == ScannedObject::Empty) {
        m_failed = Unresolved::Missing; // the library finds no object to place there either
        return r;
    }
    m_open.insert(key);
    r.size.objects = 1;
    r.size.triangles = std::min(object->second.triangles, m_maxTriangles + 1);
    for (const Placement& child : object->second.children) {
        if (beyond(r.size) || m_failed != Unresolved::None)
            break;
        const Resolved below = resolve(child.object, depth + 1);
        add(r.size, below.size);
        r.height = std::max(r.height, below.height + 1);
    }
    m_open.erase(key);
    m_done.emplace(key, r);
    // Listed after its children have returned, which puts inner objects first.
    if (object->second.kind == ScannedObject::Components)
        m_order.push_back(&object->second);
    return r;
}

} // namespace scan3mf
} // namespace graph
