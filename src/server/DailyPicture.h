// The daily puzzle as a printed page shows it (the print-outs' grid drawing): black digits on
// white, thin silver cell lines and thick black box lines, in a common sans font. Needs a
// QGuiApplication (fonts).
#pragma once

#include <QByteArray>
#include <QImage>
#include <QString>

namespace gridlark {

/// Side of the daily picture in pixels.
inline constexpr int DailyPictureSize = 600;

/// StartGrid (81 characters, "1".."9" a given, anything else empty) drawn on a white square of
/// Size pixels with a margin of Size / 50.
QImage DrawDailyPicture(const QString& StartGrid, int Size = DailyPictureSize);

/// The same picture as PNG bytes.
QByteArray DailyPictureAsPng(const QString& StartGrid, int Size = DailyPictureSize);

}  // namespace gridlark
