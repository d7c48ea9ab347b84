// A mode button drawn from five pictures (normal, checked, hover, expand,
// disabled): the first click selects the mode, the next opens its panel,
// the next closes it. Only the hit area at its top-left reacts to clicks.
#pragma once

#include <QPixmap>
#include <QRadioButton>
#include <QRect>

class ImgExpandBtn : public QRadioButton {
    Q_OBJECT
public:
    ImgExpandBtn(int width, int height, int hitWidth, int hitHeight, const QString& normal, const QString& checked,
                 const QString& hover, const QString& expand, const QString& disabled);

    void setChecked(bool checked);
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    void setExpanded(bool expanded);
    void setHitSize(int width, int height);
    void setReadyed(bool ready);  // name kept as the interface gives it
    void updateExpandPix();

    bool isExpanded() const { return m_expanded; }
    bool isReady() const { return m_ready; }
    const QPixmap& currentPixmap() const { return *m_current; }

signals:
    void expanded(bool expanded);
    void readyed(bool ready);  // name kept as the interface gives it

public slots:
    void onClick();
    void onToggle(bool checked);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

private:
    void show(const QPixmap& pix);
    void showHover(const QPoint& pos);

    bool m_expanded = false;
    bool m_ready = false;
    bool m_hovering = false;
    bool m_holding = false;  // the left button went down on the hit area and is still down
    QRect m_hitRect;
    const QPixmap* m_current;
    QPixmap m_normal;
    QPixmap m_checked;
    QPixmap m_hover;
    QPixmap m_expand;
    QPixmap m_disabled;
};
