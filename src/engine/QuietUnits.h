// TQuietUnits: the units in which a rung last found nothing, and what their cells held then.
#pragma once

#include <array>
#include <cstdint>

#include "Candidates.h"

namespace gridlark {

/// For a rung whose work in a unit reads and clears only the candidates of that unit's own
/// cells (and, at most, which of them are filled): the subset rungs. Such a rung, given the
/// same contents of a unit, does the same there; a unit it went through without clearing
/// anything, and whose cells still hold what they held then, would again clear nothing, so it
/// can be passed over. The memory belongs to one solve (or one hint search) and one rung.
class TQuietUnits {
public:
    /// True when Remember was called for Unit and its cells still hold exactly what they held
    /// then: the same candidates in every cell and the same filled positions.
    bool Unchanged(const TCandidateMasks& Cube, int Unit, std::uint16_t Filled) const {
        const TContents& Then = Quiet[Unit];
        if (!Then.Known || Then.Filled != Filled) return false;
        const auto& Cells = Units.Cells[Unit];
        // Every cell is compared, without a branch on what it holds.
        unsigned Differs = 0;
        for (int P = 0; P < 9; ++P) Differs |= Cube.Mask[Cells[P]] ^ Then.Masks[P];
        return Differs == 0;
    }
    /// Notes that the rung went through Unit, as it is now in Cube with Filled, clearing nothing.
    void Remember(const TCandidateMasks& Cube, int Unit, std::uint16_t Filled) {
        TContents& Now = Quiet[Unit];
        Now.Known = true;
        Now.Filled = Filled;
        const auto& Cells = Units.Cells[Unit];
        for (int P = 0; P < 9; ++P) Now.Masks[P] = Cube.Mask[Cells[P]];
    }

private:
    struct TContents {
        bool Known = false;
        std::uint16_t Filled = 0;
        std::array<TDigitMask, 9> Masks{};
    };
    std::array<TContents, 27> Quiet{};
};

}  // namespace gridlark
