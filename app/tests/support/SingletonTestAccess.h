#pragma once

#include "base/Singleton.h"

#include <mutex>
#include <new>

// Test-only: the reset that singleton::Singleton leaves to tests. Nothing else
// may use the object while it runs.
template <class T>
struct singleton::SingletonTestReset
{
    static T* take()
    {
        T* p = Singleton<T>::s_instance.exchange(nullptr);
        // A fresh flag, so that the next instance() makes the object again.
        Singleton<T>::s_once.~once_flag();
        ::new (&Singleton<T>::s_once) std::once_flag();
        return p;
    }
};

// Test-only: destroys the one instance of a manager so that the next inst()
// builds it again, as a new start of the program would.
template <class U>
struct SingletonTestAccess
{
    static void destroy() { delete singleton::SingletonTestReset<U>::take(); }
};
