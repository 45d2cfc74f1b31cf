/*
 * Keeps a picture as one QImage, image_, and lends it to a painter on demand. Drawing through the
 * canvas reaches RequireSurface, which opens a QPainter on image_; ReleaseCanvas ends that painter
 * before image_ is replaced, converted or shared, and the next drawing call opens it again.
 * Loading from bytes, a stream or a resource ends in LoadFromBytes, which decodes the file, sets
 * pixelFormat_ and hands the pixels to SetImage. Draw goes the other way, painting image_ or a
 * version derived from it through another canvas's device context.
 */
#include "platform/graphics/Bitmap.h"

#include "platform/core/Stream.h"
#include "platform/graphics/BitmapCanvas.h"
#include "platform/graphics/BmpFormat.h"
#include "platform/graphics/ColourKey.h"
#include "platform/graphics/DibFormat.h"
#include "platform/graphics/Gdi.h"
#include "platform/graphics/GraphicErrors.h"
#include "platform/graphics/RecentDecodes.h"
#include "platform/graphics/Resources.h"

// Detach comes first, so that the device context has let go of the painter before it is destroyed.
void TBitmapCanvas::Release() {
    if (painter_) {
        Detach();
        painter_.reset();
    }
}

// Uses Reattach rather than Attach, so the pen position and selected objects survive the painter
// being closed and reopened. An empty bitmap opens nothing, and the canvas then counts as having
// no surface.
void TBitmapCanvas::RequireSurface() {
    if (!painter_ && !bitmap_->image_.isNull()) {
        painter_.emplace(&bitmap_->image_);
        Reattach(&*painter_);
    }
}

TBitmap::TBitmap() = default;

TBitmap::TBitmap(int width, int height) {
    SetSize(width, height);
}

// The painter must end while image_, the device it paints on, still exists.
TBitmap::~TBitmap() {
    ReleaseCanvas();
}

TCanvas* TBitmap::Canvas() {
    if (!canvas_) {
        canvas_ = std::make_unique<TBitmapCanvas>(this);
    }
    return canvas_.get();
}

// It can be const because only the canvas behind the pointer changes. The cast holds because
// Canvas() is the one place that fills canvas_, and it makes a TBitmapCanvas.
void TBitmap::ReleaseCanvas() const {
    if (canvas_) {
        static_cast<TBitmapCanvas*>(canvas_.get())->Release();
    }
}

QImage::Format TBitmap::ImageFormat() const {
    return pixelFormat_ == pf32bit ? QImage::Format_ARGB32 : QImage::Format_RGB32;
}

// Negative sides count as 0. With either side 0 there are no pixels, only emptySize_: on a new
// bitmap SetWidth(10) stores 10 x 0, then SetHeight(5) reads that 10 back and creates a 10 x 5
// image. An unchanged size returns early, without a notification and with the painter left open.
void TBitmap::SetSize(int width, int height) {
    width = std::max(width, 0);
    height = std::max(height, 0);
    if (width == Width() && height == Height()) {
        return;
    }
    ReleaseCanvas();
    emptySize_ = TSize();
    if (width == 0 || height == 0) {
        image_ = QImage();
        emptySize_ = TSize{width, height};
    } else {
        QImage resized(width, height, ImageFormat());
        resized.fill(Qt::white);
        if (!image_.isNull()) {
            QPainter p(&resized);
            // Source mode copies the old pixels with their alpha; the default mode would blend
            // translucent ones into the white fill.
            p.setCompositionMode(QPainter::CompositionMode_Source);
            p.drawImage(0, 0, image_);
        }
        image_ = std::move(resized);
    }
    Changed();
}

void TBitmap::SetPixelFormat(TPixelFormat value) {
    if (value == pixelFormat_) {
        return;
    }
    ReleaseCanvas();
    // Must be set before the conversion, because ImageFormat() reads it. Leaving pf32bit drops the
    // alpha channel.
    pixelFormat_ = value;
    if (!image_.isNull()) {
        image_ = image_.convertToFormat(ImageFormat());
    }
    Changed();
}

void TBitmap::SetTransparentMode(TTransparentMode value) {
    if (value != transparentMode_) {
        transparentMode_ = value;
        Changed();
    }
}

TColor TBitmap::TransparentColor() const {
    // A fixed mode whose colour is still clDefault falls through to the bottom-left pixel, as
    // tmAuto does.
    if (transparentMode_ == tmFixed && transparentColor_ != clDefault) {
        return transparentColor_;
    }
    if (image_.isNull()) {
        return clNone;
    }
    ReleaseCanvas();
    return FromQColor(image_.pixelColor(0, image_.height() - 1));
}

void TBitmap::SetTransparentColor(TColor value) {
    transparentColor_ = value;
    transparentMode_ = value == clDefault ? tmAuto : tmFixed;
    Changed();
}

// Converts to the format pixelFormat_ asks for, so callers that change the depth set pixelFormat_
// first. A null image leaves the bitmap 0 x 0, as any remembered empty size is cleared too.
void TBitmap::SetImage(const QImage& image) {
    ReleaseCanvas();
    image_ = image.isNull() ? QImage() : image.convertToFormat(ImageFormat());
    emptySize_ = TSize();
    Changed();
}

void TBitmap::LoadFromBytes(const QByteArray& data) {
    // A file shorter than its header says is cut off: refused rather than half read.
    const auto fileSize = BmpFileSize(data);
    if (fileSize && *fileSize > std::uint32_t(data.size())) {
        throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
    }
    // One store serves all bitmaps, so the same file bytes loaded into a second bitmap need not be
    // decoded again while they are kept.
    static RecentDecodes<QImage> keptDecodes;
    QImage loaded = keptDecodes.Find(data).value_or(QImage());
    if (loaded.isNull()) {
        // DecodeBmpFile gets the first try and Qt's BMP reader the second. If both fail, the
        // exception leaves before any member has changed, so the bitmap keeps its old picture.
        loaded = DecodeBmpFile(data).value_or(QImage());
        if (loaded.isNull() && !loaded.loadFromData(data, "BMP")) {
            throw EInvalidGraphic(QStringLiteral("Bitmap image is not valid"));
        }
        keptDecodes.Keep(data, loaded, loaded.sizeInBytes());
    }
    const TPixelFormat format = BmpPixelFormat(data);
    // A depth without a name of its own is treated as 24 bits. This precedes SetImage, which picks
    // the image format from it.
    pixelFormat_ = format == pfCustom ? pf24bit : format;
    SetImage(loaded);
}

QByteArray TBitmap::SaveToBytes() const {
    ReleaseCanvas();
    return image_.isNull() ? QByteArray() : EncodeBmp(image_, pixelFormat_);
}

void TBitmap::LoadFromStream(TStream* stream) {
    if (stream == nullptr) {
        return;
    }
    // A BMP file says how long it is: only those bytes are read, so that whatever follows
    // in the stream stays for the next reader.
    const std::int64_t start = stream->Position();
    // Peeks at the file header and goes back to start, so both paths below begin at the same
    // position. With 5000 bytes in the stream, start at 1000 and a header giving 3000, available
    // is 4000 and the stream ends up at 4000, with 1000 bytes left for the next reader.
    QByteArray header(kBmpFileHeaderSize, Qt::Uninitialized);
    header.resize(qsizetype(stream->Read(header.data(), header.size())));
    stream->SetPosition(start);
    const auto fileSize = BmpFileSize(header);
    const std::int64_t available = stream->Size() - start;
    // Without a usable length the base class does the reading.
    if (!fileSize || *fileSize < kBmpFileHeaderSize || *fileSize > available) {
        TGraphic::LoadFromStream(stream);
        return;
    }
    QByteArray data(qsizetype(*fileSize), Qt::Uninitialized);
    stream->ReadBuffer(data.data(), data.size());
    LoadFromBytes(data);
}

void TBitmap::LoadFromResourceName(const String& name) {
    if (const auto data = FindResource(ResourceType::Bitmap, name)) {
        LoadFromBytes(*data);
    }
}

void TBitmap::LoadFromResourceID(int id) {
    LoadFromBytes(LoadResource(ResourceType::Bitmap, id));
}

void TBitmap::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TBitmap*>(Source)) {
        if (other == this) {
            return;
        }
        // The depth is copied before SetImage, which converts to it; otherwise a 32-bit source
        // would lose its alpha in a 24-bit target. Any other graphic, further down, gives only its
        // pixels and this bitmap keeps its own depth.
        pixelFormat_ = other->pixelFormat_;
        transparentMode_ = other->transparentMode_;
        transparentColor_ = other->transparentColor_;
        SetTransparent(other->Transparent());
        SetImage(other->ToImage());
        return;
    }
    if (auto* graphic = dynamic_cast<TGraphic*>(Source)) {
        SetImage(graphic->ToImage());
        return;
    }
    if (Source == nullptr) {
        SetImage(QImage());
        return;
    }
    TGraphic::Assign(Source);
}

// The returned QImage shares its pixels with image_. Reopening the painter later detaches image_
// first, so drawing doesn't alter the copy handed out.
QImage TBitmap::ToImage() const {
    ReleaseCanvas();
    return image_;
}

const QImage& TBitmap::MaskedImage() const {
    const TColor key = TColor(ColorToRGB(TransparentColor()));
    // The kept copy is rebuilt when there is none, when image_ has changed, which gives it a new
    // cacheKey, or when the resolved key colour differs.
    if (masked_.isNull() || maskedKey_ != image_.cacheKey() || maskedColor_ != key) {
        masked_ = WithoutKeyColour(image_, key);
        maskedKey_ = image_.cacheKey();
        maskedColor_ = key;
    }
    return masked_;
}

void TBitmap::Draw(TCanvas* canvas, const TRect& r) {
    if (canvas == nullptr || image_.isNull()) {
        return;
    }
    ReleaseCanvas();
    HDC dc = canvas->Handle();
    QPainter* painter = dc->Prepare();
    if (painter == nullptr) {
        return;
    }
    const QRectF target(r.Left, r.Top, r.Width(), r.Height());
    // Stretching repeats or drops whole pixels; smoothing would mix neighbours into colours the
    // bitmap doesn't have.
    painter->setRenderHint(QPainter::SmoothPixmapTransform, false);
    if (pixelFormat_ == pf1bit) {
        // A two-colour bitmap takes the canvas's colours: the font's for its black pixels,
        // the brush's for its white ones; transparent, it leaves its white pixels out
        // whatever colour its bottom-left pixel has.
        const TColor clear = Transparent() ? clNone : canvas->Brush()->Color();
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(target, MonochromeInColours(image_, canvas->Font()->Color(), clear));
    } else if (Transparent()) {
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
        painter->drawImage(target, MaskedImage());
    } else {
        // Pixels with alpha blend (32-bit bitmaps); others are copied.
        painter->setCompositionMode(image_.hasAlphaChannel() ? QPainter::CompositionMode_SourceOver
                                                             : QPainter::CompositionMode_Source);
        painter->drawImage(target, image_);
        painter->setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}
