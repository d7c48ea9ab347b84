// The variable layer height bar beside the 3D view: the layer height
// percentage from the bottom to the top of the models as a colour, the
// entries as white lines, the height under the pointer marked on the models,
// and the entry dialog from its context menu. GUI thread only.
#pragma once

#include "graph/GradualLayer.h"

#include <QPoint>
#include <QPointer>
#include <QWidget>

class LHeightEditDlg;
class QAction;
class QMenu;

class LHeightEditWgt : public QWidget {
    Q_OBJECT
public:
    explicit LHeightEditWgt(QWidget* parent);
    ~LHeightEditWgt() override;

    // Percentage (up to 100) at height z of models H tall, from the entries.
    static double getPercent(double z, double H);
    static QColor getZColor(double z, double H);
    // Colours the models by the percentage (on) or not (off).
    static void resetModelPreview(bool on);
    // The stops of the model colouring for models H tall.
    static graph::GradualLayers getStops(double H);
    // Top of all models with their supports.
    static double modelHeight();

public slots:
    // Name kept as the interface gives it.
    void editLayerHegiht(float z);
    void editLayerHegiht();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void changeEvent(QEvent* event) override;

    // Members in construction order.
    QAction* m_editAction;
    QMenu* m_menu;
    bool m_hover = false;
    QPoint m_mousePos;
    float m_pendingHeight = -1.0f;
    // Parented to the main window, which may go first.
    QPointer<LHeightEditDlg> m_dlg;
};
