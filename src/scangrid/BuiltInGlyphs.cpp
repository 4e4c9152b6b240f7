// The classifier on the training glyphs compiled into the converter (TrainingGlyphs.h).
#include "DigitClassifier.h"

#include "CellReader.h"
#include "TrainingGlyphs.h"

namespace gridlark::scangrid {

// Views the compiled-in tables as matrices over their own memory, so the const_cast only lets
// cv::Mat point at them. The digits are copied into a vector, and the coordinates stay scaled by
// TrainingCoordinateScale.
TDigitClassifier::TDigitClassifier()
    : TDigitClassifier(cv::Mat(1, GlyphShapeCount, CV_32F, const_cast<float*>(TrainingGlyphMean)),
                       cv::Mat(TrainingComponentCount, GlyphShapeCount, CV_32F, const_cast<float*>(TrainingGlyphComponents)),
                       cv::Mat(TrainingGlyphCount, TrainingComponentCount, CV_32F, const_cast<float*>(TrainingGlyphCoordinates)),
                       std::vector<int>(TrainingGlyphDigits, TrainingGlyphDigits + TrainingGlyphCount), TrainingCoordinateScale) {}

}  // namespace gridlark::scangrid
