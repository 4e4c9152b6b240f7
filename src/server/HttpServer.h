// THttpServer: the HTTP edge on a socket, over cpp-httplib. The library reads requests with its
// payload, read and write limits and a pool of worker threads; every request, and every error
// the library itself answers, goes through THttpEdge.
#pragma once

#include <QString>
#include <memory>
#include <thread>

namespace httplib {
class Server;
}

namespace gridlark {

class THttpEdge;

class THttpServer {
public:
    /// Seconds a client may stay silent while sending a request or taking an answer.
    static constexpr int IoTimeoutSeconds = 5;
    /// Requests one kept-alive connection may carry.
    static constexpr int KeepAliveRequests = 1000;
    /// Connections the system queues before the server accepts them.
    static constexpr int ListenBacklog = 1024;

    /// Edge must outlive the server. Threads: the worker pool, one per open connection.
    /// IoTimeout: seconds of silence after which a client is cut off (tests shorten it).
    explicit THttpServer(const THttpEdge& Edge, int Threads = 64, int IoTimeout = IoTimeoutSeconds);
    ~THttpServer();
    THttpServer(const THttpServer&) = delete;
    THttpServer& operator=(const THttpServer&) = delete;

    /// Binds Host:Port (Port 0: a free port). Returns the bound port; throws std::runtime_error
    /// when the address cannot be bound.
    int Bind(const QString& Host, int Port);
    /// Serves on the bound socket until Stop; call after Bind.
    void Run();
    /// Serves on a thread of its own (tests, benchmarks); Stop or the destructor ends it.
    void Start();
    /// Stops accepting and waits for the serving thread started by Start. Any thread may call it.
    void Stop();

private:
    const THttpEdge& Edge;
    std::unique_ptr<httplib::Server> Server;
    std::thread Serving;
};

}  // namespace gridlark
