// TfrmMain: the online puzzles: the daily puzzle, playing a published game and what the Publish
// button sends.
#include "MainUnit.h"

#include "online/DailyImport.h"
#include "online/DailySudokuUnit.h"
#include "online/PublishedGame.h"
#include "online/PublishedGamesUnit.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "ui/Dialogs.h"

namespace gridlark {

void TfrmMain::actDailySudokuExecute() {
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    TDailyImport Import(HttpClient(), Prefs, ConverterFolder);  // its work folder goes with it
    Import.SetConverterTimeout(ConverterTimeoutMs);
    const QString GridFile = Import.Fetch();
    try {
        LoadGameFile(GridFile, true);
    } catch (const std::exception& Error) {
        Fail(WithReason(MsgText(Msg::DailyLoadFailed), QString::fromUtf8(Error.what())));
    }
    PlayOrPause(true);
}

void TfrmMain::ShowCategory(const QString& Name) {
    DailySudoku().SetPictureUrl(Prefs.DailySudokuUrl);
    DailySudoku().ShowCategory(Name);
}

void TfrmMain::actPublishedGamesExecute() {
    TPublishedChoice Choice;
    if (!Published().SelectGame(Prefs, Choice)) return;
    // The server's strings are checked whole before the game in hand is touched.
    if (!IsPlayableGame(Choice.StartGrid, Choice.SolvedGrid)) {
        Dialogs.Message(TMsgIcon::Error, MsgText(Msg::InvalidGridString));
        return;
    }
    if (NeedsConfirmation() && Dialogs.Ask(TMsgIcon::Warning, MsgText(Msg::ConfirmNewGame)) == TAnswer::No) return;
    TGridState Next = Grids();
    StringToGrid(Choice.StartGrid.toStdString(), Next.Current);
    StringToGrid(Choice.SolvedGrid.toStdString(), Next.Solution);
    Next.Start = Next.Current;
    Next.PencilMarks.Fill(0);  // the last game's marks do not belong to this grid
    BeginGame({.State = Playing, .Grids = Next, .Type = SinglePlayer, .Clock = 0,
               .Record = std::pair{Choice.BestTime, Choice.BestName}, .Level = Choice.Level});
    PaintBoard(false);
}

TPublication TfrmMain::SolvedGridForPublishing() const {
    TPublication Publication;
    Publication.StartGrid = QString::fromStdString(GridToString(Grids().Start));
    Publication.SolvedGrid = QString::fromStdString(GridToString(Grids().Current));
    Publication.Level = SelectedDifficulty();
    Publication.PlayerName = LastUserName;
    return Publication;
}

}  // namespace gridlark
