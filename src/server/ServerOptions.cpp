#include "ServerOptions.h"

#include <QCommandLineParser>
#include <stdexcept>

namespace gridlark {

namespace {

[[noreturn]] void Refuse(const QString& Message) { throw std::invalid_argument(Message.toStdString()); }

/// "HOST:PORT", "[IPv6]:PORT" or ":PORT".
void ReadListen(const QString& Text, TServerOptions& Options) {
    const qsizetype Colon = Text.lastIndexOf(QLatin1Char(':'));
    if (Colon < 0) Refuse(QStringLiteral("--listen wants HOST:PORT, not ") + Text);
    QString Host = Text.left(Colon);
    if (Host.startsWith(QLatin1Char('[')) && Host.endsWith(QLatin1Char(']'))) Host = Host.mid(1, Host.size() - 2);
    bool Ok = false;
    const int Port = Text.mid(Colon + 1).toInt(&Ok);
    if (!Ok || Port < 0 || Port > 65535) Refuse(QStringLiteral("--listen: bad port in ") + Text);
    if (!Host.isEmpty()) Options.Host = Host;
    Options.Port = Port;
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
    const QCommandLineOption Threads(QStringLiteral("threads"), QStringLiteral("Worker threads (1..1024)."),
                                     QStringLiteral("n"), QStringLiteral("64"));
    Parser.addOptions({Listen, Prefix, Db, Threads});
    if (!Parser.parse(Arguments)) Refuse(Parser.errorText());
    if (Parser.isSet(QStringLiteral("help"))) Parser.showHelp(0);
    if (Parser.isSet(QStringLiteral("version"))) Parser.showVersion();
    if (!Parser.positionalArguments().isEmpty())
        Refuse(QStringLiteral("unexpected argument ") + Parser.positionalArguments().first());

    TServerOptions Options;
    ReadListen(Parser.value(Listen), Options);
    Options.Prefix = Parser.value(Prefix);
    if (!Options.Prefix.startsWith(QLatin1Char('/'))) Options.Prefix.prepend(QLatin1Char('/'));
    if (!Options.Prefix.endsWith(QLatin1Char('/'))) Options.Prefix.append(QLatin1Char('/'));
    Options.Database = Parser.value(Db);
    bool Ok = false;
    Options.Threads = Parser.value(Threads).toInt(&Ok);
    if (!Ok || Options.Threads < 1 || Options.Threads > 1024) Refuse(QStringLiteral("--threads wants 1 to 1024"));
    return Options;
}

}  // namespace gridlark
