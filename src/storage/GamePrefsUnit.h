// TGamePrefs: the player's settings that the board, the input and the network features read.
#pragma once

#include <QString>

#include <cstdint>

namespace gridlark {

/// A colour: 0x00BBGGRR (red in the lowest byte) for an explicit colour; a value whose highest
/// byte is 0xFF names a system colour by the index in its lowest byte (15: button face).
using TColor = std::int32_t;

/// The system colour for button faces, stored as -16777201.
inline constexpr TColor ButtonFaceColor = static_cast<TColor>(0xFF00000Fu);

/// The settings record. The main window owns one; the preferences dialog edits a copy and hands
/// it back with Assign. Every field starts at its default.
class TGamePrefs {
public:
    TColor GridBorder = ButtonFaceColor;   ///< the area around the board
    TColor GridBackground = 0x00FFFF80;    ///< board background, cell interiors, text boxes
    TColor MainGridLines = 0x00000000;     ///< box lines
    TColor InnerGridLines = 0x00C0C0C0;    ///< thin lines between cells
    TColor FixedNumbers = 0x00000000;      ///< givens, and every digit while designing
    TColor UserNumbers = 0x00808080;       ///< the player's digits
    TColor IncorrectNumbers = 0x000000FF;  ///< wrong digits when checking
    TColor HintNumbers = 0x00008000;       ///< a digit just revealed by a hint
    bool AutoStart = false;                ///< generate a new game at start-up
    std::uint8_t GuiSystem = 0;            ///< TInputMode: 0 number then cells, 1 cell then number
    QString DailySudokuUrl = DefaultDailySudokuUrl();  ///< daily puzzle image, without scheme
    QString PublishUrl = DefaultPublishUrl();          ///< publishing scripts folder, no scheme, ends in "/"
    bool ProxyEnabled = false;
    QString ProxyAddress;
    std::int32_t ProxyPort = 8080;
    QString ProxyUserName;
    QString ProxyPassword;  ///< in the clear in memory

    // Helps for the player, all off by default (the 補助機能 dialog).
    bool HighlightSameDigit = false;        ///< the selected digit's cells and marks on SameDigitColor
    TColor SameDigitColor = 0x0080E0FF;     ///< a light orange
    bool ShowDigitsLeft = false;            ///< the number bar counts the digits still to place
    bool AutoClearMarks = false;            ///< a digit placed clears its marks from its row, column and box
    bool StrikeWrongDigits = false;         ///< a wrong digit shown by a check is also struck through

    /// Copies every field of Source into this record.
    void Assign(const TGamePrefs& Source);

    static QString DefaultDailySudokuUrl();
    static QString DefaultPublishUrl();

    bool operator==(const TGamePrefs&) const = default;
};

}  // namespace gridlark
