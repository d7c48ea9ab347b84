/*
 * Reduces a picture URL to the bare name it is stored under, or to an empty string when a check
 * fails.
 */
#include "back/online/AdInfo.h"

#include <QUrl>

QString AdInfo::pictureName(const QString& url)
{
    const QUrl parsed(url, QUrl::StrictMode);
    if (!parsed.isValid())
        return QString();
    const QString path = parsed.path(QUrl::FullyEncoded);
    const QString segment = path.mid(path.lastIndexOf('/') + 1);
    // Decoding follows the cut at the last slash, so "a%2Fb" reaches the checks as "a/b" and is
    // refused.
    const QString name = QUrl::fromPercentEncoding(segment.toLatin1());
    // The installed description sits beside the pictures under this name.
    if (name.isEmpty() || name == "." || name == ".." || name == "adInfo" || name.contains('/') ||
        name.contains('\\'))
        return QString();
    for (const QChar c : name) {
        if (c.unicode() < 0x20 || c.unicode() == 0x7f || c.category() == QChar::Other_Control)
            return QString();
    }
    return name;
}
