// Loading and saving games through the window: every rule of the loader on small files, the
// Save command, and round trips of the three kinds.
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>

#include "MainFixture.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::test {
namespace {

// Both texts come from the message table rather than literals, so these checks compare against
// whatever wording the loader really shows.
const QString DesignLoaded = MsgText(Msg::DesignLoaded);
const QString LoadedInPlay = MsgText(Msg::GameLoadedInPlay);

/// The solution of Puzzle scrambled with its givens, as a saved game stores it.
QByteArray ScrambledSolution() { return QByteArray::fromStdString(ScrambleGridString(Puzzle, Solved)); }

// Record builds the message for a game that is loaded out of play, with the best time and holder
// filled in; a time of -1 is formatted as "-1".
QString Record(int Seconds, const QString& Name) {
    return FormatMsg(Msg::GameLoadedWithRecord, {QString::number(Seconds), Name});
}

class TSavedGames : public TMainFixture {
protected:
    // Read returns an empty array when the file cannot be opened, so a missing file compares equal
    // to an empty one.
    QByteArray Read(const QString& Path) {
        QFile File(Path);
        return File.open(QIODevice::ReadOnly) ? File.readAll() : QByteArray();
    }
    /// A game file: the [Game] keys given, then the grids.
    QByteArray GameFile(const QByteArray& GameKeys, const QByteArray& Current, const QByteArray& Scratch = {}) {
        // StartGrid is always Puzzle and SolvedGrid always the scrambled solution, and only
        // Current varies; the ScratchData line is written only for non-empty Scratch, so the
        // default gives a file without marks.
        return "[Game]\r\n" + GameKeys + "\r\n[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\nCurrentGrid=" + Current +
               "\r\nSolvedGrid=" + ScrambledSolution() + "\r\n" + (Scratch.isEmpty() ? QByteArray() : QByteArray("ScratchData=" + Scratch + "\r\n"));
    }
    // Compares the board as a string, so a failing check prints both grids.
    std::string CurrentText() { return GridToString(Main().Game().Grids().Current); }
};

/// Puzzle with the player's 4 at (2, 0) and 2 at (3, 0).
const QByteArray Played = QByteArray(Puzzle).replace(2, 2, "42");

// A file holding only StartGrid is a design: it loads into Designing, leaves the level menu and
// the pencil marks alone, resets the record to -1 and "Unknown", and shows one information box.
TEST_F(TSavedGames, ADesignLoadsIntoDesigning) {
    Main().SelectDifficulty(Hard);
    Main().Game().EditGrids().PencilMarks(0, 0, 0) = 1;
    Main().LoadGameFile(Write("design.glg", "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\n"), false);
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(CurrentText(), Puzzle);
    EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle);
    EXPECT_EQ(Main().Game().BestTime(), -1);
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Unknown"));
    EXPECT_EQ(Main().SelectedDifficulty(), Hard) << "the level menu is not changed";
    EXPECT_EQ(Main().Game().Grids().PencilMarks(0, 0, 0), 1);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{DesignLoaded});
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Information);
}

// The key is written "inplay" in lower case here, yet the game is expected to go on in play;
// Difficulty=2 is expected to select Medium.
TEST_F(TSavedGames, AGameInPlayContinuesWithItsMarksAndClock) {
    // 729 = 81 cells times 9 digits, one 'Y' or 'N' each; the index 4*81 + 1*9 + 6 = 339 is read
    // back below as PencilMarks(1, 4, 6).
    QByteArray Scratch(729, 'N');
    Scratch[4 * 81 + 1 * 9 + 6] = 'Y';  // (1, 4), digit 7
    Main().LoadGameFile(Write("inplay.glg", GameFile("inplay=1\r\nTimer=83.5\r\nBestTime=70\r\nBestName=Ann\r\nDifficulty=2",
                                                     Played, Scratch)),
                        false);
    EXPECT_EQ(Main().Game().State(), Playing);
    EXPECT_TRUE(Main().Timer1->isActive());
    EXPECT_EQ(Main().Game().Type(), SinglePlayer);
    EXPECT_EQ(CurrentText(), Played.toStdString());
    EXPECT_EQ(GridToString(Main().Game().Grids().Start), Puzzle);
    EXPECT_EQ(SolutionToString(Main().Game().Grids().Solution), Solved);
    EXPECT_EQ(Main().Game().Grids().PencilMarks(1, 4, 6), 1);
    EXPECT_EQ(Main().Game().Grids().ScratchToString(), Scratch.toStdString());
    EXPECT_DOUBLE_EQ(Main().Game().Clock(), 83.5);
    EXPECT_EQ(Main().Game().BestTime(), 70);
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("Ann"));
    EXPECT_EQ(Main().SelectedDifficulty(), Medium);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{LoadedInPlay});
}

// Whether the file says InPlay=0 or has no [Game] section at all, the board restarts from the
// givens with the clock at 0. The level and record come from the file, or VeryEasy and
// -1/"Unknown" when the section is missing.
TEST_F(TSavedGames, GamesOutOfPlayStartAgainFromTheirGivens) {
    const struct {
        const char* Name;
        QByteArray File;
        int BestTime;
        const char* BestName;
        TDifficulty Level;
    } Cases[] = {
        {"saved finished", GameFile("InPlay=0\r\nTimer=99\r\nBestTime=42\r\nBestName=Bo\r\nDifficulty=4", Played), 42, "Bo",
         VeryHard},
        {"no [Game] section",
         "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\nSolvedGrid=" + ScrambledSolution() + "\r\n", -1, "Unknown",
         VeryEasy},
        {"saved right after New game", GameFile("InPlay=0\r\nTimer=0\r\nBestTime=-1\r\nBestName=\r\nDifficulty=1", Played),
         -1, "", Easy},
    };
    for (const auto& Case : Cases) {
        // Each case starts with one known mark and a clock of 12, so the checks below can see the
        // clock reset and the marks kept.
        Dialogs.Clear();
        Main().Game().EditGrids().PencilMarks.Fill(0);
        Main().Game().EditGrids().PencilMarks(5, 5, 5) = 1;
        Main().Game().SetClock(12);
        Main().LoadGameFile(Write("game.glg", Case.File), false);
        EXPECT_EQ(Main().Game().State(), Playing) << Case.Name;
        EXPECT_EQ(CurrentText(), Puzzle) << Case.Name;
        EXPECT_EQ(Main().Game().Clock(), 0) << Case.Name;
        EXPECT_EQ(Main().Game().Grids().PencilMarks(5, 5, 5), 1) << Case.Name << ": the marks on the board stay";
        EXPECT_EQ(Main().SelectedDifficulty(), Case.Level) << Case.Name;
        EXPECT_EQ(Dialogs.MessageTexts(), QStringList{Record(Case.BestTime, QString::fromUtf8(Case.BestName))}) << Case.Name;
    }
}

// InPlay=1 with no ScratchData empties the whole candidate cube. The true flag is expected to load
// without any message box.
TEST_F(TSavedGames, InPlayWithoutScratchDataClearsTheMarks) {
    Main().Game().EditGrids().PencilMarks(5, 5, 5) = 1;
    Main().LoadGameFile(Write("g.glg", GameFile("InPlay=1", Played)), true);
    EXPECT_EQ(Main().Game().Grids().PencilMarks, TCandidateCube{});
    EXPECT_TRUE(Dialogs.Messages.empty()) << "quiet";
}

// A plain text file is read by its first line alone and loads as a design; the rest of the file is
// ignored.
TEST_F(TSavedGames, PlainTextFilesAndFilesThatLoadNothing) {
    Main().LoadGameFile(Write("grid.txt", QByteArray(Puzzle) + "\r\nanything\r\n"), false);
    EXPECT_EQ(Main().Game().State(), Designing);
    EXPECT_EQ(CurrentText(), Puzzle);
    EXPECT_EQ(Dialogs.MessageTexts(), QStringList{DesignLoaded});

    StartGame();
    const TGridState Before = Main().Game().Grids();
    // The four texts are: an empty file, a file whose first line is empty, an empty StartGrid, and
    // a [Grids] section with no StartGrid. None of them changes the board or the state.
    for (const char* Text : {"", "\r\nsecond line\r\n", "[Grids]\r\nStartGrid=\r\n", "[Grids]\r\nOther=1\r\n"}) {
        Dialogs.Clear();
        // A best time of 5 that comes back as -1 shows that the record fields were reset before
        // the grids were found missing.
        Main().Game().SetBestTime(5);
        Main().LoadGameFile(Write("nothing.glg", Text), false);
        EXPECT_EQ(Main().Game().State(), Playing) << Text;
        EXPECT_EQ(Main().Game().Grids().Current, Before.Current) << Text;
        EXPECT_EQ(Main().Game().BestTime(), -1) << Text << ": the record fields are read first";
        EXPECT_TRUE(Dialogs.Messages.empty()) << Text;
    }
}

// Each broken file must throw, and it must leave the state, the board and the marks as they were
// before the load.
TEST_F(TSavedGames, FailuresStopTheLoadAndLeaveTheGameInHandWhole) {
    StartGame();
    Main().Game().EditGrids().PencilMarks(0, 0, 0) = 1;
    const struct {
        const char* Name;
        QByteArray Text;
        const char* Message;
    } Cases[] = {
        {"[Game] without [Grids]", "[Game]\r\nInPlay=1\r\n", "This is not a valid grid string"},
        {"short start grid", "[Grids]\r\nStartGrid=123\r\n", "This is not a valid grid string"},
        {"bad scratch data", GameFile("InPlay=1", Played, "YYN"), "This is not a valid scratch data string"},
        {"bad solution", "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\nSolvedGrid=XYZ\r\n", nullptr},
    };
    for (const auto& Case : Cases) {
        StartGame();
        Main().Game().EditGrids().PencilMarks(0, 0, 0) = 1;
        // Puts a board other than the givens in place, so finding Puzzle after a failed load would
        // mean the file's givens reached the board.
        SetCurrent(QString::fromLatin1(Solved).replace(80, 1, u'_'));
        try {
            Main().LoadGameFile(Write("bad.glg", Case.Text), false);
            // Reached only if the load did not throw.
            ADD_FAILURE() << Case.Name;
        } catch (const std::exception& Error) {
            // For the bad solution, only the throw is checked, not its wording.
            if (Case.Message) {
                EXPECT_STREQ(Error.what(), Case.Message) << Case.Name;
            }
        }
        EXPECT_EQ(Main().Game().State(), Playing) << Case.Name;
        // Nothing of a file that fails goes on the board: not its givens with the old solution.
        EXPECT_NE(CurrentText(), Puzzle) << Case.Name;
        EXPECT_EQ(Main().Game().Grids().PencilMarks(0, 0, 0), 1) << Case.Name;
    }
    try {
        // A path that does not exist fails at opening, with a message that begins "Cannot open
        // file".
        Main().LoadGameFile(Dir.filePath(QStringLiteral("missing.glg")), false);
        ADD_FAILURE();
    } catch (const std::exception& Error) {
        EXPECT_TRUE(QString::fromUtf8(Error.what()).startsWith(QStringLiteral("Cannot open file"))) << Error.what();
    }
}

// The name bytes are expected to come out as the name checked below. "1,5" uses a comma as the
// decimal mark, and the file loads quietly.
TEST_F(TSavedGames, AJapaneseWindowsFileLoads) {
    // CRLF lines and the record holder in Shift-JIS, as a Japanese system writes them.
    Main().LoadGameFile(
        Write("sjis.glg", GameFile("InPlay=0\r\nTimer=1,5\r\nBestTime=61\r\nBestName=\x8E\x52\x93\x63\r\nDifficulty=3", Played)),
        true);
    EXPECT_EQ(Main().Game().BestName(), QStringLiteral("山田"));
    EXPECT_EQ(Main().Game().BestTime(), 61);
}

// Saves both game kinds, then wipes the board, the marks and the level before loading them back.
// Only GameWithScratch restores the mark, and the clock of 65.4321 comes back as 65.43.
TEST_F(TSavedGames, RoundTripsOfEveryKind) {
    const struct {
        TSaveKind Kind;
        bool Marks;
    } Cases[] = {{GameWithScratch, true}, {GameWithoutScratch, false}};
    for (const auto& Case : Cases) {
        StartGame();
        SetCurrent(QString::fromLatin1(Played));
        Main().Game().EditGrids().PencilMarks(1, 4, 6) = 1;
        Main().Game().SetClock(65.4321);
        Main().Game().SetBestTime(50);
        Main().Game().SetBestName(QStringLiteral("花子"));
        Main().SelectDifficulty(Hard);
        const QString Path = Dir.filePath(QStringLiteral("round.glg"));
        Main().SaveGameFile(Path, Case.Kind);

        // A new grid and a different level make sure that everything checked below really comes
        // from the file.
        Main().actNewGridExecute();
        Main().Game().EditGrids().PencilMarks.Fill(0);
        Main().SelectDifficulty(VeryEasy);
        Main().LoadGameFile(Path, true);
        EXPECT_EQ(Main().Game().State(), Playing) << Case.Kind;
        EXPECT_EQ(CurrentText(), Played.toStdString()) << Case.Kind;
        EXPECT_EQ(SolutionToString(Main().Game().Grids().Solution), Solved) << Case.Kind;
        EXPECT_EQ(Main().Game().Grids().PencilMarks(1, 4, 6), Case.Marks ? 1 : 0) << Case.Kind;
        EXPECT_DOUBLE_EQ(Main().Game().Clock(), 65.43) << Case.Kind;
        EXPECT_EQ(Main().Game().BestTime(), 50) << Case.Kind;
        EXPECT_EQ(Main().Game().BestName(), QStringLiteral("花子")) << Case.Kind;
        EXPECT_EQ(Main().SelectedDifficulty(), Hard) << Case.Kind;
    }
}

// In play, a grid design stores only the givens. In design mode, it stores the board exactly as
// typed.
TEST_F(TSavedGames, AGridDesignHoldsTheDesignOrTheGivens) {
    const QString Path = Dir.filePath(QStringLiteral("design.glg"));
    StartGame();
    SetCurrent(QString::fromLatin1(Played));
    Main().SaveGameFile(Path, GridDesign);
    EXPECT_EQ(Read(Path), "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\n") << "the givens, not the player's digits";

    Main().actNewGridExecute();
    SetCurrent(QString::fromLatin1(Played));
    Main().SaveGameFile(Path, GridDesign);
    EXPECT_EQ(Read(Path), "[Grids]\r\nStartGrid=" + Played + "\r\n") << "the design as typed";
}

// The file saved while paused says InPlay=0, and its CurrentGrid is what the paused board shows.
// Loading it therefore restarts from the givens.
TEST_F(TSavedGames, SavingWhilePausedStoresTheScrambledBoardOutOfPlay) {
    StartGame();
    SetCurrent(QString::fromLatin1(Played));
    Main().actPlayExecute();  // pause
    // Runs the clock for 20 ticks while paused, before the save.
    for (int Tick = 0; Tick < 20; ++Tick) Main().Game().TickClock(0);
    const QString Path = Dir.filePath(QStringLiteral("paused.glg"));
    Main().SaveGameFile(Path, GameWithoutScratch);
    const QByteArray Text = Read(Path);
    EXPECT_TRUE(Text.contains("InPlay=0\r\n"));
    EXPECT_TRUE(Text.contains(QByteArray("CurrentGrid=" + QByteArray::fromStdString(CurrentText()) + "\r\n")));
    Main().LoadGameFile(Path, true);
    EXPECT_EQ(CurrentText(), Puzzle);
}

// During play, the Save dialog offers three kinds and the chosen index picks the kind. The clock
// runs again after saving, and the file has a solution but no scratch data.
TEST_F(TSavedGames, SaveCommandOffersTheKindsAndKeepsTheClock) {
    StartGame();
    const QString Path = Dir.filePath(QStringLiteral("cmd.glg"));
    Dialogs.FileName = Path;
    Dialogs.SaveFilterChosen = GameWithoutScratch;
    Main().actSaveGrid->trigger();
    EXPECT_EQ(Dialogs.SaveTitle, QStringLiteral("Save grid"));
    EXPECT_EQ(Dialogs.SaveFilter, QStringLiteral("Grid design|*.glg|Current game (no scratch data)|*.glg|"
                                                 "Current game (with scratch data)|*.glg"));
    EXPECT_EQ(Dialogs.SaveFilterShown, 3);
    EXPECT_TRUE(Main().Timer1->isActive()) << "the clock runs again afterwards";
    EXPECT_TRUE(Read(Path).contains("SolvedGrid="));
    EXPECT_FALSE(Read(Path).contains("ScratchData="));

    // In design mode only the design kind is offered. The file is rewritten whole, so the earlier
    // SolvedGrid line must not survive, and the clock stays stopped.
    Main().actNewGridExecute();
    Dialogs.SaveFilterChosen = 0;
    Main().actSaveGrid->trigger();
    EXPECT_EQ(Dialogs.SaveFilter, QStringLiteral("Grid design|*.glg"));
    EXPECT_FALSE(Read(Path).contains("SolvedGrid=")) << "a fresh file: no stale solution turns a design into a game";
    EXPECT_FALSE(Main().Timer1->isActive());

    // A failed save names the file and leaves the old one whole.
    const QByteArray Before = Read(Path);
    // A folder that does not exist makes the save fail; one error box names the file, and the
    // earlier file keeps its bytes.
    Dialogs.FileName = Dir.filePath(QStringLiteral("no/folder/x.glg"));
    Main().actSaveGrid->trigger();
    ASSERT_EQ(Dialogs.Messages.size(), 1u);
    EXPECT_EQ(Dialogs.Messages[0].Icon, TMsgIcon::Error);
    EXPECT_TRUE(Dialogs.Messages[0].Text.contains(Dialogs.FileName)) << Dialogs.Messages[0].Text.toStdString();
    EXPECT_EQ(Read(Path), Before);
}

TEST_F(TSavedGames, LoadCommandAsksForAFile) {
    StartGame();
    // An empty FileName stands for a cancelled dialog, which leaves the game as it was.
    Dialogs.FileName.clear();
    Main().actLoadGrid->trigger();
    EXPECT_EQ(Main().Game().State(), Playing) << "cancelled";
    Dialogs.FileName = Write("d.glg", "[Grids]\r\nStartGrid=" + QByteArray(Puzzle) + "\r\n");
    Main().actLoadGrid->trigger();
    EXPECT_EQ(Main().Game().State(), Designing);
}

}  // namespace
}  // namespace gridlark::test
