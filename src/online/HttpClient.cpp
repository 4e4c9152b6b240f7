#include "HttpClient.h"

#include <QEventLoop>
#include <QNetworkAccessManager>
#include <QNetworkCookieJar>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QScopeGuard>
#include <QScopedPointer>

#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/GamePrefsUnit.h"
#include "ui/BusyCursor.h"

namespace gridlark {

namespace {


/// The first line of a plain-text answer, as a server's own word on a refusal; at most 200
/// characters. Empty for any other kind of answer.
QString PlainTextLine(QNetworkReply& Reply) {
    const QString Type = Reply.header(QNetworkRequest::ContentTypeHeader).toString();
    if (!Type.startsWith(QLatin1String("text/plain"), Qt::CaseInsensitive)) return QString();
    const QString Text = QString::fromUtf8(Reply.read(4096));
    return Text.section(QLatin1Char('\n'), 0, 0).trimmed().left(200);
}

/// Whether a refusal with Status came from the proxy rather than the server: 407 always; 401 when
/// it went through a proxy and carries no Via header, which a proxy adds to every answer it
/// passes on from a server (tinyproxy, for one, answers wrong credentials with its own 401).
bool RefusedByProxy(const QNetworkReply& Reply, int Status, const QNetworkProxy& Proxy) {
    if (Status == 407) return true;
    return Status == 401 && Proxy.type() == QNetworkProxy::HttpProxy && !Reply.hasRawHeader("Via");
}

}  // namespace

THttpClient::THttpClient(QObject* Parent) : QObject(Parent), Manager(new QNetworkAccessManager(this)) {
    Manager->setCookieJar(new QNetworkCookieJar(Manager));
    Manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
}

void THttpClient::ApplyProxy(const TGamePrefs& Prefs) {
    if (!Prefs.ProxyEnabled) {
        Manager->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
        return;
    }
    // A port outside 1..65535 becomes 0, which no connection reaches: the request then fails
    // with the system's reason instead of going somewhere unintended.
    const bool PortValid = Prefs.ProxyPort > 0 && Prefs.ProxyPort <= 65535;
    Manager->setProxy(QNetworkProxy(QNetworkProxy::HttpProxy, Prefs.ProxyAddress,
                                    PortValid ? static_cast<quint16>(Prefs.ProxyPort) : quint16(0),
                                    Prefs.ProxyUserName, Prefs.ProxyPassword));
}

QNetworkProxy THttpClient::Proxy() const { return Manager->proxy(); }

QNetworkRequest THttpClient::NewRequest(const QUrl& Url) const {
    QNetworkRequest Request(Url);
    Request.setRawHeader("Accept", "text/html, */*");
    Request.setRawHeader("User-Agent", "Mozilla/3.0 (compatible; Indy Library)");
    Request.setTransferTimeout(TimeoutMs);
    return Request;
}

QByteArray THttpClient::Get(const QUrl& Url) { return Finish(Manager->get(NewRequest(Url))); }

QByteArray THttpClient::PostForm(const QUrl& Url, const QByteArray& Body) {
    QNetworkRequest Request = NewRequest(Url);
    Request.setHeader(QNetworkRequest::ContentTypeHeader, QByteArrayLiteral("application/x-www-form-urlencoded"));
    return Finish(Manager->post(Request, Body));
}

QByteArray THttpClient::Finish(QNetworkReply* NewReply) {
    const QScopedPointer<QNetworkReply, QScopedPointerDeleteLater> Reply(NewReply);
    const TBusyCursor Busy;
    bool TooLarge = false;
    const auto Watch = [&](qint64 Received, qint64 Total) {
        if (TooLarge || (Received <= MaxAnswerBytes && Total <= MaxAnswerBytes)) return;
        TooLarge = true;
        Reply->abort();
    };
    const QMetaObject::Connection Watching = connect(Reply.data(), &QNetworkReply::downloadProgress, this, Watch);
    const auto StopWatching = qScopeGuard([&Watching] { disconnect(Watching); });
    if (!Reply->isFinished()) {
        // The windows keep painting and the sockets keep working, but no click or key reaches a
        // command until the answer is in.
        QEventLoop Loop;
        connect(Reply.data(), &QNetworkReply::finished, &Loop, &QEventLoop::quit);
        Loop.exec(QEventLoop::ExcludeUserInputEvents);
    }
    if (TooLarge) Fail(Msg::HttpAnswerTooLarge, {QString::number(MaxAnswerBytes)});
    const QVariant Status = Reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
    if (Status.isValid() && Status.toInt() >= 400) {
        const QString Phrase = Reply->attribute(QNetworkRequest::HttpReasonPhraseAttribute).toString();
        const QString Reason =
            RefusedByProxy(*Reply, Status.toInt(), Manager->proxy())
                ? FormatMsg(Msg::HttpProxyRefused, {QString(QString::number(Status.toInt()) + QLatin1Char(' ') + Phrase).trimmed()})
                : FormatMsg(Msg::HttpStatusFailed, {QString::number(Status.toInt()), Phrase}).trimmed();
        const QString Detail = PlainTextLine(*Reply);
        Fail(Detail.isEmpty() ? Reason : WithReason(Reason, Detail));
    }
    switch (Reply->error()) {
        case QNetworkReply::NoError: break;
        case QNetworkReply::OperationCanceledError:  // only the transfer timeout cancels here
        case QNetworkReply::TimeoutError:
            Fail(Msg::HttpTimedOut, {QString::number(TimeoutMs / 1000.0)});
        default: Fail(Reply->errorString());
    }
    QByteArray Body = Reply->readAll();
    if (Body.size() > MaxAnswerBytes) Fail(Msg::HttpAnswerTooLarge, {QString::number(MaxAnswerBytes)});
    return Body;
}

}  // namespace gridlark
