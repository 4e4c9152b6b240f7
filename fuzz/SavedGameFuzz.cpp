// Fuzz target: the INI reader and the saved-game loader, with a save and read-back.
//
// The input is the content of a saved-game file. It is read as the Load command reads it: the
// keys with their defaults (or, without a [Grids] key, the first line as a plain grid file),
// then the game session takes it as the window does (GameStartFromSaved, Begin), the engine
// refusing what it cannot read with its own errors. A game that loads is saved again by the
// session as the Save command saves it, and reading that file back must give the same game.
#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "session/GameSession.h"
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
    Require(Back.History == Written.History && Back.Hints == Written.Hints && Back.Checks == Written.Checks,
            "the history or the helps changed on the way back");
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
    TGameSession Session;
    try {
        const TGameStart Game = GameStartFromSaved(Saved, Start, Session.Grids());
        if (Game.State == Designing) return 0;
        Session.Begin(Game);
    } catch (const EGridLarkError&) {
        return 0;  // a grid, solution or pencil-mark text the engine refuses
    }
    const TSavedGame Written = Session.ToSavedGame(GameWithScratch);
    CheckReadBack(Written);
    // The game saved loads again as the same game.
    TGameSession Again;
    Again.Begin(GameStartFromSaved(Written, Written.StartGrid, Again.Grids()));
    Require(Again.Grids().Start == Session.Grids().Start && Again.Grids().Current == Session.Grids().Current &&
                Again.Grids().Solution == Session.Grids().Solution &&
                Again.Grids().PencilMarks == Session.Grids().PencilMarks,
            "the saved game loads as another game");
    Require(Again.History().ToText() == Session.History().ToText(), "the saved history loads as another");
    return 0;
}
