/*
 * Keeps an image file's raw bytes and derives size, frame offsets, delays and the drawn image from
 * them whenever they are needed; no decoded image is kept. Successful loads pass through
 * TakeBytes, which forgets the old frame count and measures the new data. Frames are numbered from
 * 1. Step reads only the cached frame count, so FrameCount must have been called since the last
 * load or the animation stands still.
 */
#include "edits/HTMLPicture.h"

#include "edits/HTMLPictureGif.h"
#include "gdiplus/AdvGDIPGraphics.h"
#include "gdiplus/GDIPPictureBase.h"
#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Canvas.h"
#include "platform/graphics/Picture.h"
#include "platform/graphics/Resources.h"

#include <QtCore/QFile>

namespace PictureContainer {

namespace {

QByteArray WholeStream(TStream& Stream) {
    Stream.SetPosition(0);
    QByteArray data(qsizetype(Stream.Size()), Qt::Uninitialized);
    // Cut to the count actually read, so a short read leaves no uninitialized bytes at the end.
    data.resize(qsizetype(Stream.Read(data.data(), data.size())));
    return data;
}

// The result is empty when the bytes cannot be decoded, and callers must test it.
std::optional<TDecodedPicture> Decode(const QByteArray& Bytes) {
    TMemoryStream stream;
    stream.Write(Bytes.constData(), Bytes.size());
    return DecodePictureBytes(stream);
}

}  // namespace

TDownLoadThread::TDownLoadThread(THTMLPicture* Picture) : TThread(false), HTMLPicture(Picture) {
    AfterConstruction();
}

TDownLoadThread::~TDownLoadThread() {
    WaitFor();
}

THTMLPicture::THTMLPicture() = default;

THTMLPicture::~THTMLPicture() = default;

// The frame number is kept, and UpdateImageInfo reads it. Changed comes last so that listeners
// find the new size already in place.
void THTMLPicture::TakeBytes(const QByteArray& Data, bool Notify) {
    bytes_ = Data;
    empty_ = false;
    frameCount_ = -1;
    UpdateImageInfo();
    if (Notify) {
        Changed();
    }
}

void THTMLPicture::LoadFromStream(TStream* Stream) {
    if (Stream != nullptr) {
        TakeBytes(WholeStream(*Stream), true);
    }
}

void THTMLPicture::LoadFromBytes(const QByteArray& Data) {
    TakeBytes(Data, true);
}

void THTMLPicture::ReadData(TStream* Stream) {
    if (Stream != nullptr) {
        TakeBytes(WholeStream(*Stream), false);
    }
}

void THTMLPicture::WriteData(TStream* Stream) const {
    SaveToStream(Stream);
}

void THTMLPicture::LoadFromFile(const String& FileName) {
    QFile file(FileName);
    if (!file.open(QIODevice::ReadOnly)) {
        empty_ = true;
        return;
    }
    TakeBytes(file.readAll(), true);
}

void THTMLPicture::LoadFromResourceName(const String& ResName) {
    if (const std::optional<QByteArray> data = FindResource(ResourceType::RCData, ResName)) {
        TakeBytes(*data, true);
    }
}

void THTMLPicture::LoadFromResourceID(int ResID) {
    TakeBytes(LoadResource(ResourceType::RCData, ResID), true);
}

void THTMLPicture::LoadFromURL(const String& Url) {
    const String upper = Url.toUpper();
    if (upper.startsWith(QStringLiteral("RES://"))) {
        ID = Url;
        const String name = Url.mid(6);
        if (!name.isEmpty()) {
            LoadFromResourceName(name);
        }
    } else if (upper.startsWith(QStringLiteral("FILE://"))) {
        ID = Url;
        LoadFromFile(Url.mid(7));
    } else if (!Asynch) {
        URL = Url;
        ID = Url;
    } else if (!busy_) {
        // The busy flag keeps further calls from replacing the thread that was started here.
        URL = Url;
        busy_ = true;
        download_ = std::make_unique<TDownLoadThread>(this);
    }
}

void THTMLPicture::Assign(TPersistent* Source) {
    empty_ = true;
    frameCount_ = -1;
    // A negative time makes the next Step that runs fetch the current frame's delay afresh.
    nextTime_ = -1;
    tickCount_ = -1;
    SetFrame(1);
    auto* const html = dynamic_cast<THTMLPicture*>(Source);
    auto* const holder = dynamic_cast<TPicture*>(Source);
    auto* const graphic = dynamic_cast<TGraphic*>(Source);
    if (html == nullptr && (holder == nullptr || holder->Graphic() == nullptr) &&
        graphic == nullptr) {
        // Nothing to take: no stale bytes stay behind an empty picture.
        bytes_.clear();
        return;
    }
    if (html != nullptr) {
        Stretch = html->Stretch;
        // Must be set before TakeBytes, which looks up the offsets of this frame.
        frame_ = html->frame_;
        ID = html->ID;
        TakeBytes(html->bytes_, true);
    }
    if (holder != nullptr && holder->Graphic() != nullptr) {
        TakeBytes(holder->Graphic()->SaveToBytes(), true);
    }
    if (graphic != nullptr) {
        TakeBytes(graphic->SaveToBytes(), true);
    }
}

QImage THTMLPicture::ToImage() const {
    QImage image;
    // Bytes that Qt cannot read leave a null image.
    image.loadFromData(bytes_);
    return image;
}

void THTMLPicture::Draw(TCanvas* ACanvas, const TRect& Rect) {
    // Both tests are needed: loading zero bytes clears empty_, while a file that cannot be opened
    // sets it and leaves the old bytes in place.
    if (empty_ || bytes_.isEmpty()) {
        return;
    }
    std::optional<TDecodedPicture> decoded = Decode(bytes_);
    if (!decoded) {
        return;
    }
    if (decoded->Image->GetFormat() == ifBMP) {
        TBitmap bitmap;
        bitmap.LoadFromBytes(bytes_);
        bitmap.SetTransparentMode(tmAuto);
        bitmap.SetTransparent(true);
        ACanvas->StretchDraw(Rect, &bitmap);
        return;
    }
    TGPGraphics graphics(ACanvas->Handle());
    graphics.DrawImageRect(decoded->Image.get(), Rect.Left, Rect.Top, Rect.Width(), Rect.Height());
}

bool THTMLPicture::IsGIF() const {
    return IsGifData(bytes_);
}

int THTMLPicture::FrameCount() {
    // A count of 0 is cached too; data that is no GIF is tested again on each call.
    if (frameCount_ >= 0) {
        return frameCount_;
    }
    if (!IsGIF()) {
        return -1;
    }
    frameCount_ = int(ScanGifFrames(bytes_).size());
    return frameCount_;
}

void THTMLPicture::SetFrame(int Value) {
    // The number is not checked against the frame count; one out of range gets offsets of zero.
    frame_ = Value;
    if (!bytes_.isEmpty()) {
        UpdateImageInfo();
        if (OnFrameChange) {
            OnFrameChange(this);
        }
    }
}

void THTMLPicture::FrameNext() {
    // With three frames, 3 wraps to 1. The offsets stay those of the old frame until
    // UpdateImageInfo runs, as Step does next.
    frame_ = frame_ >= FrameCount() ? 1 : frame_ + 1;
}

void THTMLPicture::FramePrev() {
    frame_ = frame_ <= 1 ? FrameCount() : frame_ - 1;
}

int THTMLPicture::GetFrameTime(int FrameNumber) const {
    if (!IsGIF()) {
        return -1;
    }
    const std::vector<TGifFrame> frames = ScanGifFrames(bytes_);
    if (FrameNumber < 1 || FrameNumber > int(frames.size())) {
        return -1;
    }
    return frames[std::size_t(FrameNumber - 1)].delay;
}

bool THTMLPicture::Step() {
    if (frameCount_ < 2 || empty_) {
        return false;
    }
    if (nextTime_ < 0) {
        nextTime_ = GetFrameTime(frame_);
    }
    bool changed = false;
    // Delays are in hundredths of a second and a tick is worth ten. With delays of 20 the count
    // runs -1, 0, 1, 2, so the fourth call changes the frame.
    if (tickCount_ * 10 >= nextTime_) {
        FrameNext();
        UpdateImageInfo();
        // The delay is added to the previous due time because the tick count is not reset: after
        // 20 the next change is due at 40.
        nextTime_ += GetFrameTime(frame_);
        changed = true;
    }
    ++tickCount_;
    return changed;
}

void THTMLPicture::UpdateImageInfo() {
    if (bytes_.isEmpty()) {
        return;
    }
    // Cleared first, so data that cannot be decoded ends with a size of zero.
    width_ = height_ = 0;
    frameXPos_ = frameYPos_ = 0;
    if (IsGIF()) {
        const std::vector<TGifFrame> frames = ScanGifFrames(bytes_);
        if (frame_ >= 1 && frame_ <= int(frames.size())) {
            frameXPos_ = frames[std::size_t(frame_ - 1)].left;
            frameYPos_ = frames[std::size_t(frame_ - 1)].top;
        }
    }
    if (std::optional<TDecodedPicture> decoded = Decode(bytes_)) {
        width_ = int(decoded->Image->GetWidth());
        height_ = int(decoded->Image->GetHeight());
    }
}

}  // namespace PictureContainer
