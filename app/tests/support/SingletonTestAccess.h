#pragma once

#include "base/Singleton.h"

#include <new>

// Test-only: destroys the one instance of a manager so that the next inst()
// builds it again, as a new start of the program would.
template <class U>
struct SingletonTestAccess
{
    static void destroy()
    {
        U* p = Singleton<U>::s_inst.exchange(nullptr);
        if (p) {
            p->~U();
            ::operator delete(p, std::align_val_t(alignof(U)));
        }
    }
};
