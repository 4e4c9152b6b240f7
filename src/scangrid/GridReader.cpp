#include "GridReader.h"

#include <QString>

#include <algorithm>
#include <vector>

#include "CellReader.h"
#include "FontCheck.h"
#include "GridLocator.h"
#include "PictureFile.h"
#include "SolutionCounter.h"
#include "engine/Grid.h"
#include "engine/GridCheck.h"
#include "engine/Units.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::scangrid {

void CheckNoClash(const std::string& Grid) {
    const std::optional<TGrid> Cells = ReadGridString(Grid, "_");
    const std::optional<TClash> Clash = Cells ? FirstClash(*Cells) : std::nullopt;
    if (!Clash) return;
    const TUnitKind Kind = KindOfUnit(Clash->Unit);
    const char* UnitName = Kind == TUnitKind::Row   ? Msg::ScangridUnitRow
                           : Kind == TUnitKind::Col ? Msg::ScangridUnitColumn
                                                    : Msg::ScangridUnitBox;
    Fail(Msg::ScangridClash,
         {QString::number(Clash->Digit), FormatMsg(UnitName, {QString::number(NumberOfUnit(Clash->Unit) + 1)})});
}

namespace {

/// The cell at Index of the straightened Grid, its frame moved by Shift pixels (kept inside the grid).
cv::Mat CellAt(const cv::Mat& Grid, int Index, cv::Point Shift = {}) {
    const cv::Rect Frame(Index % 9 * CellSide + Shift.x, Index / 9 * CellSide + Shift.y, CellSide, CellSide);
    return Grid(Frame & cv::Rect(0, 0, Grid.cols, Grid.rows)).size() == Frame.size() ? Grid(Frame) : cv::Mat();
}

/// The digit of a cell that was not read with certainty, from its frame moved a little each way:
/// the grid's lines are seldom exactly where the straightening puts them. A digit only when
/// at least two moved frames read it with certainty and none reads another; else 0.
int ReadAgain(const cv::Mat& Grid, int Index, const TDigitClassifier& Classifier) {
    cv::Mat Shapes;
    for (const cv::Point Shift : {cv::Point(-RereadShift, 0), cv::Point(RereadShift, 0), cv::Point(0, -RereadShift),
                                  cv::Point(0, RereadShift)})
        if (const cv::Mat Cell = CellAt(Grid, Index, Shift); !Cell.empty())
            if (const TCellInk Ink = ReadCellInk(Cell); Ink.Kind == TCellInk::Glyph) Shapes.push_back(Ink.Shape);
    int Digit = 0, Votes = 0;
    for (const TDigitGuess& Guess : Classifier.ClassifyAll(Shapes)) {
        if (Guess.Digit == 0) continue;
        if (Digit != 0 && Guess.Digit != Digit) return 0;
        Digit = Guess.Digit, ++Votes;
    }
    return Votes >= 2 ? Digit : 0;
}

/// The digits a doubtful cell may hold by its pixels: those whose nearest training glyph lies
/// within SettleMaxNearest and within SettleRatio times the distance of the nearest of all.
std::vector<int> Candidates(const TDigitGuess& Guess) {
    std::vector<int> Digits;
    for (int D = 1; D <= 9; ++D) {
        const float Distance = Guess.DigitNearest[static_cast<size_t>(D)];
        if (Distance >= 0 && Distance <= SettleMaxNearest && Distance <= Guess.Nearest * SettleRatio) Digits.push_back(D);
    }
    return Digits;
}

}  // namespace

void SettleByPuzzle(std::string& Text, const std::vector<TDoubt>& Doubts) {
    if (Doubts.empty() || Doubts.size() > MaxSettled ||
        std::count(Text.begin(), Text.end(), '?') != static_cast<std::ptrdiff_t>(Doubts.size()) ||
        std::any_of(Doubts.begin(), Doubts.end(), [&](const TDoubt& D) { return Text.at(static_cast<size_t>(D.Cell)) != '?'; }))
        return;
    std::vector<std::vector<int>> Choices;
    for (const TDoubt& Doubt : Doubts) {
        Choices.push_back(Candidates(Doubt.Guess));
        if (Choices.back().empty()) return;
    }
    // Every combination of the candidates, as an odometer over Choices.
    std::vector<size_t> At(Doubts.size(), 0);
    std::string Settled;
    int Fitting = 0;
    for (;;) {
        std::string Trial = Text;
        for (size_t I = 0; I < Doubts.size(); ++I)
            Trial[static_cast<size_t>(Doubts[I].Cell)] = static_cast<char>('0' + Choices[I][At[I]]);
        if (CountSolutions(Trial) == 1 && ++Fitting == 1) Settled = Trial;
        if (Fitting > 1) return;
        size_t I = 0;
        while (I < At.size() && ++At[I] == Choices[I].size()) At[I++] = 0;
        if (I == At.size()) break;
    }
    if (Fitting == 1) Text = Settled;
}

void SettleReading(std::string& Text, const std::vector<TDoubt>& Doubts, const std::vector<TDoubt>& Reconsidered) {
    const std::string Read = Text;
    SettleByPuzzle(Text, Doubts);
    if (Reconsidered.empty() || MakesOnePuzzle(Text)) return;
    std::string Wider = Read;
    std::vector<TDoubt> All = Doubts;
    for (const TDoubt& Doubt : Reconsidered) Wider.at(static_cast<size_t>(Doubt.Cell)) = '?', All.push_back(Doubt);
    SettleByPuzzle(Wider, All);
    if (Wider.find('?') == std::string::npos) Text = Wider;
}

namespace {

/// True when most of Picture is dark, as a board in dark mode is: its median grey, from a sample
/// of its pixels, lies below the middle.
bool MostlyDark(const cv::Mat& Picture) {
    const int Step = std::max(1, std::max(Picture.rows, Picture.cols) / 100);
    std::vector<uchar> Sample;
    for (int Y = Step / 2; Y < Picture.rows; Y += Step)
        for (int X = Step / 2; X < Picture.cols; X += Step) Sample.push_back(Picture.at<uchar>(Y, X));
    if (Sample.empty()) return false;
    const auto Middle = Sample.begin() + static_cast<std::ptrdiff_t>(Sample.size() / 2);
    std::nth_element(Sample.begin(), Middle, Sample.end());
    return *Middle < 128;
}

/// The grids of Picture (LocateGrids), straightened, as dark ink on light paper: light digits
/// on a dark board are turned round first, and a picture that shows no grid is looked at again
/// the other way round (a dark board on a light page).
std::vector<cv::Mat> LocateInkOnPaper(const cv::Mat& Picture) {
    const bool Dark = MostlyDark(Picture);
    if (std::vector<cv::Mat> Grids = LocateGrids(Dark ? cv::Mat(255 - Picture) : Picture); !Grids.empty()) return Grids;
    return LocateGrids(Dark ? Picture : cv::Mat(255 - Picture));
}

/// The one grid of Grids that is an unsolved puzzle, one with an empty cell; beside it there
/// may be solved grids (yesterday's solution). Throws EGridLarkError when there is not exactly one.
const cv::Mat& ThePuzzle(const std::vector<cv::Mat>& Grids) {
    if (Grids.size() == 1) return Grids.front();
    const cv::Mat* Puzzle = nullptr;
    int Unsolved = 0;
    for (const cv::Mat& Grid : Grids) {
        bool Open = false;
        for (int Cell = 0; Cell < 81 && !Open; ++Cell) Open = ReadCellInk(CellAt(Grid, Cell)).Kind == TCellInk::Empty;
        if (Open) Puzzle = &Grid, ++Unsolved;
    }
    if (Unsolved != 1) Fail(Msg::ScangridSeveralGrids, {QString::number(Grids.size())});
    return *Puzzle;
}

/// Reads a glyph the classifier was not sure of as the digit whose glyphs in the picture it is
/// one shape with (TGlyphGroups::Joined), when the classifier allows that digit too (Candidates);
/// those left, when they are one shape among themselves, as one digit (ReadDoubtsTogether).
void JoinGroups(std::string& Text, const std::vector<int>& GlyphCells, const cv::Mat& Glyphs,
                const std::vector<TDigitGuess>& Guesses) {
    std::vector<TGlyphCell> Sure;
    for (size_t I = 0; I < GlyphCells.size(); ++I)
        if (Guesses[I].Digit != 0) Sure.push_back({GlyphCells[I], Glyphs.row(static_cast<int>(I)), Guesses[I]});
    const TGlyphGroups Groups(Text, Sure);
    std::vector<TGlyphCell> Left;
    for (size_t I = 0; I < GlyphCells.size(); ++I) {
        if (Guesses[I].Digit != 0) continue;
        const int Digit = Groups.Joined(Glyphs.row(static_cast<int>(I)));
        const std::vector<int> Allowed = Candidates(Guesses[I]);
        if (Digit != 0 && std::find(Allowed.begin(), Allowed.end(), Digit) != Allowed.end())
            Text[static_cast<size_t>(GlyphCells[I])] = static_cast<char>('0' + Digit);
        else
            Left.push_back({GlyphCells[I], Glyphs.row(static_cast<int>(I)), Guesses[I]});
    }
    // Those left may be one shape among themselves: a digit the picture shows only in glyphs
    // the classifier was not sure of.
    const std::vector<int> Together = ReadDoubtsTogether(Text, Sure, Left);
    for (size_t I = 0; I < Left.size(); ++I)
        if (Together[I] != 0) Text[static_cast<size_t>(Left[I].Cell)] = static_cast<char>('0' + Together[I]);
}

}  // namespace

std::optional<std::string> ReadCells(const cv::Mat& Picture, const TDigitClassifier& Classifier) {
    const std::vector<cv::Mat> Grids = LocateInkOnPaper(Picture);
    if (Grids.empty()) return std::nullopt;
    const cv::Mat* Grid = &ThePuzzle(Grids);
    std::string Text(81, '_');
    std::vector<int> GlyphCells;
    cv::Mat Glyphs, Shapes;
    for (int Cell = 0; Cell < 81; ++Cell) {
        const TCellInk Ink = ReadCellInk(CellAt(*Grid, Cell));
        if (Ink.Kind == TCellInk::Unclear) Text[static_cast<size_t>(Cell)] = '?';
        if (Ink.Kind != TCellInk::Glyph) continue;
        GlyphCells.push_back(Cell);
        Glyphs.push_back(Ink.Features);
        Shapes.push_back(Ink.Shape);
    }
    const std::vector<TDigitGuess> Guesses = Classifier.ClassifyAll(Shapes);
    std::vector<TDoubt> Doubts, Reconsidered;
    for (size_t I = 0; I < GlyphCells.size(); ++I) {
        const TDigitGuess& Guess = Guesses[I];
        Text[static_cast<size_t>(GlyphCells[I])] = Guess.Digit == 0 ? '?' : static_cast<char>('0' + Guess.Digit);
        if (Guess.Digit == 0) Doubts.push_back({GlyphCells[I], Guess});
        else if (Guess.Rival >= 0 && Guess.Rival < Guess.Nearest * NearCallRatio) Reconsidered.push_back({GlyphCells[I], Guess});
    }
    JoinGroups(Text, GlyphCells, Glyphs, Guesses);
    for (int Cell = 0; Cell < 81; ++Cell)
        if (Text[static_cast<size_t>(Cell)] == '?')
            if (const int Digit = ReadAgain(*Grid, Cell, Classifier)) Text[static_cast<size_t>(Cell)] = static_cast<char>('0' + Digit);
    // A doubt its group or the moved frames settled is a reading on weaker grounds: the puzzle may reconsider it.
    for (const TDoubt& Doubt : Doubts)
        if (Text[static_cast<size_t>(Doubt.Cell)] != '?') Reconsidered.push_back(Doubt);
    std::erase_if(Doubts, [&](const TDoubt& D) { return Text[static_cast<size_t>(D.Cell)] != '?'; });
    SettleReading(Text, Doubts, Reconsidered);
    std::vector<TGlyphCell> Digits;
    for (size_t I = 0; I < GlyphCells.size(); ++I)
        if (const char C = Text[static_cast<size_t>(GlyphCells[I])]; C >= '1' && C <= '9')
            Digits.push_back({GlyphCells[I], Glyphs.row(static_cast<int>(I)), Guesses[I]});
    CheckOneFont(Text, Digits);
    return Text;
}

QString CellNames(const std::vector<int>& Cells) {
    QStringList Names;
    for (const int Cell : Cells) Names << FormatMsg(Msg::ScangridCellAt, {QString::number(Cell / 9 + 1), QString::number(Cell % 9 + 1)});
    return Names.join(QStringLiteral("; "));
}

std::string CheckedGrid(const std::string& Text) {
    std::vector<int> Unsure;
    for (size_t Cell = 0; Cell < Text.size(); ++Cell)
        if (Text[Cell] == '?') Unsure.push_back(static_cast<int>(Cell));
    if (Unsure.size() == 1) Fail(Msg::ScangridUnreadableCell, {QString::number(Unsure[0] / 9 + 1), QString::number(Unsure[0] % 9 + 1)});
    if (!Unsure.empty()) Fail(Msg::ScangridUnreadableCells, {QString::number(Unsure.size()), CellNames(Unsure)});
    CheckNoClash(Text);
    const auto Digits = std::count_if(Text.begin(), Text.end(), [](char C) { return C != '_'; });
    if (Digits < MinGivens) Fail(Msg::ScangridTooFewDigits, {QString::number(Digits)});
    // A solution beside the puzzle, or in place of it, is no puzzle to play.
    if (Digits == 81) Fail(Msg::ScangridSolvedGrid);
    // A printed puzzle has one solution; a reading with none or several has a digit wrong or missing.
    const int Solutions = CountSolutions(Text);
    if (Solutions == 0) Fail(Msg::ScangridNoSolution);
    if (Solutions < 0) Fail(Msg::ScangridUnsettled);
    if (Solutions > 1) Fail(Msg::ScangridSeveralSolutions);
    return Text;
}

std::string ReadGrid(const cv::Mat& Picture, const TDigitClassifier& Classifier) {
    const std::optional<std::string> Cells = ReadCells(Picture, Classifier);
    if (!Cells) Fail(Msg::ScangridNoGrid);
    return CheckedGrid(*Cells);
}

std::string ReadGridFile(const std::string& FileName, const TDigitClassifier& Classifier) {
    return ReadGrid(LoadGreyPicture(FileName), Classifier);
}

bool MakesOnePuzzle(const std::string& Text) {
    try {
        CheckedGrid(Text);
        return true;
    } catch (const EGridLarkError&) {
        return false;
    }
}

}  // namespace gridlark::scangrid
