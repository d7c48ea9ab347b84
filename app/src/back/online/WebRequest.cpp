/*
 * Fetches one URL by blocking the caller in a local event loop until the reply finishes, the time
 * runs out or the body grows too large. The loop in get makes one request per pass: it checks the
 * time left, waits, then either fails, moves on to the redirect target or returns the body.
 * Failures come back as text in the reply, with ok left false.
 */
#include "back/online/WebRequest.h"

#include "base/InstallConfig.h"

#include <QElapsedTimer>
#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

bool WebRequest::isWebUrl(const QUrl& url)
{
    const QString scheme = url.scheme().toLower();
    return url.isValid() && (scheme == "http" || scheme == "https") && !url.host().isEmpty();
}

bool WebRequest::isWebUrl(const QString& url)
{
    // Strict parsing makes a malformed text an invalid URL instead of having Qt repair it.
    return isWebUrl(QUrl(url, QUrl::StrictMode));
}

int WebRequest::defaultTimeoutMs()
{
    return InstallConfig::inst()->online().timeoutMs;
}

namespace {

bool isRedirect(int status)
{
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

} // namespace

WebReply WebRequest::get(QNetworkAccessManager& manager, const QString& url, int timeoutMs, qint64 maxBytes)
{
    WebReply result;
    if (timeoutMs <= 0)
        timeoutMs = defaultTimeoutMs();
    QUrl target(url, QUrl::StrictMode);
    if (!isWebUrl(target)) {
        result.error = QString("not a web URL: %1").arg(url.left(200));
        return result;
    }
    QElapsedTimer clock;
    clock.start();
    for (int hop = 0;; ++hop) {
        // All hops share one time budget: with 10000 ms, a first hop of 4000 ms leaves 6000 for
        // the next.
        const qint64 left = timeoutMs - clock.elapsed();
        if (left <= 0) {
            result.error = "timed out";
            return result;
        }
        QNetworkRequest request(target);
        // Qt must hand redirects back here, or it could follow one whose target isWebUrl has not
        // checked.
        request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
        QNetworkReply* reply = manager.get(request);
        QEventLoop loop;
        QTimer timer;
        timer.setSingleShot(true);
        timer.setTimerType(Qt::PreciseTimer);
        bool tooLarge = false;
        QObject::connect(&timer, &QTimer::timeout, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::finished, &loop, &QEventLoop::quit);
        QObject::connect(reply, &QNetworkReply::downloadProgress, &loop, [&](qint64 received, qint64 total) {
            if (received > maxBytes || total > maxBytes) {
                tooLarge = true;
                loop.quit();
            }
        });
        timer.start(static_cast<int>(left));
        // A reply that has already finished will not signal again, so entering the loop would wait
        // for the timer.
        if (!reply->isFinished())
            loop.exec();
        // Read before stop(), which would make the timer look expired in every case.
        const bool timedOut = !timer.isActive();
        timer.stop();
        if (!reply->isFinished() || tooLarge) {
            // Timed out, too large, or the thread was told to leave its loops.
            reply->disconnect(&loop);
            // abort() emits finished at once, hence the disconnect from the loop before it.
            reply->abort();
            delete reply;
            result.error = tooLarge ? "answer too large" : timedOut ? "timed out" : "stopped";
            return result;
        }
        const int status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        const QUrl location = reply->attribute(QNetworkRequest::RedirectionTargetAttribute).toUrl();
        if (isRedirect(status) && location.isValid()) {
            delete reply;
            const QUrl next = target.resolved(location);
            if (!isWebUrl(next)) {
                result.error = QString("redirect to a non-web URL: %1").arg(next.toString().left(200));
                return result;
            }
            // Hops 0, 1 and 2 may redirect; a redirect on hop 3, the fourth request, fails.
            if (hop >= kMaxRedirects) {
                result.error = "too many redirects";
                return result;
            }
            target = next;
            continue;
        }
        // A redirect status still here came without a usable target, so it counts as a failure.
        if (reply->error() != QNetworkReply::NoError || isRedirect(status)) {
            result.error = reply->errorString();
            delete reply;
            return result;
        }
        // The one extra byte tells a body of exactly maxBytes, which passes, from a longer one.
        result.body = reply->read(maxBytes + 1);
        delete reply;
        if (result.body.size() > maxBytes) {
            result.body.clear();
            result.error = "answer too large";
            return result;
        }
        result.ok = true;
        return result;
    }
}
