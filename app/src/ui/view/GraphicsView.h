// The 3D view in the middle of the main window: a graphics view whose
// viewport is an OpenGL widget. It draws nothing itself; its scene renders
// the model scene as background and takes the mouse, wheel and key input.
// The view creates the OpenGL context, hands it to the task thread, keeps the
// scene rectangle and the renderer's viewport at the widget's size and opens
// files dropped onto it.
#pragma once

#include <QGraphicsView>
#include <QStringList>

class GraphicsScene;
class QGLWidget;

class GraphicsView : public QGraphicsView {
    Q_OBJECT
public:
    GraphicsView();
    ~GraphicsView() override;

    GraphicsScene* graphicsScene() const { return m_scene; }
    QGLWidget* glWidget() const { return m_glWidget; }
    // The paths of the drag in progress (or of the last drop) that the UI
    // mode accepted when the drag entered.
    const QStringList& acceptedFiles() const { return m_acceptedFiles; }

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    bool viewportEvent(QEvent* event) override;

private:
    QStringList m_acceptedFiles;
    QGLWidget* m_glWidget = nullptr;  // owned by the view as its viewport
    GraphicsScene* m_scene = nullptr; // never deleted: lives as long as the program
};
