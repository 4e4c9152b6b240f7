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
    /// A photo has one scan, a progressive JPEG about ten; each scan is a pass over the whole
    /// picture, so a small file of thousands of them would decode for minutes.
    static constexpr int MaxJpegScans = 100;
};

/// The width and height a PNG or JPEG file's header declares, read without decoding the image.
/// False when Bytes is neither a PNG (signature and IHDR) nor a JPEG (SOI and a frame header).
bool ReadPictureSize(const std::string& Bytes, int& Width, int& Height);

/// True when the file ends as a whole picture: a PNG with its IEND chunk, a JPEG with its end
/// marker near the end. A file cut short fails this check before any pixel is decoded.
bool PictureLooksComplete(const std::string& Bytes);

/// The number of scans of a JPEG: its start-of-scan markers, which the coded data never shows.
int JpegScanCount(const std::string& Bytes);

/// The orientation (1..8, as EXIF numbers them; 1 upright) that a JPEG's EXIF block gives; 1
/// when it gives none.
int JpegOrientation(const std::string& Bytes);

/// The picture in FileName as 8-bit grey, turned upright as its EXIF orientation says. Checks
/// the file's kind (a folder is no picture), size, signature, completeness, declared
/// dimensions and JPEG scans against TPictureLimits before decoding, so a huge, truncated or
/// bogus file is refused quickly and without exhausting memory. A CMYK JPEG is read by its inks.
/// Throws EGridLarkError with the message "Cannot read the picture "<file>": <reason>", where
/// the reason of a failed decoding carries the decoder's own words.
cv::Mat LoadGreyPicture(const std::string& FileName);

}  // namespace gridlark::scangrid
