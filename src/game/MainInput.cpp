// TfrmMain: cell selection and number entry by mouse, tool bar and keyboard.
#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCursor>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>
#include <QToolButton>

#include "CursorFrame.h"
#include "MainUnit.h"
#include "storage/ColourThemes.h"
#include "ui/Dialogs.h"

namespace gridlark {

namespace {

constexpr int EraseIndex = 9;  // tbErase, after tb1 .. tb9

// Virtual-key codes of the keys the game reads.
constexpr int VkDelete = 46;
constexpr int VkLeft = 37;
constexpr int VkUp = 38;
constexpr int VkRight = 39;
constexpr int VkDown = 40;
constexpr int VkDigit0 = 48;
constexpr int VkNumPad0 = 96;

/// The virtual-key code of a key of the main keyboard's digit row, told by the physical key so
/// that Shift and the keyboard layout do not matter (Shift+1 gives "!", and French layouts give
/// "&" for the unshifted 1); 0 for any other key.
int DigitRowKey(const QKeyEvent& Event) {
#if defined(Q_OS_WIN)
    const quint32 Code = Event.nativeVirtualKey();
    if (Code >= VkDigit0 && Code <= VkDigit0 + 9) return static_cast<int>(Code);
#elif defined(Q_OS_LINUX)
    // XKB key codes (X11 and Wayland): 10 .. 18 are "1" .. "9", 19 is "0".
    const quint32 Code = Event.nativeScanCode();
    if (Code >= 10 && Code <= 18) return VkDigit0 + static_cast<int>(Code) - 9;
    if (Code == 19) return VkDigit0;
#else
    Q_UNUSED(Event);
#endif
    return 0;
}

/// The virtual-key code of a Qt key event; 0 for keys the game does not read.
int VirtualKey(const QKeyEvent& Event) {
    const int Key = Event.key();
    const bool Keypad = (Event.modifiers() & Qt::KeypadModifier) != 0;
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9 && Keypad) return VkNumPad0 + (Key - Qt::Key_0);
    if (!Keypad)
        if (const int Code = DigitRowKey(Event)) return Code;
    if (Key >= Qt::Key_0 && Key <= Qt::Key_9) return VkDigit0 + (Key - Qt::Key_0);
    switch (Key) {
        case Qt::Key_Delete: return VkDelete;
        case Qt::Key_Left: return VkLeft;
        case Qt::Key_Up: return VkUp;
        case Qt::Key_Right: return VkRight;
        case Qt::Key_Down: return VkDown;
        default: return 0;
    }
}

/// The entry button of a digit key (tb1..tb9 as 0..8, tbErase as 9); -1 for other keys.
int EntryIndexOfKey(int Key) {
    if (Key >= VkDigit0 + 1 && Key <= VkDigit0 + 9) return Key - VkDigit0 - 1;
    if (Key >= VkNumPad0 + 1 && Key <= VkNumPad0 + 9) return Key - VkNumPad0 - 1;
    if (Key == VkDigit0 || Key == VkNumPad0 || Key == VkDelete) return EraseIndex;
    return -1;
}

int DigitOfEntry(int Index) { return Index == EraseIndex ? -1 : Index; }

}  // namespace

bool TfrmMain::EntryButtonDown(int Index) const {
    const QToolButton* Button = tbEntry[static_cast<std::size_t>(Index)];
    return Button->isCheckable() ? Button->isChecked() : Button->isDown();
}

void TfrmMain::SetEntryButtonDown(int Index, bool Down) {
    QToolButton* Button = tbEntry[static_cast<std::size_t>(Index)];
    if (Button->isCheckable()) Button->setChecked(Down);
    else Button->setDown(Down);
}

int TfrmMain::SelectedToolDigit() const {
    for (int Index = 0; Index < 9; ++Index)
        if (EntryButtonDown(Index)) return Index;
    return -1;
}

void TfrmMain::ApplyInputMode(bool KeepCursor) {
    switch (Prefs.GuiSystem) {
        case NumberThenCells:
            shpCursor->hide();
            for (QToolButton* Button : tbEntry) {
                Button->setDown(false);
                Button->setCheckable(true);
                EntryGroup->addButton(Button);
            }
            tbEntry[0]->setChecked(true);
            break;
        case CellThenNumber:
            for (QToolButton* Button : tbEntry) {
                EntryGroup->removeButton(Button);
                Button->setChecked(false);
                Button->setCheckable(false);
                Button->setDown(false);
            }
            if (!KeepCursor) {
                CursorCol = 0;
                CursorRow = 0;
            }
            shpCursor->SetColour(ColorToQColor(CursorFrameColour(Prefs.GridBackground)));
            shpCursor->resize(CellWidth, CellHeight);
            shpCursor->show();
            shpCursor->raise();
            PlaceCursor();
            break;
        default:
            break;  // a style this version does not know changes nothing
    }
}

void TfrmMain::PlaceCursor() {
    shpCursor->move(CursorCol * CellWidth, CursorRow * CellHeight);
    AnnounceCursor();
    // The digit under the cursor is the one the same-digit help emphasises.
    if (Prefs.HighlightSameDigit && Prefs.GuiSystem == CellThenNumber) RepaintForHelps();
}

void TfrmMain::PlaceDigit(int Col, int Row, int Value) { Session.PlaceDigit(Col, Row, Value); }

void TfrmMain::TogglePencilMark(int Col, int Row, int Value) { Session.TogglePencilMark(Col, Row, Value); }

void TfrmMain::Image1Click(const QPoint& Pos) {
    const int Col = Pos.x() / CellWidth;
    const int Row = Pos.y() / CellHeight;
    if (Pos.x() < 0 || Pos.y() < 0 || Col > 8 || Row > 8) return;
    if (Session.State() != Designing && Session.State() != Playing) return;
    if (Prefs.GuiSystem == NumberThenCells) {
        PlaceDigit(Col, Row, SelectedToolDigit());
    } else if (Prefs.GuiSystem == CellThenNumber) {
        CursorCol = Col;
        CursorRow = Row;
        PlaceCursor();
    }
}

void TfrmMain::Image1MouseUp(Qt::MouseButton Button, const QPoint& Pos) {
    const int Col = Pos.x() / CellWidth;
    const int Row = Pos.y() / CellHeight;
    if (Button != Qt::RightButton || Pos.x() < 0 || Pos.y() < 0 || Col > 8 || Row > 8) return;
    TogglePencilMark(Col, Row, SelectedToolDigit());
}

void TfrmMain::tb1Click(int Digit) {
    if (Prefs.GuiSystem == CellThenNumber) PlaceDigit(CursorCol, CursorRow, Digit);
}

void TfrmMain::tb1MouseDown(int Digit, Qt::MouseButton Button) {
    if (Button == Qt::RightButton && Prefs.GuiSystem == CellThenNumber)
        SetEntryButtonDown(Digit == -1 ? EraseIndex : Digit, true);
}

void TfrmMain::tb1MouseUp(int Digit, Qt::MouseButton Button) {
    if (Button != Qt::RightButton || Prefs.GuiSystem != CellThenNumber) return;
    SetEntryButtonDown(Digit == -1 ? EraseIndex : Digit, false);
    TogglePencilMark(CursorCol, CursorRow, Digit);
}

void TfrmMain::FormKeyUp(int Key) {
    const int Entry = EntryIndexOfKey(Key);
    if (Prefs.GuiSystem == NumberThenCells) {
        if (Entry >= 0) SetEntryButtonDown(Entry, true);
        return;
    }
    if (Prefs.GuiSystem != CellThenNumber) return;
    if (Entry >= 0) {
        // The button shows pressed while its digit goes in, and is let up again so that it does
        // not stay selected for the right button on the board.
        SetEntryButtonDown(Entry, true);
        PlaceDigit(CursorCol, CursorRow, DigitOfEntry(Entry));
        SetEntryButtonDown(Entry, false);
        return;
    }
    switch (Key) {
        case VkLeft: if (CursorCol > 0) --CursorCol; break;
        case VkRight: if (CursorCol < 8) ++CursorCol; break;
        case VkUp: if (CursorRow > 0) --CursorRow; break;
        case VkDown: if (CursorRow < 8) ++CursorRow; break;
        default: return;
    }
    PlaceCursor();
}

// ---- Routing the window's mouse and key events to the handlers above ----------------------------

bool TfrmMain::eventFilter(QObject* Watched, QEvent* Event) {
    if (Watched == Image1) return HandleBoardMouse(Event);
    if (Event->type() == QEvent::KeyPress && (Watched == mnuGame || Watched == mnuOptions))
        return HandleMenuKey(Watched, Event);
    if (Event->type() == QEvent::KeyPress) NoteMarkKeyPress(Watched, Event);
    if (Event->type() == QEvent::KeyRelease) return HandleKeyRelease(Watched, Event);
    for (QToolButton* Button : tbEntry)
        if (Watched == Button) return HandleEntryButtonMouse(Button, Event);
    return QWidget::eventFilter(Watched, Event);
}

bool TfrmMain::HandleBoardMouse(QEvent* Event) {
    if (Event->type() == QEvent::MouseButtonPress) {
        const auto* Mouse = static_cast<QMouseEvent*>(Event);
        if (Mouse->button() == Qt::LeftButton) LeftPressedOnBoard = true;
        return true;
    }
    if (Event->type() != QEvent::MouseButtonRelease) return false;
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    const QPoint Pos = Mouse->position().toPoint();
    const Qt::MouseButton Button = Mouse->button();
    // A click is a left press and release on the board; the release comes after it.
    const bool Click = Button == Qt::LeftButton && LeftPressedOnBoard && Image1->rect().contains(Pos);
    if (Button == Qt::LeftButton) LeftPressedOnBoard = false;
    if (Click) Guarded([this, Pos] { Image1Click(Pos); });
    Guarded([this, Button, Pos] { Image1MouseUp(Button, Pos); });
    return true;
}

bool TfrmMain::HandleEntryButtonMouse(QToolButton* Button, QEvent* Event) {
    const bool Press = Event->type() == QEvent::MouseButtonPress;
    if (!Press && Event->type() != QEvent::MouseButtonRelease) return false;
    const auto* Mouse = static_cast<QMouseEvent*>(Event);
    if (Mouse->button() != Qt::RightButton) return false;  // left clicks are the button's own
    const auto Index = static_cast<int>(std::find(tbEntry.begin(), tbEntry.end(), Button) - tbEntry.begin());
    const int Digit = DigitOfEntry(Index);
    if (Press) Guarded([this, Digit] { tb1MouseDown(Digit, Qt::RightButton); });
    else Guarded([this, Digit] { tb1MouseUp(Digit, Qt::RightButton); });
    return true;
}

bool TfrmMain::HandleMenuKey(QObject* Watched, QEvent* Event) {
    const int Key = static_cast<QKeyEvent*>(Event)->key();
    auto* Menu = static_cast<QMenu*>(Watched);
    // Right on an item with a submenu opens the submenu.
    if (Key == Qt::Key_Right && Menu->activeAction() && Menu->activeAction()->menu()) return false;
    if (Key != Qt::Key_Left && Key != Qt::Key_Right) return false;
    QMenu* Next = Menu == mnuGame ? mnuOptions : mnuGame;
    QToolButton* Opener = Next == mnuGame ? tbGame : tbOptions;
    Menu->close();
    // Opened once this menu's own loop has ended, on its first item as from the keyboard (Down
    // in a menu without a current item goes to its first, opening no submenu).
    QTimer::singleShot(0, this, [Next, Opener] {
        QTimer::singleShot(0, Next, [Next] {
            QKeyEvent Down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
            if (!Next->activeAction()) QCoreApplication::sendEvent(Next, &Down);
        });
        Opener->showMenu();
    });
    return true;
}

void TfrmMain::NoteMarkKeyPress(QObject* Watched, QEvent* Event) {
    const auto* Widget = qobject_cast<QWidget*>(Watched);
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (Widget && Widget->window() == this && (Key->modifiers() & Qt::ControlModifier) && VirtualKey(*Key) != 0)
        MarkKeysDown.insert(Key->key());
}

bool TfrmMain::HandleKeyRelease(QObject* Watched, QEvent* Event) {
    // The window sees every key released in it before the control that has the focus.
    auto* Widget = qobject_cast<QWidget*>(Watched);
    const auto* Key = static_cast<QKeyEvent*>(Event);
    if (!Widget || Widget->window() != this || Key->isAutoRepeat()) return false;
    // An unaccepted key climbs from the focus widget to the window, passing this filter at every
    // step; it is handled at the first.
    const bool Climbing = Event == LastKeyRelease && LastKeyReceiver && Widget == LastKeyReceiver->parentWidget();
    LastKeyRelease = Event;
    LastKeyReceiver = Widget;
    if (Climbing) return false;
    const int Code = VirtualKey(*Key);
    // Ctrl may be let go before the digit: the digit's press decides.
    const bool Mark = MarkKeysDown.remove(Key->key()) || (Key->modifiers() & Qt::ControlModifier);
    if (Code != 0 && Mark) {
        if (EntryIndexOfKey(Code) >= 0) Guarded([this, Code] { MarkFromKeyboard(DigitOfEntry(EntryIndexOfKey(Code))); });
        return false;
    }
    if (Code != 0) Guarded([this, Code] { FormKeyUp(Code); });
    return false;
}

void TfrmMain::MarkFromKeyboard(int Digit) {
    int Col = CursorCol, Row = CursorRow;
    if (!CursorShown()) {
        // Number then cells has no frame: the cell under the mouse pointer, if any.
        const QPoint Pointer = Image1->mapFromGlobal(QCursor::pos());
        if (!Image1->rect().contains(Pointer)) return;
        Col = Pointer.x() / CellWidth;
        Row = Pointer.y() / CellHeight;
        if (Col > 8 || Row > 8) return;
    }
    if (Session.State() != Playing || !Grids().Current.IsEmpty(Col, Row)) return;
    TogglePencilMark(Col, Row, Digit);  // the board shown again tells the reader what the cell now holds
}

}  // namespace gridlark
