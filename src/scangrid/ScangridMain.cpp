// Scangrid PICTURE OUTPUT.glg: reads the Sudoku grid in a PNG or JPEG picture and writes it as a
// grid design (a saved-game file with [Grids] StartGrid only). On any doubt it writes nothing,
// says why on standard error and exits with 1; wrong arguments exit with 2.
#include <QFile>
#include <QFileInfo>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstring>
#include <exception>

#include <unistd.h>

#include "GridReader.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/SavedGameFile.h"

namespace {

/// However a picture was made, its reading ends within this many seconds (a normal one takes
/// well under one).
constexpr unsigned MaxSeconds = 20;

/// What the alarm says; made before it is set, as a signal handler may only write and exit.
char TooSlowMessage[256];

extern "C" void OnTooSlow(int) {
    const ssize_t Written = write(STDERR_FILENO, TooSlowMessage, std::strlen(TooSlowMessage));
    static_cast<void>(Written);
    _exit(1);
}

/// An old grid at the output path must not outlive a refusal: the game would take it for the
/// day's. Throws EGridLarkError when it cannot be removed.
void RemoveOldOutput(const QString& Output) {
    const QFileInfo Info(Output);
    if ((!Info.exists() && !Info.isSymLink()) || Info.isDir()) return;
    QFile Old(Output);
    if (!Old.remove())
        throw gridlark::EGridLarkError(gridlark::FormatMsg(Msg::ScangridCannotRemove, {Output, Old.errorString()}).toStdString());
}

}  // namespace

int main(int argc, char** argv) {
    using namespace gridlark;
    if (argc != 3) {
        std::fprintf(stderr, "%s\n", Msg::ScangridUsage);
        return 2;
    }
    const QString Output = QString::fromLocal8Bit(argv[2]);
    try {
        RemoveOldOutput(Output);
        std::snprintf(TooSlowMessage, sizeof TooSlowMessage, "Scangrid: %s\n",
                      FormatMsg(Msg::ScangridTooSlow, {QString::number(MaxSeconds)}).toUtf8().constData());
        std::signal(SIGALRM, OnTooSlow);
        alarm(MaxSeconds);
        const scangrid::TDigitClassifier Classifier;
        TSavedGame Design;
        Design.StartGrid = QString::fromStdString(scangrid::ReadGridFile(argv[1], Classifier));
        alarm(0);
        WriteSavedGameFile(Output, FormatSavedGame(Design, GridDesign));
        return 0;
    } catch (const std::exception& Error) {
        std::fprintf(stderr, "Scangrid: %s\n", Error.what());
        return 1;
    }
}
