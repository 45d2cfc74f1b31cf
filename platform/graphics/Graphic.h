// TGraphic: the base of every picture kind (bitmap, icon, PNG image) that a canvas can draw
// and a TPicture can hold.
#pragma once

#include "platform/core/Classes.h"
#include "platform/graphics/Geometry.h"

#include <QtCore/QByteArray>

#include <memory>

class TCanvas;
class TStream;
class QImage;

class TGraphic : public TPersistent {
public:
    virtual bool Empty() const = 0;
    virtual int Width() const = 0;
    virtual int Height() const = 0;
    virtual void SetWidth(int value) = 0;
    virtual void SetHeight(int value) = 0;
    bool Transparent() const { return transparent_; }
    virtual void SetTransparent(bool value);

    // Reads the graphic from its file format; raises EInvalidGraphic for data it cannot
    // read and leaves the graphic unchanged then.
    virtual void LoadFromBytes(const QByteArray& data) = 0;
    virtual QByteArray SaveToBytes() const = 0;
    virtual void LoadFromFile(const String& fileName);
    // Reads from the stream's position to its end; nullptr does nothing.
    virtual void LoadFromStream(TStream* stream);
    // Writes at the stream's position; nullptr does nothing.
    void SaveToStream(TStream* stream) const;
    void SaveToFile(const String& fileName) const;

    // Draws the graphic stretched into r.
    virtual void Draw(TCanvas* canvas, const TRect& r) = 0;

    // The pixels as an image (empty for an empty graphic).
    virtual QImage ToImage() const = 0;
    // A new, empty graphic of the same class.
    virtual std::unique_ptr<TGraphic> CreateEmpty() const = 0;

    TNotifyEvent OnChange;

protected:
    void Changed();

private:
    bool transparent_ = false;
};
