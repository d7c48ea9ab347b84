#pragma once

#include <atomic>
#include <mutex>
#include <new>

// Lazily created manager that lives until the process ends: the first call
// of inst() builds it, and it is never destroyed (no destructor runs at exit,
// so managers may use each other to the very end).
//
// While the constructor runs, the constructing thread already gets the object
// under construction from inst(): a manager's constructor may reach itself
// (the settings manager does, when it resets an outdated file) or build other
// singletons that reach back. Every other thread waits in inst() until the
// object is complete, so no thread sees it half-built and it is built once.
// A constructor that throws leaves no instance behind: the exception goes to
// the caller and the next call tries again.
//
// Two singletons whose constructors, started on two threads at once, each
// need the other would wait on each other; managers are created in a fixed
// order on the GUI thread at start-up, so this does not arise.
template <class T>
class Singleton
{
public:
    static T* inst()
    {
        T* done = s_inst.load(std::memory_order_acquire);
        if (done)
            return done;
        std::lock_guard<std::recursive_mutex> guard(lock());
        // Re-entered by the constructing thread (the mutex is recursive).
        if (s_building)
            return s_building;
        done = s_inst.load(std::memory_order_relaxed);
        if (done)
            return done;

        void* mem = ::operator new(sizeof(T), std::align_val_t(alignof(T)));
        s_building = static_cast<T*>(mem);
        try {
            ::new (mem) T();
        } catch (...) {
            s_building = nullptr;
            ::operator delete(mem, std::align_val_t(alignof(T)));
            throw;
        }
        done = s_building;
        s_building = nullptr;
        s_inst.store(done, std::memory_order_release);
        return done;
    }

protected:
    Singleton() = default;
    ~Singleton() = default;

public:
    Singleton(const Singleton&) = delete;
    Singleton& operator=(const Singleton&) = delete;

private:
    // Lets tests (and only tests, which define it) end one start of a
    // manager and begin the next in the same process.
    template <class U>
    friend struct SingletonTestAccess;

    // The complete instance; null until its constructor has returned.
    static std::atomic<T*> s_inst;
    // The instance under construction, read only under lock().
    static T* s_building;

    // A function-local static, so that a singleton first reached from a
    // static initialiser of another file finds its lock ready.
    static std::recursive_mutex& lock()
    {
        static std::recursive_mutex s_mutex;
        return s_mutex;
    }
};

template <class T>
std::atomic<T*> Singleton<T>::s_inst{nullptr};
template <class T>
T* Singleton<T>::s_building = nullptr;
