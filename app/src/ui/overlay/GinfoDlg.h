// The information panel of the slice-result preview: the estimated print
// time and material of the loaded tool path, or the layer facts of a
// print-file preview model. GUI thread only.
#pragma once

#include "ui/widgets/OverlayDlg.h"

#include "graph/SliceModel.h"

#include <QString>

class QLabel;

class GinfoDlg : public OverlayDlg {
    Q_OBJECT
public:
    GinfoDlg();

    void translate();

signals:
    void sizeChanged(int width, int height);

public slots:
    void updateGcodeInfo();
    void updateLayerInfo(graph::SliceModelPtr model, QString name);
    void onMachineIdChanged();
    void onUiModeChanged(int mode, int lastMode, QObject* sender);
    void updateStatue(bool toolPath);  // name kept as the interface gives it

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    static constexpr int RowCount = 6;
    QLabel* m_names[RowCount];
    QLabel* m_values[RowCount];
    graph::SliceModelPtr m_model;
};
