#pragma once

namespace support {

// The engine's process-wide caches: made on first use and never deleted.
// When the constructor throws, new frees the storage and nothing is stored,
// so the next call tries again. Unlocked: the program runs one engine call
// at a time.
template <class T>
class Singleton {
public:
    static T* instance()
    {
        if (!s_instance)
            s_instance = new T();
        return s_instance;
    }

    Singleton() = delete;

private:
    static inline T* s_instance = nullptr;
};

} // namespace support
