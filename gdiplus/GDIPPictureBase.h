// The part both GDI+ pictures share: the raw image-file bytes, handed anew to GDI+ through a
// stream over movable global memory on every draw and size query.
#pragma once

#include "gdiplus/AdvGDIPImage.h"
#include "platform/core/MemoryStream.h"
#include "platform/graphics/Graphic.h"

#include <memory>
#include <optional>

class TCanvas;

// A decoded image and the stream it reads from; the stream frees its memory when let go.
struct TDecodedPicture {
    IStreamPtr Stream;
    std::unique_ptr<TGPImage> Image;
};

// Nothing for no bytes or when the stream cannot be made or filled. Raises Exception
// "Could not allocate memory for image" when the global memory cannot be had.
std::optional<TDecodedPicture> DecodePictureBytes(const TMemoryStream& bytes);

class TGDIPPictureBase : public TGraphic {
public:
    bool Empty() const override { return isEmpty_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    // The size comes from the image.
    void SetWidth(int) override {}
    void SetHeight(int) override {}

    // Nil empties the picture (OnChange, then OnClear); a picture of the same kind, another
    // graphic or a TPicture's graphic gives its file bytes; any other source leaves the
    // picture empty, without bytes.
    void Assign(TPersistent* Source) override;
    // As LoadFromStream of the bytes.
    void LoadFromBytes(const QByteArray& data) override;
    QByteArray SaveToBytes() const override;
    QImage ToImage() const override;
    // Replaces the bytes with the file's content; any failure leaves the picture empty.
    void LoadFromFile(const String& fileName) override;
    // The whole of the stream, from its start.
    void LoadFromStream(TStream* stream) override;
    // The form-resource property "Data": every stored byte.
    void WriteData(TStream* stream) const { SaveToStream(stream); }

    // The program's RCDATA resource of that name; nothing when there is none.
    void LoadFromResourceName(const String& resName);
    // Raises EResNotFound when there is no RCDATA resource of that number.
    void LoadFromResourceID(int resID);
    // "RES://name" (an RCDATA resource) or "FILE://path"; any other text does nothing.
    void LoadFromURL(const String& url);

    // Decodes once and takes the size; false when empty or the bytes cannot reach GDI+.
    bool GetImageSizes();

    const TMemoryStream& Data() const { return data_; }
    bool DoubleBuffered = false;
    TNotifyEvent OnClear;

protected:
    std::optional<TDecodedPicture> Decode() const {
        return isEmpty_ ? std::nullopt : DecodePictureBytes(data_);
    }
    // Replaces the bytes with the stream's whole content.
    void TakeBytes(TStream& stream);
    void TakeBytes(const QByteArray& bytes);
    void ClearBytes() { data_.Clear(); }
    void RaiseClear();
    void MeasureImage(TGPImage& image);
    // The canvas paint shared by both kinds: a bitmap (when bitmapPath is allowed) through the
    // platform bitmap with automatic transparency, anything else through GDI+ into rect.
    void DrawOnCanvas(TCanvas* canvas, const TRect& rect, bool allowBitmapPath, bool stretchBitmap);

    // Whether Source is a picture of this kind (its bytes are taken as they are).
    virtual bool IsSameKind(TPersistent* Source) const = 0;
    // LoadFromFile's hooks: the file name, then the size refresh.
    virtual void NoteFileName(const String&) {}
    virtual void RefreshSizesFromFile(const String& fileName) = 0;
    // Whether LoadFromStream takes an empty stream.
    virtual bool LoadsEmptyStream() const = 0;

    TMemoryStream data_;
    bool isEmpty_ = true;
    int width_ = 0;
    int height_ = 0;
};
