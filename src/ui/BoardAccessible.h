// The board for screen readers: the widget that shows the board picture becomes a 9 by 9 table
// whose cells are accessible items named like "3 行 4 列, 7, 問題の数字", and the cell under the
// cursor frame is the table's focus. The window tells what each cell holds through
// TBoardDescriber; the picture itself stays a picture.
#pragma once

#include <QString>

#include <array>

class QWidget;

namespace gridlark {

/// What a cell holds, as a screen reader tells it.
struct TSpokenCell {
    enum TKind { Empty, Given, Entered };
    TKind Kind = Empty;
    int Digit = -1;                 ///< 0..8 unless Empty
    std::array<bool, 9> Marks{};    ///< the pencil marks of an empty cell
    bool Wrong = false;             ///< a digit shown as wrong (チェック, 自動チェック, a hint)
};

/// "3 行 4 列, 7, 問題の数字", "3 行 4 列, 5, 入力した数字", "3 行 4 列, 5, 入力した数字, 間違い",
/// "3 行 4 列, 空き, 候補 2 5 7" or "3 行 4 列, 空き" (Col and Row 0..8).
QString DescribeCell(int Col, int Row, const TSpokenCell& Content);

/// The window's side: what each cell holds and where the cursor frame is.
class TBoardDescriber {
public:
    virtual ~TBoardDescriber() = default;
    virtual TSpokenCell CellContent(int Col, int Row) const = 0;
    /// The cell under the cursor frame, Row * 9 + Col; -1 when the board has no cursor.
    virtual int CursorCell() const = 0;
};

/// Makes Board (the widget the board picture is shown in) a table of cells for accessibility
/// clients, described by Describer, which must outlive Board. Installs the interface factory
/// at the first call.
void MakeBoardAccessible(QWidget* Board, const TBoardDescriber* Describer);

/// Tells accessibility clients that the cursor frame moved to Cell (Row * 9 + Col) of Board;
/// nothing when no client listens.
void AnnounceBoardFocus(QWidget* Board, int Cell);

/// Tells accessibility clients that what Cell of Board holds has changed.
void AnnounceCellChanged(QWidget* Board, int Cell);

/// Board shows a new picture: when the cell under the cursor frame now reads otherwise than it
/// was last told as the focus (a digit typed, a mark set, a check, a new grid), it takes the
/// focus again, so that a screen reader speaks what it holds.
void AnnounceBoardShown(QWidget* Board);

}  // namespace gridlark
