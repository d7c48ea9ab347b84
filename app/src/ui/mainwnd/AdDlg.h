#pragma once
// The advertisement window: a frameless picture that opens its link when
// pressed, a close button at the top right and a check box for refusing the
// advertisement for good. Sized by the font size, fitted to the desktop.
#include "back/online/AdInfo.h"

#include <QDialog>
#include <QPixmap>
#include <QSize>

class QCheckBox;
class ImgPushBtn;

class AdDlg : public QDialog, public AdWindow
{
    Q_OBJECT
public:
    explicit AdDlg(QWidget* parent);

    // Shown modally when current, not refused, with a link and a picture.
    bool exec(const AdInfo& info) override;

    // The window size for a picture size and font size on an available area.
    static QSize fitSize(const QSize& picture, int fontSize, const QSize& available);

    QString link() const { return m_link; }
    const QPixmap& picture() const { return m_picture; }
    QCheckBox* disableBox() const { return m_disable; }

public slots:
    void onDisableChanged(int state);
    void onFontSizeChanged(int fontSize);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void translate();

    QString m_link;
    QPixmap m_picture;
    AdInfo m_info;
    ImgPushBtn* m_close;
    QCheckBox* m_disable;
};
