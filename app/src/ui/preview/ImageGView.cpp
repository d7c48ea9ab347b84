/*
 * Hosts the scene, keeps its rectangle equal to the viewport and handles file drags. The accepted
 * list is built once when a drag enters; the move and drop handlers only consult it, and leaving
 * empties it.
 */
#include "ui/preview/ImageGView.h"

#include "ui/preview/ImageGScene.h"
#include "ui/frontend/LoadDlgMgr.h"

#include <QDragEnterEvent>
#include <QMimeData>
#include <QResizeEvent>
#include <QUrl>

ImageGView::ImageGView()
    : QGraphicsView(static_cast<QWidget*>(nullptr)), m_scene(new ImageGScene)
{
    // QGraphicsView::setScene does not take ownership, so the parent is what deletes the scene
    // with the view.
    m_scene->setParent(this);
    setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    setAttribute(Qt::WA_AcceptTouchEvents);
    setAcceptDrops(true);
    setScene(m_scene);
}

// Hides QWidget::setEnabled, which is not virtual: a call through a QWidget pointer would bypass
// the scene.
void ImageGView::setEnabled(bool enabled) { m_scene->setEnabled(enabled); }

void ImageGView::resizeEvent(QResizeEvent* event)
{
    const QSize size = event->size();
    // The rectangle first: the fit inside setSize measures it.
    m_scene->setSceneRect(0, 0, size.width(), size.height());
    m_scene->setSize(size);
    QGraphicsView::resizeEvent(event);
}

void ImageGView::dragEnterEvent(QDragEnterEvent* event)
{
    // Cleared first, so files of an earlier drop cannot carry over into this drag.
    m_acceptedFiles.clear();
    QStringList paths;
    const QList<QUrl> urls = event->mimeData()->urls();
    for (const QUrl& url : urls)
        paths << url.toLocalFile();  // not a local file: an empty entry, refused by its suffix
    m_acceptedFiles = LoadDlgMgr::inst()->getAcceptedFileList(paths);
    if (!m_acceptedFiles.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageGView::dragMoveEvent(QDragMoveEvent* event)
{
    if (!m_acceptedFiles.isEmpty())
        event->acceptProposedAction();
    else
        event->ignore();
}

void ImageGView::dragLeaveEvent(QDragLeaveEvent*) { m_acceptedFiles.clear(); }

void ImageGView::dropEvent(QDropEvent*)
{
    // The list decided when the drag entered.
    if (!m_acceptedFiles.isEmpty())
        LoadDlgMgr::inst()->loadFile(m_acceptedFiles, false);
}
