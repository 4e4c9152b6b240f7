// TRealServer: the real gridlark-server program, started for a test on a free port of
// 127.0.0.1 with its own SQLite file in a temporary folder, and stopped afterwards.
#pragma once

#include <QProcess>
#include <QString>
#include <QTemporaryDir>

namespace gridlark::test {

class TRealServer {
public:
    /// Starts Program with the prefix "/gridlark/" and waits (ten seconds at most) until it
    /// prints the address it serves; Port is 0 and Trouble says why when it does not.
    explicit TRealServer(const QString& Program);
    /// Stops the server with SIGTERM, killing it when it does not end within ten seconds.
    ~TRealServer();
    TRealServer(const TRealServer&) = delete;
    TRealServer& operator=(const TRealServer&) = delete;

    /// "127.0.0.1:<port>/gridlark/" + Path: a host-and-path preference on this server.
    QString HostAndPath(const QString& Path = QString()) const;

    int Port = 0;
    QString Trouble;

private:
    QTemporaryDir Folder;
    QProcess Process;
};

}  // namespace gridlark::test
