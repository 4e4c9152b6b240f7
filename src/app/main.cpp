// The gridlark program: the game window over the real message boxes and a clock-seeded random
// source.
#include <QApplication>

#include "MainUnit.h"
#include "QtDialogs.h"
#include "RandomSource.h"

int main(int argc, char** argv) {
    QApplication App(argc, argv);
    QApplication::setApplicationName(QStringLiteral("GridLark"));
    QApplication::setApplicationDisplayName(QString::fromUtf8("升目丸"));

    gridlark::TSeededRandom Random = gridlark::TSeededRandom::FromClock();
    gridlark::TQtDialogs Dialogs;
    gridlark::TfrmMain Main(Dialogs, Random);
    Dialogs.SetParent(&Main);
    Main.show();
    return QApplication::exec();
}
