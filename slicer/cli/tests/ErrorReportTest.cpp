/*
 * Throws a standard exception, a C string and an int, and checks the line reported for each.
 */
#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>

#include "qvslicer/ErrorReport.h"

namespace {

template <class F> std::string report(F&& thrower)
{
    std::ostringstream out;
    try {
        thrower();
    } catch (...) {
        // Called inside the handler, as the thrown object is current only here.
        qvslicer::report_current_exception(out);
    }
    return out.str();
}

} // namespace

TEST(ErrorReportTest, EveryKindOfException)
{
    EXPECT_EQ(report([] { throw std::runtime_error("fail to open file x"); }), "fail to open file x\n");
    EXPECT_EQ(report([] { throw "a C string"; }), "a C string\n");
    EXPECT_EQ(report([] { throw 42; }), "unknown exception\n");
}
