#include "NetMessages.h"

namespace gridlark {

namespace {

QByteArray Hex(unsigned Value, int Width) { return QByteArray::number(Value, 16).toUpper().rightJustified(Width, '0'); }

}  // namespace

QByteArray PiecePlacedBody(unsigned OwnIndex, int Col, int Row, int Value) {
    QByteArray Body("SudokuGamePiecePlaced");
    Body.append(Hex(OwnIndex, 2));
    Body.append(Hex(static_cast<unsigned>(Col), 1));
    Body.append(Hex(static_cast<unsigned>(Row), 1));
    Body.append(Hex(static_cast<unsigned>(Value), 2));
    return Body;
}

}  // namespace gridlark
