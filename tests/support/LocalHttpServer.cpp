/*
 * Collects each connection's bytes per socket until a request, with its Content-Length body, is
 * complete; it then records the request in Requests and passes it to the handler. The response is
 * written back at once, after DelayMs or never. Sockets are children of the server and leave
 * Buffers when they disconnect.
 */
#include "LocalHttpServer.h"

#include <QPointer>
#include <QTcpSocket>
#include <QTimer>

namespace gridlark::test {

TLocalHttpServer::TLocalHttpServer(THandler NewHandler) : Handler(std::move(NewHandler)) {
    // Port 0 lets the system pick a free port, which Port() then reports.
    Server.listen(QHostAddress::LocalHost, 0);
    connect(&Server, &QTcpServer::newConnection, this, &TLocalHttpServer::Accept);
}

QString TLocalHttpServer::HostAndPath(const QString& Path) const {
    return QStringLiteral("127.0.0.1:%1/").arg(Port()) + Path;
}

void TLocalHttpServer::Accept() {
    while (QTcpSocket* Socket = Server.nextPendingConnection()) {
        Socket->setParent(this);
        connect(Socket, &QTcpSocket::readyRead, this, [this, Socket] { Read(Socket); });
        connect(Socket, &QTcpSocket::disconnected, this, [this, Socket] {
            Buffers.remove(Socket);
            Socket->deleteLater();
        });
    }
}

// A request may arrive in pieces over several readyRead signals. With the header block ending at
// offset 100 and content-length 5, 109 bytes must be buffered before it is handled.
void TLocalHttpServer::Read(QTcpSocket* Socket) {
    QByteArray& Buffer = Buffers[Socket];
    Buffer += Socket->readAll();
    const qsizetype HeaderEnd = Buffer.indexOf("\r\n\r\n");
    if (HeaderEnd < 0) return;
    TRequest Request;
    const QList<QByteArray> Lines = Buffer.left(HeaderEnd).split('\n');
    const QList<QByteArray> RequestLine = Lines.value(0).trimmed().split(' ');
    Request.Method = RequestLine.value(0);
    Request.Target = RequestLine.value(1);
    for (qsizetype I = 1; I < Lines.size(); ++I) {
        const qsizetype Colon = Lines[I].indexOf(':');
        if (Colon > 0) Request.Headers.insert(Lines[I].left(Colon).trimmed().toLower(), Lines[I].mid(Colon + 1).trimmed());
    }
    const qsizetype Length = Request.Headers.value("content-length", "0").toLongLong();
    if (Buffer.size() < HeaderEnd + 4 + Length) return;
    Request.Body = Buffer.mid(HeaderEnd + 4, Length);
    // Only this request's bytes are removed; any bytes after them stay buffered for the next one.
    Buffer.remove(0, HeaderEnd + 4 + Length);
    Requests.append(Request);
    const TResponse Response = Handler ? Handler(Request) : TResponse{};
    if (Response.Stall) return;
    if (Response.DelayMs <= 0) {
        Answer(Socket, Response);
        return;
    }
    // QPointer becomes null when the socket is deleted after disconnecting, so a late answer to a
    // closed connection is skipped.
    const QPointer<QTcpSocket> Later(Socket);
    QTimer::singleShot(Response.DelayMs, this, [this, Later, Response] {
        if (Later) Answer(Later, Response);
    });
}

void TLocalHttpServer::Answer(QTcpSocket* Socket, const TResponse& Response) {
    // Content-Length always comes from the body size and precedes the handler's own headers.
    QByteArray Head = "HTTP/1.1 " + QByteArray::number(Response.Status) + ' ' + Response.Reason + "\r\n";
    Head += "Content-Length: " + QByteArray::number(Response.Body.size()) + "\r\n";
    for (const auto& [Name, Value] : Response.Headers) Head += Name + ": " + Value + "\r\n";
    Socket->write(Head + "\r\n" + Response.Body);
}

}  // namespace gridlark::test
