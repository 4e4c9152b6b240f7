// Where the network-play dialogs open.
#pragma once

class QWidget;

namespace gridlark {

/// Centres Dialog over the window of its parent (the main window): left = main left + main width
/// div 2 - width div 2, top likewise. Nothing without a parent.
void CentreOverMain(QWidget& Dialog);

}  // namespace gridlark
