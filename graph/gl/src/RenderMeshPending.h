#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <mutex>
#include <vector>

namespace graph {

// Display-list names whose mesh was destroyed on a thread without a current
// context of the share group; deleted at the next RenderMesh use that has one.
class PendingLists {
public:
    static PendingLists& instance();
    void add(const std::vector<uint32_t>& names);
    // All queued names, leaving the queue empty (cheap when it is empty).
    std::vector<uint32_t> take();
    size_t size();
    // Lock-free test for the drawing path.
    bool any() const { return m_any.load(std::memory_order_acquire); }

private:
    std::mutex m_mutex;
    std::vector<uint32_t> m_names;
    std::atomic<bool> m_any{false};
};

// True when a context that can see the compiled lists (the program has one
// share group: the view's context and the task thread's) is current here.
bool shareGroupCurrent();
// Records the share group of the current context as that of the lists.
void rememberListShareGroup();

} // namespace graph
