// Fuzz target: the keyed scramble of saved solutions, and the hexadecimal reader beside it.
//
// The input is a key, a line feed and a text. A scramble either fails with the conversion error
// (a character that is no hexadecimal digit) or the range error (a key without a digit 1..9),
// or gives upper-case hexadecimal digits of the same length that scramble back to the text in
// upper case.
#include <algorithm>
#include <cctype>
#include <cstddef>
#include <cstdint>
#include <string>

#include "FuzzCheck.h"
#include "engine/Grid.h"

using namespace gridlark;
using fuzz::Require;

namespace {

bool IsUpperHex(char C) { return (C >= '0' && C <= '9') || (C >= 'A' && C <= 'F'); }

void CheckHexToInt(const std::string& Text) {
    try {
        const int Value = HexToInt(Text);
        Require(!Text.empty() && Text.size() <= 8, "HexToInt read an empty or over-long text");
        std::string Lower = Text;
        std::transform(Lower.begin(), Lower.end(), Lower.begin(), [](unsigned char C) { return std::tolower(C); });
        Require(std::stoul(Lower, nullptr, 16) == static_cast<std::uint32_t>(Value), "HexToInt read another value");
    } catch (const EConvertError&) {
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* Data, std::size_t Size) {
    const std::string Input(reinterpret_cast<const char*>(Data), Size);
    const std::size_t Break = Input.find('\n');
    const std::string Key = Break == std::string::npos ? Input : Input.substr(0, Break);
    const std::string Text = Break == std::string::npos ? std::string() : Input.substr(Break + 1);
    CheckHexToInt(Text);

    std::string Scrambled;
    try {
        Scrambled = ScrambleGridString(Key, Text);
    } catch (const ERangeError&) {
        Require(!Text.empty() && Key.find_first_of("123456789") == std::string::npos, "range error with a usable key");
        return 0;
    } catch (const EConvertError&) {
        Require(!std::all_of(Text.begin(), Text.end(), [](unsigned char C) { return std::isxdigit(C); }),
                "conversion error on hexadecimal text");
        return 0;
    }
    Require(Scrambled.size() == Text.size(), "the scramble changed the length");
    Require(std::all_of(Scrambled.begin(), Scrambled.end(), IsUpperHex), "the scramble wrote no upper-case hexadecimal digit");
    std::string Upper = Text;
    std::transform(Upper.begin(), Upper.end(), Upper.begin(), [](unsigned char C) { return std::toupper(C); });
    Require(ScrambleGridString(Key, Scrambled) == Upper, "scrambling twice did not restore the text");
    return 0;
}
