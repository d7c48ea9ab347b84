#pragma once
// The one place where exceptions of the graph's long operations (loading,
// saving, repairing, cutting, support generation, the edit manager's
// operations, project files) become their codes and texts, so no exception
// leaves them: 2 out of memory, 3 runtime and other standard errors, 1
// anything else.
#include <cstdio>
#include <new>
#include <stdexcept>
#include <utility>

namespace graph {

// The text of a standard error that is neither out of memory nor a runtime
// error: the operations differ only in it.
enum class OtherError {
    Exception, // "Exception: %s\n"
    Unknown,   // "Unknown Error: %s\n"
};

// work() answers the operation's code; cleanUp() runs first on any exception.
template <class Work, class CleanUp>
int guarded(OtherError other, Work&& work, CleanUp&& cleanUp)
{
    int code = 1;
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        cleanUp();
        std::printf("Bad Alloc: %s\n", e.what());
        code = 2;
    } catch (const std::runtime_error& e) {
        cleanUp();
        std::printf("Runtime Error: %s\n", e.what());
        code = 3;
    } catch (const std::exception& e) {
        cleanUp();
        if (other == OtherError::Exception)
            std::printf("Exception: %s\n", e.what());
        else
            std::printf("Unknown Error: %s\n", e.what());
        code = 3;
    } catch (...) {
        cleanUp();
        std::puts("Unknown Error!");
        code = 1;
    }
    std::fflush(stdout);
    return code;
}

template <class Work>
int guarded(OtherError other, Work&& work)
{
    return guarded(other, std::forward<Work>(work), [] {});
}

} // namespace graph
