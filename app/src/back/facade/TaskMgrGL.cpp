// The task thread's OpenGL context: made beside the 3D view's, sharing its
// objects, and current on the task thread.
#include "back/facade/TaskMgr.h"

#include <QGLContext>
#include <QOpenGLContext>

bool TaskMgr::createContext(QGLContext* share)
{
    if (!share || !share->isValid())
        return false;
    m_glContext = new QGLContext(share->format(), share->device());
    if (!m_glContext->create(share) || !m_glContext->isValid())
        return false;
    // The context's handle must live on the thread that makes it current.
    if (QOpenGLContext* handle = m_glContext->contextHandle())
        handle->moveToThread(this);
    return true;
}

bool TaskMgr::makeContextCurrent()
{
    if (!m_glContext || !m_glContext->isValid())
        return false;
    m_glContext->makeCurrent();
    return QOpenGLContext::currentContext() == m_glContext->contextHandle();
}
