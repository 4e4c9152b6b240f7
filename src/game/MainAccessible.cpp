// TfrmMain: the board as screen readers see it, a table of cells that say what they hold.
#include <QFrame>
#include <QLabel>

#include <utility>

#include "CursorFrame.h"
#include "MainUnit.h"
#include "ui/AccessibleRole.h"
#include "ui/BoardAccessible.h"

namespace gridlark {

namespace {

class TMainBoardDescriber final : public TBoardDescriber {
public:
    explicit TMainBoardDescriber(const TfrmMain& Main) : Main(Main) {}

    TSpokenCell CellContent(int Col, int Row) const override {
        TSpokenCell Content;
        // While paused the board is hidden, and so is what it holds.
        if (Main.Game().State() == Paused) return Content;
        const TGridState& Grids = Main.Game().Grids();
        if (!Grids.Current.IsEmpty(Col, Row)) {
            Content.Digit = Grids.Current(Col, Row);
            const bool Given = Main.Game().State() == Designing || !Grids.Start.IsEmpty(Col, Row);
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
    // A screen reader speaks focus only inside an active frame, and it finds the frame by role
    // among the focused cell's ancestors: the window is that frame, and the panels the board sits
    // in are named fillers (Qt would show them as frames, each taken for a window of its own,
    // never active).
    SetAccessibleRole(this, QAccessible::Window);
    const std::pair<QFrame*, QString> Panels[] = {
        {panClient, tr("盤面の領域")}, {Panel1, tr("盤面の枠")}, {Panel2, tr("盤面の内枠")}};
    for (const auto& [Panel, Name] : Panels) {
        SetAccessibleRole(Panel, QAccessible::Client);
        Panel->setAccessibleName(Name);
    }
}

bool TfrmMain::CursorShown() const { return !shpCursor->isHidden(); }

void TfrmMain::AnnounceCursor() const { AnnounceBoardFocus(Image1, CursorShown() ? CursorRow * 9 + CursorCol : -1); }

void TfrmMain::AnnounceCell(int Col, int Row) const { AnnounceCellChanged(Image1, Row * 9 + Col); }

}  // namespace gridlark
