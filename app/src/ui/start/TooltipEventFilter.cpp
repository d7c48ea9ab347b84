/*
 * Wraps a widget's plain tool tip in a black font tag whenever the tip changes, unless the
 * configured language contains en_ or zh_.
 */
#include "ui/start/TooltipEventFilter.h"

#include "base/ConfigMgr.h"

#include <QEvent>
#include <QTextDocument>
#include <QWidget>

bool TooltipEventFilter::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::ToolTipChange) {
        // Read at each change, so a language switch affects tips set afterwards; those already
        // wrapped stay wrapped.
        const QString& language = ConfigMgr::inst()->language;
        if (!language.contains(QLatin1String("en_")) && !language.contains(QLatin1String("zh_"))) {
            if (auto* widget = qobject_cast<QWidget*>(watched)) {
                const QString tip = widget->toolTip();
                // The wrapped text is rich text, so the second change it
                // raises leaves it alone.
                if (!tip.isEmpty() && !Qt::mightBeRichText(tip))
                    widget->setToolTip(QStringLiteral("<FONT COLOR=black>") + tip + QStringLiteral("</FONT>"));
            }
        }
    }
    return QObject::eventFilter(watched, event);
}
