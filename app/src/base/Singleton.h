#pragma once

#include "singleton/Singleton.h"

// A manager that lives until the process ends, made on first use of inst()
// through the one guarded template below the application (singleton::Singleton);
// no destructor runs at exit, so managers may use each other to the very end.
// A manager names singleton::Singleton<itself> its friend when its constructor is
// private. Its constructor must not reach its own inst() (the guard would
// wait for itself): work that needs the finished object uses `this`.
template <class T>
class Singleton
{
public:
    static T* inst() { return singleton::Singleton<T>::instance(); }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;
};
