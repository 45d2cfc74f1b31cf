// The two-colour gradients of the menu styler: the icon column, the hot item, the menu bar,
// the popup background and the separator line.
#pragma once

#include "office/menus/AdvMenuTypes.h"
#include "office/menus/MenuLink.h"
#include "platform/core/Classes.h"
#include "platform/graphics/Colors.h"
#include "platform/graphics/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>

class TBitmap;
class TFont;
class TPicture;

class TGradientBar : public TPersistent, public TMenuLink {
public:
    explicit TGradientBar(TMenu* Menu);

    // Index 0 is Color, 1 is ColorTo; other indices raise EInvalidPropertyIndex. Writes only
    // store: the menu shows them at its next paint.
    TColor GetColor(int Index) const;
    void SetColor(int Index, TColor Value);
    TColor Color() const { return GetColor(0); }
    TColor ColorTo() const { return GetColor(1); }
    void SetColor(TColor Value) { SetColor(0, Value); }
    void SetColorTo(TColor Value) { SetColor(1, Value); }
    TGradientDirection GradientDirection() const { return gradientDirection_; }
    void SetGradientDirection(TGradientDirection Value);
    // Counts the writes that change the look, so that a picture rendered from these settings
    // knows when it is stale.
    std::uint32_t ChangeStamp() const { return changeStamp_; }

    void Assign(TPersistent* Source) override;

protected:
    void Touch() { ++changeStamp_; }
    void SetGradient(TColor Color, TColor ColorTo, TGradientDirection Direction);
    // Copies only the gradient (colours and direction).
    void AssignGradient(const TGradientBar& Source);

private:
    TGradientDirection gradientDirection_ = gdVertical;
    std::array<TColor, 2> colors_{};
    std::uint32_t changeStamp_ = 0;
};

// The check and radio mark boxes that the icon column and the hot item both paint.
class TMarkBoxColors {
public:
    TMarkBoxColors(TColor Color, TColor Border);

    TColor GetCheckColor(int Index) const;
    TColor GetRadioColor(int Index) const;
    TColor CheckColor() const { return GetCheckColor(0); }
    TColor CheckColorTo() const { return GetCheckColor(1); }
    TColor RadioColor() const { return GetRadioColor(0); }
    TColor RadioColorTo() const { return GetRadioColor(1); }
    TColor CheckBorder() const { return checkBorder_; }
    TColor RadioBorder() const { return radioBorder_; }
    TGradientDirection CheckGradientDirection() const { return checkDirection_; }
    TGradientDirection RadioGradientDirection() const { return radioDirection_; }

    void SetCheckBorder(TColor Value) { checkBorder_ = Value; }
    void SetRadioBorder(TColor Value) { radioBorder_ = Value; }
    void SetCheckGradientDirection(TGradientDirection Value) { checkDirection_ = Value; }
    void SetRadioGradientDirection(TGradientDirection Value) { radioDirection_ = Value; }

private:
    // The colours are written through the owners, which refresh the menu.
    friend class TIconBar;
    friend class TSelectedItem;
    void SetCheckColor(int Index, TColor Value);
    void SetRadioColor(int Index, TColor Value);

    std::array<TColor, 2> check_;
    std::array<TColor, 2> radio_;
    TColor checkBorder_;
    TColor radioBorder_;
    TGradientDirection checkDirection_ = gdVertical;
    TGradientDirection radioDirection_ = gdVertical;
};

// The icon column at the left of every popup, and the mark boxes of items that are not hot.
class TIconBar : public TGradientBar {
public:
    explicit TIconBar(TMenu* Menu);

    // The mark boxes; their colours are written through SetCheckColor and SetRadioColor.
    TMarkBoxColors& Marks() { return marks_; }
    const TMarkBoxColors& Marks() const { return marks_; }
    void SetCheckColor(int Index, TColor Value);
    void SetRadioColor(int Index, TColor Value);
    // Width of the column; never narrower than 16. Items are measured again.
    int Size() const { return size_; }
    void SetSize(int Value);
    // A line at the column's right edge when set.
    TColor SeparatorColor() const { return separatorColor_; }
    void SetSeparatorColor(TColor Value) { separatorColor_ = Value; }

    void Assign(TPersistent* Source) override;

private:
    TMarkBoxColors marks_;
    int size_ = 24;
    TColor separatorColor_ = clNone;
};

// The hot popup item.
class TSelectedItem : public TGradientBar {
public:
    explicit TSelectedItem(TMenu* Menu);
    ~TSelectedItem() override;

    // The mark boxes; their colours are written through SetCheckColor and SetRadioColor.
    TMarkBoxColors& Marks() { return marks_; }
    const TMarkBoxColors& Marks() const { return marks_; }
    void SetCheckColor(int Index, TColor Value);
    void SetRadioColor(int Index, TColor Value);
    TColor BorderColor() const { return borderColor_; }
    void SetBorderColor(TColor Value) { borderColor_ = Value; }
    // With a mirror colour the box splits: the upper half Color..ColorTo, the lower half
    // ColorMirror..ColorMirrorTo.
    TColor ColorMirror() const { return colorMirror_; }
    void SetColorMirror(TColor Value) { colorMirror_ = Value; }
    TColor ColorMirrorTo() const { return colorMirrorTo_; }
    void SetColorMirrorTo(TColor Value) { colorMirrorTo_ = Value; }
    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    TFont* NotesFont() const { return notesFont_.get(); }
    void SetNotesFont(TFont* Value);
    bool UseSystemFont() const { return useSystemFont_; }
    void SetUseSystemFont(bool Value);

    void Assign(TPersistent* Source) override;

private:
    TMarkBoxColors marks_;
    TColor borderColor_ = 0x6F4B4B;
    std::unique_ptr<TFont> font_;
    bool useSystemFont_ = true;
    TColor colorMirror_ = clNone;
    TColor colorMirrorTo_ = clNone;
    std::unique_ptr<TFont> notesFont_;
};

// The menu bar and its items: selected while their drop-down is open, hovered under the
// mouse.
class TRootItem : public TGradientBar {
public:
    explicit TRootItem(TMenu* Menu);
    ~TRootItem() override;

    TFont* Font() const { return font_.get(); }
    void SetFont(TFont* Value);
    bool UseSystemFont() const { return useSystemFont_; }
    void SetUseSystemFont(bool Value);
    // Quartets: 0 colour, 1 colour to, 2 mirror, 3 mirror to.
    TColor GetSelectedColor(int Index) const;
    void SetSelectedColor(int Index, TColor Value);
    TColor GetHoverColor(int Index) const;
    void SetHoverColor(int Index, TColor Value);
    TColor SelectedBorderColor() const { return selectedBorderColor_; }
    void SetSelectedBorderColor(TColor Value) { selectedBorderColor_ = Value; }
    TColor SelectedTextColor() const { return selectedTextColor_; }
    void SetSelectedTextColor(TColor Value) { selectedTextColor_ = Value; }
    TColor HoverBorderColor() const { return hoverBorderColor_; }
    void SetHoverBorderColor(TColor Value) { hoverBorderColor_ = Value; }
    TColor HoverTextColor() const { return hoverTextColor_; }
    void SetHoverTextColor(TColor Value) { hoverTextColor_ = Value; }
    TGradientDirection SelectedGradientDirection() const { return selectedDirection_; }
    void SetSelectedGradientDirection(TGradientDirection Value) { selectedDirection_ = Value; }
    TGradientDirection HoverGradientDirection() const { return hoverDirection_; }
    void SetHoverGradientDirection(TGradientDirection Value) { hoverDirection_ = Value; }
    // Takes the screen's menu font again while UseSystemFont is on.
    void UpdateFont();

    void Assign(TPersistent* Source) override;

private:
    std::unique_ptr<TFont> font_;
    TColor selectedBorderColor_ = 0x947C7C;
    TColor selectedTextColor_ = clWindowText;
    bool useSystemFont_ = true;
    TColor hoverTextColor_ = clWindowText;
    TColor hoverBorderColor_ = 0x6F4B4B;
    std::array<TColor, 4> selected_{0xF2E8E8, 0xCDB8B9, clNone, clNone};
    std::array<TColor, 4> hover_{0xCFF6FF, 0x9DD8FF, clNone, clNone};
    TGradientDirection hoverDirection_ = gdVertical;
    TGradientDirection selectedDirection_ = gdVertical;
};

// The popup area right of the icon column: a gradient and an optional picture.
class TBackground : public TGradientBar {
public:
    explicit TBackground(TMenu* Menu);
    ~TBackground() override;

    // Never none: reading creates an empty picture; a bitmap picture reads back transparent
    // with automatic colour.
    TPicture* Image();
    // Copies the picture in; none empties it. Refreshes the menu.
    void SetImage(TPicture* Value);
    int OffsetX() const { return offsetX_; }
    void SetOffsetX(int Value) { Store(offsetX_, Value); }
    int OffsetY() const { return offsetY_; }
    void SetOffsetY(int Value) { Store(offsetY_, Value); }
    TBackgroundPosition Position() const { return position_; }
    void SetPosition(TBackgroundPosition Value) { Store(position_, Value); }
    int MarginX() const { return marginX_; }
    void SetMarginX(int Value) { Store(marginX_, Value); }
    int MarginY() const { return marginY_; }
    void SetMarginY(int Value) { Store(marginY_, Value); }
    // The picture's left and top in R by Position and the offsets.
    TPoint CalcPicturePosition(const TRect& R);
    // The buffer the background is rendered into, made on first use.
    TBitmap* RenderBuffer();
    // Whether a render buffer was made yet (it is not, until the first use).
    bool HasRenderBuffer() const { return bitmap_ != nullptr; }

    void Assign(TPersistent* Source) override;

private:
    template <typename T>
    void Store(T& Field, T Value) {
        Field = Value;
        Touch();
    }

    std::unique_ptr<TPicture> image_;
    int offsetX_ = 0;
    int offsetY_ = 0;
    TBackgroundPosition position_ = bpCenter;
    int marginX_ = 0;
    int marginY_ = 0;
    std::unique_ptr<TBitmap> bitmap_;
};

// Separator lines, fading at their ends by GradientType and GradientWidth.
class TSeparator : public TGradientBar {
public:
    explicit TSeparator(TMenu* Menu);

    TGradientType GradientType() const { return gradientType_; }
    void SetGradientType(TGradientType Value) { gradientType_ = Value; }
    int GradientWidth() const { return gradientWidth_; }
    void SetGradientWidth(int Value) { gradientWidth_ = Value; }
    // Inset of the line at both ends.
    int Margin() const { return margin_; }
    void SetMargin(int Value) { margin_ = Value; }
    // Line thickness.
    int Width() const { return width_; }
    void SetWidth(int Value) { width_ = Value; }

    void Assign(TPersistent* Source) override;

private:
    TGradientType gradientType_ = gtBoth;
    int gradientWidth_ = 0;
    int margin_ = 2;
    int width_ = 1;
};
