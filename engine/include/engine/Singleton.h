#pragma once
// Process-wide object created on first use (thread-safe) and deleted when the
// process exits normally.
#include <cstdlib>
#include <mutex>

namespace engine {

template <typename T>
class Singleton {
public:
    static T* getInstance()
    {
        static std::once_flag once;
        std::call_once(once, [] {
            m_instance = new T();
            std::atexit(&Singleton::destroy);
        });
        return m_instance;
    }

private:
    static void destroy()
    {
        delete m_instance;
        m_instance = nullptr;
    }
    static inline T* m_instance = nullptr;
};

} // namespace engine
