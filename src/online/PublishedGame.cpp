/*
 * Reads the XML game list into one TPublishedRow per child of the gridlark element, converting
 * only besttime to an integer. It also checks that a chosen game's two grid strings form a
 * playable pair. A conversion failure inside a row ends the parse but keeps the rows read before
 * it.
 */
#include "PublishedGame.h"

#include <QDomDocument>
#include <QRegularExpression>

#include "engine/GridCheck.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {


TPublishedRow GameRow(const QDomElement& Game) {
    TPublishedRow Row;
    Row.IsGame = true;
    Row.BestTimeText = Game.attribute(QStringLiteral("besttime"));
    // TextToInt throws here on a bad besttime; ParsePublishedGames catches that and keeps the
    // earlier rows.
    Row.BestTime = TextToInt(Row.BestTimeText);
    Row.BestName = Game.attribute(QStringLiteral("bestname"));
    Row.PlayCount = Game.attribute(QStringLiteral("playcount"));
    Row.SolvedGrid = Game.attribute(QStringLiteral("solvedgrid"));
    Row.StartGrid = Game.attribute(QStringLiteral("startgrid"));
    return Row;
}

}  // namespace

int TextToInt(const QString& Text) {
    // \A and \z anchor the whole string, so "12 " or "" fails; toInt then rejects values such as
    // "2147483648" that the pattern alone accepts.
    static const QRegularExpression Decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    bool Ok = false;
    const int Value = Decimal.match(Text).hasMatch() ? Text.toInt(&Ok, 10) : 0;
    if (!Ok) Fail(Msg::NotAnInteger, {Text});
    return Value;
}

TParsedGames ParsePublishedGames(const QByteArray& Answer) {
    QDomDocument Document;
    QString Message;
    int Line = 0;
    int Column = 0;
    if (!Document.setContent(Answer, false, &Message, &Line, &Column))
        Fail(Msg::XmlParseError, {Message, QString::number(Line), QString::number(Column)});
    const QDomElement Root = Document.documentElement();
    if (Root.tagName() != QLatin1String("gridlark")) Fail(Msg::NoGridlarkElement);

    TParsedGames Parsed;
    const QDomNodeList Children = Root.childNodes();
    Parsed.ChildCount = static_cast<int>(Children.size());
    for (int Index = 0; Index < Parsed.ChildCount; ++Index) {
        const QDomNode Node = Children.at(Index);
        // A child that is not a game still takes a row, so row indexes stay equal to child
        // indexes.
        if (!Node.isElement() || Node.toElement().tagName() != QLatin1String("game")) {
            Parsed.Rows.append(TPublishedRow{});
            continue;
        }
        try {
            Parsed.Rows.append(GameRow(Node.toElement()));
        } catch (const EGridLarkError& Error) {
            // After the break, Rows.size() is the index of the failing child, while ChildCount
            // stays the full count.
            Parsed.Error = QString::fromUtf8(Error.what());
            break;
        }
    }
    return Parsed;
}

bool IsPlayableGame(const QString& StartGrid, const QString& SolvedGrid) {
    // Any character beyond ASCII becomes bytes the reader refuses.
    const std::optional<TGrid> Start = ReadGridString(StartGrid.toStdString(), "_0");
    const std::optional<TGrid> Solved = ReadGridString(SolvedGrid.toStdString(), "_0");
    // A grid that does not read gives false before the solution check runs.
    return Start && Solved && IsSolutionOf(*Solved, *Start);
}

}  // namespace gridlark
