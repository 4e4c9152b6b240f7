/*
 * Draws a start grid as a white square image and can encode it as PNG. DrawDailyPicture turns the
 * grid characters into a TGrid of givens and hands it to DrawGridInRect inside a margin.
 * DailyPictureAsPng renders that image into an in-memory buffer.
 */
#include "DailyPicture.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

#include "engine/Grid.h"
#include "print/GridDrawing.h"

namespace gridlark {

QImage DrawDailyPicture(const QString& StartGrid, int Size) {
    QImage Image(Size, Size, QImage::Format_RGB32);
    // A picture of a print-out at 300 dots per inch, about two inches wide: the box lines come
    // out as thick as on a printed page.
    constexpr int DotsPerMetre = 11811;
    Image.setDotsPerMeterX(DotsPerMetre);
    Image.setDotsPerMeterY(DotsPerMetre);
    Image.fill(Qt::white);
    TGrid Givens;  // empty
    for (int I = 0; I < 81 && I < StartGrid.size(); ++I) {
        const QChar C = StartGrid.at(I);
        if (C >= QLatin1Char('1') && C <= QLatin1Char('9'))
            Givens(I % 9, I / 9) = static_cast<std::int8_t>(C.unicode() - u'1');
    }
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setStyleHint(QFont::SansSerif);
    // Listing both families lets the drawing use Liberation Sans where DejaVu Sans is not
    // installed.
    Font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    Painter.setFont(Font);
    // Size 600 gives a Margin of 12 and a 576-pixel square for the grid.
    const int Margin = Size / 50;
    DrawGridInRect(Painter, Givens, QRect(Margin, Margin, Size - 2 * Margin, Size - 2 * Margin));
    // The painter is ended before the image is returned, so all drawing is finished by then.
    Painter.end();
    return Image;
}

QByteArray DailyPictureAsPng(const QString& StartGrid, int Size) {
    QByteArray Bytes;
    QBuffer Buffer(&Bytes);
    Buffer.open(QIODevice::WriteOnly);
    DrawDailyPicture(StartGrid, Size).save(&Buffer, "PNG");
    return Bytes;
}

}  // namespace gridlark
