#include "ui/view/GraphicsView.h"

#include "back/facade/GraphMgr.h"
#include "back/facade/TaskMgr.h"
#include "ui/view/GraphicsScene.h"
#include "ui/widgets/MainWndPtr.h"
#include "ui/view/SupportEditDlg.h"
#include "ui/frontend/LoadDlgMgr.h"

#include <QGLFormat>
#include <QGLWidget>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

GraphicsView::GraphicsView()
    : QGraphicsView(static_cast<QWidget*>(nullptr))
{
    // Double buffer, depth buffer and multisampling (0x203), plane 0.
    QGLFormat format(QGL::DoubleBuffer | QGL::DepthBuffer | QGL::SampleBuffers, 0);
    m_glWidget = new QGLWidget(format, nullptr, nullptr);
    // The task thread builds display lists in a context sharing this one, so
    // it must exist before anything can load a model.
    TaskMgr::inst()->init(const_cast<QGLContext*>(m_glWidget->context()));
    m_glWidget->makeCurrent();
    setViewport(m_glWidget);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);
    m_scene = new GraphicsScene();
    setScene(m_scene);
    // Opened by a right click in support editing; the main window owns it.
    m_scene->setSupportEditDlg(new SupportEditDlg(MainWndPtr::s_ptr ? MainWndPtr::s_ptr : this));
}

GraphicsView::~GraphicsView() = default;

void GraphicsView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    m_scene->setSceneRect(0, 0, size.width(), size.height());
    const QRectF rect = m_scene->sceneRect();
    GraphMgr::inst()->setViewport(0, 0, int(rect.width()), int(rect.height()));
    QGraphicsView::resizeEvent(event);
}

void GraphicsView::dragEnterEvent(QDragEnterEvent* event)
{
    m_acceptedFiles.clear();
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        paths << url.toLocalFile();  // not a local file: an empty entry, skipped by its suffix
    m_acceptedFiles = LoadDlgMgr::inst()->getAcceptedFileList(paths);
    if (!m_acceptedFiles.isEmpty())
        event->acceptProposedAction();
}

void GraphicsView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_acceptedFiles.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void GraphicsView::dragLeaveEvent(QDragLeaveEvent*)
{
    m_acceptedFiles.clear();
}

void GraphicsView::dropEvent(QDropEvent*)
{
    // The list decided when the drag entered, even if the UI mode changed since.
    if (!m_acceptedFiles.isEmpty())
        LoadDlgMgr::inst()->loadFile(m_acceptedFiles, false);
}

bool GraphicsView::viewportEvent(QEvent* event)
{
    return QGraphicsView::viewportEvent(event);
}
