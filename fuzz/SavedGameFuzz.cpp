// Fuzz target: the INI reader and the saved-game loader, with a save and read-back.
//
// The input is the content of a saved-game file. It is read as the Load command reads it: the
// keys with their defaults (or, without a [Grids] key, the first line as a plain grid file),
// then the grids, the unscrambled solution and the pencil marks through the engine, which
// refuses what it cannot read with its own errors. A game that loads is saved again as the
// Save command saves it, and reading that file back must give the same game.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/GridState.h"
#include "storage/IniFile.h"
#include "storage/SavedGameFile.h"

using namespace gridlark;
using fuzz::Require;

namespace {

/// One file in a private temporary folder, rewritten for every input.
const QString& ScratchFile() {
    static const QTemporaryDir Folder;
    static const QString Name = Folder.filePath(QStringLiteral("fuzz.glg"));
    return Name;
}

void WriteFile(const QByteArray& Bytes) {
    QFile File(ScratchFile());
    Require(File.open(QIODevice::WriteOnly | QIODevice::Truncate) && File.write(Bytes) == Bytes.size(),
            "the scratch file cannot be written");
}

std::string ToStd(const QString& Text) { return Text.toStdString(); }

/// The grids of a loaded game, as the window takes them from the file. False for a design.
bool LoadGrids(const TSavedGame& Saved, const QString& Start, TGridState& Grids) {
    StringToGrid(ToStd(Start), Grids.Start);
    StringToGrid(ToStd(Start), Grids.Current);
    if (Saved.SolvedGrid.isEmpty()) return false;
    const QString Current = Saved.InPlay && !Saved.CurrentGrid.isEmpty() ? Saved.CurrentGrid : Start;
    const std::string Solution = ScrambleGridString(ToStd(Start), ToStd(Saved.SolvedGrid));
    if (Saved.InPlay) Grids.StringToScratch(ToStd(Saved.ScratchData));
    Grids.StringsToGrids(ToStd(Start), ToStd(Current), Solution);
    return true;
}

/// The game as the Save command writes it from the loaded state.
TSavedGame GameToSave(const TSavedGame& Saved, const TGridState& Grids) {
    TSavedGame Game;
    Game.InPlay = Saved.InPlay;
    Game.Timer = Saved.InPlay ? Saved.Timer : 0;
    Game.BestTime = Saved.BestTime;
    Game.BestName = Saved.BestName;
    Game.Difficulty = Saved.Difficulty;
    Game.StartGrid = QString::fromStdString(GridToString(Grids.Start));
    Game.CurrentGrid = QString::fromStdString(GridToString(Grids.Current));
    Game.SolvedGrid = QString::fromStdString(ScrambleGridString(GridToString(Grids.Start), SolutionToString(Grids.Solution)));
    Game.ScratchData = QString::fromStdString(Grids.ScratchToString());
    return Game;
}

/// Whether a value reads back exactly as the writer was given it.
bool KeepsItsText(const QString& Value) {
    return SingleLineText(Value) == Value && Value == Value.trimmed() && !Value.startsWith(u'"') &&
           !Value.startsWith(u'\'');
}

void CheckReadBack(const TSavedGame& Written) {
    WriteFile(FormatSavedGame(Written, GameWithScratch));
    const TSavedGame Back = ReadSavedGameFile(ScratchFile());
    Require(Back.HasGridKeys, "a saved game reads back without grids");
    Require(Back.InPlay == Written.InPlay, "InPlay changed on the way back");
    // Timer is written truncated to hundredths.
    Require(std::abs(Back.Timer - Written.Timer) < 0.01 + 1e-9 * std::abs(Written.Timer), "Timer changed on the way back");
    Require(Back.BestTime == Written.BestTime, "BestTime changed on the way back");
    // The writer blanks what would break its line, and the reader trims and takes off one pair
    // of quotes: every other name comes back as it went.
    if (KeepsItsText(Written.BestName)) Require(Back.BestName == Written.BestName, "BestName changed on the way back");
    Require(Back.Difficulty == Written.Difficulty, "Difficulty changed on the way back");
    Require(Back.StartGrid == Written.StartGrid && Back.CurrentGrid == Written.CurrentGrid &&
                Back.SolvedGrid == Written.SolvedGrid && Back.ScratchData == Written.ScratchData,
            "a grid changed on the way back");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    // The reader on its own, for every reading operation.
    const TIniFile Ini = TIniFile::FromBytes(Bytes);
    for (const QString& Section : {QStringLiteral("Game"), QStringLiteral("Grids")}) {
        Ini.SectionHasKeys(Section);
        Ini.ReadInteger(Section, QStringLiteral("BestTime"), -1);
        const double Timer = Ini.ReadFloat(Section, QStringLiteral("Timer"), 0);
        Require(std::isfinite(Timer), "ReadFloat gave a number that is not finite");
        Ini.ReadBool(Section, QStringLiteral("InPlay"), false);
    }

    WriteFile(Bytes);
    TSavedGame Saved;
    QString Start;
    try {
        Saved = ReadSavedGameFile(ScratchFile());
        Start = Saved.HasGridKeys ? Saved.StartGrid : ReadFirstLine(ScratchFile());
    } catch (const EGridLarkError&) {
        return 0;  // refused with a message for the user
    }
    Require(Saved.StartGrid.size() <= 2047 && Saved.BestName.size() <= 2047, "a value longer than 2047 characters");
    if (Start.isEmpty()) return 0;
    TGridState Grids;
    try {
        if (!LoadGrids(Saved, Start, Grids)) return 0;
    } catch (const EGridLarkError&) {
        return 0;  // a grid, solution or pencil-mark text the engine refuses
    }
    CheckReadBack(GameToSave(Saved, Grids));
    return 0;
}
