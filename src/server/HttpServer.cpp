#include "HttpServer.h"

#include <boost/asio/dispatch.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/strand.hpp>
#include <boost/asio/thread_pool.hpp>
#include <boost/beast/core.hpp>
#include <boost/beast/http.hpp>

#include <chrono>
#include <mutex>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>
#include <unordered_map>
#include <vector>

#include "HttpEdge.h"
#include "ServerExchange.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

namespace net = boost::asio;
namespace beast = boost::beast;
namespace http = beast::http;
using tcp = net::ip::tcp;
using beast::error_code;

/// Connections the system queues before the server accepts them.
constexpr int ListenBacklog = 1024;
/// After an answer that closes the connection, what the client still sends is read and dropped
/// for this long, up to LingerBytes, so that the close does not reset the connection (and
/// destroy the answer) before the client has read it.
constexpr std::chrono::seconds LingerTime{1};
constexpr std::size_t LingerBytes = 64 * 1024;

QByteArray Bytes(beast::string_view Text) { return QByteArray(Text.data(), qsizetype(Text.size())); }

/// Where a client comes from, as the limits count it: an IPv4 address, or the /64 network of
/// an IPv6 address (one subscriber's share).
std::string AddressKey(const net::ip::address& Address) {
    if (!Address.is_v6()) return Address.to_string();
    const net::ip::address_v6 V6 = Address.to_v6();
    if (V6.is_v4_mapped()) return net::ip::make_address_v4(net::ip::v4_mapped, V6).to_string();
    net::ip::address_v6::bytes_type Network = V6.to_bytes();
    std::fill(Network.begin() + 8, Network.end(), 0);
    return net::ip::address_v6(Network).to_string() + "/64";
}

http::response<http::string_body> ToBeast(const TServerResponse& Response, unsigned Version, bool KeepAlive) {
    http::response<http::string_body> Out;
    Out.result(unsigned(Response.Status));
    Out.version(Version);
    Out.set(http::field::content_type, beast::string_view(Response.ContentType.data(), std::size_t(Response.ContentType.size())));
    for (const auto& Header : Response.Headers)
        Out.set(beast::string_view(Header.first.data(), std::size_t(Header.first.size())),
                beast::string_view(Header.second.data(), std::size_t(Header.second.size())));
    Out.body().assign(Response.Body.data(), std::size_t(Response.Body.size()));
    Out.keep_alive(KeepAlive);
    Out.prepare_payload();
    return Out;
}

TServerResponse Refusal(int Status, const QString& Reason) { return THttpEdge::Failure(Status, Reason); }

/// What the server shares with its connections.
struct TServerCore {
    TServerCore(const THttpEdge& Edge, int Threads, const THttpLimits& Limits)
        : Edge(Edge), Limits(Limits), Workers(std::size_t(std::max(1, Threads))) {}

    /// Counts a new connection from Address; false when it would break a limit.
    bool Admit(const std::string& Address);
    /// Forgets a connection that Admit counted.
    void Release(const std::string& Address);
    /// Accepts connections until the acceptor closes.
    void Accept();
    /// Takes a new connection in, or refuses it at once when the limits are reached.
    void Welcome(tcp::socket Socket);

    const THttpEdge& Edge;
    const THttpLimits Limits;
    // Before the contexts: the connections they still hold when they go release their places.
    mutable std::mutex BookLock;
    int Open = 0;
    std::unordered_map<std::string, int> OpenFrom;
    net::io_context Io{THttpServer::IoThreads};
    tcp::acceptor Acceptor{net::make_strand(Io)};     ///< its steps run one at a time
    net::steady_timer AcceptPause{Acceptor.get_executor()};
    net::thread_pool Workers;
    std::thread Started;  ///< the thread of Start
    std::once_flag Stopped;
};

/// One client connection: reads a request under the limits, hands it to a worker, writes the
/// answer, and reads the next one while the client keeps the connection alive. All its steps run
/// on its own strand of the I/O threads; the worker's step holds it alive.
class TConnection : public std::enable_shared_from_this<TConnection> {
public:
    TConnection(TServerCore& Core, tcp::socket&& Socket, std::string Address)
        : Core(Core),
          Stream(std::move(Socket)),
          Address(std::move(Address)),
          Buffer(std::size_t(Core.Limits.MaxHeaderBytes) + std::size_t(THttpEdge::MaxBodyBytes) + 4096) {}
    ~TConnection() { Core.Release(Address); }

    void Start() {
        net::dispatch(Stream.get_executor(), [Self = shared_from_this()] { Self->ReadHeader(); });
    }

private:
    void ReadHeader() {
        Parser.emplace();
        Parser->header_limit(std::uint32_t(Core.Limits.MaxHeaderBytes));
        Parser->body_limit(std::uint64_t(THttpEdge::MaxBodyBytes));
        // One deadline for the whole request, body included: a client that trickles its bytes
        // is cut off as surely as a silent one.
        Stream.expires_after(std::chrono::seconds(Core.Limits.RequestSeconds));
        http::async_read_header(Stream, Buffer, *Parser,
                                [Self = shared_from_this()](error_code Ec, std::size_t) { Self->OnHeader(Ec); });
    }

    void OnHeader(error_code Ec) {
        if (Ec) return Refuse(Ec);
        const http::request<http::string_body>& Head = Parser->get();
        Version = Head.version();  // 10 or 11: the parser refuses every other version
        // The game sends a plain body with its length; a chunked or compressed one would make the
        // size checked here differ from what a decoder builds behind it.
        if (Head.count(http::field::transfer_encoding) > 0)
            return Answer(Refusal(411, MsgText(Msg::Server::ChunkedBody)), false);
        const beast::string_view Coding = Head[http::field::content_encoding];
        if (!Coding.empty() && !beast::iequals(Coding, "identity"))
            return Answer(Refusal(415, MsgText(Msg::Server::EncodedBody)), false);
        if (Parser->is_done()) return Dispatch();
        if (beast::iequals(Head[http::field::expect], "100-continue")) {
            auto Continue = std::make_shared<http::response<http::empty_body>>(http::status::continue_, Version);
            return http::async_write(Stream, *Continue, [Self = shared_from_this(), Continue](error_code Ec, std::size_t) {
                if (Ec) return Self->Close();
                Self->ReadBody();
            });
        }
        ReadBody();
    }

    void ReadBody() {
        http::async_read(Stream, Buffer, *Parser,
                         [Self = shared_from_this()](error_code Ec, std::size_t) { Self->OnBody(Ec); });
    }

    void OnBody(error_code Ec) {
        if (Ec) return Refuse(Ec);
        Dispatch();
    }

    /// A whole request: a worker answers it.
    void Dispatch() {
        Stream.expires_never();
        const http::request<http::string_body> In = Parser->release();
        Parser.reset();
        KeepAlive = In.keep_alive();
        IsHead = In.method() == http::verb::head;
        TServerRequest Request{Bytes(In.method_string()), Bytes(In.target()), Bytes(In[http::field::content_type]),
                               Bytes(In.body()), QByteArray::fromStdString(Address)};
        net::post(Core.Workers, [Self = shared_from_this(), Request = std::move(Request)] {
            TServerResponse Response = Self->Core.Edge.Handle(Request);
            net::post(Self->Stream.get_executor(), [Self, Response = std::move(Response)] {
                Self->Answer(Response, Self->KeepAlive);
            });
        });
    }

    /// A request that failed to arrive: a reason when one can still be told, then the close.
    void Refuse(error_code Ec) {
        static const error_code HttpError = http::error::bad_method;
        if (Ec == http::error::body_limit)
            return Answer(Refusal(400, MsgText(Msg::Server::BodyTooLarge)), false);
        if (Ec == http::error::header_limit)
            return Answer(Refusal(431, FormatMsg(Msg::Server::HeadersTooLarge, {QString::number(Core.Limits.MaxHeaderBytes)})), false);
        if (Ec == http::error::bad_version) {
            Version = 11;
            return Answer(Refusal(505, MsgText(Msg::Server::VersionNotSupported)), false);
        }
        // A client that went away, or ran out of time (the stream closed the socket then), or
        // the other end's EOF half-way through a request: nobody to answer.
        if (Ec.category() != HttpError.category() || Ec == http::error::end_of_stream || Ec == http::error::partial_message)
            return Close();
        Answer(Refusal(400, MsgText(Msg::Server::BadRequest)), false);
    }

    void Answer(const TServerResponse& Response, bool KeepOpen) {
        auto Out = std::make_shared<http::response<http::string_body>>(ToBeast(Response, Version, KeepOpen));
        if (IsHead) {
            const std::size_t Length = Out->body().size();
            Out->body().clear();
            Out->content_length(Length);
        }
        Stream.expires_after(std::chrono::seconds(Core.Limits.RequestSeconds));
        http::async_write(Stream, *Out, [Self = shared_from_this(), Out, KeepOpen](error_code Ec, std::size_t) {
            if (Ec) return Self->Close();
            if (!KeepOpen) return Self->Linger();
            Self->ReadHeader();
        });
    }

    void Linger() {
        error_code Ignored;
        Stream.socket().shutdown(tcp::socket::shutdown_send, Ignored);
        Stream.expires_after(LingerTime);
        Buffer.clear();
        Drain();
    }

    void Drain() {
        Stream.async_read_some(Buffer.prepare(4096), [Self = shared_from_this()](error_code Ec, std::size_t N) {
            Self->Drained += N;
            if (Ec || Self->Drained > LingerBytes) return Self->Close();
            Self->Drain();
        });
    }

    void Close() {
        error_code Ignored;
        Stream.socket().shutdown(tcp::socket::shutdown_both, Ignored);
        Stream.socket().close(Ignored);
    }

    TServerCore& Core;
    beast::tcp_stream Stream;
    const std::string Address;
    beast::flat_buffer Buffer;
    std::optional<http::request_parser<http::string_body>> Parser;
    unsigned Version = 11;
    bool KeepAlive = false;
    bool IsHead = false;
    std::size_t Drained = 0;
};

bool TServerCore::Admit(const std::string& Address) {
    std::lock_guard Lock(BookLock);
    if (Open >= Limits.MaxConnections) return false;
    const auto Found = OpenFrom.find(Address);
    const int From = Found == OpenFrom.end() ? 0 : Found->second;
    if (Limits.MaxConnectionsPerAddress > 0 && From >= Limits.MaxConnectionsPerAddress) return false;
    ++OpenFrom[Address];
    ++Open;
    return true;
}

void TServerCore::Release(const std::string& Address) {
    std::lock_guard Lock(BookLock);
    --Open;
    const auto Found = OpenFrom.find(Address);
    if (Found != OpenFrom.end() && --Found->second <= 0) OpenFrom.erase(Found);
}

void TServerCore::Accept() {
    Acceptor.async_accept(net::make_strand(Io), [this](error_code Ec, tcp::socket Socket) {
        if (Ec == net::error::operation_aborted || !Acceptor.is_open()) return;
        if (Ec) {
            // Out of descriptors or memory: try again in a moment rather than spin.
            AcceptPause.expires_after(std::chrono::milliseconds(100));
            AcceptPause.async_wait([this](error_code) { Accept(); });
            return;
        }
        Welcome(std::move(Socket));
        Accept();
    });
}

void TServerCore::Welcome(tcp::socket Socket) {
    error_code Ec;
    const tcp::endpoint Peer = Socket.remote_endpoint(Ec);
    if (Ec) return;
    Socket.set_option(tcp::no_delay(true), Ec);
    std::string Address = AddressKey(Peer.address());
    if (Admit(Address)) {
        std::make_shared<TConnection>(*this, std::move(Socket), std::move(Address))->Start();
        return;
    }
    // Refused at once: the answer fits in a fresh socket's buffer, so it is written without
    // waiting, and the socket closes.
    static const std::string Busy = [] {
        TServerResponse Response = Refusal(503, MsgText(Msg::Server::ServerBusy));
        Response.Headers.emplace_back("Retry-After", "1");
        std::ostringstream Text;
        Text << ToBeast(Response, 11, false);
        return Text.str();
    }();
    Socket.non_blocking(true, Ec);
    Socket.write_some(net::buffer(Busy), Ec);
    Socket.shutdown(tcp::socket::shutdown_both, Ec);
    Socket.close(Ec);
}

}  // namespace

struct THttpServer::TState : TServerCore {
    using TServerCore::TServerCore;
};

THttpServer::THttpServer(const THttpEdge& Edge, int Threads, const THttpLimits& Limits)
    : State(std::make_unique<TState>(Edge, Threads, Limits)) {}

THttpServer::~THttpServer() { Stop(); }

int THttpServer::Bind(const QString& Host, int Port) {
    const std::string Where = (Host.contains(QLatin1Char(':')) ? "[" + Host.toStdString() + "]" : Host.toStdString()) +
                              ":" + std::to_string(Port);
    try {
        tcp::resolver Resolver(State->Io);
        const tcp::endpoint End =
            *Resolver.resolve(Host.toStdString(), std::to_string(Port), tcp::resolver::passive | tcp::resolver::numeric_service)
                 .begin();
        State->Acceptor.open(End.protocol());
        // Lets a restarted server take its port while old connections linger in TIME_WAIT. It
        // does not let two servers listen on one port; SO_REUSEPORT, which would, is never set.
        State->Acceptor.set_option(net::socket_base::reuse_address(true));
        State->Acceptor.bind(End);
        State->Acceptor.listen(ListenBacklog);
        return State->Acceptor.local_endpoint().port();
    } catch (const boost::system::system_error& Error) {
        error_code Ignored;
        State->Acceptor.close(Ignored);
        throw std::runtime_error("cannot listen on " + Where + ": " + Error.code().message());
    }
}

void THttpServer::Run() {
    State->Accept();
    std::vector<std::thread> Others;
    for (int I = 1; I < IoThreads; ++I) Others.emplace_back([this] { State->Io.run(); });
    State->Io.run();
    for (std::thread& Thread : Others) Thread.join();
}

void THttpServer::Start() {
    State->Started = std::thread([this] { Run(); });
}

void THttpServer::Stop() {
    std::call_once(State->Stopped, [this] {
        TServerCore& S = *State;
        net::post(S.Acceptor.get_executor(), [&S] {
            error_code Ignored;
            S.Acceptor.close(Ignored);
        });
        // The requests in hand finish (their answers may still go out); queued ones are dropped.
        S.Workers.stop();
        S.Workers.join();
        S.Io.stop();
        if (S.Started.joinable()) S.Started.join();
        error_code Ignored;
        S.Acceptor.close(Ignored);
    });
}

int THttpServer::OpenConnections() const {
    std::lock_guard Lock(State->BookLock);
    return State->Open;
}

}  // namespace gridlark
