// TServerExchange: one HTTP request as the edge sees it and the answer it gives, free of sockets,
// so the whole request handling runs in tests and fuzz targets without a network.
#pragma once

#include <QByteArray>
#include <utility>
#include <vector>

namespace gridlark {

/// A request as it came off the wire, nothing decoded.
struct TServerRequest {
    QByteArray Method;       ///< "GET", "POST", …
    QByteArray Target;       ///< the request target: path and query, still percent-encoded
    QByteArray ContentType;  ///< the Content-Type header, empty when absent
    QByteArray Body;
    QByteArray Peer;         ///< the client's address, as the limits count it; empty when unknown
};

/// The answer: status, body and its type, and any extra headers.
struct TServerResponse {
    int Status = 200;
    QByteArray ContentType;
    QByteArray Body;
    std::vector<std::pair<QByteArray, QByteArray>> Headers;
};

}  // namespace gridlark
