/*
 * Encodes a placed or erased digit as a TPiecePlaced body for the other players.
 */
#include "NetMessages.h"

#include "NetDatagram.h"

namespace gridlark {

QByteArray PiecePlacedBody(unsigned OwnIndex, int Col, int Row, int Value) {
    return EncodeBody(TPiecePlaced{static_cast<int>(OwnIndex), Col, Row, Value});
}

}  // namespace gridlark
