#pragma once

#include <cstdio>
#include <new>
#include <stdexcept>

namespace graph {

// The one place where exceptions of the save and repair operations become
// their codes and texts: 2 out of memory, 3 runtime and other standard
// errors, 1 anything else.
template <class Work>
int guardedSave(Work&& work)
{
    try {
        return work();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::printf("Exception: %s\n", e.what());
        return 3;
    } catch (...) {
        std::puts("Unknown Error!");
        return 1;
    }
}

// The same for the load operations, whose other standard errors print
// "Unknown Error: %s\n".
template <class Load>
int guardedLoad(Load&& load)
{
    try {
        return load();
    } catch (const std::bad_alloc& e) {
        std::printf("Bad Alloc: %s\n", e.what());
        return 2;
    } catch (const std::runtime_error& e) {
        std::printf("Runtime Error: %s\n", e.what());
        return 3;
    } catch (const std::exception& e) {
        std::printf("Unknown Error: %s\n", e.what());
        return 3;
    } catch (...) {
        std::puts("Unknown Error!");
        return 1;
    }
}

} // namespace graph
