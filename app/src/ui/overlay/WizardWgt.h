// One step of the step guide: a picture of the data folder for the current
// language, a Continue button (not on the last step) and a close button.
#pragma once

#include <QPixmap>
#include <QSize>
#include <QString>
#include <QWidget>

class ImgPushBtn;
class QPushButton;

class WizardWgt : public QWidget {
    Q_OBJECT
public:
    // The step (1 to 3) and the rows cut from the top of its picture.
    WizardWgt(int step, int cropRows);

    QSize pictureSize() const { return m_picSize; }
    QString picturePath() const { return m_picPath; }

signals:
    void indexChanged(int index);

public slots:
    void onBtnClicked();
    void onFontSizeChanged(int fontSize);

protected:
    void changeEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

    void translate();
    void setupLayout();
    void connectEvent();

    int m_step;
    int m_cropRows;
    QSize m_picSize{100, 100};
    QString m_picPath;
    QPixmap m_picture;
    QPushButton* m_continueBtn;
    ImgPushBtn* m_closeBtn;
};
