// gridlark-server: the publishing server of GridLark. See ServerOptions.h for its command line.
#include <QGuiApplication>
#include <QTextStream>
#include <csignal>
#include <cstdio>
#include <string_view>

#include "DailyPuzzle.h"
#include "GameStoreFactory.h"
#include "HttpEdge.h"
#include "HttpServer.h"
#include "PublishService.h"
#include "ServerOptions.h"

using namespace gridlark;

namespace {

/// Serves until SIGINT or SIGTERM, then stops cleanly.
void ServeUntilSignalled(THttpServer& Server) {
#ifdef Q_OS_UNIX
    sigset_t Signals;
    sigemptyset(&Signals);
    sigaddset(&Signals, SIGINT);
    sigaddset(&Signals, SIGTERM);
    // Blocked before the workers start, so only the wait below receives them.
    pthread_sigmask(SIG_BLOCK, &Signals, nullptr);
    Server.Start();
    int Received = 0;
    sigwait(&Signals, &Received);
    Server.Stop();
#else
    Server.Run();
#endif
}


/// True when the command line asks only for the help or the version text.
bool OnlyAsksForText(int argc, char** argv) {
    for (int Index = 1; Index < argc; ++Index) {
        const std::string_view Argument = argv[Index];
        if (Argument == "--help" || Argument == "-h" || Argument == "-?" || Argument == "--version" || Argument == "-v")
            return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (OnlyAsksForText(argc, argv)) {
        // No platform is set up for a text, so none of its start-up warnings (a missing
        // XDG_RUNTIME_DIR under su or a service) comes before it.
        QCoreApplication App(argc, argv);
        QCoreApplication::setApplicationName(QStringLiteral("gridlark-server"));
        QCoreApplication::setApplicationVersion(QStringLiteral(GRIDLARK_VERSION));
        TServerOptions::Parse(QCoreApplication::arguments());  // prints the text and exits
        return 0;
    }
    // The daily picture needs fonts, not a screen.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication App(argc, argv);
    QGuiApplication::setApplicationName(QStringLiteral("gridlark-server"));
    QGuiApplication::setApplicationVersion(QStringLiteral(GRIDLARK_VERSION));
    QTextStream Err(stderr);
    try {
        const TServerOptions Options = TServerOptions::Parse(QGuiApplication::arguments());
        const std::unique_ptr<TGameStore> Store =
            OpenGameStore(Options.Database.isEmpty() ? DefaultDatabaseFile() : Options.Database);
        TPublishService Service(*Store);
        TDailyPuzzle Daily;
        const THttpEdge Edge(Service, Daily, Options.Prefix, Options.PublishesPerSecond);
        THttpServer Server(Edge, Options.Threads, Options.Limits);
        const int Port = Server.Bind(Options.Host, Options.Port);
        const QString Host = Options.Host.contains(QLatin1Char(':')) ? QLatin1Char('[') + Options.Host + QLatin1Char(']') : Options.Host;
        QTextStream(stdout) << "gridlark-server: serving http://" << Host << ':' << Port << Options.Prefix << " with "
                            << Store->Describe() << Qt::endl;
        ServeUntilSignalled(Server);
        return 0;
    } catch (const std::exception& Error) {
        Err << "gridlark-server: " << QString::fromUtf8(Error.what()) << Qt::endl;
        return 1;
    }
}
