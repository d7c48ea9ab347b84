#pragma once

#include <mutex>

namespace graph {

// The one accessor of every process-wide graph object (scene, selection,
// edit cache, colours, shaders, command stacks). The object is made on
// first use and never deleted, so references handed out stay valid until
// the process ends. Creation is guarded because the task thread (model
// numbering while loading) and the GUI thread may both be the first user.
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
    static inline std::once_flag s_once;

    Singleton() = delete;
};

} // namespace graph
