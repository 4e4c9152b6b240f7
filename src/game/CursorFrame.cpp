/*
 * Draws the keyboard cursor as a frame of FrameColour inside the widget's own rectangle, and
 * accepts every mouse press, release and double click so that none of them falls through to the
 * widget beneath; SetColour repaints at once.
 */
#include "CursorFrame.h"

#include <QMouseEvent>
#include <QPainter>

namespace gridlark {

TCursorFrame::TCursorFrame(QWidget* Parent) : QWidget(Parent) {
    setCursor(Qt::ArrowCursor);
}

void TCursorFrame::SetColour(const QColor& NewColour) {
    FrameColour = NewColour;
    update();
}

void TCursorFrame::paintEvent(QPaintEvent*) {
    constexpr int PenWidth = 3;
    QPainter Painter(this);
    const QRect R = rect();
    // These are four strips PenWidth thick, one along each edge. Because QRect::bottom() and
    // right() are the last pixel inside the rectangle, a width of 40 gives the right strip columns
    // 37 to 39.
    Painter.fillRect(QRect(R.left(), R.top(), R.width(), PenWidth), FrameColour);
    Painter.fillRect(QRect(R.left(), R.bottom() - PenWidth + 1, R.width(), PenWidth), FrameColour);
    Painter.fillRect(QRect(R.left(), R.top(), PenWidth, R.height()), FrameColour);
    Painter.fillRect(QRect(R.right() - PenWidth + 1, R.top(), PenWidth, R.height()), FrameColour);
}

void TCursorFrame::mousePressEvent(QMouseEvent* Event) { Event->accept(); }
void TCursorFrame::mouseReleaseEvent(QMouseEvent* Event) { Event->accept(); }
void TCursorFrame::mouseDoubleClickEvent(QMouseEvent* Event) { Event->accept(); }

}  // namespace gridlark
