// Reading the picture the converter is given: a PNG or JPEG file, checked before it is decoded,
// then decoded by libpng or libjpeg-turbo (OpenCV's codec module would load far more libraries
// at start-up than the reading itself takes).
#pragma once

#include <opencv2/core.hpp>

#include <string>

namespace gridlark::scangrid {

/// Limits on what the converter agrees to decode.
struct TPictureLimits {
    static constexpr long long MaxFileBytes = 64LL * 1024 * 1024;
    static constexpr int MaxSide = 12000;
    static constexpr long long MaxPixels = 40LL * 1000 * 1000;
    static constexpr int MinSide = 90;
};

/// The width and height a PNG or JPEG file's header declares, read without decoding the image.
/// False when Bytes is neither a PNG (signature and IHDR) nor a JPEG (SOI and a frame header).
bool ReadPictureSize(const std::string& Bytes, int& Width, int& Height);

/// True when the file ends as a whole picture: a PNG with its IEND chunk, a JPEG with its end
/// marker near the end. A file cut short fails this check before any pixel is decoded.
bool PictureLooksComplete(const std::string& Bytes);

/// The picture in FileName as 8-bit grey. Checks the file's size, signature, completeness and
/// declared dimensions against TPictureLimits before decoding, so a huge, truncated or bogus
/// file is refused quickly and without exhausting memory. Throws EGridLarkError with the
/// message "Cannot read the picture "<file>": <reason>".
cv::Mat LoadGreyPicture(const std::string& FileName);

}  // namespace gridlark::scangrid
