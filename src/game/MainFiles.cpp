// TfrmMain: loading and saving games (the Load and Save commands and the loader shared with
// the command line).
#include "MainUnit.h"

#include <QAction>
#include <QTimer>

#include <algorithm>

#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "storage/IniFile.h"
#include "storage/SavedGameFile.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

/// A grid text for the engine, which reads the 8-bit text of a grid string.
std::string ToStd(const QString& Text) { return Text.toStdString(); }

/// The suffixes of the grid texts other programs write, which the Load command offers beside .glg.
bool IsGridTextFile(const QString& FileName) {
    const QString Suffix = FileName.section(u'.', -1).toLower();
    return Suffix == QLatin1String("sdk") || Suffix == QLatin1String("ss") || Suffix == QLatin1String("txt");
}

/// The givens of a text file whose first line (FirstLine) is no grid string: its whole text read
/// as Paste reads the clipboard. A grid text file that is no grid is refused with Paste's message;
/// any other file keeps its first line, which then fails as no grid string, and so does a grid
/// text file with nothing of a grid after a blank first line (it loads nothing).
QString GridTextStart(const QString& FileName, const QByteArray& Bytes, const QString& FirstLine) {
    const TGridTextReading Reading = ReadGridText(ToStd(DecodeLegacyText(Bytes)));
    if (Reading.Grid) return QString::fromStdString(GridToString(*Reading.Grid));
    if (IsGridTextFile(FileName) && !(FirstLine.isEmpty() && Reading.Fault == TGridTextFault::NoCells))
        Fail(GridTextRefusal(Reading));
    return FirstLine;
}

/// Starts the clock again however the Save command ends, if it ran before.
class TClockPause {
public:
    explicit TClockPause(QTimer& Timer) : Timer(Timer), WasRunning(Timer.isActive()) { Timer.stop(); }
    ~TClockPause() {
        if (WasRunning) Timer.start();
    }
    TClockPause(const TClockPause&) = delete;
    TClockPause& operator=(const TClockPause&) = delete;

private:
    QTimer& Timer;
    bool WasRunning;
};

}  // namespace

void TfrmMain::actLoadGridExecute() {
    const QString Name = Dialogs.OpenFileName(
        MsgText(Msg::LoadTitle), MsgText(Msg::LoadFilter) + u'|' + MsgText(Msg::LoadFilterGridText), QStringLiteral("glg"));
    if (!Name.isEmpty()) LoadGameFile(Name, false);
}

void TfrmMain::actSaveGridExecute() {
    const TClockPause Pause(*Timer1);
    const bool Designing = Session.State() == gridlark::Designing;
    const QString Glg = QStringLiteral("|*.glg");
    QString Filter = MsgText(Msg::SaveKindDesign) + Glg;
    int Entry = 1;
    if (!Designing) {
        Filter += u'|' + MsgText(Msg::SaveKindGame) + Glg + u'|' + MsgText(Msg::SaveKindGameWithScratch) + Glg;
        Entry = GameWithScratch;
    }
    const QString Name = Dialogs.SaveFileName(MsgText(Msg::SaveTitle), Filter, QStringLiteral("glg"), Entry);
    if (Name.isEmpty()) return;
    const bool KnownEntry = Entry >= GridDesign && Entry <= GameWithScratch;
    SaveGameFile(Name, Designing ? GridDesign : KnownEntry ? static_cast<TSaveKind>(Entry) : GameWithScratch);
}

void TfrmMain::SaveGameFile(const QString& FileName, TSaveKind Kind) {
    WriteSavedGameFile(FileName, FormatSavedGame(Session.ToSavedGame(Kind), Kind));
}

void TfrmMain::LoadGameFile(const QString& FileName, bool Quiet) {
    LoadGameContent(FileName, ReadGameFileContent(FileName), Quiet);
}

void TfrmMain::LoadGameContent(const QString& FileName, const TFileContent& Content, bool Quiet) {
    const TSavedGame Saved = ParseSavedGame(Content.Bytes);
    Session.SetRecord(Saved.BestTime, Saved.BestName);  // taken at once, whatever follows
    QString Start = Saved.StartGrid;
    if (!Saved.HasGridKeys) {
        // A plain text file of one grid.
        if (!Content.Opened)
            Fail(Msg::CannotOpenFile, {FileName, Content.Error});
        Start = FirstLine(Content.Bytes);
        if (!IsGridString(ToStd(Start))) Start = GridTextStart(FileName, Content.Bytes, Start);
    }
    if (Start.isEmpty()) return;

    // Everything is read before the game in hand is replaced: a file that fails leaves it whole.
    const TGameStart Game = GameStartFromSaved(Saved, Start, Grids());
    BeginGame(Game);
    if (Game.State == Designing) {
        PaintBoard(false);
        if (!Quiet) Dialogs.Message(TMsgIcon::Information, MsgText(Msg::DesignLoaded));
        return;
    }
    PaintBoard(Session.AutoCheck());
    if (!Quiet) {
        Dialogs.Message(TMsgIcon::Information,
                        Saved.InPlay ? MsgText(Msg::GameLoadedInPlay)
                                     : FormatMsg(Msg::GameLoadedWithRecord, {QString::number(Session.BestTime()), Session.BestName()}));
    }
}

}  // namespace gridlark
