/*
 * Writes and reads saved-game files as INI text. FormatSavedGame builds the text key by key,
 * choosing the keys by the save kind. WriteSavedGameFile hands the text to ReplaceFileContents and
 * turns a failure reason into a thrown error. On the reading side, ReadGameFileContent checks that
 * the path is an ordinary file within MaxSavedGameSize before it reads any bytes. ParseSavedGame
 * then maps the INI keys back to a TSavedGame, with defaults and range checks, and
 * ReadSavedGameFile and ReadFirstLine chain these two steps.
 */
#include "SavedGameFile.h"

#include <QFile>
#include <QFileInfo>

#include <cmath>

#ifndef Q_OS_WIN
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "FileReplace.h"
#include "IniFile.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {

const QString GameSection = QStringLiteral("Game");
const QString GridsSection = QStringLiteral("Grids");
const QString OwnSection = QStringLiteral("GridLark");
// Each History part takes 2000 characters; a 4500-character history is written as History1
// (0..1999), History2 (2000..3999) and History3 (4000..4499).
constexpr qsizetype HistoryPartLength = 2000;

void AddLine(QByteArray& Text, const char* Line) { Text += QByteArray(Line) + "\r\n"; }
// SingleLineText keeps a value with line breaks from starting a new key line; every line ends in
// CRLF.
void AddKey(QByteArray& Text, const char* Key, const QString& Value) {
    Text += QByteArray(Key) + '=' + SingleLineText(Value).toUtf8() + "\r\n";
}

// Refuse takes a single name for the message, and it never returns because Fail throws.
[[noreturn]] void Refuse(const char* Message, const QString& Shown) {
    Fail(Message, {Shown});
}

/// Reads an opened ordinary file of at most MaxSavedGameSize bytes; a file that grew past the
/// size since it was measured is refused all the same.
TFileContent ReadOpened(QFile& File, const QString& Shown) {
    TFileContent Content;
    Content.Opened = true;
    // One byte more than the limit is asked for: getting MaxSavedGameSize + 1 bytes proves the
    // file is now larger than the limit, even if it was measured smaller.
    Content.Bytes = File.read(MaxSavedGameSize + 1);
    if (Content.Bytes.size() > MaxSavedGameSize) Refuse(Msg::FileTooLarge, Shown);
    return Content;
}

}  // namespace

// The truncation is toward zero: 12.349 becomes 1234.9, then 1234, then 12.34.
QString FormatTimer(double Seconds) { return QString::number(std::trunc(Seconds * 100) / 100, 'g', 15); }

QByteArray FormatSavedGame(const TSavedGame& Game, TSaveKind Kind) {
    // Every kind except GridDesign counts as a game, so kinds 2 and 3 write the same [Game] keys.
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
    // The [GridLark] section is written only when it has a key to hold; when History is empty, the
    // loop writes no History part.
    if (IsGame && (!Game.History.isEmpty() || Game.Hints > 0 || Game.Checks > 0)) {
        AddLine(Text, "");
        AddLine(Text, "[GridLark]");
        // An INI value holds at most 2047 characters: the history is written in numbered parts.
        for (qsizetype At = 0, Part = 1; At < Game.History.size(); At += HistoryPartLength, ++Part)
            AddKey(Text, QByteArray("History" + QByteArray::number(Part)).constData(), Game.History.mid(At, HistoryPartLength));
        if (Game.Hints > 0) AddKey(Text, "Hints", QString::number(Game.Hints));
        if (Game.Checks > 0) AddKey(Text, "Checks", QString::number(Game.Checks));
    }
    return Text;
}

void WriteSavedGameFile(const QString& FileName, const QByteArray& Text) {
    // ReplaceFileContents reports success with an empty text, and otherwise returns the reason
    // shown in the error.
    if (const QString Failure = ReplaceFileContents(FileName, Text); !Failure.isEmpty())
        Fail(Msg::SaveFailed, {FileName, Failure});
}

#ifdef Q_OS_WIN

TFileContent ReadGameFileContent(const QString& FileName) {
    const QFileInfo Info(FileName);
    // A missing path passes this check, so open then fails and the result comes back not Opened
    // instead of being refused.
    if (Info.exists() && !Info.isFile()) Refuse(Msg::NotARegularFile, FileName);
    // The size is measured before opening; ReadOpened still catches a file that grew in between.
    if (Info.size() > MaxSavedGameSize) Refuse(Msg::FileTooLarge, FileName);
    QFile File(FileName);
    if (!File.open(QIODevice::ReadOnly)) return {false, File.errorString(), {}};
    return ReadOpened(File, FileName);
}

#else

TFileContent ReadGameFileContent(const QString& FileName) {
    // The name is turned into the file system's bytes, and the name as given is kept for messages.
    return ReadGameFileContent(QFile::encodeName(FileName), FileName);
}

TFileContent ReadGameFileContent(const QByteArray& NativeName, const QString& Shown) {
    // Opened without blocking and measured on the open handle: a FIFO neither waits for a
    // writer here nor can take the place of a file between a check and the opening.
    const int Handle = ::open(NativeName.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    // errno is read right after the failed open, before any other call can change it.
    if (Handle < 0) return {false, QString::fromLocal8Bit(std::strerror(errno)), {}};
    struct stat Status {};
    const bool Measured = ::fstat(Handle, &Status) == 0;
    // The reason is taken before close runs, because close may overwrite errno.
    const QString Reason = Measured ? QString() : QString::fromLocal8Bit(std::strerror(errno));
    // The handle is closed before any refusal, because Refuse throws and no QFile owns the
    // descriptor yet.
    if (!Measured || !S_ISREG(Status.st_mode) || Status.st_size > MaxSavedGameSize) ::close(Handle);
    if (!Measured) return {false, Reason, {}};
    if (!S_ISREG(Status.st_mode)) Refuse(Msg::NotARegularFile, Shown);
    if (Status.st_size > MaxSavedGameSize) Refuse(Msg::FileTooLarge, Shown);
    QFile File;
    // AutoCloseHandle makes QFile close the descriptor when it is destroyed; only a failed open
    // leaves the descriptor to be closed by hand.
    if (!File.open(Handle, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(Handle);
        return {false, File.errorString(), {}};
    }
    return ReadOpened(File, Shown);
}

#endif

// Opened is not checked here, so a missing file's empty Bytes parse to all the defaults.
TSavedGame ReadSavedGameFile(const QString& FileName) { return ParseSavedGame(ReadGameFileContent(FileName).Bytes); }

TSavedGame ParseSavedGame(const QByteArray& Bytes) {
    const TIniFile Ini = TIniFile::FromBytes(Bytes);
    TSavedGame Game;
    Game.InPlay = Ini.ReadBool(GameSection, QStringLiteral("InPlay"), false);
    Game.Timer = Ini.ReadFloat(GameSection, QStringLiteral("Timer"), 0);
    // No game takes a negative time or decades; such a clock would soon overflow the 32-bit
    // whole seconds it is shown and scored in.
    if (!(Game.Timer >= 0 && Game.Timer < MaxSavedTimer)) Game.Timer = 0;
    Game.BestTime = Ini.ReadInteger(GameSection, QStringLiteral("BestTime"), -1);
    // The default passed is the struct's own initial BestName.
    Game.BestName = Ini.ReadString(GameSection, QStringLiteral("BestName"), Game.BestName);
    Game.Difficulty = Ini.ReadInteger(GameSection, QStringLiteral("Difficulty"), 0);
    Game.StartGrid = Ini.ReadString(GridsSection, QStringLiteral("StartGrid"), QString());
    Game.CurrentGrid = Ini.ReadString(GridsSection, QStringLiteral("CurrentGrid"), QString());
    Game.SolvedGrid = Ini.ReadString(GridsSection, QStringLiteral("SolvedGrid"), QString());
    Game.ScratchData = Ini.ReadString(GridsSection, QStringLiteral("ScratchData"), QString());
    // HasGridKeys tells apart a file that has [Grids] keys from one whose grid keys are merely
    // empty.
    Game.HasGridKeys = Ini.SectionHasKeys(GridsSection);
    // Parts are read from History1 until the first missing or empty part, so a gap ends the
    // history. A part that would push the history past MaxSavedHistory ends it too: 262 full parts
    // give 524000 characters, and a 263rd would give 526000, which is more than 524288.
    for (int Part = 1;; ++Part) {
        const QString Text = Ini.ReadString(OwnSection, QStringLiteral("History%1").arg(Part), QString());
        if (Text.isEmpty() || Game.History.size() + Text.size() > MaxSavedHistory) break;
        Game.History += Text;
    }
    // A negative count in the file reads as 0.
    Game.Hints = std::max(0, Ini.ReadInteger(OwnSection, QStringLiteral("Hints"), 0));
    Game.Checks = std::max(0, Ini.ReadInteger(OwnSection, QStringLiteral("Checks"), 0));
    return Game;
}

QString ReadFirstLine(const QString& FileName) {
    const TFileContent Content = ReadGameFileContent(FileName);
    // Only an unopened file fails here; files that ReadGameFileContent refuses have already
    // thrown.
    if (!Content.Opened)
        Fail(Msg::CannotOpenFile, {FileName, Content.Error});
    return FirstLine(Content.Bytes);
}

QString FirstLine(const QByteArray& Text) {
    // A line ends at a carriage return, a line feed or both.
    qsizetype End = 0;
    while (End < Text.size() && Text[End] != '\r' && Text[End] != '\n') ++End;
    return DecodeLegacyText(Text.left(End));
}

}  // namespace gridlark
