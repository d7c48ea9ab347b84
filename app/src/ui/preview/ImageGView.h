// The 2D view of the print-file preview; files dropped on it are opened like
// files chosen in the open dialog, as far as the UI mode accepts them.
#pragma once

#include <QGraphicsView>
#include <QStringList>

class ImageGScene;

class ImageGView : public QGraphicsView {
    Q_OBJECT
public:
    ImageGView();

    ImageGScene* imageScene() const { return m_scene; }
    // The scene's parts take the state; the view itself keeps its own.
    void setEnabled(bool enabled);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dragMoveEvent(QDragMoveEvent* event) override;
    void dragLeaveEvent(QDragLeaveEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    QStringList m_acceptedFiles;
    ImageGScene* m_scene;
};
