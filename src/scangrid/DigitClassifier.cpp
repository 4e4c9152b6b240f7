/*
 * Classifies glyph shapes by nearest neighbours in a principal-component space. Reduce centres
 * each row on Mean and projects it onto Components, which the constructor pre-multiplies by Scale
 * so that projections match the scaled Samples. ClassifyAll computes all squared distances from
 * the projected rows to the samples in one batch and undoes the scaling. It then hands each row to
 * Judge, which records per-digit minima over every sample and decides the sure digit from the
 * Looked nearest alone.
 */
#include "DigitClassifier.h"

#include <algorithm>
#include <numeric>
#include <utility>

#include "CellReader.h"

namespace gridlark::scangrid {

TDigitClassifier::TDigitClassifier(cv::Mat Mean, cv::Mat Components, cv::Mat Samples, std::vector<int> Digits, float Scale)
    : Mean(std::move(Mean)), Components(Components * Scale), Samples(std::move(Samples)), Scale(Scale),
      SampleDigits(std::move(Digits)) {}

cv::Mat TDigitClassifier::Reduce(const cv::Mat& Glyphs) const {
    cv::Mat Centred, Reduced;
    cv::subtract(Glyphs, cv::repeat(Mean, Glyphs.rows, 1), Centred);
    cv::gemm(Centred, Components, 1, cv::noArray(), 0, Reduced, cv::GEMM_2_T);
    return Reduced;
}

std::vector<TDigitGuess> TDigitClassifier::ClassifyAll(const cv::Mat& Glyphs) const {
    std::vector<TDigitGuess> Guesses;
    if (Glyphs.empty()) return Guesses;
    cv::Mat Distances;
    cv::batchDistance(Reduce(Glyphs), Samples, Distances, CV_32F, cv::noArray(), cv::NORM_L2SQR);
    // Distances computed in the scaled space grow by Scale squared; e.g. with Scale 100, a raw
    // 50000 becomes 5, exactly MaxNearest.
    if (Scale != 1) Distances *= 1.0 / (static_cast<double>(Scale) * Scale);
    for (int Row = 0; Row < Glyphs.rows; ++Row) Guesses.push_back(Judge(Distances.ptr<float>(Row)));
    return Guesses;
}

TDigitGuess TDigitClassifier::Judge(const float* Distances) const {
    TDigitGuess Guess;
    const int Count = static_cast<int>(SampleDigits.size());
    for (int D = 1; D <= 9; ++D) Guess.DigitDistance[static_cast<size_t>(D)] = 1e30f;
    for (int I = 0; I < Count; ++I) {
        float& Nearest = Guess.DigitDistance[SampleDigits[static_cast<size_t>(I)]];
        Nearest = std::min(Nearest, Distances[I]);
    }
    // The Looked nearest samples, nearest first.
    std::vector<int> Order(static_cast<size_t>(Count));
    std::iota(Order.begin(), Order.end(), 0);
    const int Near = std::min(Looked, Count);
    std::partial_sort(Order.begin(), Order.begin() + Near, Order.end(),
                      [&](int A, int B) { return Distances[A] < Distances[B] || (Distances[A] == Distances[B] && A < B); });
    const auto DigitAt = [&](int I) { return SampleDigits[static_cast<size_t>(Order[static_cast<size_t>(I)])]; };
    const auto DistanceAt = [&](int I) { return Distances[Order[static_cast<size_t>(I)]]; };
    Guess.Best = DigitAt(0);
    Guess.Nearest = DistanceAt(0);
    Guess.Rival = -1;
    bool Agree = true;
    for (int I = Near - 1; I >= 0; --I) Guess.DigitNearest[DigitAt(I)] = DistanceAt(I);
    for (int I = 1; I < Near; ++I) {
        const int D = DigitAt(I);
        if (D != Guess.Best) {
            Agree = I >= Agreeing;
            Guess.Rival = DistanceAt(I);
            Guess.RivalDigit = D;
            break;
        }
    }
    const bool FarRival = Guess.Rival < 0 || Guess.Rival >= Guess.Nearest * MinRivalRatio;
    if (Agree && FarRival && Guess.Nearest <= MaxNearest) Guess.Digit = Guess.Best;
    return Guess;
}

}  // namespace gridlark::scangrid
