#pragma once

namespace support {

// The engine's process-wide caches: made on first use and never deleted.
// The first use may come from two threads at once (getSupportMeshInfo runs
// outside the engine's lock), so the pointer is a local static: made once.
// When the constructor throws, new frees the storage and nothing is stored,
// so the next call tries again.
template <class T>
class Singleton {
public:
    static T* instance()
    {
        static T* const s_instance = new T();
        return s_instance;
    }

    Singleton() = delete;
};

} // namespace support
