// TAbColBitBtn: a coloured push button with an optional glyph strip and a caption of one or
// more lines ("|" separates them). Glyph cell, caption, caption colour and face colour follow
// the checked state and may blink. It draws over what its parent painted beneath it.
#pragma once

#include "instruments/AbBtnBevel.h"
#include "instruments/_GClassBinG.h"

#include <memory>

class TBitmap;

// Parts that blink while the button is checked and flashing. A part left out follows its
// TCheckedOption instead.
enum TFlashOption : unsigned {
    foGlyph = 1u << 0,
    foText = 1u << 1,
    foTextCol = 1u << 2,
    foBtnCol = 1u << 3,
};
using TFlashOptions = unsigned;
// Parts that change with the checked state. coBevel has no blinking counterpart: the frame and the
// pressed offset do not flash.
enum TCheckedOption : unsigned {
    coGlyph = 1u << 0,
    coText = 1u << 1,
    coTextCol = 1u << 2,
    coBtnCol = 1u << 3,
    coBevel = 1u << 4,
};
using TCheckedOptions = unsigned;
// Side of the caption on which the glyph stands.
enum TPos { pLeft, pRight, pTop, pBottom };
// Edge against which glyph and caption are placed as one block; TPosV does the same vertically.
enum TPosH { phLeft, phRight, phCenter };
enum TPosV { pvTop, pvBottom, pvCenter };

// Bevel, gradient and bitmaps belong to the button, and the getters lend out plain pointers to
// them. Setting a property of the bevel or gradient through its pointer reports back through
// ParamChange.
class TAbColBitBtn : public TAbBinGControl {
public:
    // What one draw shows, each from its blink or its checked option.
    struct TDrawState {
        // DrawState fills these by position, so their order must match the order of its
        // initialiser list.
        bool Glyph;
        bool Text;
        bool TextCol;
        bool BtnCol;
    };

    explicit TAbColBitBtn(TComponent* AOwner);
    ~TAbColBitBtn() override;

    TAbBtnBevel* ButtonBevel() const { return buttonBevel_.get(); }
    TAbGradSettings* GradBtnFace() const { return gradBtnFace_.get(); }
    TFlashOptions FlashOptions() const { return flashOptions_; }
    // Only stores the set; DrawState reads it at the next draw.
    void SetFlashOptions(TFlashOptions Value) { flashOptions_ = Value; }
    TCheckedOptions CheckedOptions() const { return checkedOptions_; }
    void SetCheckedOptions(TCheckedOptions Value);
    // Replace the picture through SetGlyph, which also picks the transparent colour and asks for a
    // repaint.
    TBitmap* Glyph() const { return glyph_.get(); }
    // An empty glyph sets NumGlyph to 1; otherwise its bottom-left pixel is transparent.
    void SetGlyph(TBitmap* Value);
    int NumGlyph() const { return numGlyph_; }
    // Above 0 only.
    void SetNumGlyph(int Value);

    TColor ColorOn() const { return colorOn_; }
    TColor ColorOff() const { return colorOff_; }
    TColor ColorDisabled() const { return colorDisabled_; }
    void SetColorOn(TColor Value) { StoreAndRedraw(colorOn_, Value); }
    void SetColorOff(TColor Value) { StoreAndRedraw(colorOff_, Value); }
    void SetColorDisabled(TColor Value) { StoreAndRedraw(colorDisabled_, Value); }
    int OffsetDown() const { return offsetDown_; }
    int OffsetX() const { return offsetX_; }
    int OffsetY() const { return offsetY_; }
    // Shift of glyph and caption, right and down alike, while pressed; it adds to OffsetX and
    // OffsetY.
    void SetOffsetDown(int Value) { StoreAndRedraw(offsetDown_, Value); }
    void SetOffsetX(int Value) { StoreAndRedraw(offsetX_, Value); }
    void SetOffsetY(int Value) { StoreAndRedraw(offsetY_, Value); }
    bool Beveled() const { return beveled_; }
    bool Transparent() const { return transparent_; }
    bool Flat() const { return flat_; }
    void SetBeveled(bool Value) { StoreAndRedraw(beveled_, Value); }
    // A transparent button skips both the gradient and the solid face, but still draws frame,
    // caption and glyph.
    void SetTransparent(bool Value);
    void SetFlat(bool Value) { StoreAndRedraw(flat_, Value); }
    int Spacing() const { return spacing_; }
    // Pixels between glyph and caption, used only when both have a width.
    void SetSpacing(int Value) { StoreAndRedraw(spacing_, Value); }
    const String& TextOn() const { return textOn_; }
    const String& TextOff() const { return textOff_; }
    void SetTextOn(const String& Value) { StoreAndRedraw(textOn_, Value); }
    void SetTextOff(const String& Value) { StoreAndRedraw(textOff_, Value); }
    TColor TextColOn() const { return textColOn_; }
    TColor TextColOff() const { return textColOff_; }
    TColor TextColDisabled() const { return textColDisabled_; }
    void SetTextColOn(TColor Value) { StoreAndRedraw(textColOn_, Value); }
    void SetTextColOff(TColor Value) { StoreAndRedraw(textColOff_, Value); }
    void SetTextColDisabled(TColor Value) { StoreAndRedraw(textColDisabled_, Value); }
    bool Text3D() const { return text3D_; }
    void SetText3D(bool Value) { StoreAndRedraw(text3D_, Value); }
    TPosH PosHorizontal() const { return posHorizontal_; }
    TPosV PosVertical() const { return posVertical_; }
    TPos PosGlyph() const { return posGlyph_; }
    void SetPosHorizontal(TPosH Value) { StoreAndRedraw(posHorizontal_, Value); }
    void SetPosVertical(TPosV Value) { StoreAndRedraw(posVertical_, Value); }
    void SetPosGlyph(TPos Value) { StoreAndRedraw(posGlyph_, Value); }
    // The button's own enabled state: a disabled button draws in the disabled colours.
    void SetEnabled(bool Value) override;

    // The states the next draw shows.
    TDrawState DrawState() const;
    // The caption the next draw shows.
    String ShownCaption() const;
    // The glyph cell the next draw shows.
    int GlyphCell() const;
    bool MouseInControl() const { return mouseInControl_; }

    void WndProc(TMessage& Message) override;

protected:
    void Paint() override;
    void StatusChanged() override;
    void ParamChange(TObject* Sender) override { Invalidate(); }
    // Stores the blink phase and repaints; DrawState decides which parts follow it.
    void Flash(bool Status) override;

private:
    // Decides the content offset only. DrawButton works out separately whether the frame is
    // raised.
    bool Pressed() const;
    void DrawButton(TCanvas* Canvas, const TDrawState& State);
    void DrawContent(TCanvas* Canvas, const TDrawState& State, TPoint Offset);

    std::unique_ptr<TAbBtnBevel> buttonBevel_;
    // All parts blink by default, though only on a button that is checked and flashing.
    TFlashOptions flashOptions_ = foGlyph | foText | foTextCol | foBtnCol;
    TCheckedOptions checkedOptions_ = coGlyph | coText | coTextCol | coBtnCol | coBevel;
    std::unique_ptr<TBitmap> glyph_;
    // Stays at 1 or more, because DrawContent divides the glyph width by it; SetNumGlyph ignores
    // anything lower.
    int numGlyph_ = 1;
    // The "on" and "off" faces start out equal, so coBtnCol shows no difference until one is
    // changed.
    TColor colorOff_ = clBtnFace;
    TColor colorDisabled_ = TColor(RGB(160, 160, 160));
    TColor colorOn_ = clBtnFace;
    int offsetDown_ = 1;
    int offsetX_ = 0;
    int offsetY_ = 0;
    bool beveled_ = true;
    bool transparent_ = false;
    bool flat_ = false;
    int spacing_ = 4;
    String textOn_;
    String textOff_;
    TColor textColOn_ = clLime;
    TColor textColOff_ = clBlack;
    TColor textColDisabled_ = clBtnShadow;
    bool text3D_ = true;
    // While this is visible it replaces the solid face, and the three face colours are not used.
    std::unique_ptr<TAbGradSettings> gradBtnFace_;
    TPosH posHorizontal_ = phCenter;
    TPosV posVertical_ = pvCenter;
    TPos posGlyph_ = pLeft;
    // Last phase given to Flash; it has no effect unless the button is checked and flashing.
    bool flashStatus_ = false;
    // The pixels under the button plus the gradient, resized and taken again at each paint.
    std::unique_ptr<TBitmap> bmpBackground_;
    // Set only on an enabled flat button, where it brings up the frame.
    bool mouseInControl_ = false;
};
