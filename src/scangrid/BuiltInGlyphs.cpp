// The classifier on the training glyphs compiled into the converter (TrainingGlyphs.h).
#include "DigitClassifier.h"

#include "CellReader.h"
#include "TrainingGlyphs.h"

namespace gridlark::scangrid {

namespace {

cv::Mat StoredSamples() {
    const cv::Mat Stored(TrainingGlyphCount, TrainingComponentCount, CV_16S, const_cast<short*>(TrainingGlyphCoordinates));
    cv::Mat Samples;
    Stored.convertTo(Samples, CV_32F, 1.0 / TrainingCoordinateScale);
    return Samples;
}

}  // namespace

TDigitClassifier::TDigitClassifier()
    : TDigitClassifier(cv::Mat(1, GlyphShapeCount, CV_32F, const_cast<float*>(TrainingGlyphMean)),
                       cv::Mat(TrainingComponentCount, GlyphShapeCount, CV_32F, const_cast<float*>(TrainingGlyphComponents)),
                       StoredSamples(), std::vector<int>(TrainingGlyphDigits, TrainingGlyphDigits + TrainingGlyphCount)) {}

}  // namespace gridlark::scangrid
