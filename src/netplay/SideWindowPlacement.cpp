#include "SideWindowPlacement.h"

#include <algorithm>

namespace gridlark {

namespace {

constexpr int Gap = 8;

/// A column: the windows from First on, up to the next column's first.
struct TColumn {
    qsizetype First = 0;
    int Width = 0;
};

}  // namespace

QList<QPoint> PlaceBeside(const QRect& Main, const QRect& Screen, const QList<QSize>& Sizes) {
    const int ScreenBottom = Screen.top() + Screen.height();
    const int ScreenRight = Screen.left() + Screen.width();
    // The columns start level with the main window, or higher where that lets one column take
    // every window.
    int Stack = 0;
    for (const QSize& Size : Sizes) Stack += Size.height() + Gap;
    const int Top = std::max(Screen.top(), std::min(Main.top(), ScreenBottom - Stack + Gap));

    // Down the columns first.
    QList<QPoint> Places;
    QList<TColumn> Columns;
    int Y = Top;
    for (qsizetype K = 0; K < Sizes.size(); ++K) {
        if (Columns.isEmpty() || (Y != Top && Y + Sizes[K].height() > ScreenBottom)) {
            Columns.append({K, 0});
            Y = Top;
        }
        Places.append({0, Y});
        Y += Sizes[K].height() + Gap;
        Columns.last().Width = std::max(Columns.last().Width, Sizes[K].width());
    }

    // Then across: right of the main window, left of it, and over it when neither side has room.
    int Right = Main.left() + Main.width() + Gap;
    int Left = Main.left() - Gap;
    int Over = std::max(Main.left(), Screen.left());
    for (qsizetype C = 0; C < Columns.size(); ++C) {
        const int Width = Columns[C].Width;
        int X = 0;
        if (Right + Width <= ScreenRight) {
            X = Right;
            Right += Width + Gap;
        } else if (Left - Width >= Screen.left()) {
            X = Left - Width;
            Left -= Width + Gap;
        } else {
            X = std::max(Screen.left(), std::min(Over, ScreenRight - Width));
            Over = X + Width + Gap;
        }
        const qsizetype End = C + 1 < Columns.size() ? Columns[C + 1].First : Sizes.size();
        for (qsizetype K = Columns[C].First; K < End; ++K) Places[K].setX(X);
    }
    return Places;
}

}  // namespace gridlark
