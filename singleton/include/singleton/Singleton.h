#pragma once
// The one accessor of a process-wide object (the scene's objects, the support
// caches, the engine's temporary files, the application's managers). The
// object is made on first use and never deleted, so references handed out
// stay valid until the process ends. Creation is guarded, since two threads
// may be the first user at once (the task thread and the GUI thread, or the
// workers of a pool); a constructor that throws stores nothing, and the next
// call tries again. A constructor must not reach its own instance(): the
// guard would wait for itself.
#include <atomic>
#include <mutex>

namespace singleton {

// Lets tests (and only tests, which define it) end the object and have the
// next instance() make a new one, as a new start of the program would.
template <class T>
struct SingletonTestReset;

template <class T>
class Singleton {
public:
    static T* instance()
    {
        std::call_once(s_once, [] { s_instance.store(new T(), std::memory_order_release); });
        return s_instance.load(std::memory_order_acquire);
    }

    // The object if it has been made, else null; never makes it (for code
    // that must not bring the object into being, such as a clean-up at exit).
    static T* existing() { return s_instance.load(std::memory_order_acquire); }

private:
    friend struct SingletonTestReset<T>;

    // Null until the first instance(), written only inside the guarded
    // creation (and by a test's reset).
    static inline std::atomic<T*> s_instance{nullptr};
    static inline std::once_flag s_once;

    Singleton() = delete;
};

} // namespace singleton
