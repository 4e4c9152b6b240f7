// The role a widget shows to accessibility clients, where its class's role misleads them. Qt
// shows a plain top-level QWidget as a filler and a QFrame as a frame; a screen reader looks for
// the window of a focused object among its ancestors by role, takes any frame for a window of its
// own, and keeps quiet about focus inside a window that is not active.
#pragma once

#include <QAccessible>

class QWidget;

namespace gridlark {

/// Shows Widget to accessibility clients with Role in place of its class's role; its name, states
/// and children stay Qt's. Installs the interface factory at the first call.
void SetAccessibleRole(QWidget* Widget, QAccessible::Role Role);

}  // namespace gridlark
