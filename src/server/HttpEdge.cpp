/*
 * Turns HTTP requests under Prefix into answers from four endpoints. querygames.pl lists published
 * grids as XML, publishgame.pl records a play through the service and answers its rank, and
 * daily.png and the bare prefix serve the day's puzzle. Route checks sizes, splits the target,
 * strips the prefix and dispatches by name and method. Helpers validate every field and throw
 * EBadRequest. Handle maps that to 400 with its message, and any other failure to 500 with a
 * generic text while the detail goes to standard error.
 */
#include "HttpEdge.h"

#include <QStringDecoder>
#include <QXmlStreamWriter>
#include <cstdio>
#include <optional>
#include <string_view>

#include "DailyPicture.h"
#include "DailyPuzzle.h"
#include "FormFields.h"
#include "PublishService.h"
#include "engine/GridCheck.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"
#include "resources/PlayerName.h"

namespace gridlark {

namespace {

const QByteArray PlainText = QByteArrayLiteral("text/plain; charset=utf-8");

QString Text(const char* Message) { return MsgText(Message); }

/// Bytes as strict UTF-8; nullopt for a malformed sequence.
std::optional<QString> StrictUtf8(const QByteArray& Bytes) {
    // Without the hasError check, malformed bytes would silently become replacement characters.
    QStringDecoder Decoder(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    QString Result = Decoder.decode(Bytes);
    if (Decoder.hasError()) return std::nullopt;
    return Result;
}

/// A whole decimal number of at most MaxDigits digits, no sign or blanks; nullopt otherwise.
std::optional<qint64> Decimal(const QByteArray& Bytes, int MaxDigits) {
    // MaxDigits bounds the value, so nine digits stay below 10^9 and the loop cannot overflow. An
    // empty field is refused.
    if (Bytes.isEmpty() || Bytes.size() > MaxDigits) return std::nullopt;
    qint64 Value = 0;
    for (const char C : Bytes) {
        if (C < '0' || C > '9') return std::nullopt;
        Value = Value * 10 + (C - '0');
    }
    return Value;
}

/// The one value of a required field; EBadRequest when it is missing or repeated.
QByteArray Required(const TFormFields& Fields, const char* Name) {
    // Counting first refuses a repeated field instead of quietly using its first value.
    const int N = Fields.Count(Name);
    if (N == 0) throw EBadRequest(FormatMsg(Msg::Server::MissingField, {QString::fromLatin1(Name)}).toStdString());
    if (N > 1) throw EBadRequest(FormatMsg(Msg::Server::RepeatedField, {QString::fromLatin1(Name)}).toStdString());
    // With exactly one pair present, Value cannot be empty here.
    return *Fields.Value(Name);
}

/// An optional field: nullopt when absent, EBadRequest when repeated.
std::optional<QByteArray> Optional(const TFormFields& Fields, const char* Name) {
    if (Fields.Count(Name) > 1)
        throw EBadRequest(FormatMsg(Msg::Server::RepeatedField, {QString::fromLatin1(Name)}).toStdString());
    return Fields.Value(Name);
}

/// The grid of a required grid field (ReadGridString with Blanks); EBadRequest(Refusal) when it
/// is no such grid string.
TGrid RequiredGrid(const TFormFields& Fields, const char* Name, std::string_view Blanks, const char* Refusal) {
    // A missing or repeated field is refused by Required with its own message before the grid is
    // parsed.
    const std::optional<TGrid> Grid = ReadGridString(Required(Fields, Name).toStdString(), Blanks);
    if (!Grid) throw EBadRequest(Refusal);
    return *Grid;
}

/// The player's name: strict UTF-8 that the name rule takes (CleanPlayerName), trimmed; an empty
/// field gives no name, as a missing one does. The rule also keeps out what XML 1.0 cannot carry
/// (U+FFFE, U+FFFF), which would spoil the level's document for every reader.
QString PlayerName(const QByteArray& Bytes) {
    // An empty value is treated like an absent field: the play has no name, and nothing is
    // refused.
    if (Bytes.isEmpty()) return QString();
    const std::optional<QString> Text = StrictUtf8(Bytes);
    // Malformed UTF-8 and a name CleanPlayerName refuses both end in the same refusal.
    const std::optional<QString> Name = Text ? CleanPlayerName(*Text) : std::nullopt;
    if (!Name) throw EBadRequest(Msg::Server::BadPlayerName);
    return *Name;
}

/// A failure of ours: the client learns only that it happened, the server's log learns what.
TServerResponse InternalError(const QString& Detail) {
    // simplified() folds line breaks, so each failure stays one log line.
    std::fprintf(stderr, "gridlark-server: %s\n", Detail.simplified().toUtf8().constData());
    return THttpEdge::Failure(500, MsgText(Msg::Server::InternalError));
}

/// A level named by its display name (UTF-8) or by its digit.
TDifficulty LevelNamed(const QByteArray& Bytes) {
    // Accepts only the exact bytes of a display name or of the level's number, for example "2";
    // case and blanks are not forgiven.
    for (int Level = VeryEasy; Level <= VeryHard; ++Level)
        if (Bytes == DifficultyName(TDifficulty(Level)) || Bytes == QByteArray::number(Level)) return TDifficulty(Level);
    throw EBadRequest(Msg::Server::BadLevel);
}

QByteArray GamesDocument(const std::vector<TPublishedGame>& Games) {
    QByteArray Xml;
    QXmlStreamWriter Writer(&Xml);
    // The writer escapes attribute values, so a best name with quotes or ampersands keeps the
    // document well-formed.
    Writer.setAutoFormatting(true);
    Writer.writeStartDocument();
    Writer.writeStartElement(QStringLiteral("gridlark"));
    for (const TPublishedGame& Game : Games) {
        Writer.writeEmptyElement(QStringLiteral("game"));
        Writer.writeAttribute(QStringLiteral("startgrid"), Game.StartGrid);
        Writer.writeAttribute(QStringLiteral("solvedgrid"), Game.SolvedGrid);
        Writer.writeAttribute(QStringLiteral("besttime"), QString::number(Game.BestTime));
        Writer.writeAttribute(QStringLiteral("bestname"), Game.BestName);
        Writer.writeAttribute(QStringLiteral("playcount"), QString::number(Game.PlayCount));
    }
    Writer.writeEndElement();
    Writer.writeEndDocument();
    return Xml;
}

/// daily.png: the day's picture.
TServerResponse DailyPicture(const TDailyGrid& Day) {
    TServerResponse Response;
    Response.ContentType = QByteArrayLiteral("image/png");
    Response.Body = Day.Png;
    // no-cache makes clients revalidate, so the picture follows the day instead of being kept
    // stale.
    Response.Headers.emplace_back("Cache-Control", "no-cache");
    return Response;
}

/// The page under the prefix itself: a few lines about the day's puzzle.
TServerResponse DailyPage(const TDailyGrid& Day) {
    const QString Date = Day.Date.toString(Qt::ISODate);
    const QString Level = QString::fromUtf8(DifficultyName(Day.Level));
    const QString Page =
        QStringLiteral("<!DOCTYPE html>\n<html lang=\"en\">\n<head><meta charset=\"utf-8\">"
                       "<title>GridLark daily sudoku %1</title></head>\n<body>\n"
                       "<h1>GridLark daily sudoku</h1>\n"
                       "<p>The puzzle of %1, level %2.</p>\n"
                       "<p><img src=\"daily.png\" width=\"%3\" height=\"%3\" alt=\"The daily sudoku of %1\"></p>\n"
                       "<p>Puzzle made by GridLark. Every day brings a new one; the levels rise from Monday (楽勝) "
                       "to Sunday (超難しい).</p>\n</body>\n</html>\n")
            .arg(Date, Level, QString::number(DailyPictureSize));
    TServerResponse Response;
    Response.ContentType = QByteArrayLiteral("text/html; charset=utf-8");
    Response.Body = Page.toUtf8();
    return Response;
}

}  // namespace

// Prefix is kept as UTF-8 bytes because it is compared with the percent-decoded path bytes.
THttpEdge::THttpEdge(TPublishService& Service, TDailyPuzzle& Daily, const QString& Prefix, int PublishesPerSecond)
    : Service(Service), Daily(Daily), Prefix(Prefix.toUtf8()), Publishes(PublishesPerSecond) {}

TServerResponse THttpEdge::Failure(int Status, const QString& Reason) {
    TServerResponse Response;
    Response.Status = Status;
    Response.ContentType = PlainText;
    Response.Body = Reason.toUtf8() + '\n';
    return Response;
}

TServerResponse THttpEdge::Handle(const TServerRequest& Request) const {
    try {
        // Route and its helpers report bad input by throwing, and only here does that become a
        // status, so the caller never sees an exception.
        return Route(Request);
    } catch (const EBadRequest& Error) {
        return Failure(400, QString::fromUtf8(Error.what()));
    } catch (const EStorageError& Error) {
        return InternalError(FormatMsg(Msg::Server::StorageFailed, {QString::fromUtf8(Error.what())}));
    } catch (const std::exception& Error) {
        return InternalError(QString::fromUtf8(Error.what()));
    } catch (...) {
        // Even a non-standard exception becomes a 500 instead of leaving Handle.
        return InternalError(QStringLiteral("an unknown exception"));
    }
}

TServerResponse THttpEdge::Route(const TServerRequest& Request) const {
    // Both size limits are checked before any decoding or parsing.
    if (Request.Target.size() > MaxTargetBytes) return Failure(400, Text(Msg::Server::UrlTooLong));
    if (Request.Body.size() > MaxBodyBytes) return Failure(400, Text(Msg::Server::BodyTooLarge));
    const qsizetype Mark = Request.Target.indexOf('?');
    // Only the path is decoded here. The query stays encoded for TFormFields, which decodes after
    // splitting, so an encoded '&' or '=' cannot split a pair.
    const QByteArray Path = QByteArray::fromPercentEncoding(Request.Target.left(Mark < 0 ? Request.Target.size() : Mark));
    const QByteArray Query = Mark < 0 ? QByteArray() : Request.Target.mid(Mark + 1);
    if (!Path.startsWith(Prefix)) return Failure(404, Text(Msg::Server::NotFound));
    // Name is empty when the path equals the prefix, which selects the daily page.
    const QByteArray Name = Path.mid(Prefix.size());

    const bool IsGet = Request.Method == "GET" || Request.Method == "HEAD";
    // Each 405 answer carries an Allow header naming the methods the endpoint takes.
    auto WrongMethod = [](const char* Allowed) {
        TServerResponse Response = Failure(405, FormatMsg(Msg::Server::MethodNotAllowed, {QString::fromLatin1(Allowed)}));
        Response.Headers.emplace_back("Allow", Allowed);
        return Response;
    };
    if (Name == "querygames.pl") return IsGet ? QueryGames(Query) : WrongMethod("GET, HEAD");
    if (Name == "publishgame.pl") {
        if (Request.Method != "POST") return WrongMethod("POST");
        // Before any work: rating a grid is what a flood of publishes would cost.
        if (!Publishes.Take(Request.Peer)) {
            TServerResponse Response =
                Failure(429, FormatMsg(Msg::Server::TooManyPublishes, {QString::number(Publishes.PerSecond())}));
            Response.Headers.emplace_back("Retry-After", "1");
            return Response;
        }
        return PublishGame(Request);
    }
    if (Name == "daily.png") return IsGet ? DailyAnswer(&DailyPicture) : WrongMethod("GET, HEAD");
    if (Name.isEmpty()) return IsGet ? DailyAnswer(&DailyPage) : WrongMethod("GET, HEAD");
    return Failure(404, Text(Msg::Server::NotFound));
}

TServerResponse THttpEdge::QueryGames(const QByteArray& Query) const {
    const TFormFields Fields(Query);
    int Count = DefaultCount;
    if (const std::optional<QByteArray> CountText = Optional(Fields, "count")) {
        // At most three digits, then the range 1..MaxCount; "0" and "1000" are both refused.
        const std::optional<qint64> Value = Decimal(*CountText, 3);
        if (!Value || *Value < 1 || *Value > MaxCount) throw EBadRequest(Msg::Server::BadCount);
        Count = int(*Value);
    }
    // The count is checked before the difficulty, so a request with both wrong is refused for its
    // count.
    const TDifficulty Level = LevelNamed(Required(Fields, "difficulty"));
    TServerResponse Response;
    Response.ContentType = QByteArrayLiteral("text/xml; charset=utf-8");
    Response.Body = GamesDocument(Service.Recent(Level, Count));
    return Response;
}

TServerResponse THttpEdge::PublishGame(const TServerRequest& Request) const {
    // The media type is the part before the first ';', trimmed and lowercased, so
    // "Application/X-WWW-Form-Urlencoded; charset=utf-8" passes; an absent type passes too.
    const QByteArray Type = Request.ContentType.split(';').first().trimmed().toLower();
    if (!Type.isEmpty() && Type != "application/x-www-form-urlencoded") throw EBadRequest(Msg::Server::NotAForm);
    const TFormFields Fields(Request.Body);
    TPublishRequest Publish;
    // Fields are checked in this order, and the first bad one refuses the request before anything
    // reaches the service.
    Publish.StartGrid = RequiredGrid(Fields, "startgrid", "_0", Msg::Server::BadStartGrid);
    Publish.SolvedGrid = RequiredGrid(Fields, "solvedgrid", "", Msg::Server::BadSolvedGrid);
    // Nine digits keep the time below 10^9, so the int conversion below holds any value that
    // passes MaxPlayerTime.
    const std::optional<qint64> Time = Decimal(Required(Fields, "playertime"), 9);
    if (!Time || *Time > MaxPlayerTime) throw EBadRequest(Msg::Server::BadPlayerTime);
    const std::optional<qint64> Hint = Decimal(Required(Fields, "difficulty"), 2);
    // Unlike querygames.pl, publishing takes the difficulty only as a number, never as a display
    // name.
    if (!Hint || *Hint > VeryHard) throw EBadRequest(Msg::Server::BadDifficulty);
    const std::optional<QByteArray> Name = Optional(Fields, "playername");
    Publish.PlayerTime = int(*Time);
    Publish.Hint = TDifficulty(*Hint);
    Publish.PlayerName = Name ? PlayerName(*Name) : QString();
    const TPlayRank Rank = Service.Publish(Publish);
    TServerResponse Response;
    Response.ContentType = PlainText;
    // Rank and total, each ended by CRLF, for example "3\r\n17\r\n".
    Response.Body = QByteArray::number(Rank.Rank) + "\r\n" + QByteArray::number(Rank.Total) + "\r\n";
    return Response;
}

TServerResponse THttpEdge::DailyAnswer(TServerResponse (*Answer)(const TDailyGrid&)) const {
    std::optional<TDailyGrid> Day;
    try {
        // Answer runs outside the try, so only a failure to make the day's puzzle becomes
        // DailyFailed; anything else reaches Handle.
        Day = Daily.Today();
    } catch (const EGridLarkError& Error) {
        return InternalError(FormatMsg(Msg::Server::DailyFailed, {QString::fromUtf8(Error.what())}));
    }
    return Answer(*Day);
}

}  // namespace gridlark
