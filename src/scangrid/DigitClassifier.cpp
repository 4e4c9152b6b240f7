#include "DigitClassifier.h"

#include "CellReader.h"
#include "TrainingGlyphs.h"

namespace gridlark::scangrid {

TDigitClassifier::TDigitClassifier()
    : Mean(1, GlyphFeatureCount, CV_32F, const_cast<float*>(TrainingGlyphMean)),
      Components(TrainingComponentCount, GlyphFeatureCount, CV_32F, const_cast<float*>(TrainingGlyphComponents)) {
    const cv::Mat Stored(TrainingGlyphCount, TrainingComponentCount, CV_16S, const_cast<short*>(TrainingGlyphCoordinates));
    Stored.convertTo(Samples, CV_32F, 1.0 / TrainingCoordinateScale);
    SampleDigits.assign(TrainingGlyphDigits, TrainingGlyphDigits + TrainingGlyphCount);
}

std::vector<TDigitGuess> TDigitClassifier::ClassifyAll(const cv::Mat& Glyphs) const {
    std::vector<TDigitGuess> Guesses;
    if (Glyphs.empty()) return Guesses;
    // The glyphs' coordinates along the principal directions, then the Looked nearest samples
    // of every glyph, nearest first.
    cv::Mat Centred, Reduced, Distances, Nearest;
    cv::subtract(Glyphs, cv::repeat(Mean, Glyphs.rows, 1), Centred);
    cv::gemm(Centred, Components, 1, cv::noArray(), 0, Reduced, cv::GEMM_2_T);
    cv::batchDistance(Reduced, Samples, Distances, CV_32F, Nearest, cv::NORM_L2SQR, Looked);
    for (int Row = 0; Row < Glyphs.rows; ++Row) Guesses.push_back(Judge(Distances.ptr<float>(Row), Nearest.ptr<int>(Row)));
    return Guesses;
}

TDigitGuess TDigitClassifier::Judge(const float* Distances, const int* Order) const {
    TDigitGuess Guess;
    Guess.Best = SampleDigits[static_cast<size_t>(Order[0])];
    Guess.Nearest = Distances[0];
    Guess.Rival = -1;
    bool Agree = true;
    for (int I = Looked - 1; I >= 0; --I) Guess.DigitNearest[SampleDigits[static_cast<size_t>(Order[I])]] = Distances[I];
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
