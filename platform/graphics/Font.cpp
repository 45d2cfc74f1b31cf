/*
 * Keeps a font's settings as plain values and converts them to and from a LOGFONT, from which both
 * the GDI handle and the QFont are made. The setters call Changed only when a value really
 * differs, whereas Assign and SetLogFont write the fields directly and call it once at the end.
 * Only the pixel height is stored; point sizes are worked out from it.
 */
#include "platform/graphics/Font.h"

#include "platform/graphics/FontMapping.h"

#include <cmath>

namespace {

// MulDiv of the platform: rounded half away from zero.
int MulDiv(int number, int numerator, int denominator) {
    // The product is formed in double, so it cannot overflow an int. For -11 * 72 / 96 the result
    // is -8.25, rounded to -8.
    return int(std::lround(double(number) * numerator / denominator));
}

}  // namespace

TFont::TFont() : name_(QStringLiteral("Tahoma")), height_(-11) {}

// An empty name is ignored, so the font keeps the face it has.
void TFont::SetName(const String& value) {
    if (!value.isEmpty() && value != name_) {
        name_ = value;
        Changed();
    }
}

// The sign is turned round: height -11 reads as 8 points, while a positive cell height such as 16
// reads as -12.
int TFont::Size() const {
    return -MulDiv(height_, 72, PixelsPerInch);
}

// Stores a negative character height, 8 points becoming -11. Rounding makes the way back inexact:
// height -10 also reads as 8 points, and setting that size gives -11.
void TFont::SetSize(int points) {
    SetHeight(-MulDiv(points, PixelsPerInch, 72));
}

void TFont::SetHeight(int pixels) {
    if (pixels != height_) {
        height_ = pixels;
        Changed();
    }
}

void TFont::SetStyle(TFontStyles value) {
    if (value != style_) {
        style_ = value;
        Changed();
    }
}

void TFont::SetColor(TColor value) {
    if (value != color_) {
        color_ = value;
        Changed();
    }
}

void TFont::SetOrientation(int value) {
    if (value != orientation_) {
        orientation_ = value;
        Changed();
    }
}

void TFont::SetCharset(TFontCharset value) {
    if (value != charset_) {
        charset_ = value;
        Changed();
    }
}

void TFont::SetPitch(TFontPitch value) {
    if (value != pitch_) {
        pitch_ = value;
        Changed();
    }
}

void TFont::SetQuality(TFontQuality value) {
    if (value != quality_) {
        quality_ = value;
        Changed();
    }
}

// A setting added to the class must be copied here and compared in SameAs. Any other kind of
// source is left to the base class.
void TFont::Assign(TPersistent* Source) {
    if (auto* other = dynamic_cast<TFont*>(Source)) {
        name_ = other->name_;
        height_ = other->height_;
        style_ = other->style_;
        color_ = other->color_;
        orientation_ = other->orientation_;
        charset_ = other->charset_;
        pitch_ = other->pitch_;
        quality_ = other->quality_;
        Changed();
        return;
    }
    TGraphicsObject::Assign(Source);
}

bool TFont::SameAs(const TFont& other) const {
    return name_ == other.name_ && height_ == other.height_ && style_ == other.style_ &&
           color_ == other.color_ && orientation_ == other.orientation_ &&
           charset_ == other.charset_ && pitch_ == other.pitch_ && quality_ == other.quality_;
}

// An empty face name keeps the current one, and the colour stays because a LOGFONT has none.
void TFont::SetLogFont(const LOGFONT& f) {
    name_ = f.lfFaceName.isEmpty() ? name_ : f.lfFaceName;
    height_ = f.lfHeight;
    style_ = TFontStyles();
    // Weights shrink to two: 500 becomes normal and 600 bold, and ToLogFont later writes only
    // FW_NORMAL or FW_BOLD.
    if (f.lfWeight >= 600)
        style_.Include(fsBold);
    if (f.lfItalic)
        style_.Include(fsItalic);
    if (f.lfUnderline)
        style_.Include(fsUnderline);
    if (f.lfStrikeOut)
        style_.Include(fsStrikeOut);
    orientation_ = f.lfEscapement;
    charset_ = TFontCharset(f.lfCharSet);
    // The low two bits hold the pitch; the family bits above them are dropped.
    pitch_ = TFontPitch(f.lfPitchAndFamily & 3);
    quality_ = TFontQuality(std::clamp(f.lfQuality, 0, int(fqClearType)));
    Changed();
}

LOGFONT TFont::ToLogFont() const {
    LOGFONT f;
    f.lfHeight = height_;
    f.lfEscapement = orientation_;
    f.lfOrientation = orientation_;
    f.lfWeight = style_.Contains(fsBold) ? FW_BOLD : FW_NORMAL;
    f.lfItalic = style_.Contains(fsItalic);
    f.lfUnderline = style_.Contains(fsUnderline);
    f.lfStrikeOut = style_.Contains(fsStrikeOut);
    f.lfCharSet = charset_;
    f.lfQuality = int(quality_);
    f.lfPitchAndFamily = int(pitch_);
    f.lfFaceName = name_;
    return f;
}

QFont TFont::ToQFont() const {
    return QFontFromLogFont(ToLogFont());
}

HGDIOBJ TFont::CreateHandle() const {
    const LOGFONT f = ToLogFont();
    return CreateFontIndirect(&f);
}
