#include "DigitClassifier.h"

#include "CellReader.h"
#include "TrainingGlyphs.h"

namespace gridlark::scangrid {

TDigitClassifier::TDigitClassifier() {
    const cv::Mat Bytes(TrainingGlyphCount, GlyphFeatureCount, CV_8U, const_cast<unsigned char*>(TrainingGlyphFeatures));
    Bytes.convertTo(Samples, CV_32F, 1.0 / 255);
    SampleDigits.assign(TrainingGlyphDigits, TrainingGlyphDigits + TrainingGlyphCount);
}

std::vector<TDigitGuess> TDigitClassifier::ClassifyAll(const cv::Mat& Glyphs) const {
    std::vector<TDigitGuess> Guesses;
    if (Glyphs.empty()) return Guesses;
    // The Looked nearest samples of every glyph, nearest first.
    cv::Mat Distances, Nearest;
    cv::batchDistance(Glyphs, Samples, Distances, CV_32F, Nearest, cv::NORM_L2SQR, Looked);
    for (int Row = 0; Row < Glyphs.rows; ++Row) Guesses.push_back(Judge(Distances.ptr<float>(Row), Nearest.ptr<int>(Row)));
    return Guesses;
}

TDigitGuess TDigitClassifier::Judge(const float* Distances, const int* Order) const {
    TDigitGuess Guess;
    Guess.Best = SampleDigits[static_cast<size_t>(Order[0])];
    Guess.Nearest = Distances[0];
    Guess.Rival = -1;
    bool Agree = true;
    for (int I = 1; I < Looked; ++I) {
        const int D = SampleDigits[static_cast<size_t>(Order[I])];
        if (D != Guess.Best) {
            Agree = I >= Agreeing;
            Guess.Rival = Distances[I];
            Guess.RivalDigit = D;
            break;
        }
    }
    const bool FarRival = Guess.Rival < 0 || Guess.Rival >= Guess.Nearest * MinRivalRatio;
    if (Agree && FarRival && Guess.Nearest <= MaxNearest) Guess.Digit = Guess.Best;
    return Guess;
}

}  // namespace gridlark::scangrid
