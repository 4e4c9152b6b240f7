/*
 * Exposes the board widget to accessibility clients as a 9 by 9 table. MakeBoardAccessible stores
 * a pointer to the describer on the widget, and the factory builds a TBoardAccessible for any
 * widget that carries it. The table creates one TCellAccessible per cell only when it is first
 * asked for, registers it, and keeps its id in CellIds. Each cell takes its name from DescribeCell
 * and the describer's CellContent, and its focus from CursorCell. The Announce functions send
 * focus and name-change events, and AnnounceBoardShown uses Told, ToldOtherwise and Renew to
 * announce the cursor cell again only when its name has changed.
 */
#include "ui/BoardAccessible.h"

#include <QAccessible>
#include <QAccessibleTableInterface>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QHash>
#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace gridlark {

namespace {

// The property holds an unowned raw pointer to the describer.
constexpr const char* DescriberProperty = "gridlarkBoardDescriber";

/// The words a screen reader is told, in the interface language.
struct TBoardWords {
    // This gives tr in the translation context BoardAccessible for the spoken words.
    Q_DECLARE_TR_FUNCTIONS(BoardAccessible)
};


// When the property is unset, the void* comes out null, and callers treat that as a board without
// a describer.
const TBoardDescriber* DescriberOf(const QWidget* Board) {
    return static_cast<const TBoardDescriber*>(Board->property(DescriberProperty).value<void*>());
}

class TBoardAccessible;

/// One cell of the board: a table cell whose name says where it is and what it holds.
class TCellAccessible final : public QAccessibleInterface, public QAccessibleTableCellInterface {
public:
    // Cell is Row * 9 + Col; for example, 21 is column 3, row 2.
    TCellAccessible(QWidget* Board, TBoardAccessible* Table, int Cell) : Board(Board), Table(Table), Cell(Cell) {}

    // Board is a QPointer, so once the widget is destroyed the cell reports itself invalid and
    // gives empty names.
    bool isValid() const override { return Board && DescriberOf(Board); }
    // Cells are not QObjects, so they have no object to report.
    QObject* object() const override { return nullptr; }
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* child(int) const override { return nullptr; }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    QString text(QAccessible::Text Kind) const override {
        if (Kind != QAccessible::Name || !isValid()) return {};
        return DescribeCell(Cell % 9, Cell / 9, DescriberOf(Board)->CellContent(Cell % 9, Cell / 9));
    }
    void setText(QAccessible::Text, const QString&) override {}
    QRect rect() const override {
        if (!Board) return {};
        // The cell size uses integer division: a width of 452 gives 50-pixel cells, and the last 2
        // pixels fall in no cell's rectangle.
        const int W = Board->width() / 9, H = Board->height() / 9;
        return QRect(Board->mapToGlobal(QPoint(Cell % 9 * W, Cell / 9 * H)), QSize(W, H));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override {
        QAccessible::State State;
        State.focusable = true;
        State.readOnly = true;
        // Only the cursor's cell is focused; a CursorCell of -1 leaves every cell unfocused.
        State.focused = isValid() && DescriberOf(Board)->CursorCell() == Cell;
        return State;
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableCellInterface ? static_cast<QAccessibleTableCellInterface*>(this) : nullptr;
    }

    // The table cell.
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return Cell % 9; }
    int rowIndex() const override { return Cell / 9; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    QPointer<QWidget> Board;
    // This is a raw pointer to the owning table, returned as both parent and table.
    TBoardAccessible* Table;
    int Cell;
};

/// The board: a table of 9 by 9 cells, the cursor's cell its focus.
class TBoardAccessible final : public QAccessibleWidget, public QAccessibleTableInterface {
public:
    explicit TBoardAccessible(QWidget* Board) : QAccessibleWidget(Board, QAccessible::Table) {
        addControllingSignal(QStringLiteral("destroyed(QObject*)"));
    }
    ~TBoardAccessible() override {
        // The registered cell interfaces are deleted together with the table, so none of them
        // stays behind.
        for (const QAccessible::Id Id : std::as_const(CellIds)) QAccessible::deleteAccessibleInterface(Id);
    }

    int childCount() const override { return 81; }
    QAccessibleInterface* child(int Index) const override {
        if (Index < 0 || Index >= 81) return nullptr;
        // A cached id returns the same object, so clients see one object per cell until Renew
        // drops it.
        if (const auto Found = CellIds.constFind(Index); Found != CellIds.constEnd())
            return QAccessible::accessibleInterface(*Found);
        auto* Cell = new TCellAccessible(widget(), const_cast<TBoardAccessible*>(this), Index);
        // Registering hands the interface to QAccessible's cache, and the id is kept for lookup
        // and deletion.
        CellIds.insert(Index, QAccessible::registerAccessibleInterface(Cell));
        return Cell;
    }
    int indexOfChild(const QAccessibleInterface* Child) const override {
        // The index is rebuilt from the row and column; anything that is not one of these cells
        // gives -1.
        if (const auto* Cell = dynamic_cast<const TCellAccessible*>(Child)) return Cell->rowIndex() * 9 + Cell->columnIndex();
        return -1;
    }
    QAccessibleInterface* childAt(int X, int Y) const override {
        const QPoint Local = widget()->mapFromGlobal(QPoint(X, Y));
        if (!widget()->rect().contains(Local)) return nullptr;
        // For example, on a 450 by 450 board, the local point (120, 260) gives row 5 and column 2,
        // which is child 47.
        return child(Local.y() / (widget()->height() / 9) * 9 + Local.x() / (widget()->width() / 9));
    }
    QAccessibleInterface* focusChild() const override {
        const TBoardDescriber* Describer = DescriberOf(widget());
        // Without a describer the table has no focus child.
        return Describer ? child(Describer->CursorCell()) : nullptr;
    }
    QString text(QAccessible::Text Kind) const override {
        // The table names itself; all other texts are QAccessibleWidget's.
        return Kind == QAccessible::Name ? TBoardWords::tr("盤面") : QAccessibleWidget::text(Kind);
    }
    void* interface_cast(QAccessible::InterfaceType Type) override {
        return Type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : QAccessibleWidget::interface_cast(Type);
    }

    // The table.
    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int Row, int Column) const override {
        return Row >= 0 && Row < 9 && Column >= 0 && Column < 9 ? child(Row * 9 + Column) : nullptr;
    }
    // Selection is not supported: the queries report nothing selected and every select or unselect
    // call fails.
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface*> selectedCells() const override { return {}; }
    // Columns and rows are described with numbers from 1, not 0.
    QString columnDescription(int Column) const override { return TBoardWords::tr("%1 列").arg(Column + 1); }
    QString rowDescription(int Row) const override { return TBoardWords::tr("%1 行").arg(Row + 1); }
    int columnCount() const override { return 9; }
    int rowCount() const override { return 9; }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

    /// Cell has taken the focus with the name it has now.
    void Told(int Cell) {
        // The name is stored as it is at this moment, which is what ToldOtherwise later compares
        // against.
        ToldCell = Cell;
        ToldName = child(Cell)->text(QAccessible::Name);
    }
    /// Whether Cell has not been told as the focus or was told with another name.
    bool ToldOtherwise(int Cell) const { return Cell != ToldCell || child(Cell)->text(QAccessible::Name) != ToldName; }

    /// Cell becomes a new accessible object; the one clients held before is gone.
    void Renew(int Cell) {
        // Once the id is dropped, the next child(Cell) call builds and registers a new object with
        // a new id.
        if (const auto Found = CellIds.constFind(Cell); Found != CellIds.constEnd()) {
            const QAccessible::Id Old = *Found;
            CellIds.erase(Found);
            QAccessible::deleteAccessibleInterface(Old);
        }
    }

private:
    // The field is mutable because child() is const but fills the cache.
    mutable QHash<int, QAccessible::Id> CellIds;
    // The value -1 means no cell has been told yet, so the first comparison always differs.
    int ToldCell = -1;
    QString ToldName;
};

QAccessibleInterface* TCellAccessible::parent() const { return Table; }
QAccessibleInterface* TCellAccessible::table() const { return Table; }

QAccessibleInterface* BoardFactory(const QString&, QObject* Object) {
    auto* Widget = qobject_cast<QWidget*>(Object);
    // Only widgets marked by MakeBoardAccessible get this table; all others fall back to Qt's own
    // interfaces.
    if (!Widget || !Widget->property(DescriberProperty).isValid()) return nullptr;
    return new TBoardAccessible(Widget);
}

}  // namespace

QString DescribeCell(int Col, int Row, const TSpokenCell& Content) {
    QStringList Parts{TBoardWords::tr("%1 行 %2 列").arg(Row + 1).arg(Col + 1)};
    switch (Content.Kind) {
        // Digit 0..8 is spoken as 1..9, and Wrong is not spoken for a given.
        case TSpokenCell::Given: Parts << QString::number(Content.Digit + 1) << TBoardWords::tr("問題の数字"); break;
        case TSpokenCell::Entered:
            Parts << QString::number(Content.Digit + 1) << TBoardWords::tr("入力した数字");
            if (Content.Wrong) Parts << TBoardWords::tr("間違い");
            break;
        case TSpokenCell::Empty: {
            Parts << TBoardWords::tr("空き");
            QStringList Marks;
            for (int N = 0; N < 9; ++N)
                if (Content.Marks[static_cast<std::size_t>(N)]) Marks << QString::number(N + 1);
            // Pencil marks are spoken only for an empty cell; with no marks set, the cell is just
            // "空き".
            if (!Marks.isEmpty()) Parts << TBoardWords::tr("候補 ") + Marks.join(QLatin1Char(' '));
            break;
        }
    }
    return Parts.join(QStringLiteral(", "));
}

void MakeBoardAccessible(QWidget* Board, const TBoardDescriber* Describer) {
    static const bool Installed = [] {
        QAccessible::installFactory(BoardFactory);
        return true;
    }();
    (void)Installed;
    // The const is cast away only because the property holds a plain void*; the describer is never
    // changed through it.
    Board->setProperty(DescriberProperty, QVariant::fromValue(static_cast<void*>(const_cast<TBoardDescriber*>(Describer))));
}

void AnnounceBoardFocus(QWidget* Board, int Cell) {
    // When no client listens or the cell is out of range, nothing is sent and nothing is recorded
    // as told.
    if (!QAccessible::isActive() || Cell < 0 || Cell >= 81) return;
    if (auto* Table = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(Board)))
        Table->Told(Cell);
    QAccessibleEvent Event(Board, QAccessible::Focus);
    // The child index matches the table's child(Index) numbering.
    Event.setChild(Cell);
    QAccessible::updateAccessibility(&Event);
}

void AnnounceCellChanged(QWidget* Board, int Cell) {
    if (!QAccessible::isActive() || Cell < 0 || Cell >= 81) return;
    // A name change does not update ToldName, so AnnounceBoardShown still finds the cell told
    // otherwise and moves the focus to it again.
    QAccessibleEvent Event(Board, QAccessible::NameChanged);
    Event.setChild(Cell);
    QAccessible::updateAccessibility(&Event);
}

void AnnounceBoardShown(QWidget* Board) {
    if (!QAccessible::isActive()) return;
    auto* Table = dynamic_cast<TBoardAccessible*>(QAccessible::queryAccessibleInterface(Board));
    const TBoardDescriber* Describer = DescriberOf(Board);
    if (!Table || !Describer) return;
    const int Cell = Describer->CursorCell();
    // Nothing is sent when there is no cursor or the cursor cell still reads as it was last told.
    if (Cell < 0 || !Table->ToldOtherwise(Cell)) return;
    // A screen reader takes a table cell's new name for a redundant notice, and a focus event for
    // the object it already has for nothing new: the cell becomes a new object that takes the
    // focus, so that what it now holds is spoken.
    Table->Renew(Cell);
    // Through Told, AnnounceBoardFocus calls child(Cell), which builds the new cell object that
    // clients then receive.
    AnnounceBoardFocus(Board, Cell);
}

}  // namespace gridlark
