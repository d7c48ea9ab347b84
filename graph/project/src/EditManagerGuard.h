#pragma once

#include <cstdio>
#include <new>
#include <stdexcept>

namespace graph {

// The one place where exceptions of the edit manager's long operations
// become their codes and texts: 2 out of memory, 3 runtime and other
// standard errors, 1 anything else. The operations differ only in the text
// of the other standard errors ("Unknown Error: %s\n" or "Exception: %s\n").
template <class Work>
int guardedEdit(const char* otherFormat, Work&& work)
{
    int code = 1;
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        code = 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        code = 3;
    } catch (const std::exception& e) {
        std::printf(otherFormat, e.what());
        code = 3;
    } catch (...) {
        std::puts("Unknown Error!");
        code = 1;
    }
    std::fflush(stdout);
    return code;
}

} // namespace graph
