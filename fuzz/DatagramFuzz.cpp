// Fuzz target: the datagram decoder of network play. Any bytes either decode or are refused
// (nullopt); a datagram that decodes encodes again to bytes that decode to the same datagram.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "netplay/NetDatagram.h"

using namespace gridlark;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArrayView Bytes(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    const std::optional<TDatagram> Decoded = DecodeDatagram(Bytes);
    if (!Decoded) return 0;
    Require(Size <= static_cast<std::size_t>(MaxDatagramSize), "a datagram over the size limit decoded");
    const QByteArray Again = EncodeDatagram(*Decoded);
    const std::optional<TDatagram> Redecoded = DecodeDatagram(Again);
    Require(Redecoded.has_value() && *Redecoded == *Decoded, "a decoded datagram does not survive encoding");
    return 0;
}
