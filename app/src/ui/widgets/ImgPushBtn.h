// A push button drawn from four pictures (normal, pressed, hover, disabled)
// instead of the platform style.
#pragma once

#include <QAbstractButton>
#include <QPixmap>

class ImgPushBtn : public QAbstractButton {
public:
    ImgPushBtn(int width, int height, const QString& normal, const QString& pressed, const QString& hover,
               const QString& disabled);

    // Hide QWidget's: the picture follows the enabled state (the same rule
    // also runs on QEvent::EnabledChange, for a disabled parent or a call
    // through a QWidget pointer).
    void setEnabled(bool enabled);
    void setDisabled(bool disabled);
    // Reloads the four pictures in place; the same slot stays shown.
    void resetImage(const QString& normal, const QString& pressed, const QString& hover, const QString& disabled);

    // Which picture shows (for tests and derived buttons).
    enum Slot { Normal, Pressed, Hover, Disabled };
    Slot currentSlot() const { return m_slot; }
    const QPixmap& currentPixmap() const;

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void enterEvent(QEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void show(Slot slot);
    void applyEnabledPicture(bool enabled);

    Slot m_slot = Normal;
    bool m_holding = false;  // a press began on the button and its release has not come yet
    QPixmap m_normal;
    QPixmap m_pressed;
    QPixmap m_hover;
    QPixmap m_disabled;
};
