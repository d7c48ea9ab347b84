#pragma once
// The one accessor of a process-wide object (the scene's objects, the support
// caches, the engine's temporary files, the application's managers). The
// object is made on first use and never deleted, so references handed out
// stay valid until the process ends. Creation is guarded, since two threads
// may be the first user at once (the task thread and the GUI thread, or the
// workers of a pool); a constructor that throws stores nothing, and the next
// call tries again. A constructor must not reach its own instance(): the
// guard would wait for itself.
#include <mutex>

namespace binio {

// Lets tests (and only tests, which define it) end the object and have the
// next instance() make a new one, as a new start of the program would.
template <class T>
struct SingletonTestReset;

template <class T>
class Singleton {
public:
    static T* instance()
    {
        std::call_once(s_once, [] { s_instance = new T(); });
        return s_instance;
    }

    // Storage of the one object: null until the first instance(), written
    // only inside the guarded creation. Read it through instance().
    static inline T* s_instance = nullptr;

private:
    friend struct SingletonTestReset<T>;

    static inline std::once_flag s_once;

    Singleton() = delete;
};

} // namespace binio
