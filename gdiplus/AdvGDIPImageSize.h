// Picture sizes read from a file's header without decoding it. Every reader gives 0 x 0 for
// a file without the expected header and stops at the end of the file.
#pragma once

#include "platform/core/String.h"

#include <cstdint>

class TStream;

using Word = std::uint16_t;

// Raise the platform's file error when the file cannot be opened.
void ReadJPEGImageSize(const String& FileName, Word& Width, Word& Height);
void ReadPNGImageSize(const String& FileName, Word& Width, Word& Height);
void ReadTIFFImageSize(const String& FileName, Word& Width, Word& Height);
// Give 0 x 0 when the file cannot be opened.
void ReadBMPImageSize(const String& FileName, Word& Width, Word& Height);
void ReadGIFImageSize(const String& FileName, Word& Width, Word& Height);

// Two bytes, the first the high one; 0 for what is missing at the end.
Word ReadBigEndianWord(TStream& Stream);

struct TImageSize {
    Word Width = 0;
    Word Height = 0;
};
// The reader the extension names (.jpg/.jpeg, .png, .bmp, .tif/.tiff, .gif); 0 x 0 for others.
TImageSize ReadImageSizeByExtension(const String& FileName);
