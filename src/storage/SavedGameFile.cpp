#include "SavedGameFile.h"

#include <QFile>
#include <QSaveFile>

#include <cmath>

#include "Grid.h"
#include "IniFile.h"
#include "MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

const QString GameSection = QStringLiteral("Game");
const QString GridsSection = QStringLiteral("Grids");

void AddLine(QByteArray& Text, const char* Line) { Text += QByteArray(Line) + "\r\n"; }
void AddKey(QByteArray& Text, const char* Key, const QString& Value) {
    Text += QByteArray(Key) + '=' + Value.toUtf8() + "\r\n";
}

}  // namespace

QString FormatTimer(double Seconds) { return QString::number(std::trunc(Seconds * 100) / 100, 'g', 15); }

QByteArray FormatSavedGame(const TSavedGame& Game, TSaveKind Kind) {
    const bool IsGame = Kind != GridDesign;
    QByteArray Text;
    if (IsGame) {
        AddLine(Text, "[Game]");
        AddKey(Text, "InPlay", Game.InPlay ? QStringLiteral("1") : QStringLiteral("0"));
        AddKey(Text, "Timer", FormatTimer(Game.Timer));
        AddKey(Text, "BestTime", QString::number(Game.BestTime));
        AddKey(Text, "BestName", Game.BestName);
        AddKey(Text, "Difficulty", QString::number(Game.Difficulty));
        AddLine(Text, "");
    }
    AddLine(Text, "[Grids]");
    AddKey(Text, "StartGrid", Game.StartGrid);
    if (IsGame) {
        AddKey(Text, "CurrentGrid", Game.CurrentGrid);
        AddKey(Text, "SolvedGrid", Game.SolvedGrid);
    }
    if (Kind == GameWithScratch) AddKey(Text, "ScratchData", Game.ScratchData);
    return Text;
}

void WriteSavedGameFile(const QString& FileName, const QByteArray& Text) {
    QSaveFile File(FileName);
    // commit() alone misses a flush that failed halfway (a full disk), so flush and check the
    // size first; cancelling leaves the old file as it was.
    const bool Written = File.open(QIODevice::WriteOnly) && File.write(Text) == Text.size() && File.flush() &&
                         File.size() == Text.size();
    const QString Reason = File.errorString();
    if (!Written) File.cancelWriting();
    if (!Written || !File.commit())
        throw EGridLarkError(FormatMsg(Msg::SaveFailed, {FileName, Written ? File.errorString() : Reason}).toStdString());
}

TSavedGame ReadSavedGameFile(const QString& FileName) {
    const TIniFile Ini = TIniFile::FromFile(FileName);
    TSavedGame Game;
    Game.InPlay = Ini.ReadBool(GameSection, QStringLiteral("InPlay"), false);
    Game.Timer = Ini.ReadFloat(GameSection, QStringLiteral("Timer"), 0);
    // The clock is shown and compared in whole seconds of 32 bits; a time beyond that is no
    // time a game took.
    if (std::abs(Game.Timer) >= 2147483647.0) Game.Timer = 0;
    Game.BestTime = Ini.ReadInteger(GameSection, QStringLiteral("BestTime"), -1);
    Game.BestName = Ini.ReadString(GameSection, QStringLiteral("BestName"), Game.BestName);
    Game.Difficulty = Ini.ReadInteger(GameSection, QStringLiteral("Difficulty"), 0);
    Game.StartGrid = Ini.ReadString(GridsSection, QStringLiteral("StartGrid"), QString());
    Game.CurrentGrid = Ini.ReadString(GridsSection, QStringLiteral("CurrentGrid"), QString());
    Game.SolvedGrid = Ini.ReadString(GridsSection, QStringLiteral("SolvedGrid"), QString());
    Game.ScratchData = Ini.ReadString(GridsSection, QStringLiteral("ScratchData"), QString());
    Game.HasGridKeys = Ini.SectionHasKeys(GridsSection);
    return Game;
}

QString ReadFirstLine(const QString& FileName) {
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly))
        throw EGridLarkError(FormatMsg(Msg::CannotOpenFile, {FileName, File.errorString()}).toStdString());
    // A line ends at a carriage return, a line feed or both.
    const QByteArray Text = File.readAll();
    qsizetype End = 0;
    while (End < Text.size() && Text[End] != '\r' && Text[End] != '\n') ++End;
    return DecodeLegacyText(Text.left(End));
}

}  // namespace gridlark
