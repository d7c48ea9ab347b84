// The clip slider at the edge of the 3D view: two handles give a lower and
// an upper height in layers of the current slice height, and the view shows
// the models only between them. Each handle has a tip box with the height
// and a field for the layer number. GUI thread only.
#pragma once

#include <QWidget>

class OverlayDlg;
class QLabel;
class QSpinBox;
class RangeSlider;

class ModelSliderWgt : public QWidget {
    Q_OBJECT
public:
    explicit ModelSliderWgt(QWidget* parent);

signals:
    void upperValueChanged(int layer);
    void lowerValueChanged(int layer);

public slots:
    void updateHeightRange();
    void resetSliderValue();
    void sliderUpperValueChanged(int value);
    void sliderLowerValueChanged(int value);
    void spinValueChanged(int value);
    void updateUpperPos(int value);
    void updateLowerPos(int value);
    void clearFocus();

protected:
    bool event(QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void fitTips();
    int insideY(const QWidget* tip, int y) const;
    float layerHeight(int value) const;

    RangeSlider* m_slider;
    OverlayDlg* m_upperTip;
    QLabel* m_upperLbl;
    QSpinBox* m_upperSpin;
    OverlayDlg* m_lowerTip;
    QLabel* m_lowerLbl;
    QSpinBox* m_lowerSpin;
    float m_modelTop = 3.4028235e38f;
};
