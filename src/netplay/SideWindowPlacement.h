// Where the windows that follow a network game open: beside the main window, on its screen.
#pragma once

#include <QList>
#include <QPoint>
#include <QRect>
#include <QSize>

namespace gridlark {

/// The top-left corners of windows of the outer sizes Sizes, in order, laid out in columns
/// beside Main (the main window's frame) within Screen (the available area of the screen that
/// holds it). A column fills downwards from the main window's top, or from higher up where that
/// lets a single column hold every window. The columns go outwards from the main window, to its
/// right first and then to its left, where there is room for them; columns that find no room
/// there go over the main window. Every window lies within Screen as far as its size allows; the
/// windows overlap one another only when their columns need more than the screen's width.
QList<QPoint> PlaceBeside(const QRect& Main, const QRect& Screen, const QList<QSize>& Sizes);

}  // namespace gridlark
