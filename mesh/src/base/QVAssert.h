#pragma once
// Programming-error checks of the mesh library. They stay compiled in (NDEBUG
// is never defined) and name the source file and the failed expression.
#include <cstdio>
#include <cstdlib>

namespace qvmesh {

[[noreturn]] inline void assertFailed(const char* expr, const char* file, int line)
{
    std::fprintf(stderr, "Assertion failed: %s, file %s, line %d\n", expr, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace qvmesh

// QV_ASSERT(cond, "expression text", "src/base/File"): the expression text is
// given separately so that it reads exactly as documented, spacing included.
#define QV_ASSERT(cond, text, file) \
    do { if (!(cond)) ::qvmesh::assertFailed(text, file, __LINE__); } while (0)
