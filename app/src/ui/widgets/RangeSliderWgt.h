// A vertical two-handle layer slider with a tip box beside it that shows the
// height of the current layer and a spin box to type a layer number.
#pragma once

#include <QWidget>

class QLabel;
class QSpinBox;
class OverlayDlg;
class RangeSlider;

class RangeSliderWgt : public QWidget {
    Q_OBJECT
public:
    explicit RangeSliderWgt(QWidget* parent = nullptr);

    void setSliderRange(int minimum, int maximum);
    void setLayerHeight(float height) { m_layerHeight = height; }

    RangeSlider* slider() const { return m_slider; }
    QWidget* tipBox() const;
    QLabel* heightLabel() const { return m_label; }
    QSpinBox* spinBox() const { return m_spin; }

signals:
    void lowerValueChanged(int value);
    void upperValueChanged(int value);
    void currentValueChanged(int value);

public slots:
    void sliderValueChanged(int value);
    void spinValueChanged(int value);

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void updatePos(int value);

    RangeSlider* m_slider;
    OverlayDlg* m_tip;
    QLabel* m_label;
    QSpinBox* m_spin;
    float m_layerHeight = 0.05f; // millimetres per layer
};
