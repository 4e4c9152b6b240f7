// TfrmMain: the board as screen readers see it, a table of cells that say what they hold.
#include <QLabel>

#include "CursorFrame.h"
#include "MainUnit.h"
#include "ui/BoardAccessible.h"

namespace gridlark {

namespace {

class TMainBoardDescriber final : public TBoardDescriber {
public:
    explicit TMainBoardDescriber(const TfrmMain& Main) : Main(Main) {}

    TSpokenCell CellContent(int Col, int Row) const override {
        TSpokenCell Content;
        // While paused the board is hidden, and so is what it holds.
        if (Main.State == Paused) return Content;
        const TGridState& Grids = Main.Grids;
        if (!Grids.Current.IsEmpty(Col, Row)) {
            Content.Digit = Grids.Current(Col, Row);
            const bool Given = Main.State == Designing || !Grids.Start.IsEmpty(Col, Row);
            Content.Kind = Given ? TSpokenCell::Given : TSpokenCell::Entered;
            Content.Wrong = Main.WrongShown.test(static_cast<std::size_t>(Row * 9 + Col));
            return Content;
        }
        for (int N = 0; N < 9; ++N) Content.Marks[static_cast<std::size_t>(N)] = Grids.PencilMarks(Col, Row, N) != 0;
        return Content;
    }
    int CursorCell() const override { return Main.CursorShown() ? Main.CursorRow * 9 + Main.CursorCol : -1; }

private:
    const TfrmMain& Main;
};

}  // namespace

void TfrmMain::MakeBoardAccessible() {
    BoardDescriber = std::make_unique<TMainBoardDescriber>(*this);
    gridlark::MakeBoardAccessible(Image1, BoardDescriber.get());
}

bool TfrmMain::CursorShown() const { return !shpCursor->isHidden(); }

void TfrmMain::AnnounceCursor() const { AnnounceBoardFocus(Image1, CursorShown() ? CursorRow * 9 + CursorCol : -1); }

void TfrmMain::AnnounceCell(int Col, int Row) const { AnnounceCellChanged(Image1, Row * 9 + Col); }

}  // namespace gridlark
