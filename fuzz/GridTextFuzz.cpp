// Fuzz target: the grid-text reader of Paste and Load.
//
// Any text either gives a grid and no fault, or a fault and no grid, with a line inside the
// text and a count that fits the fault. Line ends and a byte-order mark change nothing: the
// text with CR LF for every LF, or with a mark before it, reads the same. A grid read writes back
// as a grid string that reads as the same grid.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/GridText.h"

using namespace gridlark;
using fuzz::Require;

namespace {

bool SameReading(const TGridTextReading& A, const TGridTextReading& B) {
    return A.Grid == B.Grid && A.Fault == B.Fault && A.Line == B.Line && A.Count == B.Count;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    const TGridTextReading Reading = ReadGridText(Text);
    Require(Reading.Grid.has_value() == (Reading.Fault == TGridTextFault::None), "a grid and a fault together");

    int Lines = 1;
    for (std::size_t K = 0; K < Text.size(); ++K)
        Lines += Text[K] == '\n' || (Text[K] == '\r' && (K + 1 == Text.size() || Text[K + 1] != '\n'));
    Require(Reading.Line >= 0 && Reading.Line <= Lines, "a fault on a line beyond the text");
    switch (Reading.Fault) {
        case TGridTextFault::RowLength:
            Require(Reading.Count > 0 && Reading.Count != 9 && Reading.Count % 81 != 0, "a row refused for a length it may have");
            break;
        case TGridTextFault::ShortGrid: Require(Reading.Count >= 1 && Reading.Count <= 8, "a short grid of 0 or 9 rows"); break;
        case TGridTextFault::NoSinglePuzzle: Require(Reading.Count >= 2, "several grids that are fewer than two"); break;
        default: break;
    }

    std::string Crlf;
    for (char C : Text) Crlf += C == '\n' ? std::string("\r\n") : std::string(1, C);
    // A text that begins "\n" after a lone "\r" at the end of Text would join them: leave those be.
    if (Text.find('\r') == std::string::npos)
        Require(SameReading(ReadGridText(Crlf), Reading), "CR LF line ends read otherwise than LF");
    Require(SameReading(ReadGridText("\xEF\xBB\xBF" + Text), Reading), "a byte-order mark changed the reading");

    if (Reading.Grid) {
        const TGridTextReading Again = ReadGridText(GridToString(*Reading.Grid));
        Require(Again.Grid == Reading.Grid, "a grid written back reads as another grid");
    }
    return 0;
}
