// TCursorFrame: the keyboard cursor over the board, a black frame three pixels wide drawn inside
// its own bounds. It lies on top of the board and swallows the mouse over its cell.
#pragma once

#include <QWidget>

namespace gridlark {

class TCursorFrame final : public QWidget {
    Q_OBJECT

public:
    explicit TCursorFrame(QWidget* Parent = nullptr);

protected:
    void paintEvent(QPaintEvent* Event) override;
    // The frame has no handlers: clicks on its cell reach neither the board nor anything else.
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
};

}  // namespace gridlark
