#include "HttpServer.h"

#include <httplib.h>
#include <sys/socket.h>

#include <chrono>
#include <stdexcept>

#include "HttpEdge.h"
#include "ServerExchange.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

/// The library listens with a backlog of 5, which drops the connections of a burst of clients
/// (they retry a second later); a listening socket takes a longer queue by listening again.
class TBackloggedServer final : public httplib::Server {
public:
    void Deepen(int Backlog) { ::listen(svr_sock_, Backlog); }
};

QByteArray Bytes(const std::string& Text) { return QByteArray(Text.data(), qsizetype(Text.size())); }

void Answer(const TServerResponse& Response, httplib::Response& Out) {
    Out.status = Response.Status;
    for (const auto& [Name, Value] : Response.Headers) Out.set_header(Name.toStdString(), Value.toStdString());
    Out.set_content(Response.Body.toStdString(), Response.ContentType.toStdString());
}

}  // namespace

THttpServer::THttpServer(const THttpEdge& Edge, int Threads, int IoTimeout) : Edge(Edge), Server(std::make_unique<TBackloggedServer>()) {
    const std::size_t Pool = std::size_t(std::max(1, Threads));
    Server->new_task_queue = [Pool] { return new httplib::ThreadPool(Pool); };
    Server->set_read_timeout(IoTimeout, 0);
    Server->set_write_timeout(IoTimeout, 0);
    Server->set_keep_alive_timeout(IoTimeout);
    Server->set_keep_alive_max_count(KeepAliveRequests);
    // One byte over the edge's limit, so the edge itself refuses what is too long.
    Server->set_payload_max_length(std::size_t(THttpEdge::MaxBodyBytes) + 1);
    Server->set_tcp_nodelay(true);

    auto Serve = [this](const httplib::Request& In, httplib::Response& Out) {
        TServerRequest Request{Bytes(In.method), Bytes(In.target), Bytes(In.get_header_value("Content-Type")), Bytes(In.body)};
        Answer(this->Edge.Handle(Request), Out);
    };
    const httplib::Server::Handler Handler = Serve;
    Server->Get(".*", Handler).Post(".*", Handler).Put(".*", Handler);
    Server->Patch(".*", Handler).Delete(".*", Handler).Options(".*", Handler);
    // Called for every answer of status 400 and up. The edge's own answers carry a body and pass
    // unchanged; the rest are what the library refused before any route: a body over the limit
    // (413), a request line too long (414), a method without a route (404), a malformed request.
    Server->set_error_handler([Serve](const httplib::Request& In, httplib::Response& Out) {
        if (!Out.body.empty()) return;
        if (Out.status == 413) return Answer(THttpEdge::Failure(400, MsgText(Msg::Server::BodyTooLarge)), Out);
        if (Out.status == 414) return Answer(THttpEdge::Failure(400, MsgText(Msg::Server::UrlTooLong)), Out);
        if (Out.status == 404 && !In.method.empty()) return Serve(In, Out);
        Answer(THttpEdge::Failure(400, MsgText(Msg::Server::BadRequest)), Out);
    });
    Server->set_exception_handler([](const httplib::Request&, httplib::Response& Out, std::exception_ptr) {
        Answer(THttpEdge::Failure(500, MsgText(Msg::Server::BadRequest)), Out);
    });
}

THttpServer::~THttpServer() { Stop(); }

int THttpServer::Bind(const QString& Host, int Port) {
    const std::string Address = Host.toStdString();
    const int Bound = Port == 0 ? Server->bind_to_any_port(Address) : (Server->bind_to_port(Address, Port) ? Port : -1);
    if (Bound <= 0) throw std::runtime_error("cannot listen on " + Address + ":" + std::to_string(Port));
    static_cast<TBackloggedServer&>(*Server).Deepen(ListenBacklog);
    return Bound;
}

void THttpServer::Run() { Server->listen_after_bind(); }

void THttpServer::Start() {
    Serving = std::thread([this] { Run(); });
    // Stop does nothing until the library runs, so wait for it (bounded: the socket is bound).
    for (int Wait = 0; Wait < 5000 && !Server->is_running(); ++Wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void THttpServer::Stop() {
    Server->stop();
    if (Serving.joinable()) Serving.join();
}

}  // namespace gridlark
