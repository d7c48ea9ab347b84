// A radio button drawn from four pictures (normal, checked, hover, disabled);
// its whole picture area reacts to clicks.
#pragma once

#include <QPixmap>
#include <QRadioButton>

class ImgRdoBtn : public QRadioButton {
    Q_OBJECT
public:
    ImgRdoBtn(int width, int height, const QString& normal, const QString& checked, const QString& hover,
              const QString& disabled);

    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);

    const QPixmap& currentPixmap() const { return *m_current; }

public slots:
    void onToggle(bool checked);

protected:
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void show(const QPixmap& pix);

    const QPixmap* m_current;
    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_disabled;
};
