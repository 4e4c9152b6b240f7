#include "FontCheck.h"

#include <QString>

#include <array>

#include "Grid.h"
#include "GridReader.h"
#include "MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::scangrid {

namespace {

[[noreturn]] void Refuse(const std::vector<int>& Cells, int Read, int Other) {
    throw EGridLarkError(
        FormatMsg(Msg::ScangridDigitsInDoubt, {CellNames(Cells), QString::number(Read), QString::number(Other)}).toStdString());
}

}  // namespace

void CheckOneFont(const std::string& Text, const std::vector<TGlyphCell>& Glyphs) {
    if (Glyphs.empty() || Text.find('?') != std::string::npos) return;
    // Per digit read: its cells, and their summed cost for each digit.
    std::array<std::vector<int>, 10> Cells;
    std::array<std::array<double, 10>, 10> Cost{};
    for (const TGlyphCell& Glyph : Glyphs) {
        const auto Read = static_cast<size_t>(Text[static_cast<size_t>(Glyph.Cell)] - '0');
        Cells[Read].push_back(Glyph.Cell);
        for (size_t D = 1; D <= 9; ++D) Cost[Read][D] += Glyph.Guess.DigitDistance[D];
    }
    for (size_t Read = 1; Read <= 9; ++Read) {
        if (Cells[Read].empty()) continue;
        for (size_t Other = 1; Other <= 9; ++Other) {
            if (Other == Read) continue;
            // Every glyph of the digit another digit.
            if (Cost[Read][Other] < DigitMargin * Cost[Read][Read]) {
                std::string Trial = Text;
                for (const int Cell : Cells[Read]) Trial[static_cast<size_t>(Cell)] = static_cast<char>('0' + Other);
                if (MakesOnePuzzle(Trial)) Refuse(Cells[Read], static_cast<int>(Read), static_cast<int>(Other));
            }
            // The two digits each the other.
            if (Other > Read && !Cells[Other].empty() &&
                Cost[Read][Other] + Cost[Other][Read] < SwapMargin * (Cost[Read][Read] + Cost[Other][Other])) {
                std::vector<int> Both = Cells[Read];
                Both.insert(Both.end(), Cells[Other].begin(), Cells[Other].end());
                Refuse(Both, static_cast<int>(Read), static_cast<int>(Other));
            }
        }
    }
    // One glyph another digit.
    for (const TGlyphCell& Glyph : Glyphs) {
        const auto Cell = static_cast<size_t>(Glyph.Cell);
        const int Read = Text[Cell] - '0';
        for (int Other = 1; Other <= 9; ++Other) {
            if (Other == Read ||
                Glyph.Guess.DigitDistance[static_cast<size_t>(Other)] >= CellMargin * Glyph.Guess.DigitDistance[static_cast<size_t>(Read)])
                continue;
            std::string Trial = Text;
            Trial[Cell] = static_cast<char>('0' + Other);
            if (MakesOnePuzzle(Trial)) Refuse({Glyph.Cell}, Read, Other);
        }
    }
}

}  // namespace gridlark::scangrid
