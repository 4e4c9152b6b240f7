#include "RealServer.h"

#include <QRegularExpression>

namespace gridlark::test {

TRealServer::TRealServer(const QString& Program) {
    Process.start(Program, {QStringLiteral("--listen"), QStringLiteral("127.0.0.1:0"), QStringLiteral("--prefix"),
                            QStringLiteral("/gridlark/"), QStringLiteral("--db"),
                            Folder.filePath(QStringLiteral("published.sqlite")), QStringLiteral("--threads"),
                            QStringLiteral("4"),
                            // The tests publish faster than players do.
                            QStringLiteral("--publish-rate"), QStringLiteral("0")});
    static const QRegularExpression Serving(QStringLiteral("serving http://127\\.0\\.0\\.1:(\\d+)/gridlark/"));
    QByteArray Out;
    // Up to 100 waits of 100 ms each, ending early if the program exits; output accumulates
    // because the line may arrive in pieces.
    for (int Try = 0; Try < 100 && Process.state() != QProcess::NotRunning; ++Try) {
        Process.waitForReadyRead(100);
        Out += Process.readAllStandardOutput();
        const QRegularExpressionMatch Match = Serving.match(QString::fromUtf8(Out));
        if (Match.hasMatch()) {
            Port = Match.captured(1).toInt();
            return;
        }
    }
    Trouble = QString::fromUtf8(Out + Process.readAllStandardError());
}

TRealServer::~TRealServer() {
    if (Process.state() == QProcess::NotRunning) return;
    // terminate asks the process to end; kill follows only when it has not ended within 10 s.
    Process.terminate();
    if (!Process.waitForFinished(10'000)) Process.kill();
    Process.waitForFinished(5000);
}

QString TRealServer::HostAndPath(const QString& Path) const {
    return QStringLiteral("127.0.0.1:%1/gridlark/").arg(Port) + Path;
}

}  // namespace gridlark::test
