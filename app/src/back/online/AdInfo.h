#pragma once
// One advertisement as its description gives it: id, validity period and
// one link and one picture per language. Copied by value between the
// advertisement thread's manager and the window.
#include <QDateTime>
#include <QMap>
#include <QString>

struct AdInfo {
    QString id;
    QDateTime beginTime;
    QDateTime endTime;
    QMap<QString, QString> urls;   // "url_en_US" -> link, or "none"
    QMap<QString, QString> images; // "img_en_US" -> picture file name

    // The period includes its start and excludes its end.
    bool isCurrent(const QDateTime& now) const { return beginTime <= now && now < endTime; }
    // The entry of the language, else en_US's, else empty.
    QString link(const QString& language) const { return pick(urls, "url_", language); }
    QString image(const QString& language) const { return pick(images, "img_", language); }

    // A picture file name from the server: the last segment of the URL's
    // path as sent, percent-decoded once. Empty when it could name anything
    // but a plain file of the advertisement folder.
    static QString pictureName(const QString& url);

private:
    static QString pick(const QMap<QString, QString>& map, const QString& prefix, const QString& language)
    {
        const auto own = map.constFind(prefix + language);
        if (own != map.constEnd())
            return own.value();
        return map.value(prefix + "en_US");
    }
};

// What AdMgr shows an advertisement on: the advertisement window.
class AdWindow
{
public:
    virtual ~AdWindow() = default;
    // Shows the advertisement modally when it is current, not refused and
    // has a link and a picture; true when it was shown.
    virtual bool exec(const AdInfo& info) = 0;
};
