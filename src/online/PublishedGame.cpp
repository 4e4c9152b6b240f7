#include "PublishedGame.h"

#include <QDomDocument>
#include <QRegularExpression>

#include <array>

#include "Grid.h"
#include "MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark {

namespace {


TPublishedRow GameRow(const QDomElement& Game) {
    TPublishedRow Row;
    Row.IsGame = true;
    Row.BestTimeText = Game.attribute(QStringLiteral("besttime"));
    Row.BestTime = TextToInt(Row.BestTimeText);
    Row.BestName = Game.attribute(QStringLiteral("bestname"));
    Row.PlayCount = Game.attribute(QStringLiteral("playcount"));
    Row.SolvedGrid = Game.attribute(QStringLiteral("solvedgrid"));
    Row.StartGrid = Game.attribute(QStringLiteral("startgrid"));
    return Row;
}

/// The digits of a grid string, 0 for an empty cell; false when it is not 81 of "0".."9", "_".
bool GridDigits(const QString& Text, std::array<int, 81>& Digits) {
    if (Text.size() != 81) return false;
    for (int Cell = 0; Cell < 81; ++Cell) {
        const QChar C = Text[Cell];
        if (C == QLatin1Char('_')) Digits[Cell] = 0;
        else if (C >= QLatin1Char('0') && C <= QLatin1Char('9')) Digits[Cell] = C.digitValue();
        else return false;
    }
    return true;
}

/// Every row, column and box of a complete grid holds 1..9 once.
bool IsValidSolution(const std::array<int, 81>& Digits) {
    for (int Unit = 0; Unit < 9; ++Unit) {
        unsigned RowSeen = 0, ColSeen = 0, BoxSeen = 0;
        for (int K = 0; K < 9; ++K) {
            const int BoxCell = (BoxRow(Unit) + K / 3) * 9 + BoxCol(Unit) + K % 3;
            RowSeen |= 1u << Digits[Unit * 9 + K];
            ColSeen |= 1u << Digits[K * 9 + Unit];
            BoxSeen |= 1u << Digits[BoxCell];
        }
        constexpr unsigned All = 0x3FE;  // digits 1..9
        if (RowSeen != All || ColSeen != All || BoxSeen != All) return false;
    }
    return true;
}

}  // namespace

int TextToInt(const QString& Text) {
    static const QRegularExpression Decimal(QStringLiteral("\\A[+-]?[0-9]+\\z"));
    bool Ok = false;
    const int Value = Decimal.match(Text).hasMatch() ? Text.toInt(&Ok, 10) : 0;
    if (!Ok) Fail(Msg::NotAnInteger, {Text});
    return Value;
}

TParsedGames ParseGames(const QByteArray& Answer) {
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
        if (!Node.isElement() || Node.toElement().tagName() != QLatin1String("game")) {
            Parsed.Rows.append(TPublishedRow{});
            continue;
        }
        try {
            Parsed.Rows.append(GameRow(Node.toElement()));
        } catch (const EGridLarkError& Error) {
            Parsed.Error = QString::fromUtf8(Error.what());
            break;
        }
    }
    return Parsed;
}

bool IsPlayableGame(const QString& StartGrid, const QString& SolvedGrid) {
    std::array<int, 81> Start{};
    std::array<int, 81> Solved{};
    if (!GridDigits(StartGrid, Start) || !GridDigits(SolvedGrid, Solved)) return false;
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Solved[Cell] == 0 || (Start[Cell] != 0 && Start[Cell] != Solved[Cell])) return false;
    return IsValidSolution(Solved);
}

}  // namespace gridlark
