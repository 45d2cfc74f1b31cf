/*
 * Tells an image's format from its leading bytes and paints the stored picture. The two GDI+
 * methods decode first and paint nothing when that yields no image, while Draw hands over to the
 * base class's canvas routine.
 */
#include "gdiplus/GDIPicture.h"

#include "gdiplus/AdvGDIPGraphics.h"

#include <algorithm>
#include <initializer_list>

namespace {

// Does no bounds check: the caller must know that offset plus prefix length lies within the
// buffer.
bool HasBytesAt(const unsigned char* bytes, std::initializer_list<unsigned char> prefix,
                std::size_t offset = 0) {
    return std::equal(prefix.begin(), prefix.end(), bytes + offset);
}

}  // namespace

TPictureFormat DetectPictureFormat(const void* Buffer, std::int64_t Size) {
    // The farthest test reads bytes 40 to 43, so 44 bytes are the least that makes all of them
    // valid. Anything shorter is pfNone, whatever it starts with.
    if (Buffer == nullptr || Size < 44) {
        return pfNone;
    }
    const auto* b = static_cast<const unsigned char*>(Buffer);
    if (HasBytesAt(b, {'I', 'I'})) {
        // The byte order mark settles the matter: without the matching TIFF number after it, no
        // other format is tried.
        return HasBytesAt(b, {0x2A, 0x00}, 2) ? pfTiff : pfNone;
    }
    if (HasBytesAt(b, {'B', 'M'})) {
        return pfBMP;
    }
    if (HasBytesAt(b, {'M', 'M'})) {
        return HasBytesAt(b, {0x00, 0x2A}, 2) ? pfTiff : pfNone;
    }
    if (HasBytesAt(b, {0xFF, 0xD8})) {
        return pfJPG;
    }
    if (HasBytesAt(b, {0x89, 0x50, 0x4E, 0x47, 0x0D, 0x0A, 0x1A, 0x0A})) {
        return pfPNG;
    }
    if (HasBytesAt(b, {0xD7, 0xCD, 0xC6, 0x9A}) ||
        (HasBytesAt(b, {0x01, 0x00, 0x00, 0x00}) && HasBytesAt(b, {0x20, 0x45, 0x4D, 0x46}, 40))) {
        return pfMetaFile;
    }
    if (HasBytesAt(b, {'G', 'I', 'F'})) {
        return pfGIF;
    }
    // This looks at two bytes only and ignores the first two, so it comes after the more specific
    // signatures.
    if (HasBytesAt(b, {0x01, 0x00}, 2)) {
        return pfICO;
    }
    return pfNone;
}

void TGDIPPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    DrawOnCanvas(ACanvas, Rect, TransparentBitmap, true);
}

void TGDIPPicture::ReadData(TStream* Stream) {
    if (Stream != nullptr) {
        TakeBytes(*Stream);
        isEmpty_ = false;
    }
}

void TGDIPPicture::DrawImage(TGPGraphics* Graphics, int X, int Y) {
    if (std::optional<TDecodedPicture> decoded = Decode()) {
        Graphics->DrawImage(decoded->Image.get(), X, Y);
    }
}

void TGDIPPicture::DrawImageRect(TGPGraphics* Graphics, int X, int Y, int W, int H) {
    if (std::optional<TDecodedPicture> decoded = Decode()) {
        Graphics->DrawImageRect(decoded->Image.get(), X, Y, W, H);
    }
}
