// TServerOptions: the command line of gridlark-server.
//   gridlark-server [--listen HOST:PORT] [--prefix /PATH/] [--db FILE | --db postgresql://…]
//                   [--threads N] [--max-connections N] [--max-per-address N]
//                   [--request-timeout SECONDS] [--publish-rate N]
#pragma once

#include <QString>
#include <QStringList>

#include "HttpServer.h"

namespace gridlark {

struct TServerOptions {
    QString Host = QStringLiteral("127.0.0.1");
    int Port = 8642;                               ///< 0: any free port
    QString Prefix = QStringLiteral("/gridlark/");  ///< starts and ends with "/"
    QString Database;                              ///< empty: DefaultDatabaseFile()
    int Threads = THttpServer::DefaultThreads;     ///< worker threads: requests answered at once
    THttpLimits Limits;                            ///< connections, request deadline, header size
    int PublishesPerSecond = 10;                   ///< per client address; 0: no limit

    /// Reads Arguments (the program name first). Throws std::invalid_argument with a one-line
    /// message for an unknown option or a bad value; --help and --version print and exit.
    static TServerOptions Parse(const QStringList& Arguments);
};

}  // namespace gridlark
