// The game's states, kinds of game and input styles: plain enums that the datagram codec, the
// windows and the painter share.
#pragma once

#include <cstdint>

namespace gridlark {

/// The state of the main window's game.
enum TGameState : std::uint8_t {
    Designing = 0,  ///< the player types a grid by hand; no clock, no record
    Playing = 1,    ///< a game is under way; the clock runs
    Paused = 2,     ///< the game is interrupted; the board shows a scrambled grid
    Finished = 3,   ///< completed, or given up with Solve
};

/// The kind of the current game.
enum TGameType : std::uint8_t {
    SinglePlayer = 0,
    Battle = 1,      ///< network game: a right digit is locked, scores decide
    HeadToHead = 2,  ///< network game: a race on separate boards
};

/// The input style, TGamePrefs::GuiSystem. Other stored values disable most input.
enum TInputMode : std::uint8_t {
    NumberThenCells = 0,  ///< pick a digit on the tool bar, then click cells
    CellThenNumber = 1,   ///< pick a cell with the cursor, then give the digit
};

}  // namespace gridlark
