/*
 * Guards a digit reading against a consistent misreading by a font the classifier does not know.
 * TGlyphGroups indexes the reading's glyphs by digit and precomputes all pairwise squared feature
 * distances, so its shape tests are lookups into one matrix. CheckOneFont sums each read digit's
 * classifier distances and tries whole-digit substitutions, pairwise swaps and single-cell
 * changes. It refuses through Refuse when a trial text passes MakesOnePuzzle and the shape tests
 * do not rule it out. ReadDoubtsTogether turns groups of unsure glyphs that share one shape into a
 * digit.
 */
#include "FontCheck.h"

#include <QString>

#include <algorithm>
#include <array>

#include "GridReader.h"
#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::scangrid {

namespace {

// Never returns; the cells go to Fail as one list of names, followed by both digits as message
// arguments.
[[noreturn]] void Refuse(const std::vector<int>& Cells, int Read, int Other) {
    Fail(Msg::ScangridDigitsInDoubt, {CellNames(Cells), QString::number(Read), QString::number(Other)});
}

}  // namespace

// Glyphs whose cell holds anything but '1'..'9' (such as '?'), or that carry no features, are left
// out, so the rows of Features, Digits and Cells stay aligned.
TGlyphGroups::TGlyphGroups(const std::string& Text, const std::vector<TGlyphCell>& Glyphs) {
    for (const TGlyphCell& Glyph : Glyphs) {
        const int Digit = Text.at(static_cast<size_t>(Glyph.Cell)) - '0';
        if (Digit < 1 || Digit > 9 || Glyph.Features.empty()) continue;
        Features.push_back(Glyph.Features);
        Digits.push_back(Digit);
        Cells.push_back(Glyph.Cell);
        ++Count[static_cast<size_t>(Digit)];
    }
    // A symmetric matrix whose entry (i, j) is the squared distance between glyphs i and j, with a
    // zero diagonal; with no glyphs, Distances stays empty.
    if (!Features.empty()) cv::batchDistance(Features, Features, Distances, CV_32F, cv::noArray(), cv::NORM_L2SQR);
}

// Own collects the distances to other glyphs of Digit, and Apart holds the least distance to any
// other digit; at least two own distances and one foreign one are required. Example: own {2, 3, 9}
// gives median 3, and 3 * 4 = 12 passes only if Apart exceeds 12.
bool TGlyphGroups::OneShapeAt(const float* Row, int Digit, int Self) const {
    std::vector<float> Own;
    float Apart = -1;
    for (size_t I = 0; I < Digits.size(); ++I) {
        if (static_cast<int>(I) == Self) continue;
        if (Digits[I] == Digit) Own.push_back(Row[I]);
        else if (Apart < 0 || Row[I] < Apart) Apart = Row[I];
    }
    if (Own.size() < 2 || Apart < 0) return false;
    const auto Middle = Own.begin() + static_cast<std::ptrdiff_t>(Own.size() / 2);
    std::nth_element(Own.begin(), Middle, Own.end());
    return *Middle * ClusterMargin < Apart;
}

bool TGlyphGroups::OneShape(int Cell) const {
    const auto At = std::find(Cells.begin(), Cells.end(), Cell);
    if (At == Cells.end()) return false;
    const int Row = static_cast<int>(At - Cells.begin());
    return OneShapeAt(Distances.ptr<float>(Row), Digits[static_cast<size_t>(Row)], Row);
}

bool TGlyphGroups::TwoShapes(int A, int B) const {
    // Every glyph of A and of B must pass OneShapeAt on its own row, so a single outlier in either
    // digit makes the answer false.
    if (Count[static_cast<size_t>(A)] < 2 || Count[static_cast<size_t>(B)] < 2) return false;
    for (size_t Row = 0; Row < Digits.size(); ++Row)
        if ((Digits[Row] == A || Digits[Row] == B) && !OneShapeAt(Distances.ptr<float>(static_cast<int>(Row)), Digits[Row], static_cast<int>(Row)))
            return false;
    return true;
}

int TGlyphGroups::Joined(const cv::Mat& Glyph) const {
    // The glyph is not a row of Features, so its distances are computed afresh and OneShapeAt gets
    // Self -1. Only digits read twice or more compete, and the winner must still pass the
    // one-shape test.
    if (Features.empty() || Glyph.empty()) return 0;
    cv::Mat Row;
    cv::batchDistance(Glyph, Features, Row, CV_32F, cv::noArray(), cv::NORM_L2SQR);
    // The digit whose glyphs lie nearest by their median distance.
    int Nearest = 0;
    float Best = 0;
    for (int D = 1; D <= 9; ++D) {
        if (Count[static_cast<size_t>(D)] < 2) continue;
        std::vector<float> Own;
        for (size_t I = 0; I < Digits.size(); ++I)
            if (Digits[I] == D) Own.push_back(Row.at<float>(static_cast<int>(I)));
        const auto Middle = Own.begin() + static_cast<std::ptrdiff_t>(Own.size() / 2);
        std::nth_element(Own.begin(), Middle, Own.end());
        if (Nearest == 0 || *Middle < Best) Nearest = D, Best = *Middle;
    }
    return Nearest != 0 && OneShapeAt(Row.ptr<float>(), Nearest, -1) ? Nearest : 0;
}

std::vector<int> ReadDoubtsTogether(const std::string& Text, const std::vector<TGlyphCell>& Read,
                                    const std::vector<TGlyphCell>& Doubts) {
    std::vector<int> Digits(Doubts.size(), 0);
    cv::Mat Shapes, Known;
    for (const TGlyphCell& Glyph : Doubts) {
        if (Glyph.Features.empty()) return Digits;
        Shapes.push_back(Glyph.Features);
    }
    for (const TGlyphCell& Glyph : Read)
        if (!Glyph.Features.empty()) Known.push_back(Glyph.Features);
    if (Doubts.size() < 2 || Known.empty()) return Digits;
    cv::Mat Within, Apart;
    cv::batchDistance(Shapes, Shapes, Within, CV_32F, cv::noArray(), cv::NORM_L2SQR);
    cv::batchDistance(Shapes, Known, Apart, CV_32F, cv::noArray(), cv::NORM_L2SQR);
    const auto Count = static_cast<int>(Doubts.size());
    // The doubts that lie near each other, apart from the glyphs read: groups grown from each
    // doubt in turn, its neighbours first.
    std::vector<int> Group(Doubts.size(), -1);
    const auto Least = [&](int Row) {
        double Min = 0;
        cv::minMaxLoc(Apart.row(Row), &Min);
        return Min;
    };
    // Groups are labelled by their seed's index and grown by distance to the seed only. A doubt
    // joins when it lies ClusterMargin times nearer the seed than either of the two lies to the
    // nearest glyph read.
    for (int Seed = 0; Seed < Count; ++Seed) {
        if (Group[static_cast<size_t>(Seed)] >= 0) continue;
        Group[static_cast<size_t>(Seed)] = Seed;
        for (int Other = Seed + 1; Other < Count; ++Other)
            if (Group[static_cast<size_t>(Other)] < 0 &&
                Within.at<float>(Seed, Other) * ClusterMargin < std::min(Least(Seed), Least(Other)))
                Group[static_cast<size_t>(Other)] = Seed;
    }
    for (int Seed = 0; Seed < Count; ++Seed) {
        std::vector<int> Members;
        for (int Row = 0; Row < Count; ++Row)
            if (Group[static_cast<size_t>(Row)] == Seed) Members.push_back(Row);
        if (Members.size() < 2) continue;
        // One shape: each lies nearer the others (median) than ClusterMargin times to any glyph read.
        bool OneShape = true;
        std::array<double, 10> Cost{};
        for (const int Row : Members) {
            std::vector<float> Own;
            for (const int Other : Members)
                if (Other != Row) Own.push_back(Within.at<float>(Row, Other));
            std::nth_element(Own.begin(), Own.begin() + static_cast<std::ptrdiff_t>(Own.size() / 2), Own.end());
            // Each member is measured against the nearest known glyph of any digit (Least), so a
            // resemblance to any read digit breaks the group.
            OneShape = OneShape && Own[Own.size() / 2] * ClusterMargin < Least(Row);
            for (size_t D = 1; D <= 9; ++D) Cost[D] += Doubts[static_cast<size_t>(Row)].Guess.DigitDistance[D];
        }
        if (!OneShape) continue;
        size_t Best = 1;
        for (size_t D = 2; D <= 9; ++D)
            if (Cost[D] < Cost[Best]) Best = D;
        // A digit already in Text cannot be the group's reading, and the best summed cost must
        // beat every other digit's by DigitMargin; e.g. costs 3 and 5 fail, since 5 < 6.
        bool Clear = Text.find(static_cast<char>('0' + Best)) == std::string::npos;
        for (size_t D = 1; D <= 9; ++D) Clear = Clear && (D == Best || Cost[D] >= DigitMargin * Cost[Best]);
        if (Clear)
            for (const int Row : Members) Digits[static_cast<size_t>(Row)] = static_cast<int>(Best);
    }
    return Digits;
}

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
    const TGlyphGroups Groups(Text, Glyphs);
    for (size_t Read = 1; Read <= 9; ++Read) {
        if (Cells[Read].empty()) continue;
        for (size_t Other = 1; Other <= 9; ++Other) {
            if (Other == Read) continue;
            // Every glyph of the digit another digit; not when that digit is read too, in another shape.
            if (Cost[Read][Other] < DigitMargin * Cost[Read][Read] &&
                !Groups.TwoShapes(static_cast<int>(Read), static_cast<int>(Other))) {
                // Reached when reading every Read as Other costs under DigitMargin times the
                // present reading and the two digits are not two shapes; e.g. a cost of 8 against
                // 5 qualifies, since 8 < 10.
                std::string Trial = Text;
                for (const int Cell : Cells[Read]) Trial[static_cast<size_t>(Cell)] = static_cast<char>('0' + Other);
                if (MakesOnePuzzle(Trial)) Refuse(Cells[Read], static_cast<int>(Read), static_cast<int>(Other));
            }
            // The two digits each the other.
            if (Other > Read && !Cells[Other].empty() &&
                Cost[Read][Other] + Cost[Other][Read] < SwapMargin * (Cost[Read][Read] + Cost[Other][Other])) {
                // The test Other > Read tries each pair once. A swap is refused without a puzzle
                // check, and the message names the cells of both digits.
                std::vector<int> Both = Cells[Read];
                Both.insert(Both.end(), Cells[Other].begin(), Cells[Other].end());
                Refuse(Both, static_cast<int>(Read), static_cast<int>(Other));
            }
        }
    }
    // One glyph another digit; not when it is one shape with the other glyphs of its digit.
    for (const TGlyphCell& Glyph : Glyphs) {
        const auto Cell = static_cast<size_t>(Glyph.Cell);
        const int Read = Text[Cell] - '0';
        if (Groups.OneShape(Glyph.Cell)) continue;
        for (int Other = 1; Other <= 9; ++Other) {
            // Only digits whose nearest training glyph lies under CellMargin times the read
            // digit's are tried; e.g. with DigitDistance 6 for the read digit, an Other at 10 is
            // tried and one at 12 is not.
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
