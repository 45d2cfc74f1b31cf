/*
 * Keeps a picture as undecoded file bytes beside an empty flag and a cached size. The loaders
 * replace the bytes, clear the flag, and only then refresh the size and report the change; that
 * order matters because Decode gives nothing while the flag is set. Loading from bytes or
 * resources ends in LoadFromStream, and a URL leads to a resource or a file. Painting decodes
 * again and hands the image either to a platform bitmap or to GDI+.
 */
#include "gdiplus/GDIPPictureBase.h"

#include "gdiplus/AdvGDIPGraphics.h"
#include "platform/core/Exception.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Resources.h"

#include <QtCore/QFile>
#include <QtGui/QImage>

std::optional<TDecodedPicture> DecodePictureBytes(const TMemoryStream& bytes) {
    const auto size = std::size_t(bytes.MemorySize());
    if (size == 0) {
        return std::nullopt;
    }
    // CreateStreamOnHGlobal needs movable memory.
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, size);
    if (memory == nullptr) {
        throw Exception(QStringLiteral("Could not allocate memory for image"));
    }
    TDecodedPicture decoded;
    if (FAILED(CreateStreamOnHGlobal(memory, true, &decoded.Stream))) {
        // The stream owns the memory only once it has been made, so after a failure it must be
        // freed here.
        GlobalFree(memory);
        return std::nullopt;
    }
    std::uint32_t written = 0;
    decoded.Stream->Write(bytes.Memory(), std::uint32_t(size), &written);
    // A short write gives nothing rather than a cut-off image; letting go of the stream frees the
    // memory.
    if (written != size) {
        return std::nullopt;
    }
    // Image is declared after Stream and so is destroyed first, while the stream it reads from
    // still exists.
    decoded.Image = std::make_unique<TGPImage>(decoded.Stream, false);
    return decoded;
}

void TGDIPPictureBase::LoadFromBytes(const QByteArray& data) {
    TMemoryStream stream;
    stream.WriteBuffer(data.constData(), data.size());
    LoadFromStream(&stream);
}

QByteArray TGDIPPictureBase::SaveToBytes() const {
    return QByteArray(data_.Memory(), qsizetype(data_.MemorySize()));
}

QImage TGDIPPictureBase::ToImage() const {
    return isEmpty_ ? QImage() : QImage::fromData(SaveToBytes());
}

void TGDIPPictureBase::Assign(TPersistent* Source) {
    isEmpty_ = true;
    if (Source == nullptr) {
        ClearBytes();
        Changed();
        RaiseClear();
        return;
    }
    auto* holder = dynamic_cast<TPicture*>(Source);
    TGraphic* graphic = holder != nullptr ? holder->Graphic() : dynamic_cast<TGraphic*>(Source);
    if (graphic != nullptr) {
        // SaveToBytes hands over a copy and does not look at the empty flag, so assigning a
        // picture to itself keeps its bytes.
        TakeBytes(graphic->SaveToBytes());
        isEmpty_ = IsSameKind(Source) && data_.MemorySize() == 0;
        Changed();
    } else {
        // Nothing of an earlier picture is kept (and saved) once the picture is empty.
        ClearBytes();
        if (holder != nullptr) {
            Changed();
        }
    }
    GetImageSizes();
}

// The stream must not be data_ itself, which is cleared before the copy.
void TGDIPPictureBase::TakeBytes(TStream& stream) {
    stream.SetPosition(0);
    data_.Clear();
    data_.CopyFrom(stream, stream.Size());
}

void TGDIPPictureBase::TakeBytes(const QByteArray& bytes) {
    data_.Clear();
    data_.WriteBuffer(bytes.constData(), bytes.size());
}

void TGDIPPictureBase::RaiseClear() {
    if (OnClear) {
        OnClear(this);
    }
}

void TGDIPPictureBase::LoadFromFile(const String& fileName) {
    try {
        QFile file(fileName);
        if (!file.open(QIODevice::ReadOnly)) {
            throw Exception(QStringLiteral("Cannot open file \"%1\"").arg(fileName));
        }
        TakeBytes(file.readAll());
        // Cleared before the size refresh, which could not decode anything otherwise.
        isEmpty_ = false;
        NoteFileName(fileName);
        RaiseClear();
        RefreshSizesFromFile(fileName);
        Changed();
    } catch (...) {
        // A picture that cannot be read is simply not shown.
        isEmpty_ = true;
    }
}

void TGDIPPictureBase::LoadFromStream(TStream* stream) {
    // Returning here leaves the present picture untouched; the subclass decides whether an empty
    // stream may replace it.
    if (stream == nullptr || (stream->Size() == 0 && !LoadsEmptyStream())) {
        return;
    }
    TakeBytes(*stream);
    isEmpty_ = false;
    GetImageSizes();
    Changed();
}

void TGDIPPictureBase::LoadFromResourceName(const String& resName) {
    if (FindResource(ResourceType::RCData, resName)) {
        TResourceStream stream(resName, ResourceType::RCData);
        LoadFromStream(&stream);
    }
}

void TGDIPPictureBase::LoadFromResourceID(int resID) {
    TResourceStream stream(resID, ResourceType::RCData);
    LoadFromStream(&stream);
}

void TGDIPPictureBase::LoadFromURL(const String& url) {
    const String upper = url.toUpper();
    static const String resScheme = QStringLiteral("RES://");
    static const String fileScheme = QStringLiteral("FILE://");
    if (upper.startsWith(resScheme)) {
        const String rest = url.mid(resScheme.size());
        if (!rest.isEmpty()) {
            LoadFromResourceName(rest);
        }
    } else if (upper.startsWith(fileScheme)) {
        const String rest = url.mid(fileScheme.size());
        if (!rest.isEmpty()) {
            LoadFromFile(rest);
        }
    }
}

void TGDIPPictureBase::MeasureImage(TGPImage& image) {
    width_ = int(image.GetWidth());
    height_ = int(image.GetHeight());
}

// When nothing can be decoded, the width and height keep their former values.
bool TGDIPPictureBase::GetImageSizes() {
    std::optional<TDecodedPicture> decoded = Decode();
    if (!decoded) {
        return false;
    }
    MeasureImage(*decoded->Image);
    return true;
}

void TGDIPPictureBase::DrawOnCanvas(TCanvas* canvas, const TRect& rect, bool allowBitmapPath,
                                    bool stretchBitmap) {
    std::optional<TDecodedPicture> decoded = Decode();
    if (!decoded) {
        return;
    }
    // The decoded image serves only to tell the format here; the platform bitmap reads the bytes
    // again. Without stretchBitmap it is drawn at its own size from the rectangle's top-left
    // corner.
    if (allowBitmapPath && decoded->Image->GetFormat() == ifBMP) {
        TBitmap bitmap;
        bitmap.LoadFromBytes(SaveToBytes());
        bitmap.SetTransparentMode(tmAuto);
        bitmap.SetTransparent(true);
        if (stretchBitmap) {
            canvas->StretchDraw(rect, &bitmap);
        } else {
            canvas->Draw(rect.Left, rect.Top, &bitmap);
        }
        return;
    }
    // Only this path refreshes the cached size while painting.
    MeasureImage(*decoded->Image);
    TGPGraphics graphics(canvas->Handle());
    graphics.DrawImageRect(decoded->Image.get(), rect.Left, rect.Top, rect.Right - rect.Left,
                           rect.Bottom - rect.Top);
}
