#include "PictureFile.h"

#include <opencv2/imgproc.hpp>
#include <png.h>
#include <turbojpeg.h>

#include <QString>
#include <QStringList>

#include <algorithm>
#include <cerrno>
#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <optional>
#include <vector>

#include "engine/Grid.h"
#include "resources/MessageFormat.h"
#include "resources/Messages.h"

namespace gridlark::scangrid {

namespace {

const std::string PngSignature("\x89PNG\r\n\x1a\n", 8);

unsigned Byte(const std::string& Bytes, size_t At) { return static_cast<unsigned char>(Bytes[At]); }
unsigned BigEndian16(const std::string& Bytes, size_t At) { return Byte(Bytes, At) << 8 | Byte(Bytes, At + 1); }
unsigned long BigEndian32(const std::string& Bytes, size_t At) {
    return static_cast<unsigned long>(BigEndian16(Bytes, At)) << 16 | BigEndian16(Bytes, At + 2);
}

bool IsPng(const std::string& Bytes) { return Bytes.compare(0, 8, PngSignature) == 0; }
bool IsJpeg(const std::string& Bytes) { return Bytes.size() >= 4 && Byte(Bytes, 0) == 0xFF && Byte(Bytes, 1) == 0xD8; }

bool ReadPngSize(const std::string& Bytes, int& Width, int& Height) {
    if (Bytes.size() < 24 || Bytes.compare(12, 4, "IHDR") != 0) return false;
    const unsigned long W = BigEndian32(Bytes, 16), H = BigEndian32(Bytes, 20);
    if (W == 0 || H == 0 || W > 0x7FFFFFFF || H > 0x7FFFFFFF) return false;
    Width = static_cast<int>(W), Height = static_cast<int>(H);
    return true;
}

/// Walks the marker segments up to the first frame header (SOF0..SOF15 but DHT, JPG and DAC).
bool ReadJpegSize(const std::string& Bytes, int& Width, int& Height) {
    size_t At = 2;
    while (At + 4 <= Bytes.size()) {
        if (Byte(Bytes, At) != 0xFF) return false;
        const unsigned Marker = Byte(Bytes, At + 1);
        if (Marker == 0xFF) { ++At; continue; }  // fill bytes
        if (Marker == 0xD8 || Marker == 0x01 || (Marker >= 0xD0 && Marker <= 0xD7)) { At += 2; continue; }
        const unsigned Length = BigEndian16(Bytes, At + 2);
        if (Length < 2) return false;
        const bool Frame = Marker >= 0xC0 && Marker <= 0xCF && Marker != 0xC4 && Marker != 0xC8 && Marker != 0xCC;
        if (Frame) {
            if (At + 9 > Bytes.size()) return false;
            Height = static_cast<int>(BigEndian16(Bytes, At + 5));
            Width = static_cast<int>(BigEndian16(Bytes, At + 7));
            return Width > 0 && Height > 0;
        }
        At += 2 + Length;
    }
    return false;
}

[[noreturn]] void Refuse(const std::string& FileName, const QString& Reason) {
    Fail(Msg::ScangridCannotRead, {QString::fromStdString(FileName), Reason});
}

QString SizeText(long long Width, long long Height) {
    return QStringLiteral("%1 × %2").arg(Width).arg(Height);
}

std::string ReadWholeFile(const std::string& FileName) {
    std::error_code Error;
    if (std::filesystem::is_directory(FileName, Error)) Refuse(FileName, MsgText(Msg::ScangridIsFolder));
    std::ifstream In(FileName, std::ios::binary);
    if (!In) Refuse(FileName, QString::fromLocal8Bit(std::strerror(errno)));
    In.seekg(0, std::ios::end);
    const std::streamoff Size = In.tellg();
    if (Size < 0) Refuse(FileName, MsgText(Msg::ScangridNotAPicture));
    if (Size == 0) Refuse(FileName, MsgText(Msg::ScangridEmptyFile));
    if (Size > TPictureLimits::MaxFileBytes)
        Refuse(FileName, FormatMsg(Msg::ScangridFileTooLarge, {QString::number(TPictureLimits::MaxFileBytes >> 20)}));
    std::string Bytes(static_cast<size_t>(Size), '\0');
    In.seekg(0);
    if (!In.read(Bytes.data(), Size)) Refuse(FileName, QString::fromLocal8Bit(std::strerror(errno)));
    return Bytes;
}

/// The PNG bytes libpng's row reader is fed from.
struct TPngBytes {
    const std::string& Bytes;
    size_t At = 0;
};

void ReadPngBytes(png_structp Png, png_bytep Data, png_size_t Count) {
    auto& Source = *static_cast<TPngBytes*>(png_get_io_ptr(Png));
    if (Count > Source.Bytes.size() - Source.At) png_error(Png, "cut short");
    std::memcpy(Data, Source.Bytes.data() + Source.At, Count);
    Source.At += Count;
}

void IgnorePngWarning(png_structp, png_const_charp) {}

/// What libpng said when it failed, for our own message (libpng would print it on its own).
struct TPngError {
    char Text[160] = "";
};

void KeepPngError(png_structp Png, png_const_charp Message) {
    auto& Error = *static_cast<TPngError*>(png_get_error_ptr(Png));
    std::snprintf(Error.Text, sizeof Error.Text, "%s", Message);
    png_longjmp(Png, 1);
}

/// The channels of the PNG whose header Png reads next when it is of the common kind, 8-bit
/// grey (1) or colour (3) without transparency or interlacing, Width x Height; else, or when
/// libpng fails, 0. Nothing with a destructor lives here, as libpng's errors jump back to the
/// setjmp.
int PlainPngChannels(png_structp Png, png_infop Info, int Width, int Height) {
    if (setjmp(png_jmpbuf(Png))) return 0;
    png_read_info(Png, Info);
    const int Type = png_get_color_type(Png, Info);
    const bool Plain = png_get_bit_depth(Png, Info) == 8 && (Type == PNG_COLOR_TYPE_GRAY || Type == PNG_COLOR_TYPE_RGB) &&
                       !png_get_valid(Png, Info, PNG_INFO_tRNS) && png_get_interlace_type(Png, Info) == PNG_INTERLACE_NONE &&
                       static_cast<int>(png_get_image_width(Png, Info)) == Width &&
                       static_cast<int>(png_get_image_height(Png, Info)) == Height;
    return !Plain ? 0 : Type == PNG_COLOR_TYPE_RGB ? 3 : 1;
}

/// Decodes the rows of an 8-bit grey (Channels 1) or colour (3) PNG into Picture, grey, a row at
/// a time. False when libpng fails. Nothing with a destructor lives here, as libpng's errors
/// jump back to the setjmp.
bool ReadPlainPngRows(png_structp Png, int Channels, unsigned char* Row, cv::Mat& Picture) {
    if (setjmp(png_jmpbuf(Png))) return false;
    for (int Y = 0; Y < Picture.rows; ++Y) {
        unsigned char* Grey = Picture.ptr(Y);
        png_read_row(Png, Channels == 1 ? Grey : Row, nullptr);
        if (Channels == 1) continue;
        // The weights and rounding of OpenCV's own RGB-to-grey conversion.
        for (int X = 0; X < Picture.cols; ++X) {
            const unsigned char* Rgb = Row + 3 * X;
            Grey[X] = static_cast<unsigned char>((Rgb[0] * 4899 + Rgb[1] * 9617 + Rgb[2] * 1868 + (1 << 13)) >> 14);
        }
    }
    png_read_end(Png, nullptr);
    return true;
}

/// The common PNG (PlainPngChannels) as 8-bit grey, read a row at a time: a third of the memory
/// traffic of decoding the colour picture whole and turning it grey afterwards. Nothing when
/// the PNG is of another kind; an empty picture when libpng cannot decode it, with its reason in Error.
std::optional<cv::Mat> DecodePlainPng(const std::string& Bytes, int Width, int Height, TPngError& Error) {
    png_structp Png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &Error, KeepPngError, IgnorePngWarning);
    png_infop Info = Png ? png_create_info_struct(Png) : nullptr;
    if (!Info) {
        png_destroy_read_struct(&Png, nullptr, nullptr);
        return std::nullopt;
    }
    TPngBytes Source{Bytes};
    png_set_read_fn(Png, &Source, ReadPngBytes);
    std::optional<cv::Mat> Picture;
    if (const int Channels = PlainPngChannels(Png, Info, Width, Height)) {
        Picture.emplace(Height, Width, CV_8U);
        std::vector<unsigned char> Row(static_cast<size_t>(Width) * 3);
        if (!ReadPlainPngRows(Png, Channels, Row.data(), *Picture)) Picture->release();
    }
    png_destroy_read_struct(&Png, &Info, nullptr);
    return Picture;
}

/// The PNG in Bytes as 8-bit grey (transparency laid on white); empty when libpng cannot decode
/// it (its reason in Why) or it is not Width x Height. The common kind goes through
/// DecodePlainPng; any other is read by libpng's simplified reader, a colour picture as colour
/// and turned grey by OpenCV: libpng's own conversion is exact about gamma but several times slower.
cv::Mat DecodePng(const std::string& Bytes, int Width, int Height, std::string& Why) {
    TPngError Error;
    if (std::optional<cv::Mat> Plain = DecodePlainPng(Bytes, Width, Height, Error)) {
        Why = Error.Text;
        return *Plain;
    }
    png_image Image{};
    Image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&Image, Bytes.data(), Bytes.size())) {
        Why = Image.message;
        return {};
    }
    const bool Colour = (Image.format & PNG_FORMAT_FLAG_COLOR) != 0;
    Image.format = Colour ? PNG_FORMAT_BGR : PNG_FORMAT_GRAY;
    if (static_cast<int>(Image.width) != Width || static_cast<int>(Image.height) != Height) {
        png_image_free(&Image);
        return {};
    }
    cv::Mat Picture(Height, Width, Colour ? CV_8UC3 : CV_8U);
    const png_color White{255, 255, 255};
    if (!png_image_finish_read(&Image, &White, Picture.data, static_cast<png_int_32>(Picture.step), nullptr)) {
        Why = Image.message;
        return {};
    }
    if (Colour) cv::cvtColor(Picture, Picture, cv::COLOR_BGR2GRAY);
    return Picture;
}

/// Grey from a CMYK picture (CV_8UC4), the light that its inks let through. Adobe's programs
/// store the inks inverted and most others do not, and a JPEG does not always say which: the
/// reading whose picture is lighter on the whole, as paper is, is taken.
cv::Mat GreyFromInks(const cv::Mat& Cmyk) {
    cv::Mat Inks;
    Cmyk.convertTo(Inks, CV_32FC4, 1.0 / 255);
    std::vector<cv::Mat> Ink;
    cv::split(Inks, Ink);
    // The grey weights of the three colours, each colour dimmed by its own ink and by black.
    const cv::Mat Colour = Ink[0] * 0.299 + Ink[1] * 0.587 + Ink[2] * 0.114;
    const cv::Mat AsStored = (1 - Colour).mul(1 - Ink[3]), Inverted = Colour.mul(Ink[3]);
    cv::Mat Grey;
    (cv::mean(AsStored)[0] >= cv::mean(Inverted)[0] ? AsStored : Inverted).convertTo(Grey, CV_8U, 255);
    return Grey;
}

/// The JPEG in Bytes as 8-bit grey; empty when libjpeg-turbo cannot decode it (its reason in
/// Why) or it is not Width x Height. Warnings about slightly damaged data are not failures.
cv::Mat DecodeJpeg(const std::string& Bytes, int Width, int Height, std::string& Why) {
    const tjhandle Decoder = tjInitDecompress();
    if (!Decoder) return {};
    cv::Mat Picture;
    const auto Data = reinterpret_cast<const unsigned char*>(Bytes.data());
    const auto Size = static_cast<unsigned long>(Bytes.size());
    int W = 0, H = 0, Subsampling = 0, Colours = 0;
    if (tjDecompressHeader3(Decoder, Data, Size, &W, &H, &Subsampling, &Colours) == 0 && W == Width && H == Height) {
        const bool Inks = Colours == TJCS_CMYK || Colours == TJCS_YCCK;
        Picture.create(Height, Width, Inks ? CV_8UC4 : CV_8U);
        if (tjDecompress2(Decoder, Data, Size, Picture.data, Width, static_cast<int>(Picture.step), Height,
                          Inks ? TJPF_CMYK : TJPF_GRAY, 0) != 0 &&
            tjGetErrorCode(Decoder) != TJERR_WARNING)
            Picture.release();
        if (!Picture.empty() && Inks) Picture = GreyFromInks(Picture);
    }
    if (Picture.empty()) Why = tjGetErrorStr2(Decoder);
    tjDestroy(Decoder);
    return Picture;
}

/// The value of tag Tag (a SHORT) in the first directory of the TIFF structure Tiff; 0 when absent.
unsigned TiffShort(const std::string& Tiff, unsigned Tag) {
    if (Tiff.size() < 8 || (Tiff.compare(0, 2, "II") != 0 && Tiff.compare(0, 2, "MM") != 0)) return 0;
    const bool Little = Tiff[0] == 'I';
    const auto Read16 = [&](size_t At) { return Little ? Byte(Tiff, At) | Byte(Tiff, At + 1) << 8 : BigEndian16(Tiff, At); };
    const auto Read32 = [&](size_t At) {
        return Little ? static_cast<unsigned long>(Read16(At)) | static_cast<unsigned long>(Read16(At + 2)) << 16
                      : BigEndian32(Tiff, At);
    };
    const unsigned long Directory = Read32(4);
    if (Directory + 2 > Tiff.size()) return 0;
    const unsigned Entries = Read16(Directory);
    for (unsigned I = 0; I < Entries; ++I) {
        const size_t At = Directory + 2 + 12 * static_cast<size_t>(I);
        if (At + 12 > Tiff.size()) return 0;
        if (Read16(At) == Tag && Read16(At + 2) == 3) return Read16(At + 8);
    }
    return 0;
}

/// Picture turned upright from EXIF orientation Orientation.
cv::Mat Upright(const cv::Mat& Picture, int Orientation) {
    cv::Mat Result;
    switch (Orientation) {
        case 2: cv::flip(Picture, Result, 1); break;
        case 3: cv::rotate(Picture, Result, cv::ROTATE_180); break;
        case 4: cv::flip(Picture, Result, 0); break;
        case 5: cv::transpose(Picture, Result); break;
        case 6: cv::rotate(Picture, Result, cv::ROTATE_90_CLOCKWISE); break;
        case 7: cv::transpose(Picture, Result), cv::rotate(Result, Result, cv::ROTATE_180); break;
        case 8: cv::rotate(Picture, Result, cv::ROTATE_90_COUNTERCLOCKWISE); break;
        default: Result = Picture;
    }
    return Result;
}

}  // namespace

bool ReadPictureSize(const std::string& Bytes, int& Width, int& Height) {
    if (IsPng(Bytes)) return ReadPngSize(Bytes, Width, Height);
    if (IsJpeg(Bytes)) return ReadJpegSize(Bytes, Width, Height);
    return false;
}

int JpegScanCount(const std::string& Bytes) {
    static const std::string StartOfScan("\xFF\xDA", 2);
    int Count = 0;
    for (size_t At = Bytes.find(StartOfScan); At != std::string::npos; At = Bytes.find(StartOfScan, At + 2)) ++Count;
    return Count;
}

int JpegOrientation(const std::string& Bytes) {
    // The marker segments before the first scan; EXIF is an APP1 segment.
    for (size_t At = 2; IsJpeg(Bytes) && At + 4 <= Bytes.size();) {
        if (Byte(Bytes, At) != 0xFF) return 1;
        const unsigned Marker = Byte(Bytes, At + 1);
        if (Marker == 0xFF) { ++At; continue; }
        if (Marker == 0xDA || Marker == 0xD9) return 1;
        const unsigned Length = BigEndian16(Bytes, At + 2);
        if (Length < 2 || At + 2 + Length > Bytes.size()) return 1;
        if (Marker == 0xE1 && Length >= 8 && Bytes.compare(At + 4, 6, std::string("Exif\0\0", 6)) == 0) {
            const unsigned Orientation = TiffShort(Bytes.substr(At + 10, Length - 8), 0x0112);
            return Orientation >= 1 && Orientation <= 8 ? static_cast<int>(Orientation) : 1;
        }
        At += 2 + Length;
    }
    return 1;
}

bool PictureLooksComplete(const std::string& Bytes) {
    const size_t Tail = std::min<size_t>(Bytes.size(), 1024);
    const std::string End = Bytes.substr(Bytes.size() - Tail);
    if (IsPng(Bytes)) return End.find("IEND") != std::string::npos;
    if (IsJpeg(Bytes)) return End.find("\xFF\xD9") != std::string::npos;
    return false;
}

cv::Mat LoadGreyPicture(const std::string& FileName) {
    const std::string Bytes = ReadWholeFile(FileName);
    int Width = 0, Height = 0;
    if (!ReadPictureSize(Bytes, Width, Height)) Refuse(FileName, MsgText(Msg::ScangridNotAPicture));
    if (Width > TPictureLimits::MaxSide || Height > TPictureLimits::MaxSide ||
        static_cast<long long>(Width) * Height > TPictureLimits::MaxPixels)
        Refuse(FileName, FormatMsg(Msg::ScangridTooManyPixels,
                                   {SizeText(Width, Height), QStringLiteral("%1 Mpx").arg(TPictureLimits::MaxPixels / 1000000)}));
    if (Width < TPictureLimits::MinSide || Height < TPictureLimits::MinSide)
        Refuse(FileName, FormatMsg(Msg::ScangridTooSmall, {SizeText(Width, Height)}));
    if (!PictureLooksComplete(Bytes)) Refuse(FileName, MsgText(Msg::ScangridIncomplete));
    if (IsJpeg(Bytes) && JpegScanCount(Bytes) > TPictureLimits::MaxJpegScans)
        Refuse(FileName, FormatMsg(Msg::ScangridTooManyScans, {QString::number(TPictureLimits::MaxJpegScans)}));
    std::string Why;
    const cv::Mat Picture = IsPng(Bytes) ? DecodePng(Bytes, Width, Height, Why) : DecodeJpeg(Bytes, Width, Height, Why);
    if (Picture.empty())
        Refuse(FileName, Why.empty() ? MsgText(Msg::ScangridUndecodable) : FormatMsg(Msg::ScangridDecodeError, {QString::fromStdString(Why)}));
    return IsJpeg(Bytes) ? Upright(Picture, JpegOrientation(Bytes)) : Picture;
}

}  // namespace gridlark::scangrid
