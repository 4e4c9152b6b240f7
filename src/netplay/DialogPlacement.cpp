/*
 * Moves a dialog so that its centre meets the centre of its parent's top-level window, using the
 * dialog's size at the time of the call.
 */
#include "DialogPlacement.h"

#include <QWidget>

namespace gridlark {

void CentreOverMain(QWidget& Dialog) {
    const QWidget* Parent = Dialog.parentWidget();
    if (!Parent) return;
    const QRect Main = Parent->window()->geometry();
    Dialog.move(Main.left() + Main.width() / 2 - Dialog.width() / 2, Main.top() + Main.height() / 2 - Dialog.height() / 2);
}

}  // namespace gridlark
