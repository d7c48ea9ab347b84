/*
 * Decides whether a label's caption stays whole when part of the window is scaled into a picture.
 * The caller maps captionArea's rectangle into window pixels and passes it to captionOf, whose
 * snapshot captionCut then checks without touching the widget. The first failing check supplies
 * the returned reason.
 */
#include "CaptionCheck.h"

#include <QFontMetrics>
#include <QLabel>

namespace shots {

QRect captionArea(const QLabel* label)
{
    // contentsRect leaves out the label's frame but not its margin, so the margin comes off here.
    const int m = label->margin();
    return label->contentsRect().adjusted(m, m, -m, -m);
}

Caption captionOf(const QLabel* label, const QRect& inWindow)
{
    Caption c;
    c.text = label->text();
    c.font = label->font();
    c.flags = int(label->alignment()) | (label->wordWrap() ? int(Qt::TextWordWrap) : 0);
    c.rect = inWindow;
    return c;
}

namespace {

QString size(const QRect& r) { return QStringLiteral("%1 x %2").arg(r.width()).arg(r.height()); }

QString place(const QRectF& r)
{
    return QStringLiteral("%1, %2 to %3, %4").arg(r.left()).arg(r.top()).arg(r.right()).arg(r.bottom());
}

} // namespace

QString captionCut(const Caption& c, const QRect& source, const QRect& drawn, const QRect& clear)
{
    // As the label lays it out: its font, its width, its wrap; measured, as
    // QLabel measures, without centring, whose halving rounds a pixel up.
    const int flags = c.flags & ~(Qt::AlignHCenter | Qt::AlignVCenter);
    // The height of 1 << 20 never limits the text: surplus wrapped lines show as excess height, an
    // overlong word as excess width.
    const QRect need = QFontMetrics(c.font).boundingRect(QRect(0, 0, c.rect.width(), 1 << 20), flags, c.text);
    if (need.width() > c.rect.width() || need.height() > c.rect.height())
        return QStringLiteral("its text needs %1 px and its label has %2 px").arg(size(need), size(c.rect));
    if (!source.contains(c.rect))
        return QStringLiteral("it lies outside the part of the window shown");
    if (source.isEmpty())
        return QStringLiteral("nothing of the window is shown");
    // A 200 px wide source drawn 100 px wide gives sx = 0.5, so a caption 40 px in and 60 px wide
    // lands 20 px in, 30 px wide.
    const double sx = double(drawn.width()) / source.width();
    const double sy = double(drawn.height()) / source.height();
    const QRectF at(drawn.left() + (c.rect.left() - source.left()) * sx, drawn.top() + (c.rect.top() - source.top()) * sy,
                    c.rect.width() * sx, c.rect.height() * sy);
    // Pixel edges: the caption's last pixel column is at right() + 1.
    const QRectF room(clear.left(), clear.top(), clear.width(), clear.height());
    if (!room.contains(at))
        return QStringLiteral("drawn at %1, outside the clear area %2").arg(place(at), place(room));
    return QString();
}

} // namespace shots
