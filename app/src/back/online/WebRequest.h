#pragma once
// One GET of the online services under their request rules: only http and
// https URLs are requested; redirects are followed by hand, only to http or
// https and at most three times; the whole request, redirects included, has
// a time limit; an answer larger than its bound is cut off. Anything else is
// a failed request. Runs a local event loop in the calling thread.
#include <QByteArray>
#include <QString>

class QNetworkAccessManager;
class QUrl;

struct WebReply {
    bool ok = false;
    QByteArray body;
    QString error; // why it failed, for the log
};

class WebRequest {
public:
    static constexpr int kMaxRedirects = 3;

    // True for an absolute http or https URL with a host.
    static bool isWebUrl(const QUrl& url);
    static bool isWebUrl(const QString& url);

    // GET url within timeoutMs (<= 0: the installation's timeoutMs); a body
    // over maxBytes fails. An HTTP error status is a failure.
    static WebReply get(QNetworkAccessManager& manager, const QString& url, int timeoutMs, qint64 maxBytes);

    // The installation configuration's time limit of every request.
    static int defaultTimeoutMs();
};
