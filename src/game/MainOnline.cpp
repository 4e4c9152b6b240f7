// TfrmMain: the online puzzles: the daily puzzle, playing a published game and what the Publish
// button sends.
#include "MainUnit.h"

#include "netplay/MultiPlayerSetupUnit.h"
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
    MultiplayerSetup().StopMultiplayerGame();
    Session.SetStateOnly(Playing);
    Session.SetType(SinglePlayer);
    SelectDifficulty(Choice.Level);
    StringToGrid(Choice.StartGrid.toStdString(), Grids().Current);
    StringToGrid(Choice.SolvedGrid.toStdString(), Grids().Solution);
    TGridState::CopyGrid(Grids().Current, Grids().Start);
    Grids().PencilMarks.Fill(0);  // the last game's marks do not belong to this grid
    PaintBoard(false);
    Session.SetClock(0);
    Session.SetBestTime(Choice.BestTime);
    Session.SetBestName(Choice.BestName);
    EnterPlaying();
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
