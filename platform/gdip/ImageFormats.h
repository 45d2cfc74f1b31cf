// Identifiers and records of images: GUIDs of the raw formats and of the encoders, the
// pixel formats as GDI+ numbers them, the codec records and encoder parameters.
#pragma once

#include "platform/gdip/GdipTypes.h"

#include <cstdint>

// Equality compares every field, which is how a raw format is recognised; a default GUID is all
// zeros.
struct GUID {
    std::uint32_t Data1 = 0;
    std::uint16_t Data2 = 0;
    std::uint16_t Data3 = 0;
    std::uint8_t Data4[8] = {};
    friend bool operator==(const GUID&, const GUID&) = default;
};
using CLSID = GUID;

// The raw formats: {B96B3CAx-0728-11D3-9D7B-0000F81EF32E}.
constexpr GUID ImageFormatOf(std::uint32_t last) {
    return GUID{
        0xB96B3CA0u + last, 0x0728, 0x11D3, {0x9D, 0x7B, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}
// The argument is added, not put in as a digit, so values from 0x10 carry: GIF becomes 0xB96B3CB0,
// while PNG is 0xB96B3CAF.
constexpr GUID ImageFormatUndefined = ImageFormatOf(0x9), ImageFormatMemoryBMP = ImageFormatOf(0xA),
               ImageFormatBMP = ImageFormatOf(0xB), ImageFormatEMF = ImageFormatOf(0xC),
               ImageFormatWMF = ImageFormatOf(0xD), ImageFormatJPEG = ImageFormatOf(0xE),
               ImageFormatPNG = ImageFormatOf(0xF), ImageFormatGIF = ImageFormatOf(0x10),
               ImageFormatTIFF = ImageFormatOf(0x11), ImageFormatEXIF = ImageFormatOf(0x12),
               ImageFormatIcon = ImageFormatOf(0x15);

// The quality parameter of the JPEG encoder.
constexpr GUID EncoderQuality{
    0x1D5BE4B5, 0xFA4A, 0x452D, {0x9C, 0xDD, 0x5D, 0xB3, 0x51, 0x05, 0xE7, 0xEB}};
constexpr std::uint32_t EncoderParameterValueTypeLong = 4;

// The second lowest byte is the number of bits per pixel: 0x18 in PixelFormat24bppRGB is 24. Among
// these values the bit 0x00010000 is set just in the indexed ones.
constexpr int PixelFormat1bppIndexed = 0x00030101, PixelFormat4bppIndexed = 0x00030402,
              PixelFormat8bppIndexed = 0x00030803, PixelFormat16bppRGB565 = 0x00021006,
              PixelFormat24bppRGB = 0x00021808, PixelFormat32bppRGB = 0x00022009,
              PixelFormat32bppARGB = 0x0026200A, PixelFormat32bppPARGB = 0x000E200B;

// The value is quarter turns (0 to 3) plus 4 for a horizontal flip, and RotatedFlipped takes it
// apart by those bits, so the numbers must not change. A vertical flip equals a horizontal one
// plus a half turn, so sixteen names share eight values: Rotate270FlipXY is 270 + 180 = 450
// degrees, the same as 90.
enum RotateFlipType : int {
    RotateNoneFlipNone = 0,
    Rotate90FlipNone = 1,
    Rotate180FlipNone = 2,
    Rotate270FlipNone = 3,
    RotateNoneFlipX = 4,
    Rotate90FlipX = 5,
    Rotate180FlipX = 6,
    Rotate270FlipX = 7,
    RotateNoneFlipY = Rotate180FlipX,
    Rotate90FlipY = Rotate270FlipX,
    Rotate180FlipY = RotateNoneFlipX,
    Rotate270FlipY = Rotate90FlipX,
    RotateNoneFlipXY = Rotate180FlipNone,
    Rotate90FlipXY = Rotate270FlipNone,
    Rotate180FlipXY = RotateNoneFlipNone,
    Rotate270FlipXY = Rotate90FlipNone,
};

// The strings and signature tables are borrowed pointers; the record frees nothing, so whoever
// fills it must keep them alive while it is in use.
struct ImageCodecInfo {
    CLSID Clsid;
    GUID FormatID;
    const WCHAR* CodecName = nullptr;
    const WCHAR* DllName = nullptr;
    const WCHAR* FormatDescription = nullptr;
    const WCHAR* FilenameExtension = nullptr;
    const WCHAR* MimeType = nullptr;
    std::uint32_t Flags = 0;
    std::uint32_t Version = 0;
    std::uint32_t SigCount = 0;
    std::uint32_t SigSize = 0;
    const BYTE* SigPattern = nullptr;
    const BYTE* SigMask = nullptr;
};

// `Value` is untyped: `Type` says what it points to and `NumberOfValues` how many there are. The
// memory is not owned.
struct EncoderParameter {
    GUID Guid;
    std::uint32_t NumberOfValues = 0;
    std::uint32_t Type = 0;
    void* Value = nullptr;
};

// The struct has room for one entry, so a larger `Count` needs a larger block allocated around it.
struct EncoderParameters {
    UINT Count = 0;
    EncoderParameter Parameter[1];
};

using ImageAbort = int (*)(void* data);
using DrawImageAbort = ImageAbort;
using GetThumbnailImageAbort = ImageAbort;
