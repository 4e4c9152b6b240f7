// Fuzz target: scratch-data strings. Any text either reads into the pencil marks or is refused
// with the scratch-data message and leaves them as they were; marks that were read write back as
// 729 "Y"/"N" that read as the same marks, and a text without "Y" or "N" clears them all.
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/GridState.h"
#include "resources/Messages.h"

using namespace gridlark;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Text(reinterpret_cast<const char*>(Data), Size);
    TGridState Grids;
    for (int Col = 0; Col < 9; ++Col)
        for (int Row = 0; Row < 9; ++Row)
            for (int N = 0; N < 9; ++N) Grids.PencilMarks(Col, Row, N) = (Col + 2 * Row + N) % 4 == 0;
    const TCandidateCube Before = Grids.PencilMarks;
    try {
        Grids.StringToScratch(Text);
    } catch (const EGridLarkError& Error) {
        Require(std::string(Error.what()) == Msg::InvalidScratchString, "scratch data was refused with another message");
        Require(Grids.PencilMarks == Before, "refused scratch data changed the pencil marks");
        return 0;
    }
    if (Text.find_first_of("YN") == std::string::npos)
        Require(Grids.PencilMarks == TCandidateCube(), "scratch data without Y or N left pencil marks");
    const std::string Written = Grids.ScratchToString();
    Require(Written.size() == 729 && Written.find_first_not_of("YN") == std::string::npos,
            "written scratch data is not 729 Y/N");
    const TCandidateCube Read = Grids.PencilMarks;
    Grids.StringToScratch(Written);
    Require(Grids.PencilMarks == Read, "written scratch data reads as other pencil marks");
    return 0;
}
