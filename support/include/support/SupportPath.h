#pragma once
// Engine points and laid-out supports: X and Y in units of 1e-4 mm, Z as a
// layer index.
#include <cstdint>
#include <vector>

#include <polyclipping/clipper.hpp>

#include "qvmesh/base/Vector3.h"

namespace support {

struct SupportPoint {
    ClipperLib::IntPoint pt;
    int32_t layer = 0;
};

struct SupportPath {
    std::vector<SupportPoint> points; // contact point first, bottom last
    qvmesh::Vector3 normal;           // surface normal at the contact
    bool hasTip = true;
    bool bottomOnModel = false;
    bool linkable = false;
    bool hasJoint = false; // set by trunk combination; copies start without it
    int32_t modId = -1;
    float scale = 1.0f;
    bool bottomContactsWanted = false;
    std::vector<SupportPoint> bottomContacts;
    int32_t targetId = -1;

    SupportPath() = default;
    // Copies carry every field but hasJoint, which belongs to one routing.
    SupportPath(const SupportPath& o) { assign(o); }
    SupportPath& operator=(const SupportPath& o)
    {
        if (this != &o)
            assign(o);
        return *this;
    }
    SupportPath(SupportPath&&) = default;
    SupportPath& operator=(SupportPath&&) = default;
    ~SupportPath() = default;

private:
    void assign(const SupportPath& o)
    {
        points = o.points;
        normal = o.normal;
        hasTip = o.hasTip;
        bottomOnModel = o.bottomOnModel;
        linkable = o.linkable;
        hasJoint = false;
        modId = o.modId;
        scale = o.scale;
        bottomContactsWanted = o.bottomContactsWanted;
        bottomContacts = o.bottomContacts;
        targetId = o.targetId;
    }
};

} // namespace support
