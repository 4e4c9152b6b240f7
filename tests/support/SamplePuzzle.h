// The sample puzzle of the tests: a well-known grid that hidden and naked singles solve, with
// '_' for its blanks, and its one solution.
#pragma once

namespace gridlark::test {

inline constexpr const char* Puzzle =
    "53__7____6__195____98____6_8___6___34__8_3__17___2___6_6____28____419__5____8__79";
inline constexpr const char* Solved =
    "534678912672195348198342567859761423426853791713924856961537284287419635345286179";

}  // namespace gridlark::test
