#include "graph/RenderMesh.h"

#include "RenderMeshPending.h"

#include <QOpenGLContext>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <utility>

namespace graph {

namespace {

// Stops on a programming error; stays compiled in and names the source file
// and the expression.
[[noreturn]] void assertFailed(const char* expr, const char* function, int line)
{
    std::fprintf(stderr, "Assertion failed: (%s), function %s, file %s, line %d.\n", expr, function,
                 "src/RenderMesh", line);
    std::fflush(stderr);
    std::abort();
}

} // namespace

RenderMesh::RenderMesh() = default;

RenderMesh::RenderMesh(const std::shared_ptr<qvmesh::Mesh>& mesh) { setMesh(mesh); }

void RenderMesh::setMesh(const std::shared_ptr<qvmesh::Mesh>& mesh)
{
    if (!mesh)
        assertFailed("mesh", __func__, __LINE__);
    if (mesh == m_mesh)
        return;
    m_mesh = mesh;
    m_unrenderable = false;
    if (m_mesh->displayLists().empty())
        generateDisplayList();
}

// The names released without a current context wait here for the next use on
// a thread that has one. The GUI and the task thread both release meshes, so
// the queue is locked; the flag keeps the lock off the drawing path.
PendingLists& PendingLists::instance()
{
    static PendingLists s_pending;
    return s_pending;
}

void PendingLists::add(const std::vector<uint32_t>& names)
{
    std::lock_guard<std::mutex> lock(m_mutex);
    m_names.insert(m_names.end(), names.begin(), names.end());
    m_any.store(!m_names.empty(), std::memory_order_release);
}

std::vector<uint32_t> PendingLists::take()
{
    std::vector<uint32_t> names;
    if (!m_any.load(std::memory_order_acquire))
        return names;
    std::lock_guard<std::mutex> lock(m_mutex);
    names.swap(m_names);
    m_any.store(false, std::memory_order_release);
    return names;
}

size_t PendingLists::size()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_names.size();
}

namespace {
std::atomic<QOpenGLContextGroup*> s_listGroup{nullptr};
} // namespace

bool shareGroupCurrent()
{
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return false;
    QOpenGLContextGroup* group = s_listGroup.load(std::memory_order_acquire);
    return !group || context->shareGroup() == group;
}

void rememberListShareGroup()
{
    if (QOpenGLContext* context = QOpenGLContext::currentContext()) {
        QOpenGLContextGroup* none = nullptr;
        s_listGroup.compare_exchange_strong(none, context->shareGroup(), std::memory_order_acq_rel);
    }
}

size_t RenderMesh::pendingListCount() { return PendingLists::instance().size(); }

} // namespace graph
