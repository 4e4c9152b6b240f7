#include "DailyPicture.h"

#include <QBuffer>
#include <QFont>
#include <QPainter>

namespace gridlark {

QImage DrawDailyPicture(const QString& StartGrid, int Size) {
    QImage Image(Size, Size, QImage::Format_RGB32);
    Image.fill(Qt::white);
    const int Margin = Size / 50;
    const int Cell = (Size - 2 * Margin) / 9;
    const int Left = (Size - 9 * Cell) / 2;
    const int Top = Left;
    QPainter Painter(&Image);
    Painter.setRenderHint(QPainter::Antialiasing, true);
    Painter.setRenderHint(QPainter::TextAntialiasing, true);

    QFont Font(QStringLiteral("DejaVu Sans"));
    Font.setStyleHint(QFont::SansSerif);
    Font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Liberation Sans")});
    Font.setPixelSize(Cell * 6 / 10);
    Painter.setFont(Font);
    Painter.setPen(Qt::black);
    for (int I = 0; I < 81 && I < StartGrid.size(); ++I) {
        const QChar C = StartGrid.at(I);
        if (C < QLatin1Char('1') || C > QLatin1Char('9')) continue;
        const QRect Box(Left + (I % 9) * Cell, Top + (I / 9) * Cell, Cell, Cell);
        Painter.drawText(Box, Qt::AlignCenter, QString(C));
    }

    // Lines last, square-capped, so the box lines meet cleanly at the corners.
    const int Thin = qMax(1, Size / 300);
    const int Thick = qMax(3, Size / 120);
    for (int K = 0; K <= 9; ++K) {
        QPen Pen(Qt::black, K % 3 == 0 ? Thick : Thin, Qt::SolidLine, Qt::SquareCap);
        Painter.setPen(Pen);
        Painter.drawLine(Left + K * Cell, Top, Left + K * Cell, Top + 9 * Cell);
        Painter.drawLine(Left, Top + K * Cell, Left + 9 * Cell, Top + K * Cell);
    }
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
