// TLocalHttpServer: a small HTTP/1.1 server on 127.0.0.1 for the online tests. It answers each
// request from a handler, records what it received, and can answer late or never.
#pragma once

#include <QByteArray>
#include <QHash>
#include <QList>
#include <QMap>
#include <QObject>
#include <QString>
#include <QTcpServer>

#include <functional>

namespace gridlark::test {

class TLocalHttpServer final : public QObject {
public:
    struct TRequest {
        QByteArray Method;
        QByteArray Target;                    ///< as sent: the path and query, or a proxy's full URL
        QMap<QByteArray, QByteArray> Headers;  ///< names in lower case
        QByteArray Body;
    };
    struct TResponse {
        int Status = 200;
        QByteArray Reason = "OK";
        QByteArray Body;
        QList<QPair<QByteArray, QByteArray>> Headers;
        int DelayMs = 0;     ///< answer this much later
        bool Stall = false;  ///< never answer; the connection stays open until the server goes
    };
    using THandler = std::function<TResponse(const TRequest&)>;

    /// A response with Status, its Reason phrase and Body, answered at once.
    static TResponse Reply(int Status, const QByteArray& Reason, const QByteArray& Body) {
        TResponse Response;
        Response.Status = Status;
        Response.Reason = Reason;
        Response.Body = Body;
        return Response;
    }
    /// 200 OK with Body.
    static TResponse Ok(const QByteArray& Body) { return Reply(200, "OK", Body); }

    /// Listens on 127.0.0.1 at a free port; every request is answered by Handler.
    explicit TLocalHttpServer(THandler Handler = {});

    void SetHandler(THandler NewHandler) { Handler = std::move(NewHandler); }
    /// A handler that always gives Response.
    void AnswerAlways(const TResponse& Response) {
        Handler = [Response](const TRequest&) { return Response; };
    }
    quint16 Port() const { return Server.serverPort(); }
    /// "127.0.0.1:<port>/" + Path: a host-and-path preference that reaches this server.
    QString HostAndPath(const QString& Path = QString()) const;

    QList<TRequest> Requests;

private:
    void Accept();
    void Read(class QTcpSocket* Socket);
    void Answer(QTcpSocket* Socket, const TResponse& Response);

    QHash<QTcpSocket*, QByteArray> Buffers;  ///< what each connection sent that is not yet answered
    QTcpServer Server;
    THandler Handler;
};

}  // namespace gridlark::test
