// THTMLPicture: the picture of the canvas mini-HTML text. Keeps an image file's raw bytes,
// draws them through GDI+ and knows the frames of animated GIF files. Unit PictureContainer's
// own types live in its namespace: the GDI+ library has a picture item and collection of the
// same names.
#pragma once

#include "platform/core/MemoryStream.h"
#include "platform/graphics/Graphic.h"
#include "platform/ui/Thread.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace PictureContainer {

class THTMLPicture;

using TDownloadProgressEvent =
    std::function<void(TObject* Sender, std::uint32_t dwSize, std::uint32_t dwTotSize)>;
using TDownloadCancelEvent = std::function<void(TObject* Sender, bool& Cancel)>;
using TDownloadCompleteEvent = std::function<void(TObject* Sender)>;
using TDownloadErrorEvent = std::function<void(TObject* Sender, const String& err)>;

// Started for a remote address; remote pictures are not fetched, so it ends at once.
class TDownLoadThread : public TThread {
public:
    explicit TDownLoadThread(THTMLPicture* Picture);
    // Waits for the thread, which must not outlive its Execute.
    ~TDownLoadThread() override;
    THTMLPicture* HTMLPicture;

protected:
    void Execute() override {}
};

class THTMLPicture : public TGraphic {
public:
    THTMLPicture();
    ~THTMLPicture() override;

    // Empties the picture first; another HTML picture gives its Stretch, Frame, ID and bytes,
    // a picture holder or any graphic the bytes it saves. Any other source leaves it empty,
    // without bytes.
    void Assign(TPersistent* Source) override;
    bool Empty() const override { return empty_; }
    int Width() const override { return width_; }
    int Height() const override { return height_; }
    void SetWidth(int) override {}
    void SetHeight(int) override {}
    int MaxWidth() const { return width_; }
    int MaxHeight() const { return height_; }

    // Nothing when empty; bitmaps stretched with their bottom-left colour transparent,
    // anything else drawn by GDI+ scaled into Rect.
    void Draw(TCanvas* ACanvas, const TRect& Rect) override;
    // The whole stream from its start becomes the bytes (nil: nothing); raises OnChange.
    void LoadFromStream(TStream* Stream) override;
    void LoadFromBytes(const QByteArray& Data) override;
    QByteArray SaveToBytes() const override { return bytes_; }
    QImage ToImage() const override;
    std::unique_ptr<TGraphic> CreateEmpty() const override {
        return std::make_unique<THTMLPicture>();
    }
    // A file that cannot be read leaves the picture empty; nothing is raised.
    void LoadFromFile(const String& FileName) override;
    // Form loading of "Data": as LoadFromStream without OnChange.
    void ReadData(TStream* Stream);
    void WriteData(TStream* Stream) const;
    // The program's RCDATA resource of that name; nothing when there is none.
    void LoadFromResourceName(const String& ResName);
    // Raises EResNotFound when there is no RCDATA resource of that number.
    void LoadFromResourceID(int ResID);
    // "RES://name", "FILE://path"; any other address is remembered but never fetched.
    void LoadFromURL(const String& Url);

    bool IsGIF() const;
    // -1 for data that is no GIF.
    int FrameCount();
    int Frame() const { return frame_; }
    void SetFrame(int Value);
    void FrameNext();
    void FramePrev();
    // Hundredths of a second; -1 for no GIF or no such frame.
    int GetFrameTime(int FrameNumber) const;
    // One animation tick (every 100 ms); true when the frame changed.
    bool Step();
    std::uint16_t FrameXPos() const { return frameXPos_; }
    std::uint16_t FrameYPos() const { return frameYPos_; }

    bool Stretch = false;
    String ID;
    String URL;
    bool IsDB = false;
    bool Asynch = true;
    bool Busy() const { return busy_; }

    TNotifyEvent OnFrameChange;
    TDownloadProgressEvent OnDownLoadProgress;
    TDownloadCancelEvent OnDownLoadCancel;
    TDownloadCompleteEvent OnDownLoadComplete;
    TDownloadErrorEvent OnDownLoadError;

private:
    // The bytes as they came; OnChange when Notify.
    void TakeBytes(const QByteArray& Data, bool Notify);
    void UpdateImageInfo();

    QByteArray bytes_;
    bool empty_ = true;
    int width_ = 0;
    int height_ = 0;
    int frame_ = 1;
    int frameCount_ = -1;  // -1: not counted yet
    std::uint16_t frameXPos_ = 0;
    std::uint16_t frameYPos_ = 0;
    int nextTime_ = -1;
    int tickCount_ = -1;
    bool busy_ = false;
    std::unique_ptr<TDownLoadThread> download_;
};

}  // namespace PictureContainer
