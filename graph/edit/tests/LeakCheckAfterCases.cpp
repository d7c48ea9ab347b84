// Looks for leaks once the cases are done, while the display and the GL
// libraries are still loaded: the check at exit would also report blocks of
// GL drivers unloaded by then, which are not ours. For test programs built
// with AddressSanitizer, run with leak_check_at_exit=0.
#include <gtest/gtest.h>

#include <sanitizer/lsan_interface.h>

namespace {

class LeakCheckAfterCases : public ::testing::Environment {
public:
    void TearDown() override
    {
        if (__lsan_do_recoverable_leak_check() != 0)
            ADD_FAILURE() << "LeakSanitizer found leaks (report above)";
    }
};

const auto* const s_check = ::testing::AddGlobalTestEnvironment(new LeakCheckAfterCases);

} // namespace
