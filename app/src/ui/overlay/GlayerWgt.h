// The layer slider of the slice-result preview: the layer count, a vertical
// slider and a field for the layer number, choosing the highest layer the
// 3D view draws. GUI thread only.
#pragma once

#include <QWidget>

class IntValidator;
class QLabel;
class QLineEdit;
class QSlider;

class GlayerWgt : public QWidget {
    Q_OBJECT
public:
    GlayerWgt();

    void translate();

public slots:
    void onGCodeLoaded();
    void onLayerChanged();
    void onFontSizeChanged(int size);

protected:
    void changeEvent(QEvent* event) override;

private:
    int m_fontLevel = 0;
    QLabel* m_countLbl;
    QSlider* m_slider;
    QLineEdit* m_layerEdit;
    IntValidator* m_validator;
};
