// The published-games answer: its rows as the browser shows them, parsed without any window so
// that the parser can be driven on its own (tests, fuzzing), and the check of a chosen game.
#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

namespace gridlark {

/// One child of the answer's document element.
struct TPublishedRow {
    bool IsGame = false;   ///< a "game" element; otherwise the row reads "n/a"
    QString BestTimeText;  ///< `besttime` as sent
    int BestTime = 0;      ///< its integer value
    QString BestName;      ///< `bestname`, unchanged
    QString PlayCount;     ///< `playcount`, unchanged
    QString SolvedGrid;    ///< `solvedgrid`, unchanged
    QString StartGrid;     ///< `startgrid`, unchanged

    bool operator==(const TPublishedRow&) const = default;
};

/// What ParsePublishedGames makes of a well-formed answer.
struct TParsedGames {
    int ChildCount = 0;         ///< child nodes of the document element (white space is none)
    QList<TPublishedRow> Rows;  ///< one per child in order, up to the child that stopped the parse
    /// Empty, or the conversion error that stopped the parse at child Rows.size() (a `besttime`
    /// that is not an integer); the rows before it stand.
    QString Error;
};

/// Parses the XML answer of the published-games query; the parser detects the encoding from
/// the document. Throws EGridLarkError with the parser's message (and the place) when the answer
/// is not well-formed, and with "Error parsing published sudokus - main gridlark element not
/// found" when the document element is not named "gridlark". Elements other than "game",
/// comments, text and processing instructions under the document element are rows that are
/// not games. Attribute values are not checked beyond `besttime`.
TParsedGames ParsePublishedGames(const QByteArray& Answer);

/// The decimal integer Text (an optional sign and digits only, within 32 bits). Throws
/// EGridLarkError("'<Text>' is not a valid integer value") otherwise.
int TextToInt(const QString& Text);

/// True when the game can be played as sent: both strings hold exactly 81 characters from
/// "0".."9" and "_" ("_" and "0" empty), the solution is complete with every row, column and
/// box holding the digits 1..9 once, and every given of the start grid agrees with it.
bool IsPlayableGame(const QString& StartGrid, const QString& SolvedGrid);

}  // namespace gridlark
