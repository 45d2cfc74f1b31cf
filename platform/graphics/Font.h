// TFont: a Windows font description (name, size, style, colour, rotation) that canvases
// and controls draw with.
#pragma once

#include "platform/graphics/Colors.h"
#include "platform/graphics/GraphicsObject.h"

#include <cstdint>
#include <initializer_list>

class QFont;

enum TFontStyle { fsBold, fsItalic, fsUnderline, fsStrikeOut };

// A set of font styles.
class TFontStyles {
public:
    constexpr TFontStyles() = default;
    constexpr TFontStyles(std::initializer_list<TFontStyle> styles) {
        for (const TFontStyle s : styles) {
            bits_ |= Bit(s);
        }
    }
    constexpr bool Contains(TFontStyle s) const { return (bits_ & Bit(s)) != 0; }
    constexpr bool Empty() const { return bits_ == 0; }
    constexpr TFontStyles& Include(TFontStyle s) {
        bits_ |= Bit(s);
        return *this;
    }
    constexpr TFontStyles& Exclude(TFontStyle s) {
        bits_ &= std::uint8_t(~Bit(s));
        return *this;
    }
    constexpr TFontStyles operator+(TFontStyles o) const { return FromBits(bits_ | o.bits_); }
    constexpr TFontStyles operator-(TFontStyles o) const { return FromBits(bits_ & ~o.bits_); }
    constexpr TFontStyles operator*(TFontStyles o) const { return FromBits(bits_ & o.bits_); }
    friend constexpr bool operator==(TFontStyles, TFontStyles) = default;
    constexpr std::uint8_t Bits() const { return bits_; }
    static constexpr TFontStyles FromBits(unsigned bits) {
        TFontStyles s;
        s.bits_ = std::uint8_t(bits & 0x0F);
        return s;
    }

private:
    static constexpr std::uint8_t Bit(TFontStyle s) { return std::uint8_t(1u << unsigned(s)); }
    std::uint8_t bits_ = 0;
};

enum TFontPitch { fpDefault, fpVariable, fpFixed };
enum TFontQuality { fqDefault, fqDraft, fqProof, fqNonAntialiased, fqAntialiased, fqClearType };
using TFontCharset = std::uint8_t;

class TFont : public TGraphicsObject {
public:
    // The screen's resolution; Size and Height convert through it.
    static constexpr int PixelsPerInch = 96;

    TFont();

    const String& Name() const { return name_; }
    void SetName(const String& value);
    // Points; derived from Height.
    int Size() const;
    void SetSize(int points);
    // Pixels; negative: character height, positive: cell height.
    int Height() const { return height_; }
    void SetHeight(int pixels);
    TFontStyles Style() const { return style_; }
    void SetStyle(TFontStyles value);
    TColor Color() const { return color_; }
    void SetColor(TColor value);
    // Tenths of a degree, counter-clockwise.
    int Orientation() const { return orientation_; }
    void SetOrientation(int value);
    TFontCharset Charset() const { return charset_; }
    void SetCharset(TFontCharset value);
    TFontPitch Pitch() const { return pitch_; }
    void SetPitch(TFontPitch value);
    TFontQuality Quality() const { return quality_; }
    void SetQuality(TFontQuality value);

    void Assign(TPersistent* Source) override;
    // True when every setting Assign copies is the same in other.
    bool SameAs(const TFont& other) const;
    // Takes the settings of a logical font (as from GetObject on a font handle).
    void SetLogFont(const LOGFONT& logFont);
    LOGFONT ToLogFont() const;
    QFont ToQFont() const;

protected:
    HGDIOBJ CreateHandle() const override;

private:
    String name_;
    int height_;
    TFontStyles style_;
    TColor color_ = clWindowText;
    int orientation_ = 0;
    TFontCharset charset_ = DEFAULT_CHARSET;
    TFontPitch pitch_ = fpDefault;
    TFontQuality quality_ = fqDefault;
};
