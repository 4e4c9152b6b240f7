/*
 * Parse declares every option on a QCommandLineParser, with its default taken from THttpServer and
 * THttpLimits, then reads and range-checks each value into a TServerOptions. ReadListen splits the
 * listen address and Number checks the whole-number options. Every bad value goes through Refuse
 * as std::invalid_argument, while --help and --version end the process inside Parse.
 */
#include "ServerOptions.h"

#include <QCommandLineParser>
#include <stdexcept>

namespace gridlark {

namespace {

[[noreturn]] void Refuse(const QString& Message) { throw std::invalid_argument(Message.toStdString()); }

/// "HOST:PORT", "[IPv6]:PORT" or ":PORT".
void ReadListen(const QString& Text, TServerOptions& Options) {
    // The last colon is taken so that an IPv6 host keeps its own colons: "[::1]:8642" gives the
    // host "[::1]", whose brackets are then stripped to "::1", and the port 8642.
    const qsizetype Colon = Text.lastIndexOf(QLatin1Char(':'));
    if (Colon < 0) Refuse(QStringLiteral("--listen wants HOST:PORT, not ") + Text);
    QString Host = Text.left(Colon);
    if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
    bool Ok = false;
    const int Port = Text.mid(Colon + 1).toInt(&Ok);
    // Port 0 is accepted and means any free port.
    if (!Ok || Port < 0 || Port > 65535) Refuse(QStringLiteral("--listen: bad port in ") + Text);
    // ":9000" has an empty host, so only the port changes and the host stays 127.0.0.1.
    if (!Host.isEmpty()) Options.Host = Host;
    Options.Port = Port;
}

/// The value of Option as a whole number from Low to High.
int Number(const QCommandLineParser& Parser, const QCommandLineOption& Option, int Low, int High) {
    bool Ok = false;
    const int Value = Parser.value(Option).toInt(&Ok);
    if (!Ok || Value < Low || Value > High)
        Refuse(QStringLiteral("--%1 wants %2 to %3").arg(Option.names().first()).arg(Low).arg(High));
    return Value;
}

}  // namespace

TServerOptions TServerOptions::Parse(const QStringList& Arguments) {
    QCommandLineParser Parser;
    Parser.setApplicationDescription(QStringLiteral("GridLark publishing server: published games and the daily puzzle."));
    Parser.addHelpOption();
    Parser.addVersionOption();
    const QCommandLineOption Listen(QStringLiteral("listen"), QStringLiteral("Address and port to serve on."),
                                    QStringLiteral("host:port"), QStringLiteral("127.0.0.1:8642"));
    const QCommandLineOption Prefix(QStringLiteral("prefix"), QStringLiteral("Path under which the pages lie."),
                                    QStringLiteral("path"), QStringLiteral("/gridlark/"));
    const QCommandLineOption Db(QStringLiteral("db"),
                                QStringLiteral("SQLite file, or postgresql://user@host:port/database."),
                                QStringLiteral("file|url"));
    const QCommandLineOption Threads(QStringLiteral("threads"),
                                     QStringLiteral("Worker threads: requests answered at once (1..1024)."),
                                     QStringLiteral("n"), QString::number(THttpServer::DefaultThreads));
    // A default THttpLimits supplies the defaults shown in the help text and used when an option
    // is absent.
    const THttpLimits Default;
    const QCommandLineOption MaxConnections(QStringLiteral("max-connections"),
                                            QStringLiteral("Connections open at once; more are refused (1..100000)."),
                                            QStringLiteral("n"), QString::number(Default.MaxConnections));
    const QCommandLineOption MaxPerAddress(
        QStringLiteral("max-per-address"),
        QStringLiteral("Connections open at once from one address, an IPv6 /64 network (0: no limit)."),
        QStringLiteral("n"), QString::number(Default.MaxConnectionsPerAddress));
    const QCommandLineOption RequestTimeout(
        QStringLiteral("request-timeout"),
        QStringLiteral("Seconds in which a whole request must arrive; also the idle time of a connection (1..3600)."),
        QStringLiteral("seconds"), QString::number(Default.RequestSeconds));
    const QCommandLineOption PublishRate(QStringLiteral("publish-rate"),
                                         QStringLiteral("Publishes per second from one address (0: no limit)."),
                                         QStringLiteral("n"), QStringLiteral("10"));
    Parser.addOptions({Listen, Prefix, Db, Threads, MaxConnections, MaxPerAddress, RequestTimeout, PublishRate});
    // parse rather than process, so an unknown option or a missing value throws here instead of
    // exiting.
    if (!Parser.parse(Arguments)) Refuse(Parser.errorText());
    // showHelp prints the help text and exits the process with code 0, so no options are returned.
    if (Parser.isSet(QStringLiteral("help"))) Parser.showHelp(0);
    if (Parser.isSet(QStringLiteral("version"))) Parser.showVersion();
    if (!Parser.positionalArguments().isEmpty())
        Refuse(QStringLiteral("unexpected argument ") + Parser.positionalArguments().first());

    TServerOptions Options;
    ReadListen(Parser.value(Listen), Options);
    Options.Prefix = Parser.value(Prefix);
    // "gridlark" becomes "/gridlark/" through these two steps, and "/" stays "/".
    if (!Options.Prefix.startsWith(QLatin1Char('/'))) Options.Prefix.prepend(QLatin1Char('/'));
    if (!Options.Prefix.endsWith(QLatin1Char('/'))) Options.Prefix.append(QLatin1Char('/'));
    Options.Database = Parser.value(Db);
    Options.Threads = Number(Parser, Threads, 1, 1024);
    Options.Limits.MaxConnections = Number(Parser, MaxConnections, 1, 100000);
    Options.Limits.MaxConnectionsPerAddress = Number(Parser, MaxPerAddress, 0, 100000);
    Options.Limits.RequestSeconds = Number(Parser, RequestTimeout, 1, 3600);
    // 0 is allowed here and means no limit per address.
    Options.PublishesPerSecond = Number(Parser, PublishRate, 0, 1000000);
    return Options;
}

}  // namespace gridlark
