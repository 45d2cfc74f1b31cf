// TPicture: holds one graphic of any kind, chosen by file extension when loading.
#pragma once

#include "platform/graphics/Graphic.h"

#include <memory>

class TBitmap;

class TPicture : public TPersistent {
public:
    TPicture();
    ~TPicture() override;
    TPicture(const TPicture&) = delete;
    TPicture& operator=(const TPicture&) = delete;

    TGraphic* Graphic() const { return graphic_.get(); }
    // Holds a copy of value (same class), or nothing for nullptr.
    void SetGraphic(TGraphic* value);
    // The held bitmap; a picture holding no bitmap starts a new, empty one.
    TBitmap* Bitmap();
    void SetBitmap(TBitmap* value);

    int Width() const { return graphic_ ? graphic_->Width() : 0; }
    int Height() const { return graphic_ ? graphic_->Height() : 0; }

    // .bmp, .ico, .png, .jpg/.jpeg, .gif (without regard to case). An unknown extension
    // raises EInvalidGraphic; unreadable data raises and keeps the current picture.
    void LoadFromFile(const String& fileName);
    void SaveToFile(const String& fileName) const;

    void Assign(TPersistent* Source) override;
    TNotifyEvent OnChange;

private:
    void Replace(std::unique_ptr<TGraphic> graphic);
    void Changed();

    std::unique_ptr<TGraphic> graphic_;
};

// The graphic class for a file extension (with or without the dot); nullptr if unknown.
std::unique_ptr<TGraphic> CreateGraphicForExtension(const String& extension);
