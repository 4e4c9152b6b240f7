#include "DigitClassifier.h"

#include "CellReader.h"
#include "TrainingGlyphs.h"

namespace gridlark::scangrid {

TDigitClassifier::TDigitClassifier() : Model(cv::ml::KNearest::create()) {
    const cv::Mat Bytes(TrainingGlyphCount, GlyphFeatureCount, CV_8U, const_cast<unsigned char*>(TrainingGlyphFeatures));
    const cv::Mat Digits(TrainingGlyphCount, 1, CV_8U, const_cast<unsigned char*>(TrainingGlyphDigits));
    cv::Mat Samples, Responses;
    Bytes.convertTo(Samples, CV_32F, 1.0 / 255);
    Digits.convertTo(Responses, CV_32F);
    Model->setDefaultK(Agreeing);
    Model->train(Samples, cv::ml::ROW_SAMPLE, Responses);
}

TDigitGuess TDigitClassifier::Classify(const cv::Mat& Features) const {
    cv::Mat Result, Neighbours, Distances;
    Model->findNearest(Features, Looked, Result, Neighbours, Distances);
    TDigitGuess Guess;
    const int Best = static_cast<int>(Neighbours.at<float>(0, 0));
    Guess.Best = Best;
    Guess.Nearest = Distances.at<float>(0, 0);
    Guess.Rival = -1;
    bool Agree = true;
    for (int I = 0; I < Looked; ++I) {
        const int D = static_cast<int>(Neighbours.at<float>(0, I));
        if (D != Best) {
            Agree = Agree && I >= Agreeing;
            Guess.Rival = Distances.at<float>(0, I);
            Guess.RivalDigit = D;
            break;
        }
    }
    const bool FarRival = Guess.Rival < 0 || Guess.Rival >= Guess.Nearest * MinRivalRatio;
    if (Agree && FarRival && Guess.Nearest <= MaxNearest) Guess.Digit = Best;
    return Guess;
}

}  // namespace gridlark::scangrid
