// Application-wide filter that makes plain tool tips black on the styles of
// languages other than English and Chinese, whose tips are otherwise unreadable.
#pragma once

#include <QObject>

class TooltipEventFilter : public QObject {
    Q_OBJECT
public:
    TooltipEventFilter() : QObject(nullptr) {}

    // Never swallows an event.
    bool eventFilter(QObject* watched, QEvent* event) override;
};
