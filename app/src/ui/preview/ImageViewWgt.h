// The main window's print-file preview (UI mode 2): the layers of a jxs or
// kmt file one at a time, six facts of the print, Print and Back.
#pragma once

#include "back/facade/GraphMetaTypes.h"

#include <QWidget>

class ImageGView;
class QLabel;
class QPushButton;

class ImageViewWgt : public QWidget {
    Q_OBJECT
public:
    ImageViewWgt();

    // Hides QWidget::setEnabled on purpose: the view's parts, the side panel
    // and the widget itself always share one value.
    void setEnabled(bool enabled);

    ImageGView* view() const { return m_view; }
    // The value label of fact row 0..5.
    QLabel* factValue(int row) const { return m_values[row]; }
    QPushButton* printButton() const { return m_printBtn; }
    QPushButton* backButton() const { return m_backBtn; }

public slots:
    void onSliceModelLoaded(graph::SliceModelPtr model, QString file);
    void onMachineIdChanged(int machineId, QObject* source);
    void onPrint();
    void updateLayerInfo();

protected:
    void changeEvent(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void translate();

    ImageGView* m_view;
    QWidget* m_sidePanel;
    QLabel* m_names[6];
    QLabel* m_values[6];
    QPushButton* m_printBtn;
    QPushButton* m_backBtn;
    graph::SliceModelPtr m_model;
    QString m_fileName;
};
