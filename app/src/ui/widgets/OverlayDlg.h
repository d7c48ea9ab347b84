// The frame of the panels over the 3D view: its whole area in one colour,
// usually partly transparent, so the scene shows through.
#pragma once

#include <QColor>
#include <QDialog>

class OverlayDlg : public QDialog {
public:
    explicit OverlayDlg(QColor background);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QColor m_background;
};
