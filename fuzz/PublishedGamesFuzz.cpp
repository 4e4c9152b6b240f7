// Fuzz target: the parser of the published-games answer. Any bytes either parse or are refused
// with an EGridLarkError; a parse never yields more rows than the document element has children,
// and the check of a game as sent never throws.
#include <cstddef>
#include <cstdint>

#include "FuzzCheck.h"
#include "engine/Grid.h"
#include "online/PublishedGame.h"

using namespace gridlark;
using fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const QByteArray Answer(reinterpret_cast<const char*>(Data), static_cast<qsizetype>(Size));
    TParsedGames Parsed;
    try {
        Parsed = ParsePublishedGames(Answer);
    } catch (const EGridLarkError&) {
        return 0;
    }
    Require(Parsed.Rows.size() <= Parsed.ChildCount, "more rows than children");
    Require(Parsed.Error.isEmpty() || Parsed.Rows.size() < Parsed.ChildCount, "an error after the last child");
    for (const TPublishedRow& Row : Parsed.Rows)
        if (Row.IsGame) IsPlayableGame(Row.StartGrid, Row.SolvedGrid);
    return 0;
}
