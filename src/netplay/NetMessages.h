// Message bodies that the game sends to the other players.
#pragma once

#include <QByteArray>

namespace gridlark {

/// "SudokuGamePiecePlaced" + OwnIndex (2 hexadecimal digits) + Col (1) + Row (1) + Value (2;
/// 00..08 for the digits 1..9, an erase -1 as the eight digits FFFFFFFF), upper case.
QByteArray PiecePlacedBody(unsigned OwnIndex, int Col, int Row, int Value);

}  // namespace gridlark
