#pragma once
// Every folder reports the given name limit for a scope, as a vfat or exFAT
// stick reports 1530 bytes while it takes 255 characters (no such stick
// mounts here); the folders' own answers come back at the end.
#include "binio/OwnTempFile.h"

#include <atomic>

namespace lumitest {

class ReportedNameMax {
public:
    explicit ReportedNameMax(long reported)
        : m_old(binio::owntemp_detail::nameMaxQuery().load())
    {
        s_reported = reported;
        binio::owntemp_detail::nameMaxQuery() = &reportedNameMax;
    }
    ~ReportedNameMax() { binio::owntemp_detail::nameMaxQuery() = m_old; }
    ReportedNameMax(const ReportedNameMax&) = delete;
    ReportedNameMax& operator=(const ReportedNameMax&) = delete;

private:
    static long reportedNameMax(const char*) { return s_reported; }

    static inline std::atomic<long> s_reported{0};
    binio::owntemp_detail::NameMaxQuery m_old;
};

} // namespace lumitest
