// A self-painted slider with one or two round handles on a groove. Values
// given and taken are external: external = maximum + minimum - internal, so
// a vertical slider has its maximum at the top end.
#pragma once

#include <QColor>
#include <QFlags>
#include <QRect>
#include <QWidget>

class RangeSlider : public QWidget {
    Q_OBJECT
public:
    enum Option { NoHandle = 0, FirstHandle = 1, SecondHandle = 2 };
    Q_DECLARE_FLAGS(Options, Option)

    explicit RangeSlider(QWidget* parent = nullptr);
    RangeSlider(Qt::Orientation orientation, Options options, QWidget* parent = nullptr);

    int minimum() const { return m_minimum; }
    int maximum() const { return m_maximum; }
    // The external value of the end handle.
    int lowerValue() const { return convertValue(m_upper); }
    // The external value of the start handle.
    int upperValue() const { return convertValue(m_lower); }
    int currentValue() const { return m_currentHandle == 1 ? upperValue() : lowerValue(); }
    // 0 none, 1 the start handle, 2 the end handle.
    int currentHandle() const { return m_currentHandle; }

    // No currentValueChanged and no repaint: callers that show the value
    // update it themselves.
    void setRange(int minimum, int maximum);
    void setLowerValue(int value);
    void setUpperValue(int value);

    int validLength() const;
    QRect firstHandleRect() const;
    QRect secondHandleRect() const;
    QSize minimumSizeHint() const override;
    QColor rangeColor() const { return m_rangeColor; }

signals:
    void lowerValueChanged(int value);
    void upperValueChanged(int value);
    void currentValueChanged(int value);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    int convertValue(int value) const { return m_maximum + m_minimum - value; }
    bool hasStart() const { return m_options.testFlag(FirstHandle); }
    bool hasEnd() const { return m_options.testFlag(SecondHandle); }
    int extent() const;
    int crossExtent() const;
    int firstPosition() const;
    int secondPosition() const;
    int handlePosition(float fraction) const;
    QRect handleRect(int position) const;
    QRect alongRect(int from, int length, int across, int thickness) const;
    int stepValue(int pixels) const;
    // Moves on internal values: the end handle within [start, maximum], the
    // start handle within [minimum, end], with their signals.
    void _setLowerValue(int internal);
    void _setUpperValue(int internal);

    Qt::Orientation m_orientation;
    Options m_options;
    int m_minimum = 0;
    int m_maximum = 100;
    int m_lower = 0;   // internal value of the start handle
    int m_upper = 100; // internal value of the end handle
    int m_valueCount = 101;
    int m_pressOffset = 0;
    int m_currentHandle = 2;
    bool m_startPressed = false;
    bool m_endPressed = false;
    QColor m_handleColor{64, 156, 248};
    QColor m_grooveColor{164, 176, 183};
    QColor m_rangeColor{64, 156, 248};
};

Q_DECLARE_OPERATORS_FOR_FLAGS(RangeSlider::Options)
