// THttpServer: the HTTP edge on a socket, over Boost.Beast and Boost.Asio. Two I/O threads read
// and write every connection without blocking; a request goes to a pool of worker threads, which
// run THttpEdge, only once it has arrived whole. A slow or silent client thus holds a socket and a
// buffer of a few KiB, never a worker, and everything a client controls is bounded (THttpLimits):
// the connections open at once, in all and from one address; the time to send a whole request;
// the size of its headers and of its body, checked while reading. Chunked and compressed bodies
// are refused unread (the game sends neither), and so is every request that does not parse, at
// once, with a one-line reason.
#pragma once

#include <QString>
#include <memory>

namespace gridlark {

class THttpEdge;

/// What the server grants its clients.
struct THttpLimits {
    /// Connections open at once; one more is answered 503 and closed at once, not queued.
    int MaxConnections = 1024;
    /// Connections open at once from one address (IPv6: one /64 network); 0 for no limit.
    int MaxConnectionsPerAddress = 32;
    /// Seconds in which a whole request (request line, headers, body) must arrive, counted from
    /// the connection or from the previous answer; a kept-alive connection idle that long is
    /// closed. Also the time an answer may take to leave.
    int RequestSeconds = 10;
    /// The request line and the headers together, in bytes; more is answered 431.
    int MaxHeaderBytes = 8192;
};

class THttpServer {
public:
    /// Threads that answer requests, and so the most requests the edge runs at once.
    static constexpr int DefaultThreads = 64;
    /// Threads that read and write the sockets.
    static constexpr int IoThreads = 2;

    /// Edge must outlive the server.
    explicit THttpServer(const THttpEdge& Edge, int Threads = DefaultThreads, const THttpLimits& Limits = {});
    ~THttpServer();
    THttpServer(const THttpServer&) = delete;
    THttpServer& operator=(const THttpServer&) = delete;

    /// Binds Host:Port (Port 0: a free port) and listens. Returns the bound port; throws
    /// std::runtime_error ("cannot listen on HOST:PORT: reason") when the address cannot be
    /// bound, also when another program listens there: the port is never shared.
    int Bind(const QString& Host, int Port);
    /// Serves on the bound socket until Stop; call after Bind.
    void Run();
    /// Serves on a thread of its own (tests, benchmarks); Stop or the destructor ends it.
    void Start();
    /// Stops accepting, lets the requests in hand finish and stops serving. Any thread may call it.
    void Stop();

    /// Connections open now.
    int OpenConnections() const;

private:
    struct TState;
    std::unique_ptr<TState> State;
};

}  // namespace gridlark
