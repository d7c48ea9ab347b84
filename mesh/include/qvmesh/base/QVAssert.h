#pragma once
// Programming-error checks of the mesh library. They stay compiled in (NDEBUG
// is never defined) and name the source file and the failed expression.
#include <cstdio>
#include <cstdlib>

namespace qvmesh {

[[noreturn]] inline void assertFailed(const char* expr, const char* function, const char* file,
                                      int line)
{
    std::fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n", expr,
                 function, file, line);
    std::fflush(stderr);
    std::abort();
}

} // namespace qvmesh

// QV_ASSERT(cond, "expression text", "src/base/File"): the expression text is
// given separately so that it reads exactly as documented, spacing included;
// the message also names the function.
#define QV_ASSERT(cond, text, file) \
    do { if (!(cond)) ::qvmesh::assertFailed(text, __func__, file, __LINE__); } while (0)
