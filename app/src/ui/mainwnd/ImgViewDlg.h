// The layer viewer of an opened jxg printer file: a modal dialog with the
// file's preview picture (slider value 0) and its layers 1 to n, chosen with
// the slider or typed, with the shown layer's exposure and height.
#pragma once

#include "back/facade/GraphMetaTypes.h"

#include <QDialog>

class ImgViewWgt;
class IntValidator;
class QLabel;
class QLineEdit;
class QSlider;

class ImgViewDlg : public QDialog {
    Q_OBJECT
public:
    explicit ImgViewDlg(QWidget* parent);

    // Releases the model before the dialog closes.
    void done(int result) override;

    // Fixed notation with 3 decimals, without trailing zeros or point.
    static QString toString(float value);

    QSlider* slider() const { return m_slider; }
    QLabel* infoLabel() const { return m_infoLabel; }
    QLineEdit* layerField() const { return m_layerEdit; }
    ImgViewWgt* imageView() const { return m_imageView; }

    // Takes the model without running the dialog (onJxgLoaded runs it).
    void setModel(graph::JxgModelPtr model) { m_model = std::move(model); }
    void initWidget(const QString& path);
    void updateLayer(int value);

public slots:
    void onJxgLoaded(graph::JxgModelPtr model, QString path);
    void onLayerChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void updateInfoLabelPos(int value);
    void fitViewToDialog();

    QSlider* m_slider;
    QLabel* m_infoLabel;
    QLineEdit* m_layerEdit;
    IntValidator* m_validator;
    ImgViewWgt* m_imageView;
    graph::JxgModelPtr m_model;
    unsigned int m_layerCount = 0;
};
