/*
 * Describes the built-in image encoders from one fixed table and saves images through them. A
 * caller asks GdipGetImageEncodersSize for the buffer size, then has GdipGetImageEncoders fill it;
 * both rely on BufferSize, which must agree with what the filling writes. The two save calls share
 * Encode, which builds the whole encoded image in memory first, so a failed encoding leaves the
 * file or stream untouched.
 */
#include "platform/gdip/Encoders.h"

#include "platform/core/AtomicFile.h"
#include "platform/gdip/Check.h"
#include "platform/gdip/Image.h"
#include "platform/gdip/ImageCodecs.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// The encoders' ids differ only in their first field, by the number added here.
constexpr CLSID EncoderClsid(std::uint32_t last) {
    return CLSID{
        0x557CF400u + last, 0x1A04, 0x11D3, {0x9A, 0x73, 0x00, 0x00, 0xF8, 0x1E, 0xF3, 0x2E}};
}

// One row of the table. The char16_t texts are copied out to callers, while mime repeats the type
// in plain chars for EncodeImage.
struct Encoder {
    CLSID clsid;
    GUID format;
    const char16_t* name;
    const char16_t* description;
    const char16_t* extensions;
    const char16_t* mimeType;
    const char* mime;
};

constexpr std::uint32_t kEncoderFlags =
    0x1 | 0x4 | 0x10 | 0x20;  // encoder, supports bitmap, built in

const std::array<Encoder, 4> kEncoders = {{
    {EncoderClsid(0), ImageFormatBMP, u"Built-in BMP Codec", u"BMP", u"*.BMP;*.DIB;*.RLE",
     u"image/bmp", "image/bmp"},
    {EncoderClsid(1), ImageFormatJPEG, u"Built-in JPEG Codec", u"JPEG",
     u"*.JPG;*.JPEG;*.JPE;*.JFIF", u"image/jpeg", "image/jpeg"},
    {EncoderClsid(5), ImageFormatTIFF, u"Built-in TIFF Codec", u"TIFF", u"*.TIF;*.TIFF",
     u"image/tiff", "image/tiff"},
    {EncoderClsid(6), ImageFormatPNG, u"Built-in PNG Codec", u"PNG", u"*.PNG", u"image/png",
     "image/png"},
}};

std::size_t TextBytes(const char16_t* text) {
    // The terminating null is counted, so the copies stay terminated: "PNG" takes (3 + 1) * 2 = 8
    // bytes.
    return (std::char_traits<char16_t>::length(text) + 1) * sizeof(char16_t);
}

UINT BufferSize() {
    // The records and their texts share one buffer, so the size covers both. A text added to the
    // records must be added to this sum too.
    std::size_t size = kEncoders.size() * sizeof(ImageCodecInfo);
    for (const Encoder& e : kEncoders) {
        size += TextBytes(e.name) + TextBytes(e.description) + TextBytes(e.extensions) +
                TextBytes(e.mimeType);
    }
    return UINT(size);
}

const Encoder* FindEncoder(const CLSID& clsid) {
    for (const Encoder& e : kEncoders) {
        if (e.clsid == clsid) {
            return &e;
        }
    }
    return nullptr;
}

// The quality parameter, clamped to 0..100; -1 when there is none.
int QualityOf(const EncoderParameters* params) {
    if (params == nullptr) {
        return -1;
    }
    for (UINT i = 0; i < params->Count; ++i) {
        const EncoderParameter& p = params->Parameter[i];
        // The first quality entry that has a value counts; other parameters are passed over.
        if (p.Guid == EncoderQuality && p.NumberOfValues >= 1 && p.Value != nullptr) {
            // The value is read as a 32-bit number, so the caller must point to one; 150 comes out
            // as 100.
            return std::clamp(int(*static_cast<const std::uint32_t*>(p.Value)), 0, 100);
        }
    }
    return -1;
}

Status Encode(GpImage* image, const CLSID* clsid, const EncoderParameters* params,
              QByteArray& bytes) {
    const Encoder* encoder = FindEncoder(*clsid);
    if (encoder == nullptr) {
        // An id that is not in the table ends here, before the image's pixels are asked for.
        return FileNotFound;
    }
    const std::optional<QByteArray> encoded =
        EncodeImage(image->Pixels(), encoder->mime, QualityOf(params));
    if (!encoded) {
        return Win32Error;
    }
    bytes = *encoded;
    return Ok;
}

}  // namespace

Status GdipGetImageEncodersSize(UINT* numEncoders, UINT* size) {
    GDIP_CHECK(numEncoders, size);
    *numEncoders = UINT(kEncoders.size());
    *size = BufferSize();
    return Ok;
}

Status GdipGetImageEncoders(UINT numEncoders, UINT size, ImageCodecInfo* encoders) {
    GDIP_CHECK(encoders);
    // Both numbers must be exactly those GdipGetImageEncodersSize gives, since the writes below
    // run to the end of a buffer of that size.
    if (numEncoders != kEncoders.size() || size != BufferSize()) {
        return GenericError;
    }
    // The texts start right behind the last record; the addition steps in whole records, not
    // bytes.
    auto* texts = reinterpret_cast<unsigned char*>(encoders + kEncoders.size());
    // Copies a text to the next free place, moves that place past it and returns the copy's
    // address. The records thus point into the caller's own buffer and hold good only as long as
    // it does. Each text takes an even number of bytes, which keeps the next one aligned for
    // 16-bit characters.
    auto place = [&texts](const char16_t* text) {
        const std::size_t bytes = TextBytes(text);
        std::memcpy(texts, text, bytes);
        const auto* placed = reinterpret_cast<const WCHAR*>(texts);
        texts += bytes;
        return placed;
    };
    for (std::size_t i = 0; i < kEncoders.size(); ++i) {
        const Encoder& e = kEncoders[i];
        ImageCodecInfo info;
        info.Clsid = e.clsid;
        info.FormatID = e.format;
        info.CodecName = place(e.name);
        info.FormatDescription = place(e.description);
        info.FilenameExtension = place(e.extensions);
        info.MimeType = place(e.mimeType);
        info.Flags = kEncoderFlags;
        info.Version = 1;
        encoders[i] = info;
    }
    return Ok;
}

Status GdipSaveImageToFile(GpImage* image, const WCHAR* filename, const CLSID* encoder,
                           const EncoderParameters* params) {
    GDIP_CHECK(image, filename, encoder);
    QByteArray bytes;
    if (const Status s = Encode(image, encoder, params, bytes); s != Ok) {
        return s;
    }
    // All or nothing: a failed save keeps the previous file.
    const std::string_view content(bytes.constData(), std::size_t(bytes.size()));
    // A result that tests true means the file was not replaced; the cause is not passed on, only
    // Win32Error.
    return ReplaceFileContent(QString::fromUtf16(filename), content) ? Win32Error : Ok;
}

Status GdipSaveImageToStream(GpImage* image, IStream* stream, const CLSID* encoder,
                             const EncoderParameters* params) {
    GDIP_CHECK(image, stream, encoder);
    QByteArray bytes;
    if (const Status s = Encode(image, encoder, params, bytes); s != Ok) {
        return s;
    }
    std::uint32_t written = 0;
    // A stream may report success yet take fewer bytes, so the count is compared too. Bytes it
    // took before a failure are not withdrawn here.
    if (FAILED(stream->Write(bytes.constData(), std::uint32_t(bytes.size()), &written)) ||
        written != std::uint32_t(bytes.size())) {
        return Win32Error;
    }
    return Ok;
}
