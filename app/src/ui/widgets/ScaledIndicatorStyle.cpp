#include "ui/widgets/ScaledIndicatorStyle.h"

#include <QFontMetrics>
#include <QStyleOption>
#include <QWidget>

#include <algorithm>

ScaledIndicatorStyle::ScaledIndicatorStyle() : QProxyStyle() {}

int ScaledIndicatorStyle::pixelMetric(PixelMetric metric, const QStyleOption* option, const QWidget* widget) const
{
    const int base = QProxyStyle::pixelMetric(metric, option, widget);
    switch (metric) {
    case PM_IndicatorWidth:
    case PM_IndicatorHeight:
    case PM_ExclusiveIndicatorWidth:
    case PM_ExclusiveIndicatorHeight: {
        // Four fifths of a text line: the platform's size at the small font,
        // larger with the larger ones.
        const int line = widget ? widget->fontMetrics().height() : option ? option->fontMetrics.height() : 0;
        return std::max(base, (line * 4 + 2) / 5);
    }
    default:
        return base;
    }
}
