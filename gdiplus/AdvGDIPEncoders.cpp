/*
 * Finds the installed GDI+ encoder for an image type by comparing MIME texts, and builds the
 * parameter block that carries a quality value. The two results are independent of each other.
 */
#include "gdiplus/AdvGDIPEncoders.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

const char16_t* MimeType(TImageType type) {
    switch (type) {
        case itPNG:
            return u"image/png";
        case itBMP:
            return u"image/bmp";
        case itJPEG:
            return u"image/jpeg";
        case itTIFF:
            return u"image/tiff";
        case itGIF:
            return u"image/gif";
    }
    return u"";
}

}  // namespace

void GetEncoderClsid(TImageType ImageType, TGUID& Encoder) {
    // Cleared first, so each early return and a search without a match leave zeros.
    Encoder = TGUID{};
    UINT count = 0;
    UINT size = 0;
    if (GdipGetImageEncodersSize(&count, &size) != Ok || size == 0) {
        return;
    }
    // The records come first, their texts after them; the buffer is aligned for the records.
    std::vector<ImageCodecInfo> buffer((size + sizeof(ImageCodecInfo) - 1) /
                                       sizeof(ImageCodecInfo));
    // size is in bytes and covers the texts too, so it is rounded up to whole records: with
    // 104-byte records, 1000 bytes need 10.
    if (GdipGetImageEncoders(count, size, buffer.data()) != Ok) {
        return;
    }
    const std::u16string_view mime = MimeType(ImageType);
    for (UINT i = 0; i < count; ++i) {
        if (buffer[i].MimeType != nullptr && mime == std::u16string_view(buffer[i].MimeType)) {
            Encoder = buffer[i].Clsid;
            return;
        }
    }
}

void MakeQualityEncoderParams(int Quality, TQualityEncoderParams& Params) {
    Params.Quality = std::uint32_t(std::clamp(Quality, 0, 100));
    Params.Params.Count = 1;
    EncoderParameter& parameter = Params.Params.Parameter[0];
    parameter.Guid = EncoderQuality;
    parameter.NumberOfValues = 1;
    parameter.Type = EncoderParameterValueTypeLong;
    // Points into Params itself, which must therefore stay alive and in place while the block is
    // in use.
    parameter.Value = &Params.Quality;
}
