// TDigitClassifier: tells printed digits 1..9 apart by their nearest neighbours among digits
// rendered from several fonts when the program was built.
#pragma once

#include <opencv2/core.hpp>

#include <array>
#include <vector>

namespace gridlark::scangrid {

/// The verdict on one glyph.
struct TDigitGuess {
    int Digit = 0;          ///< 1..9, or 0 when the classifier is not sure
    int Best = 0;           ///< the digit of the nearest training glyph, sure or not
    float Nearest = 0;      ///< squared distance to the nearest training glyph
    float Rival = 0;        ///< squared distance to the nearest glyph of another digit (-1: none near)
    int RivalDigit = 0;     ///< that other digit
    /// Per digit 1..9 (index 0 unused): squared distance to its nearest training glyph among
    /// the Looked nearest, -1 when none of them shows that digit.
    std::array<float, 10> DigitNearest{-1, -1, -1, -1, -1, -1, -1, -1, -1, -1};
    /// Per digit 1..9 (index 0 unused): squared distance to its nearest training glyph among all
    /// of them, near or not; what a whole reading is weighed by (FontCheck.h).
    std::array<float, 10> DigitDistance{};
};

class TDigitClassifier {
public:
    /// Neighbours that must all agree, and how far away the nearest other digit must lie.
    static constexpr int Agreeing = 3;
    static constexpr int Looked = 25;
    static constexpr float MaxNearest = 5.0f;
    static constexpr float MinRivalRatio = 1.3f;

    /// Holds the built-in training glyphs (see TrainingGlyphs.h).
    TDigitClassifier();

    /// Holds the given training glyphs: Mean (1 x GlyphShapeCount) and Components (rows of
    /// GlyphShapeCount) of their principal directions, their coordinates along those times
    /// Scale (Samples, one CV_32F row each) and their Digits. For the tool that trains and
    /// measures it, and for the built-in glyphs, whose coordinates are kept as whole numbers.
    TDigitClassifier(cv::Mat Mean, cv::Mat Components, cv::Mat Samples, std::vector<int> Digits, float Scale = 1);

    /// Classifies glyphs (rows of GlyphShape, CV_32F) by brute-force nearest neighbours in
    /// the training glyphs' principal components (TrainingGlyphs.h); distances are squared.
    /// Sure only when the Agreeing nearest glyphs name the same digit, the nearest lies within
    /// MaxNearest, and the nearest glyph of any other digit among the Looked nearest is at
    /// least MinRivalRatio times as far.
    std::vector<TDigitGuess> ClassifyAll(const cv::Mat& Glyphs) const;

    /// The glyphs' coordinates (rows of GlyphShape in, one row each out) along the training
    /// glyphs' principal directions, times the Scale of the samples, where the classifier
    /// compares them.
    cv::Mat Reduce(const cv::Mat& Glyphs) const;

    /// ClassifyAll for one glyph.
    TDigitGuess Classify(const cv::Mat& Shape) const { return ClassifyAll(Shape).front(); }

private:
    /// The verdict from the distances to every sample.
    TDigitGuess Judge(const float* Distances) const;

    cv::Mat Mean;                    ///< the mean training shape (1 x GlyphShapeCount)
    cv::Mat Components;              ///< the principal directions, one row each
    cv::Mat Samples;                 ///< training glyphs' coordinates times Scale, one CV_32F row each
    float Scale = 1;
    std::vector<int> SampleDigits;
};

}  // namespace gridlark::scangrid
