/*
 * Moves a dialog so that its outer frame is centred on the frame of its parent's top-level window,
 * borrowing that window's frame thickness while the dialog has no frame yet.
 */
#include "ui/DialogPlacement.h"

#include <QWidget>

namespace gridlark {

void CentreOverMain(QWidget& Dialog) {
    const QWidget* Parent = Dialog.parentWidget();
    if (!Parent) return;
    const QWidget* Main = Parent->window();
    const QRect Frame = Main->frameGeometry();
    const QSize OwnExtra = Dialog.frameGeometry().size() - Dialog.size();
    const QSize Extra = OwnExtra.isEmpty() ? Frame.size() - Main->size() : OwnExtra;
    const QSize Outer = Dialog.size() + Extra;
    Dialog.move(Frame.left() + Frame.width() / 2 - Outer.width() / 2, Frame.top() + Frame.height() / 2 - Outer.height() / 2);
}

}  // namespace gridlark
