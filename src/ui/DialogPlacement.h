// Where the dialogs open: centred on the main window.
#pragma once

class QWidget;

namespace gridlark {

/// Centres Dialog on the window of its parent (the main window), outer frame on outer frame:
/// left = main left + main width div 2 - width div 2, top likewise. Before its first showing the
/// dialog's frame is not known and is taken to be as thick as the main window's. Nothing without
/// a parent.
void CentreOverMain(QWidget& Dialog);

}  // namespace gridlark
