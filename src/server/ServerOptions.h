// TServerOptions: the command line of gridlark-server.
//   gridlark-server [--listen HOST:PORT] [--prefix /PATH/] [--db FILE | --db postgresql://…]
//                   [--threads N]
#pragma once

#include <QString>
#include <QStringList>

namespace gridlark {

struct TServerOptions {
    QString Host = QStringLiteral("127.0.0.1");
    int Port = 8642;                               ///< 0: any free port
    QString Prefix = QStringLiteral("/gridlark/");  ///< starts and ends with "/"
    QString Database;                              ///< empty: DefaultDatabaseFile()
    int Threads = 64;                              ///< worker threads, one per open connection

    /// Reads Arguments (the program name first). Throws std::invalid_argument with a one-line
    /// message for an unknown option or a bad value; --help and --version print and exit.
    static TServerOptions Parse(const QStringList& Arguments);
};

}  // namespace gridlark
