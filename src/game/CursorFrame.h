// TCursorFrame: the keyboard cursor over the board, a frame three pixels wide drawn inside its
// own bounds, black unless told otherwise. It lies on top of the board and swallows the mouse
// over its cell.
#pragma once

#include <QWidget>

namespace gridlark {

class TCursorFrame final : public QWidget {
    Q_OBJECT

public:
    explicit TCursorFrame(QWidget* Parent = nullptr);
    void SetColour(const QColor& NewColour);
    QColor Colour() const { return FrameColour; }

protected:
    void paintEvent(QPaintEvent* Event) override;
    // The frame has no handlers: clicks on its cell reach neither the board nor anything else.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;

private:
    QColor FrameColour = Qt::black;
};

}  // namespace gridlark
