// THttpClient: the one HTTP client of the online features (the daily puzzle, the published games,
// publishing). It sends the fixed headers, keeps cookies for the run, goes through the proxy of
// the preferences, and waits for each answer without freezing the windows and never for ever.
#pragma once

#include <QByteArray>
#include <QNetworkProxy>
#include <QObject>
#include <QUrl>

class QNetworkAccessManager;
class QNetworkReply;
class QNetworkRequest;

namespace gridlark {

class TGamePrefs;

class THttpClient final : public QObject {
    Q_OBJECT

public:
    /// The longest silence a transfer may have before it is given up.
    static constexpr int DefaultTimeoutMs = 30'000;
    /// The largest answer accepted, in bytes (1 MiB).
    static constexpr qint64 MaxAnswerBytes = 1 << 20;

    explicit THttpClient(QObject* Parent = nullptr);

    /// The proxy of the preferences for every following request: with ProxyEnabled, an HTTP
    /// proxy at ProxyAddress:ProxyPort whose Basic credentials are ProxyUserName and
    /// ProxyPassword; without it, a direct connection (no system proxy either). The owner calls
    /// it whenever the preferences change; until then the client connects directly.
    void ApplyProxy(const TGamePrefs& Prefs);
    /// The proxy the requests go through now.
    QNetworkProxy Proxy() const;

    /// GETs Url and returns the body of the answer. Throws EGridLarkError with a reason when the
    /// request fails: no connection, an HTTP status of 400 or more (the status and its phrase in
    /// the reason, then the first line of a plain-text answer), no data for the timeout, an
    /// answer over MaxAnswerBytes.
    QByteArray Get(const QUrl& Url);

    /// POSTs Body as an application/x-www-form-urlencoded form to Url; answers and failures as Get.
    QByteArray PostForm(const QUrl& Url, const QByteArray& Body);

    /// Only for tests: the silence after which a transfer is given up, instead of 30 s.
    void SetTimeoutForTests(int Milliseconds) { TimeoutMs = Milliseconds; }

private:
    /// The request with the fixed headers and the timeout.
    QNetworkRequest NewRequest(const QUrl& Url) const;
    /// Waits for Reply on a local event loop that takes no user input, with the busy cursor, and
    /// returns its body or throws. Reply is deleted.
    QByteArray Finish(QNetworkReply* Reply);

    QNetworkAccessManager* Manager = nullptr;
    int TimeoutMs = DefaultTimeoutMs;
};

}  // namespace gridlark
