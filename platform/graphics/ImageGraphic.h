// Graphics held as a decoded image in one file format: icons, PNG, JPEG and GIF images.
// They draw with their alpha channel.
#pragma once

#include "platform/graphics/Graphic.h"
#include "platform/graphics/IconHandles.h"

#include <QtGui/QImage>

class TImageGraphic : public TGraphic {
public:
    bool Empty() const override { return image_.isNull(); }
    int Width() const override { return image_.width(); }
    int Height() const override { return image_.height(); }
    // The size comes from the image; these do nothing.
    void SetWidth(int) override {}
    void SetHeight(int) override {}

    void LoadFromBytes(const QByteArray& data) override;
    QByteArray SaveToBytes() const override;
    void Assign(TPersistent* Source) override;
    void Draw(TCanvas* canvas, const TRect& r) override;
    QImage ToImage() const override { return image_; }
    void SetImage(const QImage& image);

protected:
    // Qt's name of the file format ("ICO", "PNG", ...).
    explicit TImageGraphic(const char* format) : format_(format) {}

private:
    const char* format_;
    QImage image_;
};

// The handle made of an icon's image, destroyed with it; a copied icon makes its own.
class IconHandleCache {
public:
    IconHandleCache() = default;
    IconHandleCache(const IconHandleCache&) {}
    IconHandleCache& operator=(const IconHandleCache&) { return *this; }
    ~IconHandleCache() { DestroyIcon(handle); }

    HICON handle = nullptr;
    qint64 image = 0;  // the cache key of the image it was made of
};

class TIcon : public TImageGraphic {
public:
    TIcon() : TImageGraphic("ICO") {}
    // The file's first image.
    void LoadFromBytes(const QByteArray& data) override;
    // The icon's handle, owned by the icon (made again when its image changes); nullptr for an
    // empty icon.
    HICON Handle() const;
    std::unique_ptr<TGraphic> CreateEmpty() const override { return std::make_unique<TIcon>(); }

private:
    mutable IconHandleCache handle_;
};

class TPngImage : public TImageGraphic {
public:
    TPngImage() : TImageGraphic("PNG") {}
    std::unique_ptr<TGraphic> CreateEmpty() const override { return std::make_unique<TPngImage>(); }
};

class TJPEGImage : public TImageGraphic {
public:
    TJPEGImage() : TImageGraphic("JPEG") {}
    std::unique_ptr<TGraphic> CreateEmpty() const override {
        return std::make_unique<TJPEGImage>();
    }
};

class TGIFImage : public TImageGraphic {
public:
    TGIFImage() : TImageGraphic("GIF") {}
    std::unique_ptr<TGraphic> CreateEmpty() const override { return std::make_unique<TGIFImage>(); }
};
